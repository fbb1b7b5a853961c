/*
 * Carries out what a click on a HUD element is set up to do, such as calling a global event,
 * opening a menu screen or toggling HUDs. CheckClick is the way in: it compares the hold time with
 * the action's minimum, hands over to the subclass's Perform and reports through clickConsumed
 * whether later actions may still see the click. Each Perform switches on clickType and plays the
 * clip only in the branches that go ahead, so a refused click stays silent. CheckClicks runs a
 * list of actions through the same path, in list order.
 */
#include "framework/hud/core/hud_click_action.h"

#include "framework/battle/core/battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/requirements/requirement.h"

namespace QarnFramework {

QARN_CLASS(BaseHUDClickAction, BaseData) {
    QARN_STORED_WITH(globalEventID, Id(QarnDataType::GlobalEvent));
    QARN_STORED_WITH(callScreenID, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(screenReqID, Id(QarnDataType::Requirement));
    QARN_STORED(gameEvent, closeScreen, screenUseReq, hudToggle, clickReleaseAfter, clickConsume, clickClip, channel,
                clickVolume);
    QARN_MEANS(globalEventID,
               "For a global event click, the global event called, with the clicked combatant where "
               "there is one.");
    QARN_MEANS(gameEvent,
               "For a game event click, the event started, with the clicked combatant (or the player "
               "group's leader) as its object; it runs while the game is paused too.");
    QARN_MEANS(callScreenID,
               "For a menu screen click, the screen opened for the clicked combatant, if it is "
               "controlled by the player.");
    QARN_MEANS(closeScreen, "For a menu screen click: clicking again with that screen open closes it.");
    QARN_MEANS(screenUseReq,
               "For a menu screen click, the screen opens only while the requirement `screenReqID` "
               "holds.");
    QARN_MEANS(screenReqID, "With `screenUseReq`, the requirement that must hold.");
    QARN_MEANS(hudToggle, "For a HUD toggle click, the HUDs shown, hidden or switched.");
    QARN_MEANS(clickReleaseAfter, "Seconds the button must be held down before its release counts as the click.");
    QARN_MEANS(clickConsume, "A click this action takes is not handed on to the element's other click actions.");
    QARN_MEANS(clickClip, "The sound played when the action is done; a HUD toggle plays none.");
    QARN_MEANS(channel, "The sound channel `clickClip` plays on.");
    QARN_MEANS(clickVolume, "The volume `clickClip` plays at.");
}

QARN_CLASS(HUDClickAction, BaseHUDClickAction) {
    QARN_STORED(clickType);
    QARN_MEANS(clickType,
               "What a click does: call a global event (with no combatant), open or close a menu screen for the "
               "HUD's combatant, toggle HUDs, or start a game event with the player group's leader.");
}

QARN_CLASS(HUDCombatantClickAction, BaseHUDClickAction) {
    QARN_STORED(clickType, closeScreenChange);
    QARN_MEANS(clickType,
               "What a click on a combatant does: open or close a menu screen for it, make it the user of the open "
               "menus and shops, make it the player, pick it as a battle target, call a global event or start a game "
               "event with it, or toggle HUDs.");
    QARN_MEANS(closeScreenChange,
               "With `closeScreen`, clicking another combatant with the screen open moves the open screen over to that "
               "combatant; only a click on the screen's own combatant closes it. Off, any click closes it.");
}

namespace {

// A screen still opening counts as open, so a second click during the opening can already close it
// instead of showing it again.
bool ScreenOpen(Ref<MenuScreen> screen) {
    return screen->Status() == MenuStatus::Opening || screen->Status() == MenuStatus::Opened;
}

}  // namespace

// The base class reads the data first, so a clip that Upgrade finds under "clickClip" has the last
// word. When Upgrade yields no clip, the value already in the field stays.
void BaseHUDClickAction::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    auto upgraded = Make<AssetSource<AudioClip>>();
    upgraded->Upgrade(data, "clickClip");
    if (upgraded->Get()) {
        clickClip = upgraded;
    }
}

// The result says that the press was long enough, not that Perform had an effect: a menu click on
// a combatant the player doesn't control still returns true and can consume the click. With
// clickReleaseAfter at 0.5, a release after 0.3 returns false and leaves clickConsumed alone,
// while one after exactly 0.5 counts.
bool BaseHUDClickAction::CheckClick(Ref<Combatant> combatant, float releasedAfter, bool& clickConsumed) {
    if (releasedAfter < clickReleaseAfter) {
        return false;
    }
    Perform(combatant);
    // The flag is only ever raised here, never lowered, so the caller has to start it at false.
    if (clickConsume) {
        clickConsumed = true;
    }
    return true;
}

void BaseHUDClickAction::PlayAudio() {
    // No clip or no audio handler simply means silence; the action itself goes on.
    if (auto clip = AssetOf(clickClip); clip && Qarn::Audio()) {
        Qarn::Audio()->GetSoundChannel(channel)->PlayOneShot(clip, clickVolume);
    }
}

void BaseHUDClickAction::ToggleHUDs() {
    for (auto toggle : hudToggle) {
        toggle->Use();
    }
}

// The clip is played before the asset is looked up, so it does not depend on an event being set.
// The object is passed on as it comes and may be empty.
void BaseHUDClickAction::StartGameEvent(Ref<Managed> eventObject) {
    PlayAudio();
    if (auto asset = AssetOf(gameEvent)) {
        Qarn::GameEventTicker()->StartEvent(asset, eventObject, eventObject, {}, {}, /*inPause=*/true, {});
    }
}

// With screenUseReq off, the short circuit skips the lookup, so screenReqID needs no valid value
// then.
bool BaseHUDClickAction::ScreenRequirementHolds() const {
    return !screenUseReq || Qarn::Requirements()->Get(screenReqID)->Check();
}

void HUDClickAction::Perform(Ref<Combatant> combatant) {
    switch (clickType) {
        case HUDInfoClickType::GlobalEvent:
            PlayAudio();
            Qarn::GlobalEvents()->CallGlobalEvent(globalEventID, {});
            break;
        case HUDInfoClickType::MenuScreen: {
            if (!combatant || !combatant->IsPlayerControlled()) {
                break;
            }
            auto screen = Qarn::MenuScreens()->Get(callScreenID);
            // Closing is tested before the requirement, so an open screen can be closed even when
            // the requirement no longer holds. With closeScreen off, a click on an open screen
            // goes to the other branch and sets the combatant and shows it again.
            if (closeScreen && ScreenOpen(screen)) {
                PlayAudio();
                screen->Close();
            } else if (ScreenRequirementHolds()) {
                PlayAudio();
                // The combatant is set before Show, so the screen already has its user when it
                // starts to open.
                screen->SetCombatant(combatant);
                screen->Show();
            }
            break;
        }
        case HUDInfoClickType::ToggleHUD:
            ToggleHUDs();
            break;
        case HUDInfoClickType::GameEvent: {
            auto group = Qarn::Game()->ActiveGroup();
            // Without an active group the event still starts, with an empty object.
            StartGameEvent(group ? group->Leader() : Ref<Combatant>());
            break;
        }
    }
}

void HUDCombatantClickAction::Perform(Ref<Combatant> combatant) {
    // This is false for a missing combatant, so the cases that test it need no null check of their
    // own. The cases that don't test it must cope with an empty combatant.
    const bool playerControlled = combatant && combatant->IsPlayerControlled();
    switch (clickType) {
        case HUDCombatantClickType::MenuScreen: {
            if (!playerControlled) {
                break;
            }
            auto screen = Qarn::MenuScreens()->Get(callScreenID);
            // Suppose the screen is open for combatant A and closeScreen is on. A click on A
            // closes it. A click on B with closeScreenChange on fails the last test and falls
            // through to the branch below, which gives the screen to B, provided the requirement
            // holds; with closeScreenChange off, the click on B closes it.
            if (closeScreen && ScreenOpen(screen) && (!closeScreenChange || screen->Combatant() == combatant)) {
                PlayAudio();
                screen->Close();
            } else if (ScreenRequirementHolds()) {
                PlayAudio();
                screen->SetCombatant(combatant);
                screen->Show();
            }
            break;
        }
        case HUDCombatantClickType::ChangeMenuUser: {
            auto menus = Qarn::Menu();
            // Without an open menu or shop there is no user to replace, so the click does nothing
            // and plays no sound.
            if (playerControlled && (menus->AnyMenu() || menus->AnyShop())) {
                PlayAudio();
                menus->ChangeUser(combatant, /*menus=*/true, /*shops=*/true);
            }
            break;
        }
        case HUDCombatantClickType::ChangePlayer: {
            auto players = Qarn::Game()->PlayerHandler();
            // Clicking the combatant who is already the player is left out, which avoids a
            // needless switch and its sound.
            if (playerControlled && !players->IsPlayer(combatant)) {
                PlayAudio();
                players->SetPlayer(combatant, /*moveOldBack=*/false);
            }
            break;
        }
        case HUDCombatantClickType::SelectTarget:
            // The battle decides whether the click counts as a target choice, and the sound
            // follows its answer. That is why the clip comes after the call here, unlike in the
            // other cases.
            if (combatant && Qarn::Battle()->CombatantClicked(combatant)) {
                PlayAudio();
            }
            break;
        case HUDCombatantClickType::GlobalEvent:
            PlayAudio();
            // Here the combatant need not be player controlled, and the event is called even when
            // there is none.
            Qarn::GlobalEvents()->CallGlobalEvent(globalEventID, combatant);
            break;
        case HUDCombatantClickType::ToggleHUD:
            ToggleHUDs();
            break;
        case HUDCombatantClickType::GameEvent:
            StartGameEvent(combatant);
            break;
    }
}

// Take three actions where the first needs a longer press, the second handles the click without
// consuming it and the third consumes it. The first is skipped, the second sets the result to
// true, and the third ends the loop, so a fourth would not be asked. An empty list returns false.
bool HUDClickAction::CheckClicks(const List<Ref<HUDClickAction>>& actions, Ref<Combatant> owner, float releasedAfter,
                                 bool& clickConsumed) {
    bool any = false;
    for (auto action : actions) {
        if (action->CheckClick(owner, releasedAfter, clickConsumed)) {
            // This looks at the shared flag rather than the action's own setting, so a flag
            // already true on entry stops the loop at the first action that handles the click.
            if (clickConsumed) {
                return true;
            }
            any = true;
        }
    }
    return any;
}

}  // namespace QarnFramework
