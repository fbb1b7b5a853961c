#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// One position of a running formation and who holds it.
class GroupGridFormationPosition : public Managed {
    QARN_DECLARE(GroupGridFormationPosition);

public:
    GroupGridFormationPosition(int index, Ref<BattleGridFormationPosition> settings)
        : index(index), settings(settings) {}

    int Index() const { return index; }
    Ref<BattleGridFormationPosition> Settings() const { return settings; }
    QarnFramework::CubeCoord CubeCoord() const { return cubeCoord; }
    void SetCubeCoord(QarnFramework::CubeCoord value) { cubeCoord = value; }
    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }
    void SetCombatant(Ref<QarnFramework::Combatant> value) { combatant = value; }

    /// The running battle grid's cell there, if it has one.
    Ref<BattleGridCellComponent> Cell();
    bool OnPosition();
    /// -1 without a holder on a cell.
    int DistanceToPosition();
    bool CanReach(Ref<BattleGridCellComponent> cell, bool keepBlockedCells);

private:
    int index = 0;
    Ref<BattleGridFormationPosition> settings;
    QarnFramework::CubeCoord cubeCoord;
    Ref<QarnFramework::Combatant> combatant;
};

/// Orders running positions: higher priority first, then those that may take from others, then by index.
struct GroupGridFormationSorter {
    int operator()(Ref<GroupGridFormationPosition> x, Ref<GroupGridFormationPosition> y) const;
};

/// The grid formation that a group is in, if any, and who holds which position.
class GroupGridFormation : public Managed {
    QARN_DECLARE(GroupGridFormation);

public:
    explicit GroupGridFormation(Ref<Group> owner) : owner(owner) {}

    Ref<BattleGridFormation> Formation() const { return formation; }
    Ref<Combatant> Leader() const { return leader; }
    const List<Ref<GroupGridFormationPosition>>& Positions() const { return position; }
    bool InFormation() const { return !formation.IsNull(); }
    bool IsFormation(int formationID);
    void InitFormation(int formationID, Ref<Combatant> newLeader);
    /// -1 ends any formation, another id only that one.
    void EndFormation(int formationID);

    /// The leader, or a holder.
    bool IsInFormation(Ref<Combatant> combatant);
    bool IsInPosition(Ref<Combatant> combatant);
    /// Battle members that are neither leader nor holder, alive and in battle.
    List<Ref<Combatant>> GetUnpositionedCombatants();

    void UpdatePositionCoords();
    void FindPositionCombatants();
    bool CanRearrange(Ref<Combatant> combatant, bool freePosition);
    void AssignToFreePosition(Ref<Combatant> combatant);
    void ReassignPosition(Ref<Combatant> combatant);

    void CombatantDied(Ref<Combatant> combatant);
    void CombatantRemoved(Ref<Combatant> combatant);
    void FindNewLeader();
    void CombatantCellChanged(Ref<Combatant> combatant);

    void UsePositionRotations();
    void UsePositionRotations(Ref<Combatant> combatant);
    void CheckFinishedEffects();
    /// A negative distance demands that every holder stands on its position.
    bool PositionsFilled(bool onlyFilled, bool checkRotation, int gridDistance);

    bool IsFormationPossible();
    /// Whether the formation would fit with its leader on `cell`, turned by `rotations`.
    bool CheckFormationPossible(Ref<BattleGridCellComponent> cell, ConsiderFormationCombatants checkCombatants,
                                int rotations, bool checkReachable, bool keepBlockedCells, bool sameCellType,
                                const std::optional<List<Ref<BattleGridCellComponent>>>& ignoreCells,
                                const std::optional<List<Ref<BattleGridCellComponent>>>& allowCells);
    bool CheckGridDistance(Ref<Combatant> combatant, int checkFor, int checkFor2, ValueCheckType check,
                           bool blockDiagonalDistance1, bool ignoreSizeCells, bool onlyFilled, bool onlyOnPosition);
    /// Where a holder has to go to stand on its position; none when it is there or has none.
    Ref<BattleGridCellComponent> GetMoveToPositionCell(Ref<Combatant> combatant);

    void Highlight(Ref<Combatant> combatant, bool highlight);
    void UpdateHighlight();

private:
    Ref<Group> owner;
    Ref<BattleGridFormation> formation;
    bool finishedEffectsUsed = false;
    Ref<Combatant> leader;
    List<Ref<GroupGridFormationPosition>> position;
    List<Ref<BattleGridCellComponent>> highlightedCells;
    Ref<BattleGridCellComponent> highlightedPosition;
    Ref<Combatant> highlightedCombatant;

    Ref<GroupGridFormationPosition> PositionOf(Ref<Combatant> combatant);
    bool ChooseHolder(Ref<GroupGridFormationPosition> free, List<Ref<Combatant>>& unpositioned, int fromIndex);
    bool TakeFromLaterPosition(int index, bool tested);
    void ApplyToMembers(void (BattleGridFormation::*use)(Ref<Combatant>, Ref<GroupGridFormation>));
};

}  // namespace QarnFramework
