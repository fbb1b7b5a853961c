/*
 * Decides which mouse cursor is shown when several parts of the game ask for one at once. Requests
 * are kept as types in the sorted list `currentCursor`, whose last entry is drawn; when it
 * empties, the default cursor returns. Show methods add a type and Remove methods take it away,
 * and both then redraw through ShowCurrentCursor and DoShowCursor. Custom cursors and the attack
 * range keep extra state beside the list, which has to be updated before the redraw that reads it.
 */
#include "framework/gui/pointer/cursor_settings.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/items/definitions/item.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"

namespace QarnFramework {

QARN_CLASS(CursorChange, BaseData) {
    QARN_STORED(texture, hotSpot, cursorMode);
    QARN_MEANS(texture, "The cursor's image; none leaves the cursor as it is.");
    QARN_MEANS(hotSpot, "The point of the image, from its upper left corner, that points.");
    QARN_MEANS(cursorMode, "Whether the system draws the cursor, or the game draws it itself.");
}

QARN_CLASS(CursorSettings, BaseSettings) {
    QARN_STORED(defaultCursor, targetValidOriginBox, targetValidOriginShortcut, targetSelfValid, targetAllyValid,
                targetEnemyValid, targetAllValid, targetSelfInvalid, targetAllyInvalid, targetEnemyInvalid,
                targetAllInvalid, targetSelfNone, targetAllyNone, targetEnemyNone, targetAllNone, inActionIgnoreDeath,
                inActionPlayer, inActionAlly, inActionEnemy, showAttackRangeCursor, attackRangeCursorOver,
                inAttackRange, outOfAttackRange, gridPlacementSelection, gridNoPlacementSelection,
                gridOrientationSelection, gridMoveSelection, gridNoMoveSelection, gridExamineSelection,
                gridExamineSelectionBlocked);
    QARN_HOLDS(customCursors, attackRangeCombatants);
    QARN_MEANS(defaultCursor, "The cursor shown while nothing asks for another.");
    QARN_MEANS(targetValidOriginBox,
               "While a target is chosen, the pointer over the battle menu box the action came from shows the valid "
               "target cursor.");
    QARN_MEANS(
        targetValidOriginShortcut,
        "While a target is chosen, the pointer over the shortcut the action came from shows the valid target cursor.");
    QARN_MEANS(targetSelfValid, "The cursor while an action aimed on the user is over a target it may take.");
    QARN_MEANS(targetSelfInvalid, "The cursor while an action aimed on the user is over a combatant it may not take.");
    QARN_MEANS(targetSelfNone, "The cursor while an action aimed on the user is over no combatant.");
    QARN_MEANS(targetAllyValid, "The cursor while an action aimed on allies is over a target it may take.");
    QARN_MEANS(targetAllyInvalid, "The cursor while an action aimed on allies is over a combatant it may not take.");
    QARN_MEANS(targetAllyNone, "The cursor while an action aimed on allies is over no combatant.");
    QARN_MEANS(targetEnemyValid, "The cursor while an action aimed on enemies is over a target it may take.");
    QARN_MEANS(targetEnemyInvalid, "The cursor while an action aimed on enemies is over a combatant it may not take.");
    QARN_MEANS(targetEnemyNone, "The cursor while an action aimed on enemies is over no combatant.");
    QARN_MEANS(targetAllValid, "The cursor while an action aimed on anyone is over a target it may take.");
    QARN_MEANS(targetAllInvalid, "The cursor while an action aimed on anyone is over a combatant it may not take.");
    QARN_MEANS(targetAllNone, "The cursor while an action aimed on anyone is over no combatant.");
    QARN_MEANS(inActionIgnoreDeath, "A combatant's dying does not count as an action for the in-action cursors.");
    QARN_MEANS(inActionPlayer, "The cursor while a player-controlled combatant carries out an action.");
    QARN_MEANS(inActionAlly, "The cursor while an ally carries out an action.");
    QARN_MEANS(inActionEnemy, "The cursor while an enemy carries out an action.");
    QARN_MEANS(showAttackRangeCursor,
               "The cursor shows whether the player's combatant's base attack reaches, by `inAttackRange` and "
               "`outOfAttackRange`.");
    QARN_MEANS(attackRangeCursorOver,
               "With `showAttackRangeCursor`, the range is shown only for the combatant under the pointer.");
    QARN_MEANS(inAttackRange, "The cursor while the base attack reaches, with `showAttackRangeCursor`.");
    QARN_MEANS(outOfAttackRange, "The cursor while the base attack does not reach, with `showAttackRangeCursor`.");
    QARN_MEANS(gridPlacementSelection, "The cursor over a battle grid cell where a combatant can be placed.");
    QARN_MEANS(gridNoPlacementSelection, "The cursor over a battle grid cell where no combatant can be placed.");
    QARN_MEANS(gridOrientationSelection, "The cursor while a combatant's facing on the battle grid is chosen.");
    QARN_MEANS(gridMoveSelection, "The cursor over a battle grid cell the combatant can move to.");
    QARN_MEANS(gridNoMoveSelection, "The cursor over a battle grid cell the combatant cannot move to.");
    QARN_MEANS(gridExamineSelection, "The cursor while a free battle grid cell is examined.");
    QARN_MEANS(gridExamineSelectionBlocked, "The cursor while a blocked battle grid cell is examined.");
}

// One cursor

void CursorChange::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    texture->Upgrade(data, "texture");
}

