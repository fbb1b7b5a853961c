#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/values/variables/variables_enums.h"

// Steps on the battle grid as a whole: which grid the battle uses, its cell models and highlights, putting combatants
// on it, the player's placement and orientation commands, and the move range of combatants.

namespace QarnFramework::Events::Steps {

/// The step's entry under the grid steps.
EventStepInfo GridStepInfo(BaseEventStep& step, List<const ClassInfo*> kinds = {});

class SetBattleGridStep : public InstantStep {
    QARN_DECLARE(SetBattleGridStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "usedObject" && gridUseType == GridUseBattleType::NoGrid;
    }
    GridUseBattleType gridUseType = GridUseBattleType::NearestGrid;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return GridStepInfo(*this); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Creates the missing cell models of grids, or removes them with their highlights.
class ShowBattleGridStep : public InstantStep {
    QARN_DECLARE(ShowBattleGridStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "onObject" && !useObject;
    }
    bool show = true;
    /// Kept with the data; removing always destroys the models.
    bool destroy = false;
    bool useObject = false;
    Ref<EventObjectSetting> onObject;

    EventStepInfo Info() override { return GridStepInfo(*this); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class HideGridHighlightsStep : public InstantStep {
    QARN_DECLARE(HideGridHighlightsStep);

public:
    bool hide = true;

    EventStepInfo Info() override { return GridStepInfo(*this); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class AreGridHighlightsHiddenStep : public ConditionStep {
    QARN_DECLARE(AreGridHighlightsHiddenStep);

public:
    EventStepInfo Info() override { return GridStepInfo(*this); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Whether a battle runs on a grid.
class IsGridBattleStep : public ConditionStep {
    QARN_DECLARE(IsGridBattleStep);

public:
    EventStepInfo Info() override { return GridStepInfo(*this); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Puts combatants that stand on no cell yet on the nearest free cell, or the nearest deployment cell.
class PlaceOnGridStep : public InstantStep {
    QARN_DECLARE(PlaceOnGridStep);

public:
    bool useDeploymentCells = false;
    /// The combatants of the battle event's actors instead of `usedObject`.
    bool all = true;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    List<Ref<Combatant>> ToPlace(Ref<BaseEvent> event);
    void Place(Ref<BattleGridComponent> grid, Ref<Combatant> combatant);
};

/// Lets the player place the combatants on the grid; Failed when the player cancels.
class PlayerGridPlacementStep : public BaseEventCheckStep {
    QARN_DECLARE(PlayerGridPlacementStep);

public:
    bool allowCancel = false;
    bool cancelReset = true;
    bool needsOnePlaced = true;

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return GridStepInfo(*this); }

private:
    void PlacementEnded(bool placed);

    Ref<BaseEvent> baseEvent;
};

/// Lets each combatant choose the direction it faces on the grid, one after the other.
class GridOrientationSelectionStep : public BaseEventStep {
    QARN_DECLARE(GridOrientationSelectionStep);

public:
    Ref<EventObjectSetting> combatantObject = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return GridStepInfo(*this); }

private:
    void RotateNext();

    List<Ref<Combatant>> list;
    int index = 0;
    Ref<BaseEvent> baseEvent;
};

class ChangeGridMoveRangeStep : public InstantStep {
    QARN_DECLARE(ChangeGridMoveRangeStep);

public:
    Ref<EventObjectSetting> user = MakeDefault();
    FormulaOperator op = FormulaOperator::Set;
    Ref<EventFloat> value = MakeDefault();
    Rounding rounding = Rounding::None;
    /// A range past the maximum raises the maximum, instead of being cut to it.
    bool exceedMaxRange = false;

    EventStepInfo Info() override { return GridStepInfo(*this); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
