/*
 * Runs a menu screen through its states Closed, Opening, Opened and Closing, and declares its
 * stored settings with their descriptions. Open picks the user, takes the control blocks, pause
 * and music, and shows the parts, at once or after an awaited event; Tick moves the state on once
 * the parts report that they are opened or closed. Close starts the fading, and FinishClosing
 * gives the blocks back and calls on what comes next: a chosen item, or the starter that asked for
 * the screen. EventEnded is the way back in for awaited events, and waitingForEvent tells it
 * whether one is due.
 */
#include "framework/menu/core/menu_screen.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"
#include "framework/game/audio/play_music.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/contents/image_content.h"
#include "framework/items/trade/shop_screen.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/combatant_menu_part.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/parts/button_list_menu_item.h"
#include "framework/menu/parts/description_menu_part.h"
#include "framework/menu/parts/inventory_exchange_menu_part.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/requirements/requirement.h"

namespace QarnFramework {

QARN_CLASS(MenuScreen, BaseIndexData) {
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(reqID, Id(QarnDataType::Requirement));
    QARN_STORED_WITH(closeKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(closeScreensOpening, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(closeScreensClosing, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(prevKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(prevPartKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextPartKeyID, Id(QarnDataType::InputKey));
    // A plain number, unlike the IDs above: it is handed to the music channel's StoreCurrent as
    // the place to keep the playing music, and is not looked up among the project's data.
    QARN_STORED_WITH(musicStoreID, Plain);
    QARN_STORED(name, rememberSelection, allClosedResetSelection, blockControl, blockControlMaps, pauseNotifications,
                singleScreen, closeOn2nd, close2ndFocused, closeFocusLost, pauseGame, pauseTime, freezePause,
                setTimeScale, setQarnScale, timeScale, useKey, useReq, useCloseKey, closeAudioType, closeKeyNoReturn,
                closeKeyAll, openMenuUser, aliveUser, noHiddenUser, battleGroupUser, allowNonPlayer, allowComChange,
                changeOnlyBattle, changeAliveUser);
    QARN_STORED(changeNoHiddenUser, changeBattleSorted, allowPartChange, noGeneralBG, ownBG, background, openGameEvent,
                openWaitForEvent, eventOnlyWhenOpening, closeGameEvent, closeWaitForEvent, closeEventAfterFading,
                eventOnlyWhenClosing, channel, openClip, openVolume, closeClip, closeVolume, failClip, failVolume,
                ownMusic, playMusic, playStored, sorting, part);
    QARN_HOLDS(combatant, starter, callOnClose, focusOnClose, bgBox);
    QARN_MEANS(name, "Names the screen in the project's lists of screens; the player never sees it.");
    QARN_MEANS(rememberSelection,
               "Parts that keep a selection open where the player left them when the screen opens again.");
    QARN_MEANS(allClosedResetSelection,
               "With `rememberSelection`, the kept selections are forgotten once the last open screen closes.");
    QARN_MEANS(blockControl, "While the screen is open the player's and the camera's controls do nothing.");
    QARN_MEANS(blockControlMaps,
               "While the screen is open the combatants' control maps (keys bound to their actions) do nothing.");
    QARN_MEANS(pauseNotifications, "Notifications are hidden while the screen is open and shown again once it closes.");
    QARN_MEANS(singleScreen,
               "Opening this screen first closes every other open screen, and it opens once they have closed; off, it "
               "opens beside them and closes the screens of `closeScreensOpening`.");
    QARN_MEANS(closeOn2nd,
               "Pressing `keyID` again while the screen is open closes it; off, it only brings the focus back.");
    QARN_MEANS(close2ndFocused,
               "With `closeOn2nd`, the second press closes the screen only while it has the focus; unfocused, it takes "
               "the focus back.");
    QARN_MEANS(closeFocusLost, "The screen closes the moment that the focus leaves all of its parts.");
    QARN_MEANS(pauseGame, "The game pauses while the screen is open; `pauseTime` and `freezePause` say how far.");
    QARN_MEANS(pauseTime, "With `pauseGame`, the count of play time stops too.");
    QARN_MEANS(freezePause,
               "With `pauseGame`, the engine's time stands still from when the screen has opened until it closes.");
    QARN_MEANS(
        setTimeScale,
        "Without `pauseGame`, time runs at `timeScale` while the screen is open and returns to normal when it closes.");
    QARN_MEANS(setQarnScale,
               "With `setTimeScale`, only the game's own time scale changes; off, the engine's whole time scale.");
    QARN_MEANS(timeScale,
               "The speed of time while the screen is open, with `setTimeScale`: 1 is normal, 0 stands still.");
    QARN_MEANS(useKey, "The player opens the screen by pressing `keyID` (when `useReq` allows it).");
    QARN_MEANS(keyID, "The key that opens the screen, with `useKey`; pressed again, it closes it (see `closeOn2nd`).");
    QARN_MEANS(
        useReq,
        "The key `keyID` opens the screen only while the requirement `reqID` holds; otherwise `failClip` plays.");
    QARN_MEANS(reqID, "The requirement that must hold for `keyID` to open the screen, with `useReq`.");
    QARN_MEANS(useCloseKey, "Pressing `closeKeyID` while the screen is open closes it.");
    QARN_MEANS(closeKeyID, "The key that closes the open screen, with `useCloseKey`.");
    QARN_MEANS(closeAudioType, "Which of the GUI's sounds plays when `closeKeyID` closes the screen.");
    QARN_MEANS(closeKeyNoReturn,
               "`closeKeyID` closes the screen without going back to the screen or event that opened it; with "
               "`closeKeyAll`, every open screen closes.");
    QARN_MEANS(closeKeyAll, "With `closeKeyNoReturn`, `closeKeyID` closes every open screen.");
    QARN_MEANS(closeScreensOpening, "Screens that close when this one opens; only when `singleScreen` is off.");
    QARN_MEANS(closeScreensClosing, "Screens that close when this one closes; only when `singleScreen` is off.");
    QARN_MEANS(openMenuUser,
               "The screen opens for the combatant last chosen as the menu user, instead of the group's leader.");
    QARN_MEANS(aliveUser,
               "When the screen opens on a dead user, the group's first living member takes the user's place.");
    QARN_MEANS(noHiddenUser,
               "A hidden group member is replaced by the first member who is not hidden when the screen opens.");
    QARN_MEANS(battleGroupUser,
               "When the screen opens on a user outside the battle group, the battle group's first member takes the "
               "user's place.");
    QARN_MEANS(allowNonPlayer,
               "The screen may open for a combatant of a group other than the player's; off, it falls back to the "
               "player's leader.");
    QARN_MEANS(allowComChange,
               "The player can switch the screen's user with `prevKeyID` and `nextKeyID` while it is open.");
    QARN_MEANS(changeOnlyBattle,
               "With `allowComChange`, only the battle group's members can be switched to; off, the whole group.");
    QARN_MEANS(changeAliveUser, "With `allowComChange`, dead members are skipped.");
    QARN_MEANS(changeNoHiddenUser, "With `allowComChange`, hidden members are skipped.");
    QARN_MEANS(changeBattleSorted,
               "Without `changeOnlyBattle`, the whole group is gone through with the battle group's members first.");
    QARN_MEANS(
        prevKeyID,
        "The key that switches to the previous user, with `allowComChange`; from the first, it wraps to the last.");
    QARN_MEANS(nextKeyID,
               "The key that switches to the next user, with `allowComChange`; from the last, it wraps to the first.");
    QARN_MEANS(allowPartChange,
               "The player can move the focus between the screen's parts with `prevPartKeyID` and `nextPartKeyID`.");
    QARN_MEANS(prevPartKeyID, "The key that focuses the previous part that takes control, with `allowPartChange`.");
    QARN_MEANS(nextPartKeyID, "The key that focuses the next part that takes control, with `allowPartChange`.");
    QARN_MEANS(noGeneralBG, "The GUI's general menu background closes while this screen is open; off, it is shown.");
    QARN_MEANS(ownBG, "The screen shows its own `background` images instead of the GUI's default menu backgrounds.");
    QARN_MEANS(background, "The images shown behind the screen, with `ownBG`; they fade out as it closes.");
    QARN_MEANS(openGameEvent, "An event that runs as the screen opens, paused with the game.");
    QARN_MEANS(openWaitForEvent, "The screen's parts appear only once `openGameEvent` has ended.");
    QARN_MEANS(
        eventOnlyWhenOpening,
        "`openGameEvent` runs only when the screen is opened directly, not when another screen hands over to it.");
    QARN_MEANS(closeGameEvent, "An event that runs as the screen closes.");
    QARN_MEANS(closeWaitForEvent,
               "The screen counts as closed, and what opened it goes on, only once `closeGameEvent` has ended.");
    QARN_MEANS(closeEventAfterFading, "`closeGameEvent` starts once the parts have faded out; off, as closing starts.");
    QARN_MEANS(eventOnlyWhenClosing,
               "`closeGameEvent` runs only when no item or other screen is called as this one closes.");
    QARN_MEANS(channel, "The sound channel on which `openClip`, `closeClip` and `failClip` play.");
    QARN_MEANS(openClip, "A sound played as the screen opens.");
    QARN_MEANS(openVolume, "The volume of `openClip`, 0 to 1.");
    QARN_MEANS(closeClip, "A sound played as the screen closes.");
    QARN_MEANS(closeVolume, "The volume of `closeClip`, 0 to 1.");
    QARN_MEANS(failClip, "A sound played when `keyID` is pressed but `reqID` does not hold.");
    QARN_MEANS(failVolume, "The volume of `failClip`, 0 to 1.");
    QARN_MEANS(
        ownMusic,
        "The screen plays `playMusic` while open, and `playStored` brings back what played before as it closes.");
    QARN_MEANS(musicStoreID,
               "Under which number the music playing before `playMusic` is kept, for `playStored` to play again.");
    QARN_MEANS(playMusic, "The music started as the screen opens, with `ownMusic`.");
    QARN_MEANS(playStored,
               "The kept music played again as the screen closes, with `ownMusic`; its stored number should be "
               "`musicStoreID`.");
    QARN_MEANS(sorting, "The ways the player can sort the screen's lists, and the key that goes through them.");
    QARN_MEANS(part, "The parts that make up the screen: lists, descriptions, boxes, each with its own settings.");
}

namespace {

// What the play trace tells of the screen's key, each told once until the key does its work.
constexpr const char* kClosedRequirementFails = "opens nothing, since its requirement fails";
constexpr const char* kOpenRequirementFails = "does nothing while the screen is open, since its requirement fails";
constexpr const char* kMenusBlocked =
    "opens nothing, since the menus are blocked (the player's controls are blocked, an event blocks them or a scene "
    "is being changed)";

// The common gate of Open, Close and the keys of an open screen. Show and ShowInventoryExchange
// test it as well, because they must answer their caller when Open would only return.
bool FocusBlocked() {
    return Qarn::GUI()->FocusBlocked();
}

bool KeyPressed(int id) {
    return Qarn::InputKeys()->Get(id)->GetButton();
}

// Called before the press is acted on, so that a screen opened or closed by the key does not meet
// the same press as still received.
void ConsumeKey(int id) {
    Qarn::InputKeys()->Get(id)->SetReceived(false);
}

// Two tests in one: the reference is set, and the Managed object behind it still counts as there.
// Test with this before calling EventEnded on a starter, since the starter may have gone while the
// screen was open.
bool IsAlive(const Ref<IEventStarter>& starter) {
    return starter && static_cast<bool>(As<Managed>(starter));
}

// Empty when there is no active group, so callers must be ready for a screen without a user.
Ref<Combatant> ActiveLeader() {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

}  // namespace

// Older data stored the clips and events themselves.
void MenuScreen::SetData(Ref<DataObject> data) {
    // The base call comes first, since the test of useReq further down counts on the stored fields
    // having been read.
    BaseIndexData::SetData(data);
    // A clip stored directly under openClip marks the older form, and this one test decides for
    // all three clips.
    if (data->Contains<AudioClip>("openClip")) {
        openClip->Upgrade(data, "openClip");
        closeClip->Upgrade(data, "closeClip");
        if (useReq) {
            failClip = Make<AssetSource<AudioClip>>();
            failClip->Upgrade(data, "failClip");
        }
    }
    openGameEvent->Upgrade(data, "openGameEvent");
    closeGameEvent->Upgrade(data, "closeGameEvent");
}

// While the screen is open its parts follow the new user, and the first that can shows its description.
void MenuScreen::SetCombatant(Ref<QarnFramework::Combatant> value) {
    // The old user is kept because the parts receive it in ChangeCombatant, when the screen
    // already holds the new one. On a closed screen the value is only stored; InitUser starts from
    // it at the next opening and may still replace it.
    auto old = combatant;
    combatant = value;
    if (menuStatus == MenuStatus::Closed) {
        return;
    }
    for (auto entry : part) {
        entry->ChangeCombatant(old);
    }
    for (auto entry : part) {
        if (entry->ShowFirstDescription()) {
            break;
        }
    }
}

// Opening

void MenuScreen::Show() {
    Open(/*fromOtherScreen=*/false);
}

// A caller that this screen displaces would wait for ever, so it hears that its request is over.
void MenuScreen::Show(Ref<IEventStarter> caller) {
    // The gate is tested here and not left to Open, which would return silently and leave the
    // caller without an answer.
    if (FocusBlocked()) {
        if (IsAlive(caller)) {
            caller->EventEnded();
        }
        return;
    }
    // Asking again with the same caller displaces nobody, and a calling screen is dropped
    // silently, since EventEnded on a closed screen would open it. The field is emptied before the
    // call, so code that runs inside EventEnded no longer finds the old starter here.
    if (IsAlive(starter) && !(starter == caller) && !Is<MenuScreen>(starter)) {
        auto displaced = std::exchange(starter, {});
        displaced->EventEnded();
    }
    // Stored even if Open then does nothing because the screen is already opening, open or
    // closing: the caller gets its answer when that closing finishes.
    starter = caller;
    Open(/*fromOtherScreen=*/Is<MenuScreen>(caller));
}

void MenuScreen::ShowFocusOnClose(Ref<MenuScreen> focus) {
    // While this is set, Close hands the focus to that screen and leaves this one open.
    // CloseNoFocus drops it and really closes; Clear, which others call before Close, drops it
    // too.
    focusOnClose = focus;
    Open(/*fromOtherScreen=*/true);
}

void MenuScreen::ShowInventoryExchange(Ref<IEventStarter> caller, Ref<IInventoryExchange> inventory,
                                       Ref<IInventoryExchange> inventory2) {
    Ref<Menu::Parts::InventoryExchangeMenuPart> exchange;
    for (auto entry : part) {
        if (auto found = As<Menu::Parts::InventoryExchangeMenuPart>(entry)) {
            exchange = found;
            break;
        }
    }
    // Everything is checked before the exchange part is touched, so a refused request leaves its
    // inventories as they were. Both inventories must be given and differ, at most one may be a
    // shop, and the screen needs an exchange part.
    const bool usable = !FocusBlocked() && inventory && inventory2 &&
                        !(As<Managed>(inventory) == As<Managed>(inventory2)) &&
                        !(Is<ShopScreen>(inventory) && Is<ShopScreen>(inventory2)) && exchange;
    if (!usable) {
        if (IsAlive(caller)) {
            caller->EventEnded();
        }
        return;
    }
    // Init must come before Show, because Show can display the parts within the same call.
    exchange->Init(inventory, inventory2);
    Show(caller);
}

void MenuScreen::Open(bool fromOtherScreen) {
    // A screen that is still opening has taken its blocks already; a second request adds nothing.
    if (FocusBlocked() || menuStatus == MenuStatus::Closing || menuStatus == MenuStatus::Opening) {
        return;
    }
    // Asking for an open screen only brings the focus back. The key's second press and EventEnded
    // rely on this.
    if (menuStatus == MenuStatus::Opened) {
        FocusFirst();
        return;
    }
    auto handler = Qarn::Menu();
    // The handler may put the opening off. If this screen is then the one that waits, it keeps its
    // starter, since it is still going to open and will answer when it closes.
    if (!handler->CheckSingleScreen(this)) {
        // Refused while another screen waits to open: whoever asked is not kept waiting.
        if (menuStatus == MenuStatus::Closed && !(handler->WaitingScreen() == Ref<MenuScreen>(this))) {
            ReleaseStarter();
        }
        return;
    }
    if (!sorting->rememberSorting) {
        currentSorting = 0;
    }
    // Set before the settings are applied: from here a second request is turned away above, so the
    // blocks and the pause are taken once for each opening.
    menuStatus = MenuStatus::Opening;
    InitUser();
    ApplyOpenSettings(fromOtherScreen);
}

// Settles the user in steps, each working on the result of the one before: menu user, fallback to
// the leader, not hidden, alive, battle group. The order matters, as the later step has the last
// word. With a dead user outside the battle group, aliveUser first picks a living member, and
// battleGroupUser may then still replace that one.
void MenuScreen::InitUser() {
    if (openMenuUser) {
        if (auto user = Qarn::Menu()->GetMenuUser()) {
            combatant = user;
        }
    }
    auto active = Qarn::Game()->ActiveGroup();
    // Without allowNonPlayer this also catches a combatant left from an earlier opening whose
    // group is no longer the active one.
    if (!combatant || (!allowNonPlayer && !(combatant->Group() == active))) {
        combatant = ActiveLeader();
    }
    if (!combatant) {
        return;
    }
    auto group = combatant->Group();
    if (noHiddenUser && group->IsHiddenMember(combatant)) {
        combatant = group->GetFirstNonHiddenMember();
    }
    // The user is tested again because the replacement above may have found nobody.
    if (aliveUser && combatant && combatant->Status()->IsDead()) {
        combatant = group->GetFirstAlive();
    }
    // An empty battle group is left alone, since the next line takes its first entry.
    if (battleGroupUser && combatant && !group->IsBattleMember(combatant) && !group->GetBattle().IsEmpty()) {
        combatant = group->GetBattle()[0];
    }
}

// What is taken here is given back in FinishClosing, which reads the same settings again. A new
// block or pause needs its counterpart there, and the settings must not change while the screen is
// open.
void MenuScreen::ApplyOpenSettings(bool fromOtherScreen) {
    PlayClip(openClip, openVolume);
    if (ownMusic && playMusic) {
        // The playing music is stored before the screen's own starts; the other way round, the
        // screen's own music would be what is stored.
        Qarn::Audio()->GetMusicChannel(playMusic->channel)->StoreCurrent(musicStoreID);
        playMusic->Play();
    }
    auto control = Qarn::Control();
    if (blockControl) {
        control->SetMenuBlock(1);
    }
    if (blockControlMaps) {
        control->SetBlockControlMaps(1);
    }
    if (pauseNotifications) {
        Qarn::GUI()->SetPauseNotifications(/*raise=*/true);
    }
    auto game = Qarn::Game();
    if (pauseGame) {
        // The freeze is left to FinishOpening, so that an awaited openGameEvent gets its run
        // before the engine's time is frozen.
        game->PauseGame(/*pause=*/true, pauseTime, /*setFreezePause=*/false);
    } else if (setTimeScale) {
        if (setQarnScale) {
            game->SetTimeScale(timeScale);
        } else {
            game->SetEngineTimeScale(timeScale);
        }
    }
    // With eventOnlyWhenOpening, Show() passes false and the event runs, while a return from a
    // screen that this one had opened passes true and skips it. A source without an asset starts
    // nothing, so the screen does not wait for it.
    if ((!eventOnlyWhenOpening || !fromOtherScreen) && AssetOf(openGameEvent)) {
        StartEvent(openGameEvent, openWaitForEvent, /*inPause=*/true);
        if (openWaitForEvent) {
            waitingForEvent = true;
            // The parts are not shown yet. The screen stays in Opening until EventEnded sees
            // waitingForEvent and calls FinishOpening.
            return;
        }
    }
    FinishOpening();
}

void MenuScreen::StartEvent(Ref<AssetSource<QarnGameEvent>> source, bool wait, bool inPause) {
    Ref<Managed> startingObject = combatant ? Ref<Managed>(combatant) : Ref<Managed>(ActiveLeader());
    // Only an awaited event gets this screen as its starter. Otherwise its EventEnded could arrive
    // after the screen has closed and open it again, as that is what EventEnded does in the Closed
    // state.
    Qarn::GameEventTicker()->StartEvent(AssetOf(source), wait ? Ref<IEventStarter>(this) : Ref<IEventStarter>(),
                                        startingObject, {}, inPause);
}

// Second half of the opening, reached directly from ApplyOpenSettings or from EventEnded after an
// awaited event. It leaves the state at Opening; Tick changes it once the parts are opened.
void MenuScreen::FinishOpening() {
    if (pauseGame && freezePause) {
        Qarn::Game()->FreezeTime(/*freeze=*/true);
    }
    auto handler = Qarn::Menu();
    if (noGeneralBG) {
        handler->CloseGeneralMenuBG();
    } else {
        handler->ShowGeneralMenuBG();
    }
    const auto& images = ownBG ? background : Qarn::GUI()->Settings()->defaultMenuBG;
    if (!images.IsEmpty()) {
        bgBox.AddRange(BackgroundImage::Init(images));
    }
    // Each part gets its screen and loses its overrides before the first one is shown, so a part
    // that reaches for its neighbours while showing finds them prepared.
    for (auto entry : part) {
        entry->SetScreen(this);
        entry->ClearOverrides(/*refresh=*/false);
    }
    for (auto entry : part) {
        entry->Show(this);
    }
    // Controlable is not asked here, unlike in the screen's FocusFirst: a part may tie it to being
    // opened, as MenuListMenuPart does, and the parts have only just been told to show. The first
    // part that accepts the focus keeps it.
    for (auto entry : part) {
        if (entry->FocusFirst()) {
            break;
        }
    }
    for (auto entry : part) {
        if (entry->ShowFirstDescription()) {
            break;
        }
    }
    handler->AddScreen(this);
}

bool MenuScreen::CheckRequirements() const {
    // The requirement is looked up only with useReq, so reqID need not name one otherwise.
    return !useReq || Qarn::Requirements()->Get(reqID)->Check();
}

// The frame

void MenuScreen::Tick() {
    switch (menuStatus) {
        case MenuStatus::Opening:
            // The flag has to be tested too: while an event is awaited the parts have not been
            // shown, so their state says nothing about this opening.
            if (!waitingForEvent && part.All([](const Ref<BaseMenuPart>& entry) { return entry->IsOpened(); })) {
                menuStatus = MenuStatus::Opened;
            }
            break;
        case MenuStatus::Opened:
            OpenedTick();
            break;
        case MenuStatus::Closing:
            ClosingTick();
            break;
        case MenuStatus::Closed:
            ClosedTick();
            break;
    }
}

bool MenuScreen::CallKeyPressed() const {
    return useKey && KeyPressed(keyID);
}

void MenuScreen::OpenedTick() {
    // The closing key is tried first and excludes the other, so if both settings name the same
    // key, one press closes the screen by the rules of closeKeyID and does not also count as
    // keyID.
    if (useCloseKey && !FocusBlocked() && KeyPressed(closeKeyID)) {
        ConsumeKey(closeKeyID);
        Qarn::GUI()->Settings()->audio->Play(closeAudioType);
        if (!closeKeyNoReturn) {
            Close();
        } else if (closeKeyAll) {
            Qarn::Menu()->CloseAllMenus(/*clear=*/true);
        } else {
            // Clear lets go of the starter, so FinishClosing finds nothing to go back to, and it
            // drops focusOnClose, which would turn Close into a mere change of focus.
            Clear();
            Close();
        }
    } else if (CallKeyPressed() && !FocusBlocked()) {
        // The requirement guards the second press as well: while it fails, keyID neither closes
        // the screen nor brings the focus back, though closeKeyID still works.
        if (CheckRequirements()) {
            tracedKeyRefusal = nullptr;
            ConsumeKey(keyID);
            // Open on an open screen means taking the focus. With closeOn2nd and close2ndFocused,
            // an unfocused screen needs two presses to close: the first focuses it, the second
            // closes it.
            if (!closeOn2nd || (close2ndFocused && !IsFocused())) {
                Open(/*fromOtherScreen=*/false);
            } else {
                Close();
            }
        } else {
            TraceKeyRefusal(kOpenRequirementFails);
            PlayClip(failClip, failVolume);
        }
    }
    if (allowComChange) {
        if (KeyPressed(prevKeyID)) {
            ChangeUser(-1);
        } else if (KeyPressed(nextKeyID)) {
            ChangeUser(1);
        }
    }
    if (allowPartChange) {
        if (KeyPressed(prevPartKeyID)) {
            ChangeActivePart(-1);
        } else if (KeyPressed(nextPartKeyID)) {
            ChangeActivePart(1);
        }
    }
    // Asked once before the loop, so that a change of sorting refreshes all the parts in the same
    // tick and not only those that ask for it.
    const bool sortingChanged = sorting->ChangeSorting(currentSorting);
    for (auto entry : part) {
        if (sortingChanged || entry->ShouldRefresh()) {
            entry->Refresh();
        }
    }
    // Tested last, so that focus moved by the keys above within this tick is already counted.
    if (closeFocusLost && !IsFocused()) {
        Close();
    }
}

void MenuScreen::ClosingTick() {
    // Nothing goes on while an event is awaited. This also keeps Closed from running again each
    // tick, which would start a closeGameEvent that follows the fading over and over.
    if (waitingForEvent) {
        return;
    }
    bgBox.RemoveIf([](const Ref<GUIBox>& box) { return box->IsClosed(); });
    // Background boxes and parts fade independently, so the screen waits for both: the boxes leave
    // the list as they close, while the parts stay and are asked.
    if (bgBox.IsEmpty() && part.All([](const Ref<BaseMenuPart>& entry) { return entry->IsClosed(); })) {
        Closed();
    }
}

void MenuScreen::ClosedTick() {
    if (!CallKeyPressed()) {
        return;
    }
    if (CheckRequirements()) {
        tracedKeyRefusal = nullptr;
        ConsumeKey(keyID);
        // A press of the key begins with the leader. Opened in another way, the screen begins with
        // the combatant it last held or was given.
        combatant = ActiveLeader();
        Open(/*fromOtherScreen=*/false);
    } else {
        TraceKeyRefusal(kClosedRequirementFails);
        PlayClip(failClip, failVolume);
    }
}

void MenuScreen::TraceKeyRefusal(const char* outcome) {
    // The text is compared by its address, which works because each message is a single constant.
    // A key held for 60 ticks with the same refusal writes one line; a different refusal writes
    // another, and a successful press resets the memory. Text built anew for each call would be
    // written each time.
    if (!PlayTrace::Events() || outcome == tracedKeyRefusal) {
        return;
    }
    tracedKeyRefusal = outcome;
    PlayTrace::Write("menu \"" + name + "\": its key " + outcome);
}

void MenuScreen::TraceBlockedKey() {
    // Reports only for a closed screen, and neither plays failClip nor takes the press away.
    if (menuStatus == MenuStatus::Closed && CallKeyPressed()) {
        TraceKeyRefusal(kMenusBlocked);
    }
}

void MenuScreen::ChangeUser(int change) {
    Qarn::GUI()->Settings()->audio->PlayUserChange();
    const auto users = GetChangeUsers();
    if (users.IsEmpty()) {
        return;
    }
    // Wraps at both ends: with three users, 2 + 1 gives 3 and becomes 0, while 0 - 1 gives -1 and
    // becomes 2.
    int index = users.IndexOf(combatant) + change;
    if (index < 0) {
        index = users.Count() - 1;
    } else if (index >= users.Count()) {
        index = 0;
    }
    SetCombatant(users[index]);
}

List<Ref<QarnFramework::Combatant>> MenuScreen::GetChangeUsers() const {
    // changeOnlyBattle wins when both settings are on, so changeBattleSorted counts only for the
    // whole group.
    const auto scope = changeOnlyBattle     ? MenuCombatantScope::Battle
                       : changeBattleSorted ? MenuCombatantScope::GroupBattleSorted
                                            : MenuCombatantScope::Group;
    auto group = combatant ? combatant->Group() : Qarn::Game()->ActiveGroup();
    List<Ref<QarnFramework::Combatant>> users;
    if (!group) {
        return users;
    }
    group->GetMembers(scope, users);
    // The filters run on the finished list and may leave it empty, which ChangeUser must allow
    // for.
    if (changeAliveUser) {
        users.RemoveIf([](const Ref<QarnFramework::Combatant>& user) { return user->Status()->IsDead(); });
    }
    if (changeNoHiddenUser) {
        users.RemoveIf([&group](const Ref<QarnFramework::Combatant>& user) { return group->IsHiddenMember(user); });
    }
    return users;
}

// Focus

bool MenuScreen::IsFocused() const {
    return part.Any([](const Ref<BaseMenuPart>& entry) { return entry->IsFocused(); });
}

// Asks Controlable first, so parts that only display are passed over. If no part takes the focus,
// it stays where it was.
void MenuScreen::FocusFirst() {
    for (auto entry : part) {
        if (entry->Controlable() && entry->FocusFirst()) {
            return;
        }
    }
}

void MenuScreen::ChangeActivePart(int change) {
    const int focused = part.FindIndex([](const Ref<BaseMenuPart>& entry) { return entry->IsFocused(); });
    // Without a focused part there is no place to start from, so the keys do nothing.
    if (focused < 0) {
        return;
    }
    const int count = part.Count();
    int index = focused;
    // Goes round the parts until it is back at the start. With four parts, focus on 1 and a change
    // of -1, it tries 0, 3 and 2 and stops at 1. It ends because the callers pass 1 or -1; a
    // larger step could jump past the starting index for ever.
    while (true) {
        index += change;
        if (index < 0) {
            index = count - 1;
        } else if (index >= count) {
            index = 0;
        }
        if (index == focused) {
            break;
        }
        if (part[index]->Controlable()) {
            part[index]->FocusFirst();
            return;
        }
    }
    // No other part takes control, so the focused one is asked to focus its first entry again.
    if (part[focused]->Controlable()) {
        part[focused]->FocusFirst();
    }
}

void MenuScreen::ShowDescription(const std::string& description, const std::string& title,
                                 Ref<IContentSimple> content) {
    if (menuStatus == MenuStatus::Closing) {
        return;
    }
    // There is no break: each description part shows the text, so a screen may have several.
    for (auto entry : part) {
        if (auto display = As<Menu::Parts::DescriptionMenuPart>(entry)) {
            display->Show(description, title, content);
        }
    }
}

bool MenuScreen::CombatantPartSelection(Ref<ButtonListMenuItem> menuItem, Ref<BaseMenuPart> menuOrigin) {
    for (auto entry : part) {
        auto combatantPart = As<Menu::Parts::SelectingCombatantMenuPart>(entry);
        // Starting the selection is part of the test: the first part that accepts has already
        // begun when this returns true, and later parts are not asked.
        if (combatantPart && combatantPart->StartCombatantSelection(menuItem, menuOrigin)) {
            return true;
        }
    }
    return false;
}

bool MenuScreen::IsInventoryExchange() const {
    return part.Any([](const Ref<BaseMenuPart>& entry) { return Is<Menu::Parts::InventoryExchangeMenuPart>(entry); });
}

void MenuScreen::AllClosedResetSelections() {
    if (rememberSelection && allClosedResetSelection) {
        for (auto entry : part) {
            entry->ResetSelection();
        }
    }
}

Ref<SortOption> MenuScreen::GetCurrentSortingOption() const {
    // Also covers a screen without sort options: currentSorting is 0 and so is the count, so the
    // result is empty and GetCurrentSorting falls back to the default sorter.
    if (currentSorting < 0 || currentSorting >= sorting->sortOption.Count()) {
        return {};
    }
    return sorting->sortOption[currentSorting];
}

Ref<AdvancedContentSorter> MenuScreen::GetCurrentSorting(Ref<AdvancedContentSorter> defaultSorter) const {
    auto option = GetCurrentSortingOption();
    return !option || option->isDefault ? defaultSorter : option->sorter;
}

// Other screens

void MenuScreen::CloseScreensOpening() {
    if (singleScreen) {
        return;
    }
    for (int id : closeScreensOpening) {
        auto other = Qarn::MenuScreens()->Get(id);
        // Clear must come before Close. A screen that kept its starter would reopen the screen
        // that called it once it had closed, and one with focusOnClose set would not close at all.
        other->Clear();
        other->Close();
    }
}

void MenuScreen::CloseScreensClosing() {
    if (singleScreen) {
        return;
    }
    // Guards against screens that name each other. When A closes B and B's list holds A, B calls
    // A's Close while A is not yet in the Closing state; the flag makes that inner call return,
    // and without it the two would call each other endlessly.
    closingOthers = true;
    for (int id : closeScreensClosing) {
        auto other = Qarn::MenuScreens()->Get(id);
        other->Clear();
        other->Close();
    }
    closingOthers = false;
}

// Closing

void MenuScreen::Close(Ref<ButtonListMenuItem> call) {
    // Stored before closing starts, because Close and CloseEventAllowed already look at it for the
    // music and the event. FinishClosing then selects the item.
    callOnClose = call;
    Close();
}

void MenuScreen::CloseNoFocus() {
    focusOnClose = {};
    Close();
}

void MenuScreen::Close() {
    // A screen opened through ShowFocusOnClose stays open here and only gives the focus away.
    if (focusOnClose) {
        focusOnClose->FocusFirst();
        return;
    }
    if (closingOthers || FocusBlocked() || menuStatus == MenuStatus::Closing || menuStatus == MenuStatus::Closed) {
        return;
    }
    // Runs before the state changes, which is why closingOthers is needed against calls that come
    // back.
    CloseScreensClosing();
    menuStatus = MenuStatus::Closing;
    PlayClip(closeClip, closeVolume);
    if (ownMusic && (!callOnClose || callOnClose->ResumeMusic())) {
        auto caller = As<MenuScreen>(starter);
        // A living calling screen with music of its own is about to reopen and sees to the music
        // itself, so the stored music is not brought back in between. An item can hold it back
        // too, through its ResumeMusic.
        if (!(IsAlive(starter) && caller && caller->ownMusic)) {
            ResumeMusic();
        }
    }
    if (!closeEventAfterFading && CloseEventAllowed()) {
        StartCloseEvent();
    }
    for (int i = part.Count() - 1; i >= 0; i--) {
        part[i]->Close(/*closeImmediately=*/false);
    }
    for (int i = bgBox.Count() - 1; i >= 0; i--) {
        bgBox[i]->InitOut();
    }
}

bool MenuScreen::CloseEventAllowed() const {
    // With eventOnlyWhenClosing, closing to make way for an item or another menu does not count as
    // a real closing.
    return !eventOnlyWhenClosing || (!callOnClose && !Qarn::Menu()->CallMenuAfterClose());
}

bool MenuScreen::StartCloseEvent() {
    if (!AssetOf(closeGameEvent)) {
        return false;
    }
    // Set before the event starts, so that an end reported at once finds the flag and is not lost.
    waitingForEvent = closeWaitForEvent;
    StartEvent(closeGameEvent, closeWaitForEvent, pauseGame);
    // True means that the caller must stop here and leave the rest to EventEnded or a later tick;
    // false means that it may finish now, whether or not an event was started.
    return closeWaitForEvent;
}

void MenuScreen::Closed() {
    // Reached when the fading is over. An event that follows the fading starts here, and if it is
    // awaited, EventEnded calls FinishClosing directly, since coming through here again would
    // start it a second time.
    if (closeEventAfterFading && CloseEventAllowed() && StartCloseEvent()) {
        return;
    }
    FinishClosing();
}

void MenuScreen::FinishClosing() {
    auto handler = Qarn::Menu();
    // The screen leaves the handler and counts as closed before anyone is called, because the item
    // or the starter may open a screen within the call, even this one.
    handler->RemoveScreen(this);
    menuStatus = MenuStatus::Closed;
    // An item takes precedence, and the starter is then kept: if A opened B and B closes with an
    // item, A is not reopened now, but B still goes back to A when it later closes without one.
    if (auto call = std::exchange(callOnClose, {})) {
        call->Selected(this);
    } else if (IsAlive(starter)) {
        auto caller = std::exchange(starter, {});
        if (auto screen = As<MenuScreen>(caller)) {
            // Opened directly and not through EventEnded, which would pass false and so run an
            // openGameEvent meant only for direct openings.
            screen->Open(/*fromOtherScreen=*/true);
        } else {
            handler->AllClosedSelectionReset();
            caller->EventEnded();
        }
    } else {
        starter = {};
        handler->AllClosedSelectionReset();
    }
    auto control = Qarn::Control();
    // Given back after the calls above, so blocks overlap when a screen opens from them: with
    // blockControl on both, the control sees 1, 1 and then -1, and the block does not lapse
    // between the two.
    if (blockControl) {
        control->SetMenuBlock(-1);
    }
    if (blockControlMaps) {
        control->SetBlockControlMaps(-1);
    }
    if (pauseNotifications) {
        Qarn::GUI()->SetPauseNotifications(/*raise=*/false);
    }
    auto game = Qarn::Game();
    if (pauseGame) {
        // Passing freezePause also undoes the freeze that FinishOpening set separately.
        game->PauseGame(/*pause=*/false, pauseTime, freezePause);
    } else if (setTimeScale) {
        if (setQarnScale) {
            game->ResetTimeScale();
        } else {
            game->ResetEngineTimeScale();
        }
    }
}

void MenuScreen::CloseImmediate() {
    // Clear comes first, even for a closed screen: it answers a waiting starter now, and
    // FinishClosing then finds nobody to reopen.
    Clear();
    if (menuStatus == MenuStatus::Closed) {
        return;
    }
    CloseScreensClosing();
    // A screen already closing has played this sound in Close.
    if (menuStatus != MenuStatus::Closing) {
        PlayClip(closeClip, closeVolume);
    }
    if (ownMusic) {
        ResumeMusic();
    }
    for (auto entry : part) {
        entry->Close(/*closeImmediately=*/true);
    }
    // The boxes are ended and dropped without fading, so ClosingTick has none left to wait for if
    // an event holds up the end.
    for (auto box : bgBox) {
        box->SetOutDone();
    }
    bgBox.Clear();
    starter = {};
    callOnClose = {};
    focusOnClose = {};
    if (!eventOnlyWhenClosing || !Qarn::Menu()->CallMenuAfterClose()) {
        if (AssetOf(closeGameEvent)) {
            // Needed before the event starts: EventEnded acts by state, and on a screen still
            // marked Opened it would only refocus it. Once an awaited event has ended, EventEnded
            // or the next ClosingTick finishes the closing.
            menuStatus = MenuStatus::Closing;
            if (StartCloseEvent()) {
                return;
            }
        }
    }
    FinishClosing();
}

void MenuScreen::ResumeMusic() {
    if (playStored) {
        playStored->Play();
    }
}

void MenuScreen::Clear() {
    callOnClose = {};
    focusOnClose = {};
    // The field is emptied before going on, which also ends a circle: if A was started by B and B
    // by A, the call that comes back to A finds no starter. A calling screen is cleared in turn
    // but not reopened, while any other caller is told at once that its request is over.
    auto caller = std::exchange(starter, {});
    if (!IsAlive(caller)) {
        return;
    }
    if (auto screen = As<MenuScreen>(caller)) {
        screen->Clear();
    } else {
        caller->EventEnded();
    }
}

void MenuScreen::EditorClose() {
    // Sets back only this object's own state. The starter is not told, no sound or event runs, and
    // the parts, the handler and the blocks taken on opening are not touched.
    callOnClose = {};
    focusOnClose = {};
    starter = {};
    menuStatus = MenuStatus::Closed;
}

void MenuScreen::ReleaseStarter() {
    // Emptied before the call, so a caller that asks for this screen again from its EventEnded can
    // set itself as the new starter without having it wiped afterwards.
    auto caller = std::exchange(starter, {});
    if (IsAlive(caller)) {
        caller->EventEnded();
    }
}

void MenuScreen::EventEnded() {
    switch (menuStatus) {
        case MenuStatus::Opening:
            // The exchange takes the flag down in the same step, so a second EventEnded does not
            // show the parts twice.
            if (std::exchange(waitingForEvent, false)) {
                FinishOpening();
            }
            break;
        case MenuStatus::Closing:
            // Only an event that follows the fading finishes the closing here. One started
            // together with the fading just clears the flag, and ClosingTick ends the closing once
            // parts and boxes are gone.
            if (std::exchange(waitingForEvent, false) && closeEventAfterFading) {
                FinishClosing();
            }
            break;
        default:
            // No awaited event belongs to these states, so something that this screen had started
            // is handing back to it: a closed screen opens, an open one takes the focus.
            Open(/*fromOtherScreen=*/false);
            break;
    }
}

void MenuScreen::PlayClip(Ref<AssetSource<AudioClip>> clip, float volume) {
    // A source without an asset stays silent, so callers need not check whether a clip is set.
    if (auto asset = AssetOf(clip)) {
        Qarn::Audio()->GetSoundChannel(channel)->PlayOneShot(asset, volume);
    }
}

}  // namespace QarnFramework