bool CursorChange::SetCursor() {
    // Without an image nothing is touched, and the false result lets the caller fall back to
    // another cursor.
    auto image = texture->Get();
    if (!image) {
        return false;
    }
    Engine::Cursor::SetImage(image, hotSpot, cursorMode);
    return true;
}

void CursorChange::ResetCursor() {
    // Only a change that has an image gives the pointer back to the system, since one without an
    // image never altered it.
    if (texture->Get()) {
        Engine::Cursor::SetImage({}, {}, CursorMode::Automatic);
    }
}

// The stack of requests

namespace {

// Rows are valid, invalid and none; columns are self, ally, enemy and all, in the order
// TargetColumn numbers them. An action aimed on enemies over a combatant it may not take reads row
// 1, column 2: TargetEnemyInvalid.
constexpr CursorType kTargetTypes[3][4] = {
    {CursorType::TargetSelfValid, CursorType::TargetAllyValid, CursorType::TargetEnemyValid,
     CursorType::TargetAllValid},
    {CursorType::TargetSelfInvalid, CursorType::TargetAllyInvalid, CursorType::TargetEnemyInvalid,
     CursorType::TargetAllInvalid},
    {CursorType::TargetSelfNone, CursorType::TargetAllyNone, CursorType::TargetEnemyNone, CursorType::TargetAllNone},
};
constexpr int kValid = 0;
constexpr int kInvalid = 1;
constexpr int kNone = 2;

// Higher numbers first, so that the last entry is the one shown.
bool ComesBefore(CursorType a, CursorType b) {
    // The numeric order of CursorType is thus the priority: among the requested types, the one
    // with the lowest value is drawn. Reordering the enum changes which cursor wins.
    return static_cast<int>(a) > static_cast<int>(b);
}

// The column of the target types for what the settings target, or -1.
int TargetColumn(const Ref<TargetSettings>& settings) {
    if (!settings) {
        return -1;
    }
    // The first match wins, so settings that answer yes to more than one question are treated as
    // self before ally, ally before enemy, and enemy before all.
    if (settings->TargetSelf()) {
        return 0;
    }
    if (settings->TargetAlly()) {
        return 1;
    }
    if (settings->TargetEnemy()) {
        return 2;
    }
    return settings->TargetAll() ? 3 : -1;
}

Ref<TargetSettings> TargetSettingsOf(const Ref<IShortcut>& shortcut) {
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        // A missing level or item setting gives empty settings, which TargetColumn turns into -1,
        // so no target cursor is requested.
        auto level = ability->GetActiveLevel();
        return level ? level->targetSettings : Ref<TargetSettings>();
    }
    if (auto item = As<ItemShortcut>(shortcut)) {
        auto setting = item->Setting();
        return setting ? setting->targetSettings : Ref<TargetSettings>();
    }
    return {};
}

