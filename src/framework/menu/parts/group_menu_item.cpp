/*
 * Decides what one button of the group menu shows, which members it offers and what it does to the
 * group, all by switching on `action`. `GetChoiceContent` builds the entry, `GetGroup1` fills the
 * first list, `CanUseGroup1` and `CanUseGroup2` say which members may be picked, and `Use` carries
 * the action out. `Use` itself tests little more than that the members and the group are there, so
 * the rules on locked members and group size have to be asked for beforehand. A null member stands
 * for a free slot, which turns an exchange into a join. Changes to the group go through the group
 * access handler.
 */
#include "framework/menu/parts/group_menu_item.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {

QARN_CLASS(GroupMenuItem, BaseData) {
    QARN_STORED(action);
    QARN_STORED_WITH(screenID, Id(QarnDataType::MenuScreen));
    QARN_STORED(useKey);
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED(gameEvent, useWholeGroup, showHiddenMembers, groupID, ownContent);
    QARN_STORED_WITH(button, Per(QarnDataType::Language));
    QARN_STORED(customSkin);
    QARN_MEANS(action,
               "What the entry does: change who fights, remove from the battle group, open a screen or start an event "
               "for a member, sort, move to another group, change or remove from the reserve, back or cancel.");
    QARN_MEANS(screenID, "The menu screen opened for the chosen member, with the screen kind.");
    QARN_MEANS(useKey, "Pressing `keyID` carries out this action on the member selected in the first list.");
    QARN_MEANS(keyID, "The key that carries out the action directly, with `useKey`.");
    QARN_MEANS(gameEvent, "The event started for the chosen member, with the event kind.");
    QARN_MEANS(useWholeGroup,
               "With the screen and event kinds, the whole group is offered instead of only the battle group.");
    QARN_MEANS(showHiddenMembers, "With the whole group offered, hidden members are offered too.");
    QARN_MEANS(groupID, "The player group a member moves to, with the transfer kind.");
    QARN_MEANS(ownContent,
               "The entry shows its own `button` texts instead of the menu settings' default button for remove, back "
               "and cancel.");
    QARN_MEANS(button, "The entry's text, icon and description in each language.");
    QARN_MEANS(customSkin, "A skin of its own that the entry is drawn with.");
}

namespace {

// False for a null group as well, so a caller that gets true may use the group without testing it.
bool UsesBattleReserve(Ref<Group> group) {
    return Qarn::GameSettings()->playerGroup->useBattleReserve && group && group->IsPlayerGroup();
}

Ref<Group> GroupOf(Ref<Combatant> combatant) {
    return combatant ? combatant->Group() : Ref<Group>();
}

// A missing part or screen gives a null user, and `GroupOf` turns that into a null group, so the
// two can be chained without checks between them.
Ref<Combatant> ScreenUser(Ref<BaseMenuPart> parent) {
    auto screen = parent ? parent->Screen() : Ref<MenuScreen>();
    return screen ? screen->Combatant() : Ref<Combatant>();
}

}  // namespace

// The entry

Ref<ChoiceContent> GroupMenuItem::GetChoiceContent(Ref<ContentLayout> layout, Ref<Combatant> combatant) {
    auto defaults = Qarn::MenuSettings()->defaultButtons;
    Ref<ChoiceContent> entry;
    // Only the kinds that have a default button go through this choice between own texts and the
    // menu settings.
    auto ownOr = [&](Ref<ContentButton> fallback) {
        return ownContent ? layout->GetChoiceContentForEntries(button) : layout->GetChoiceContentForButton(fallback);
    };
    switch (action) {
        case GroupMenuAction::Remove:
        case GroupMenuAction::RemoveReserve:
            entry = ownOr(defaults->removeButton);
            break;
        case GroupMenuAction::Back:
            entry = ownOr(defaults->backButton);
            break;
        case GroupMenuAction::Cancel:
            entry = ownOr(defaults->cancelButton);
            break;
        // These kinds have no default button, so they show their own texts whatever `ownContent`
        // says.
        case GroupMenuAction::Change:
        case GroupMenuAction::Screen:
        case GroupMenuAction::GameEvent:
        case GroupMenuAction::Sort:
        case GroupMenuAction::Transfer:
        case GroupMenuAction::ChangeReserve:
            entry = layout->GetChoiceContentForEntries(button);
            break;
    }
    // The switch has no default case, so an action value outside the enum gets here with `entry`
    // still null. The lines below would dereference it.
    if (!entry) {
        return {};
    }
    // A reserve button is shown as inactive, not left out, while the user's group has no reserve
    // in use.
    if (IsReserve() && !UsesBattleReserve(GroupOf(combatant))) {
        entry->SetActive(false);
    }
    customSkin->SetSkin(entry);
    return entry;
}

