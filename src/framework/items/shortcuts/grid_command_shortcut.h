/*
 * Declares the battle grid commands as shortcuts that share one pattern: CanTarget judges a
 * combatant, GetPossibleTargets builds on it, and Use asks CanUse again before acting. Moving
 * carries a settings object and turning a single flag, and these are what their copies,
 * comparisons and saved data are made from. Examining keeps no state of its own.
 */
#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/items/shortcuts/command_shortcut.h"

namespace QarnFramework {

/// Moves on the battle grid: the player picks a cell, anyone else follows the move settings.
class GridMoveShortcut : public ActionCommandShortcut {
    QARN_DECLARE(GridMoveShortcut);

public:
    // Leaves gridMove null until LoadGame fills it.
    GridMoveShortcut() = default;
    explicit GridMoveShortcut(Ref<GridMoveSettings> gridMove) : gridMove(gridMove) {}

    Ref<GridMoveSettings> GridMove() const { return gridMove; }

    Ref<IShortcut> GetCopy(int quantity) override;
    bool IsEqual(Ref<IShortcut> other) override;
    // Honours checkTime by testing the action cost, but ignores checkUseCosts.
    bool CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts) override;
    bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) override;
    List<Ref<Combatant>> GetPossibleTargets(Ref<Combatant> user,
                                            const std::optional<List<Ref<Combatant>>>& available) override;
    bool CanTarget(Ref<Combatant> user, Ref<Combatant> target) override;
    Ref<QarnFramework::CastTimeSettings> CastTimeSettings() override;
    // The cost for the battle system named by type, which need not be the one CanUse asks about.
    float GetActionCost(Ref<Combatant> user, BattleSystemType type) override;
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    List<Ref<LanguageContent>>& Texts() override;

private:
    // May be null: a user who is not choosing by hand then queues no move, though Use still
    // returns true. It is shared with copies.
    Ref<GridMoveSettings> gridMove;
};

/// Turns on the battle grid: the player picks a direction, anyone else faces the targets.
class GridOrientationShortcut : public CommandShortcut {
    QARN_DECLARE(GridOrientationShortcut);

public:
    GridOrientationShortcut() = default;
    explicit GridOrientationShortcut(bool useCenter) : useCenter(useCenter) {}

    Ref<IShortcut> GetCopy(int quantity) override;
    bool IsEqual(Ref<IShortcut> other) override;
    // Both flags are ignored, so the answer is the same whatever is passed for them.
    bool CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts) override;
    bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) override;
    List<Ref<Combatant>> GetPossibleTargets(Ref<Combatant> user,
                                            const std::optional<List<Ref<Combatant>>>& available) override;
    bool CanTarget(Ref<Combatant> user, Ref<Combatant> target) override;
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    List<Ref<LanguageContent>>& Texts() override;

private:
    // When true the user faces the centre of all targets, otherwise the first target that
    // CanTarget accepts. Two turning shortcuts are equal when this flag matches.
    bool useCenter = false;
};

/// Lets the player look around the battle grid, starting at the target's cell.
class GridExamineShortcut : public CommandShortcut {
    QARN_DECLARE(GridExamineShortcut);

public:
    // Both flags are ignored here too; the user must be controlled by a player and not by AI.
    bool CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts) override;
    bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) override;
    List<Ref<Combatant>> GetPossibleTargets(Ref<Combatant> user,
                                            const std::optional<List<Ref<Combatant>>>& available) override;
    bool CanTarget(Ref<Combatant> user, Ref<Combatant> target) override;

protected:
    List<Ref<LanguageContent>>& Texts() override;
};

}  // namespace QarnFramework