bool IsPlayerControlled(const Ref<Combatant>& combatant) {
    // A player's combatant that is currently run by the AI does not count, so the attack range
    // cursor ignores it.
    return combatant && combatant->IsPlayerControlled() && !combatant->IsAIControlled();
}

}  // namespace

bool CursorSettings::IsTargetSelection(CursorType type) {
    // This is a range test on the enum: the twelve types of kTargetTypes must stay together in
    // CursorType, with these two at the ends.
    return type >= CursorType::TargetSelfValid && type <= CursorType::TargetAllNone;
}

bool CursorSettings::ShowCursor(CursorType type) {
    // A type already requested is not added again, and nothing is redrawn. A caller whose type is
    // the same but whose image has changed must remove it first, as the attack range methods do.
    if (currentCursor.Contains(type)) {
        return true;
    }
    if (type == CursorType::Default) {
        // Asking for the default is a full reset: it drops all requests, custom ones included. The
        // list is then empty, which ShowCurrentCursor reads as the default, so that type is never
        // stored.
        currentCursor.Clear();
        customCursors.Clear();
    } else {
        // At most one target type is kept at a time: moving from a valid to an invalid target
        // replaces the entry instead of stacking a second.
        if (IsTargetSelection(type)) {
            RemoveTargetSelection();
        }
        currentCursor.Add(type);
        currentCursor.Sort(ComesBefore);
    }
    return ShowCurrentCursor();
}

void CursorSettings::RemoveCursor(CursorType type) {
    for (int index = currentCursor.Count() - 1; index >= 0; index--) {
        // Only one entry is taken out per call. That matters for the custom type, which is in the
        // list once for each custom cursor. A type that is not there causes no redraw.
        if (currentCursor[index] == type) {
            currentCursor.RemoveAt(index);
            ShowCurrentCursor();
            return;
        }
    }
}

bool CursorSettings::ShowCurrentCursor() {
    // The last entry has the highest priority because of the order set by ComesBefore.
    return DoShowCursor(currentCursor.IsEmpty() ? CursorType::Default : currentCursor.Last());
}

void CursorSettings::ShowDefaultCursor() {
    // With no default image configured, the system's own cursor is restored, so an earlier image
    // does not linger.
    if (!defaultCursor->SetCursor()) {
        Reset();
    }
}

void CursorSettings::Reset() {
    Engine::Cursor::SetImage({}, {}, CursorMode::Automatic);
}

Ref<CursorChange> CursorSettings::CursorFor(CursorType type) const {
    switch (type) {
        case CursorType::TargetSelfValid:
            return targetSelfValid;
        case CursorType::TargetAllyValid:
            return targetAllyValid;
        case CursorType::TargetEnemyValid:
            return targetEnemyValid;
        case CursorType::TargetAllValid:
            return targetAllValid;
        case CursorType::TargetSelfInvalid:
            return targetSelfInvalid;
        case CursorType::TargetAllyInvalid:
            return targetAllyInvalid;
        case CursorType::TargetEnemyInvalid:
            return targetEnemyInvalid;
        case CursorType::TargetAllInvalid:
            return targetAllInvalid;
        case CursorType::TargetSelfNone:
            return targetSelfNone;
        case CursorType::TargetAllyNone:
            return targetAllyNone;
        case CursorType::TargetEnemyNone:
            return targetEnemyNone;
        case CursorType::TargetAllNone:
            return targetAllNone;
        case CursorType::InActionPlayer:
            return inActionPlayer;
        case CursorType::InActionAlly:
            return inActionAlly;
        case CursorType::InActionEnemy:
            return inActionEnemy;
        case CursorType::GridPlacementSelection:
            return gridPlacementSelection;
        case CursorType::GridNoPlacementSelection:
            return gridNoPlacementSelection;
        case CursorType::GridMoveSelection:
            return gridMoveSelection;
        case CursorType::GridNoMoveSelection:
            return gridNoMoveSelection;
        case CursorType::GridOrientationSelection:
            return gridOrientationSelection;
        case CursorType::GridExamineSelection:
            return gridExamineSelection;
        case CursorType::GridExamineSelectionBlocked:
            return gridExamineSelectionBlocked;
        // These three have no single fixed image and are resolved in DoShowCursor before it gets
        // here. The empty result makes the caller show the default.
        case CursorType::Custom:
        case CursorType::Default:
        case CursorType::AttackRange:
            break;
    }
    return {};
}