// The member lists

bool GroupMenuItem::IsReserve() const {
    return action == GroupMenuAction::ChangeReserve || action == GroupMenuAction::RemoveReserve;
}

// A transfer offers the whole group regardless of the setting. Kinds that work on the battle group
// or the reserve ignore the setting too, and never offer the whole group.
bool GroupMenuItem::UseWholeGroup() const {
    switch (action) {
        case GroupMenuAction::Screen:
        case GroupMenuAction::GameEvent:
            return useWholeGroup;
        case GroupMenuAction::Transfer:
            return true;
        default:
            return false;
    }
}

List<Ref<Combatant>> GroupMenuItem::GetGroup1(Ref<Combatant> combatant) {
    auto group = GroupOf(combatant);
    if (!group) {
        return {};
    }
    // The whole group takes precedence over the other sources. A screen button with
    // `useWholeGroup` on and `showHiddenMembers` off gets the result of `GetGroupWithoutHidden`.
    if (UseWholeGroup()) {
        return showHiddenMembers ? group->GetGroup() : group->GetGroupWithoutHidden();
    }
    // Without a reserve in use, a reserve button falls through to the battle group, but
    // `CanUseGroup1` then refuses each of those members.
    if (IsReserve() && UsesBattleReserve(group)) {
        return group->GetBattleReserve()->Items();
    }
    return group->GetBattle();
}

bool GroupMenuItem::CanUseGroup1(Ref<Combatant> combatant) {
    auto group = GroupOf(combatant);
    // A free slot has no combatant and so no group, which leaves `locked` false.
    const bool locked = group && group->IsLockedBattleMember(combatant);
    switch (action) {
        case GroupMenuAction::Change:
        case GroupMenuAction::Transfer:
            return !combatant || !locked;
        case GroupMenuAction::Remove:
            // Somebody has to stay in the battle group: with two members an unlocked one may
            // leave, with one member nobody may.
            return combatant && group && group->BattleSize() >= 2 && !locked;
        case GroupMenuAction::Screen:
            return !combatant.IsNull();
        case GroupMenuAction::GameEvent:
            // Without an event asset there is nothing to start, so no member can be picked.
            return combatant && AssetOf(gameEvent);
        case GroupMenuAction::Sort:
            // Sorting exchanges two places, so it needs at least two members.
            return combatant && group && group->BattleSize() > 1;
        case GroupMenuAction::ChangeReserve:
        case GroupMenuAction::RemoveReserve:
            // `UsesBattleReserve` has to come before the membership test, as it also rules out a
            // null group.
            return combatant && UsesBattleReserve(group) && group->IsBattleReserveMember(combatant);
        case GroupMenuAction::Back:
        case GroupMenuAction::Cancel:
            break;
    }
    return false;
}

bool GroupMenuItem::CanUseGroup2(Ref<BaseMenuPart> parent, Ref<Combatant> combatant, Ref<Combatant> otherCombatant) {
    // Only a change restricts the second list. For the other kinds, and for an entry without a
    // member, any choice is accepted.
    if (!otherCombatant || action != GroupMenuAction::Change) {
        return true;
    }
    // The group is taken from the screen's user and not from the members, since `combatant` may be
    // a free slot and `otherCombatant` stands outside the battle group.
    auto group = GroupOf(ScreenUser(parent));
    if (!group) {
        return false;
    }
    // With a first member the two exchange places; with a free slot the question is only whether
    // the other one may join.
    return combatant ? group->CanChangeBattle(combatant, otherCombatant) : group->CanJoinBattle(otherCombatant);
}

