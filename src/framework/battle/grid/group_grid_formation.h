#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// The grid formation that a group is in, if any, and who holds which position.
class GroupGridFormation : public Managed {
    QARN_DECLARE(GroupGridFormation);

public:
    explicit GroupGridFormation(Ref<Group> owner) : owner(owner) {}

    Ref<BattleGridFormation> Formation() const { return formation; }
    Ref<Combatant> Leader() const { return leader; }
    bool InFormation() const { return !formation.IsNull(); }
    bool IsFormation(int formationID);
    void InitFormation(int formationID, Ref<Combatant> newLeader);
    /// -1 ends any formation.
    void EndFormation(int formationID);

    bool IsInFormation(Ref<Combatant> combatant);
    bool IsInPosition(Ref<Combatant> combatant);
    /// A negative distance demands the very cells.
    bool PositionsFilled(bool onlyFilled, bool checkRotation, int gridDistance);
    bool IsFormationPossible();
    /// Whether the leader, or any position considered, is at a passing grid distance from the combatant.
    bool CheckGridDistance(Ref<Combatant> combatant, int checkFor, int checkFor2, ValueCheckType check,
                           bool blockDiagonalDistance1, bool ignoreSizeCells, bool onlyFilled, bool onlyOnPosition);

    /// Puts the combatant into the first free position that accepts it.
    void AssignToFreePosition(Ref<Combatant> combatant);
    /// Gives the position that the combatant holds to somebody else.
    void ReassignPosition(Ref<Combatant> combatant);
    /// Whether the formation fits with its leader on that cell, turned by so many turns.
    bool CheckFormationPossible(Ref<BattleGridCellComponent> cell, ConsiderFormationCombatants checkCombatants,
                                int rotations, bool checkReachable, bool keepBlockedCells, bool sameCellType,
                                const std::optional<List<Ref<BattleGridCellComponent>>>& ignoreCells,
                                const std::optional<List<Ref<BattleGridCellComponent>>>& allowCells);
    /// The cell of the position that the combatant should move to, if it is not there yet.
    Ref<BattleGridCellComponent> GetMoveToPositionCell(Ref<Combatant> combatant);
    void CombatantCellChanged(Ref<Combatant> combatant);

    void UpdatePositionCoords();
    void FindPositionCombatants();
    void UsePositionRotations();
    void UsePositionRotations(Ref<Combatant> combatant);
    void CombatantDied(Ref<Combatant> combatant);
    void CombatantRemoved(Ref<Combatant> combatant);
    void Highlight(Ref<Combatant> combatant, bool highlight);
    void UpdateHighlight();

private:
    Ref<Group> owner;
    Ref<BattleGridFormation> formation;
    Ref<Combatant> leader;
};

}  // namespace QarnFramework