bool CursorSettings::DoShowCursor(CursorType type) {
    Ref<CursorChange> cursor;
    if (type == CursorType::Custom) {
        // With no custom cursor to draw, the pointer stays as it is; the default is not forced.
        if (customCursors.IsEmpty()) {
            return false;
        }
        cursor = customCursors.Last();
    } else if (type == CursorType::Default) {
        if (defaultCursor->SetCursor()) {
            return true;
        }
        // False here means that the system cursor is shown instead of a configured one.
        Reset();
        return false;
    } else if (type == CursorType::AttackRange) {
        // With the feature off, the request is refused without touching the pointer.
        if (!showAttackRangeCursor) {
            return false;
        }
        // The image depends on `isInAttackRange`, so CheckAttackRange has to run before the type
        // is shown.
        cursor = isInAttackRange ? inAttackRange : outOfAttackRange;
    } else {
        cursor = CursorFor(type);
    }
    if (cursor && cursor->SetCursor()) {
        return true;
    }
    // A type without an image shows the default rather than keeping the previous cursor. The
    // result is still false, because the cursor asked for was not drawn.
    ShowDefaultCursor();
    return false;
}

// Custom cursors

bool CursorSettings::ShowCustomCursor(Ref<CursorChange> cursor) {
    // A cursor already shown is refused, which keeps one custom entry in `currentCursor` for each
    // item in `customCursors`.
    if (customCursors.Contains(cursor)) {
        return false;
    }
    currentCursor.Add(CursorType::Custom);
    currentCursor.Sort(ComesBefore);
    // This must come before the redraw, which draws the last custom cursor. If a type of higher
    // priority is also requested, that one stays visible, yet the result is true.
    customCursors.Add(cursor);
    ShowCurrentCursor();
    return true;
}

void CursorSettings::RemoveCustomCursor(Ref<CursorChange> cursor) {
    // The custom cursor leaves its list first, so the redraw in RemoveCursor sees the right one.
    // With A and then B shown, removing A takes out one of two custom entries and B stays;
    // removing B instead brings A back. An unknown cursor changes nothing.
    if (customCursors.Remove(cursor)) {
        RemoveCursor(CursorType::Custom);
    }
}

// Target selection

bool CursorSettings::ShowTargetCursor(const Ref<TargetSettings>& targetSettings, int row) {
    const int column = TargetColumn(targetSettings);
    // Settings that target nothing known give column -1, and the check stops before the table is
    // read. The cursor already shown then stays.
    return column >= 0 && ShowCursor(kTargetTypes[row][column]);
}

bool CursorSettings::ShowTargetValid(Ref<TargetSettings> targetSettings) {
    return ShowTargetCursor(targetSettings, kValid);
}

bool CursorSettings::ShowTargetInvalid(Ref<TargetSettings> targetSettings) {
    return ShowTargetCursor(targetSettings, kInvalid);
}

bool CursorSettings::ShowTargetNone(Ref<TargetSettings> targetSettings) {
    return ShowTargetCursor(targetSettings, kNone);
}

