/*
 * Holds mouse cursor data together with the record of which cursors are being asked for. A
 * CursorChange couples a texture with its hot spot and mode, and CursorSettings keeps such objects
 * for targeting, running actions, attack range and grid selection. Requests arrive either as a
 * CursorType or as a CursorChange of the caller's own, and the two kinds are kept in separate
 * lists. Show calls have remove counterparts, so a caller that raises a cursor also has to
 * withdraw it.
 */
#pragma once

#include "engine/input/cursor.h"
#include "framework/battle/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/pointer/pointer_enums.h"
#include "framework/settings/base_settings.h"

namespace QarnFramework {

/// One mouse cursor.
class CursorChange : public BaseData {
    QARN_DECLARE(CursorChange);

public:
    Ref<AssetSource<Texture>> texture = MakeDefault();
    Vector2 hotSpot;
    // The empty braces give the mode the enum's zero value until data is set.
    CursorMode cursorMode{};

    void SetData(Ref<DataObject> data) override;
    /// False when there is no texture to show.
    bool SetCursor();
    void ResetCursor();
};

/// The project's mouse cursors, and the requests among which the shown one is picked.
class CursorSettings : public BaseSettings {
    QARN_DECLARE(CursorSettings);

public:
    Ref<CursorChange> defaultCursor = MakeDefault();

    // This switch and the others in the class start as false, so the behaviour they control has to
    // be turned on.
    bool targetValidOriginBox = false;
    bool targetValidOriginShortcut = false;
    // Three outcomes (valid, invalid, none) for four kinds of target (self, ally, enemy, all) make
    // 3 x 4 = 12 cursors.
    Ref<CursorChange> targetSelfValid = MakeDefault();
    Ref<CursorChange> targetAllyValid = MakeDefault();
    Ref<CursorChange> targetEnemyValid = MakeDefault();
    Ref<CursorChange> targetAllValid = MakeDefault();
    Ref<CursorChange> targetSelfInvalid = MakeDefault();
    Ref<CursorChange> targetAllyInvalid = MakeDefault();
    Ref<CursorChange> targetEnemyInvalid = MakeDefault();
    Ref<CursorChange> targetAllInvalid = MakeDefault();
    Ref<CursorChange> targetSelfNone = MakeDefault();
    Ref<CursorChange> targetAllyNone = MakeDefault();
    Ref<CursorChange> targetEnemyNone = MakeDefault();
    Ref<CursorChange> targetAllNone = MakeDefault();

    bool inActionIgnoreDeath = false;
    Ref<CursorChange> inActionPlayer = MakeDefault();
    Ref<CursorChange> inActionAlly = MakeDefault();
    Ref<CursorChange> inActionEnemy = MakeDefault();

    bool showAttackRangeCursor = false;
    bool attackRangeCursorOver = false;
    Ref<CursorChange> inAttackRange = MakeDefault();
    Ref<CursorChange> outOfAttackRange = MakeDefault();

    // Placement, move and examine cursors come in pairs, one for each state of the pointed cell;
    // orientation stands alone.
    Ref<CursorChange> gridPlacementSelection = MakeDefault();
    Ref<CursorChange> gridNoPlacementSelection = MakeDefault();
    Ref<CursorChange> gridOrientationSelection = MakeDefault();
    Ref<CursorChange> gridMoveSelection = MakeDefault();
    Ref<CursorChange> gridNoMoveSelection = MakeDefault();
    Ref<CursorChange> gridExamineSelection = MakeDefault();
    Ref<CursorChange> gridExamineSelectionBlocked = MakeDefault();

    std::string FILENAME() override { return "cursorSettings"; }

    bool ShowCursor(CursorType type);
    void RemoveCursor(CursorType type);
    bool ShowCurrentCursor();
    void ShowDefaultCursor();
    void Reset();
    // A custom cursor is known by its reference, so the caller keeps the object it showed in order
    // to remove it.
    bool ShowCustomCursor(Ref<CursorChange> cursor);
    void RemoveCustomCursor(Ref<CursorChange> cursor);

    bool ShowTargetValid(Ref<TargetSettings> targetSettings);
    bool ShowTargetInvalid(Ref<TargetSettings> targetSettings);
    bool ShowTargetNone(Ref<TargetSettings> targetSettings);
    bool ShowTargetOverBox(Ref<Combatant> user, Ref<IShortcut> shortcut);
    void RemoveTargetSelection();
    // Static, because the answer depends on the type alone and not on what is being shown.
    static bool IsTargetSelection(CursorType type);

    bool ShowInAction(Ref<BaseAction> action);
    void RemoveInAction(Ref<BaseAction> action);
    bool CheckAction(Ref<BaseAction> action) const;

    bool ShowAttackRange(Ref<Combatant> combatant);
    void RemoveAttackRange(Ref<Combatant> combatant);
    bool ShowAttackRangeCursorOver(Ref<Combatant> combatant, Ref<Combatant> target);
    void RemoveAttackRangeCursorOver(Ref<Combatant> combatant);

    void ShowGridPlacementSelection();
    void ShowGridNoPlacementSelection();
    // One call serves both cursors of the pair, so the caller need not know which of them is up.
    void RemoveGridPlacementSelections();
    void ShowGridMoveSelection();
    void ShowGridNoMoveSelection();
    void RemoveGridMoveSelections();
    void ShowGridExamineSelection();
    void ShowGridExamineSelectionBlocked();
    void RemoveGridExamineSelections();

private:
    bool DoShowCursor(CursorType type);
    Ref<CursorChange> CursorFor(CursorType type) const;
    bool ShowTargetCursor(const Ref<TargetSettings>& targetSettings, int row);
    /// Whether the combatant's base attack reaches the target, or any target without one.
    void CheckAttackRange(const Ref<Combatant>& combatant, const Ref<Combatant>& target);
    void ShowInsteadOf(CursorType shown, CursorType partner);
    void RemoveBoth(CursorType first, CursorType second);

    List<CursorType> currentCursor;
    List<Ref<CursorChange>> customCursors;
    List<Ref<Combatant>> attackRangeCombatants;
    // A single flag for the whole object, not one for each entry in attackRangeCombatants.
    bool isInAttackRange = false;
};

}  // namespace QarnFramework
