#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"

// Steps on the cells of the battle grid: finding them, who stands on them, the cells that combatants keep, and the
// cells of a range or a path.

namespace QarnFramework::Events::Steps {

/// How a combatant is put on a cell: as its occupant, as a guest, walking onto it, or taken off it.
enum class SetCellCombatantType : int { Combatant = 0, Guest = 1, Move = 2, Remove = 3 };

/// Where stored cells come from.
enum class StoreGridCellType : int { BattleRangeTemplate = 0, Custom = 1, Path = 2 };

enum class DataStoreType : int { Save = 0, Load = 1, Clear = 2 };

class GridCellFromCoordinateStep : public InstantStep {
    QARN_DECLARE(GridCellFromCoordinateStep);

public:
    Ref<FoundObjectSetting> foundObject = MakeDefault();
    bool storeCombatant = false;
    Ref<EventVector3> coordinate = MakeDefault();

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Writes the cube coordinate of a cell to a vector variable.
class GridCellToVariableStep : public InstantStep {
    QARN_DECLARE(GridCellToVariableStep);

public:
    Ref<EventObjectSetting> cellObject = MakeDefault();
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    Vector3Operator vector3Operator = Vector3Operator::Set;
    bool vector3Normalize = false;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class SetGridCellCombatantStep : public InstantStep {
    QARN_DECLARE(SetGridCellCombatantStep);

public:
    bool placeAtCell = false;
    Ref<EventObjectSetting> combatantObject = MakeDefault();
    SetCellCombatantType setType = SetCellCombatantType::Combatant;
    bool useNearestCell = false;
    Ref<EventObjectSetting> cellObject = MakeDefault();

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    bool SetOn(Ref<BattleGridCellComponent> cell, Ref<Combatant> combatant);
};

class SwapGridCellCombatantsStep : public InstantStep {
    QARN_DECLARE(SwapGridCellCombatantsStep);

public:
    bool placeAtCell = false;
    Ref<EventObjectSetting> cellObject = MakeDefault();
    Ref<EventObjectSetting> cellObject2 = MakeDefault();

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Keeps the cell and facing of combatants, puts them back there, or forgets them.
class StoreCombatantCellStep : public InstantStep {
    QARN_DECLARE(StoreCombatantCellStep);

public:
    DataStoreType type = DataStoreType::Save;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Stores the cells of a grid range or a path, or the combatants on them, as found objects.
class StoreGridCellsStep : public InstantStep {
    QARN_DECLARE(StoreGridCellsStep);

public:
    bool storeCombatants = false;
    Ref<FoundObjectSetting> foundObject = MakeDefault();
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool useSeparateUser = false;
    Ref<EventObjectSetting> userObject;
    StoreGridCellType type = StoreGridCellType::BattleRangeTemplate;
    int templateID = 0;
    Ref<GridRangeSetting> gridRange;
    Ref<EventObjectSetting> pathObject;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    Ref<GridRangeSetting> Range();
    List<Ref<WorldObject>> Combatants(Ref<BaseEvent> event, Ref<BattleGridCellComponent> origin, Ref<Combatant> user);
    List<Ref<WorldObject>> Cells(Ref<BaseEvent> event, Ref<BattleGridCellComponent> origin, Ref<Combatant> user);
    Ref<BattleGridCellComponent> PathTarget(Ref<BaseEvent> event);
};

}  // namespace QarnFramework::Events::Steps