// Using the button

void GroupMenuItem::Use(Ref<BaseMenuPart> parent, Ref<Combatant> combatant, Ref<Combatant> otherCombatant) {
    auto screen = parent ? parent->Screen() : Ref<MenuScreen>();
    auto user = ScreenUser(parent);
    // The group of the screen's user is the one changed, whichever members were picked.
    auto group = GroupOf(user);
    auto groups = Qarn::Access()->Group();
    switch (action) {
        case GroupMenuAction::Change:
            if (!otherCombatant || !group) {
                return;
            }
            // A picked member is replaced by the other one, while a free slot is simply filled.
            if (combatant) {
                groups->ChangeBattle(group, combatant, otherCombatant);
            } else {
                groups->JoinBattle(group, otherCombatant);
            }
            break;
        case GroupMenuAction::Remove:
            if (combatant && group) {
                groups->LeaveBattle(group, combatant, /*destroyModel=*/true);
            }
            break;
        case GroupMenuAction::Screen:
            // An ID outside the registry opens nothing. The member is set before `Show`, so the
            // called screen opens for them.
            if (combatant && screenID >= 0 && screenID < Qarn::MenuScreens()->Count()) {
                auto called = Qarn::MenuScreens()->Get(screenID);
                called->SetCombatant(combatant);
                called->Show(Ref<IEventStarter>(screen));
            }
            break;
        case GroupMenuAction::GameEvent:
            // The event pauses the game only if the screen does. `MarkRefresh` is handed over as
            // the callback, so the part can rebuild its lists for a group that the event changed.
            if (auto asset = AssetOf(gameEvent); combatant && asset) {
                Qarn::GameEventTicker()->StartEvent(asset, combatant, {}, screen && screen->pauseGame,
                                                    QARN_BIND(parent, MarkRefresh));
            }
            break;
        case GroupMenuAction::Sort:
            // A non-null `group` was reached through `parent`, so `parent` needs no test of its
            // own before it is marked.
            if (combatant && otherCombatant && group) {
                groups->ChangeBattleSort(group, combatant, otherCombatant);
                parent->MarkRefresh();
            }
            break;
        case GroupMenuAction::Transfer:
            Transfer(screen, group, combatant, otherCombatant);
            break;
        case GroupMenuAction::ChangeReserve:
            // Works like the battle change above: an exchange with a picked member, a join for a
            // free slot.
            if (!otherCombatant || !group) {
                return;
            }
            if (combatant) {
                groups->ChangeBattleReserve(group, combatant, otherCombatant);
            } else {
                groups->JoinBattleReserve(group, otherCombatant);
            }
            break;
        case GroupMenuAction::RemoveReserve:
            if (combatant && group) {
                groups->LeaveBattleReserve(group, combatant, /*destroyModel=*/true);
            }
            break;
        case GroupMenuAction::Back:
        case GroupMenuAction::Cancel:
            break;
    }
}

void GroupMenuItem::Transfer(Ref<MenuScreen> screen, Ref<Group> group, Ref<Combatant> combatant,
                             Ref<Combatant> otherCombatant) {
    // `groupID` has no default value, so a transfer button may come without a target group and
    // then does nothing.
    if (!group || !groupID) {
        return;
    }
    auto user = screen ? screen->Combatant() : Ref<Combatant>();
    // The ID is evaluated for the screen's user and turned into a whole number. An ID without a
    // group ends the transfer before anybody moves.
    auto other = Qarn::Game()->PlayerHandler()->GetGroup(ToInt(groupID->GetValue(user)));
    if (!other) {
        return;
    }
    Qarn::Access()->Group()->SwitchGroup(group, combatant, otherCombatant, other);
    // `user` was read before the switch, so it still names the member the screen was showing. The
    // leader is asked for afterwards, when the group no longer holds those who left.
    if (screen && combatant && combatant == user) {
        screen->SetCombatant(group->Leader());
    }
}

}  // namespace QarnFramework