bool CursorSettings::ShowTargetOverBox(Ref<Combatant> user, Ref<IShortcut> shortcut) {
    auto handler = Qarn::GUI();
    auto box = handler ? handler->CursorOverBox() : Ref<GUIBox>();
    auto flags = Qarn::Control()->Cursor();
    // Without a user there is no battle menu to compare with, so the pointer over a box is handled
    // as over any other box below.
    if (user && box) {
        auto menu = user->Battle()->BattleMenu();
        // Each of the two origins has its own flag: the box the action was picked in, and the
        // shortcut itself where the box shows it under the pointer.
        const bool overOrigin = flags->targetValidOriginBox && menu && menu->targetOriginBox == box;
        const bool overShortcut = flags->targetValidOriginShortcut && GUIBox::IsHoveringOver(box, shortcut);
        if (overOrigin || overShortcut) {
            return ShowTargetValid(TargetSettingsOf(shortcut));
        }
    }
    // False means that the pointer is over no box, so nothing has been decided here and the target
    // cursors are left untouched.
    if (!box) {
        return false;
    }
    // Over a box unrelated to the action, the target cursor is taken away and the result is true,
    // as the box has settled the matter.
    RemoveTargetSelection();
    return true;
}

void CursorSettings::RemoveTargetSelection() {
    // Whatever target type is requested goes, so the caller need not know which one was shown. The
    // redraw follows even if nothing was removed.
    currentCursor.RemoveIf(IsTargetSelection);
    ShowCurrentCursor();
}

// Actions

bool CursorSettings::CheckAction(Ref<BaseAction> action) const {
    // An action without a user never counts. A death action counts only while
    // `inActionIgnoreDeath` is off.
    return action && action->User() && (!inActionIgnoreDeath || !action->IsType(ActionType::Death));
}

namespace {

CursorType InActionType(const Ref<BaseAction>& action) {
    // The action is used without a null test, so it has to exist; CheckAction includes that test.
    switch (action->ActionAffiliation()) {
        case CombatantAffiliationType::Ally:
            return CursorType::InActionAlly;
        case CombatantAffiliationType::Enemy:
            return CursorType::InActionEnemy;
        case CombatantAffiliationType::Player:
            break;
    }
    return CursorType::InActionPlayer;
}

}  // namespace

bool CursorSettings::ShowInAction(Ref<BaseAction> action) {
    return ShowCursor(InActionType(action));
}

void CursorSettings::RemoveInAction(Ref<BaseAction> action) {
    // The type is worked out again from the action instead of being remembered, so the entry is
    // found only if the affiliation is the same as when it was shown.
    RemoveCursor(InActionType(action));
}

// Attack range

void CursorSettings::CheckAttackRange(const Ref<Combatant>& combatant, const Ref<Combatant>& target) {
    auto attack = combatant->Abilities()->GetCurrentBaseAttack();
    // An attack that is missing or cannot be used counts as out of range, before any distance is
    // asked for.
    if (!attack || !attack->CanUse(combatant, !attack->IsCounterAttack(), true)) {
        isInAttackRange = false;
    } else if (attack->IsNoneTarget()) {
        // An attack that needs no target has nothing to be out of reach of.
        isInAttackRange = true;
    } else if (target) {
        isInAttackRange = attack->InRange(combatant, target);
    } else {
        // Without a given target the question becomes whether the attack has any possible target
        // at all.
        isInAttackRange = attack->HasPossibleTargets(combatant, std::nullopt);
    }
}

bool CursorSettings::ShowAttackRange(Ref<Combatant> combatant) {
    // This pair of methods serves the mode without a pointed-at target. With
    // `attackRangeCursorOver` on, it does nothing and the pair ending in CursorOver takes its
    // place.
    if (!showAttackRangeCursor || attackRangeCursorOver || !IsPlayerControlled(combatant)) {
        return false;
    }
    if (attackRangeCombatants.Contains(combatant)) {
        // A repeated call is a refresh: the entry is removed so that ShowCursor adds it again and
        // redraws with the new range result, instead of finding it and stopping.
        RemoveCursor(CursorType::AttackRange);
    } else {
        attackRangeCombatants.Add(combatant);
    }
    CheckAttackRange(combatant, {});
    return ShowCursor(CursorType::AttackRange);
}

