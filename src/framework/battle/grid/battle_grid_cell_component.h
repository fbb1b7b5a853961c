#pragma once

#include "engine/scene/component.h"
#include "framework/battle/fwd.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/notify.h"

namespace QarnFramework {

/// One cell of a battle grid, and who stands on it.
class BattleGridCellComponent : public Component {
    QARN_DECLARE(BattleGridCellComponent);

public:
    Ref<BattleGridComponent> parentGrid;
    List<Ref<BattleGridCellComponent>> connections;  ///< By direction.
    int row = 0;
    int column = 0;
    int cellTypeID = 0;
    bool setSpawnRotation = false;
    float spawnRotation = 0;
    bool ownBlockedSettings = false;
    bool blocked = false;
    bool passable = false;
    bool blockDiagonalMove = true;

    QarnFramework::CubeCoord CubeCoord();
    float SpawnRotation();
    /// The resolved type, and its settings.
    Ref<BattleGridCellType> CellType();
    Ref<BattleGridCellTypeSingle> Settings();
    bool IsBlocked();
    bool IsPassable();
    /// A blocked cell that stops diagonal steps past its corner.
    bool BlockDiagonalMove();

    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }
    /// A size combatant covers this cell without it being its main one.
    void SetCombatant(Ref<QarnFramework::Combatant> value, bool isSizeCombatant);
    /// Nobody stands on it, visits it or has reserved it.
    bool IsEmpty();
    void AddGuest(Ref<QarnFramework::Combatant> guest);
    void RemoveGuest(Ref<QarnFramework::Combatant> guest);
    bool IsGuest(Ref<QarnFramework::Combatant> combatant);
    bool HasGuests();
    /// The combatant whose AI is heading here.
    Ref<QarnFramework::Combatant> MarkedForAI();
    void SetMarkedForAI(Ref<QarnFramework::Combatant> value);
    /// The combatant whose planned path ends here.
    Ref<QarnFramework::Combatant> MarkedForCombatant();
    void SetMarkedForCombatant(Ref<QarnFramework::Combatant> value);
    /// Whether the occupant, even none, or a guest passes.
    bool CheckOccupants(CheckCombatant check);
    /// As occupant, mark or guest.
    void RemoveCombatant(Ref<QarnFramework::Combatant> leaving);
    void SwapCombatants(Ref<BattleGridCellComponent> other, bool placeAtCell);
    /// Adds the occupant and the guests that pass and are not listed yet.
    void GetCombatants(List<Ref<QarnFramework::Combatant>>& list, CheckCombatant check);

    void Highlight(GridHighlightType type);
    void StopHighlight(GridHighlightType type);

    bool HasEvents();
    void AddTemporaryCellEvent(Ref<TemporaryGridCellEvent> event);
    bool HasTemporaryCellEvent(const std::string& key);
    bool HasAnyTemporaryCellEvents();
    void RemoveTemporaryCellEvent(const std::string& key);
    void ClearTemporaryCellEvents();

private:
    Ref<QarnFramework::Combatant> combatant;
};

}  // namespace QarnFramework