void CursorSettings::RemoveAttackRange(Ref<Combatant> combatant) {
    // Remove doubles as the membership test, so a combatant that was never shown does not take
    // away the cursor of another.
    if (!showAttackRangeCursor || attackRangeCursorOver || !attackRangeCombatants.Remove(combatant)) {
        return;
    }
    RemoveCursor(CursorType::AttackRange);
    if (!attackRangeCombatants.IsEmpty()) {
        // The range cursor passes to the combatant added last among those left. Its range is
        // checked afresh, because `isInAttackRange` holds a single result for all of them.
        CheckAttackRange(attackRangeCombatants.Last(), {});
        ShowCursor(CursorType::AttackRange);
    }
}

bool CursorSettings::ShowAttackRangeCursorOver(Ref<Combatant> combatant, Ref<Combatant> target) {
    if (!showAttackRangeCursor || !attackRangeCursorOver || !target || !IsPlayerControlled(combatant)) {
        return false;
    }
    // In this mode one combatant at most is tracked. It is recorded before the checks below, so
    // RemoveAttackRangeCursorOver recognises it even when no cursor was shown.
    attackRangeCombatants = {combatant};
    // Clears the result for the previous target. If the attack cannot aim at the new one, no range
    // cursor remains.
    RemoveCursor(CursorType::AttackRange);
    auto attack = combatant->Abilities()->GetCurrentBaseAttack();
    if (!attack || !attack->CanTarget(combatant, target)) {
        return false;
    }
    CheckAttackRange(combatant, target);
    return ShowCursor(CursorType::AttackRange);
}

void CursorSettings::RemoveAttackRangeCursorOver(Ref<Combatant> combatant) {
    // Only the combatant recorded last can end the display; calls for others are ignored.
    if (!showAttackRangeCursor || !attackRangeCursorOver || !attackRangeCombatants.Contains(combatant)) {
        return;
    }
    attackRangeCombatants.Clear();
    RemoveCursor(CursorType::AttackRange);
}

// Grid selections: each kind excludes its partner.

void CursorSettings::ShowInsteadOf(CursorType shown, CursorType partner) {
    // The partner goes first, so the two are never requested together; otherwise the sorting by
    // type, not the latest call, would decide which is seen.
    RemoveCursor(partner);
    ShowCursor(shown);
}

void CursorSettings::RemoveBoth(CursorType first, CursorType second) {
    // Callers need not know which of the two is active, as removing a type that is not requested
    // does nothing.
    RemoveCursor(first);
    RemoveCursor(second);
}

void CursorSettings::ShowGridPlacementSelection() {
    ShowInsteadOf(CursorType::GridPlacementSelection, CursorType::GridNoPlacementSelection);
}
void CursorSettings::ShowGridNoPlacementSelection() {
    ShowInsteadOf(CursorType::GridNoPlacementSelection, CursorType::GridPlacementSelection);
}
void CursorSettings::RemoveGridPlacementSelections() {
    RemoveBoth(CursorType::GridNoPlacementSelection, CursorType::GridPlacementSelection);
}
void CursorSettings::ShowGridMoveSelection() {
    ShowInsteadOf(CursorType::GridMoveSelection, CursorType::GridNoMoveSelection);
}
void CursorSettings::ShowGridNoMoveSelection() {
    ShowInsteadOf(CursorType::GridNoMoveSelection, CursorType::GridMoveSelection);
}
void CursorSettings::RemoveGridMoveSelections() {
    RemoveBoth(CursorType::GridNoMoveSelection, CursorType::GridMoveSelection);
}
void CursorSettings::ShowGridExamineSelection() {
    ShowInsteadOf(CursorType::GridExamineSelection, CursorType::GridExamineSelectionBlocked);
}
void CursorSettings::ShowGridExamineSelectionBlocked() {
    ShowInsteadOf(CursorType::GridExamineSelectionBlocked, CursorType::GridExamineSelection);
}
void CursorSettings::RemoveGridExamineSelections() {
    RemoveBoth(CursorType::GridExamineSelectionBlocked, CursorType::GridExamineSelection);
}

}  // namespace QarnFramework
