#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/fwd.h"
#include "framework/events/core/event_step.h"
#include "framework/events/core/next_nodes.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"
#include "framework/values/formulas/base_steps.h"

// The steps that steer an event rather than change the game: waits, chance, comments, time scale and calls.

namespace QarnFramework::Events::Steps {

/// Waits a time, or a random time between two.
class WaitStep : public BaseEventStep {
    QARN_DECLARE(WaitStep);

public:
    bool random = false;
    Ref<EventFloat> time = Make<EventFloat>(1.0F);
    Ref<EventFloat> time2;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// Goes on at one of its exits, each as likely as the others.
class RandomStep : public BaseEventStep {
    QARN_DECLARE(RandomStep);

public:
    List<int> random{-1};

    void Execute(Ref<BaseEvent> event) override;
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int value) override;
    EventStepInfo Info() override;
};

/// Draws a chance and goes on at the first range that holds it, else at "Failed".
class ChanceForkStep : public ForkStep {
    QARN_DECLARE(ChanceForkStep);

public:
    List<Ref<ChanceEventNextNode>> range{Make<ChanceEventNextNode>()};

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;

protected:
    int BranchCount() override;
    int& BranchExit(int branch) override;
    std::string BranchText(int branch) override;
};

class CheckChanceStep : public BaseEventCheckStep {
    QARN_DECLARE(CheckChanceStep);

public:
    Ref<EventFloat> chance = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// A note in the graph.
class CommentStep : public BaseEventStep {
    QARN_DECLARE(CommentStep);

public:
    std::string comment;

    void Execute(Ref<BaseEvent> event) final;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// Writes a text, with its codes replaced, to the log.
class DebugStep : public BaseEventStep {
    QARN_DECLARE(DebugStep);

public:
    Formulas::Steps::DebugType type = Formulas::Steps::DebugType::Log;
    std::string text;
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// Sets the framework's or the engine's time scale, or takes back the last change.
class ChangeTimeScaleStep : public BaseEventStep {
    QARN_DECLARE(ChangeTimeScaleStep);

public:
    bool reset = false;
    float scale = 1;
    bool qarnScale = false;

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;
};

/// Runs a new game event from a global event's entry, whatever its type and conditions, and waits for it.
class CallGlobalEventStep : public BaseEventStep {
    QARN_DECLARE(CallGlobalEventStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "startingObject" && !useStartingObject;
    }
    int id = 0;
    bool shareVariables = false;
    bool shareSelectedData = false;
    bool shareFoundObjects = false;
    bool useStartingObject = false;
    Ref<EventObjectSetting> startingObject;

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;

private:
    Ref<Managed> StartingObject(Ref<BaseEvent> event);
};

/// Runs a battle event and waits for it.
class CallBattleEventStep : public BaseEventStep {
    QARN_DECLARE(CallBattleEventStep);

public:
    Ref<AssetSource<QarnBattleEvent>> battleEvent = MakeDefault();
    bool shareVariables = false;
    bool shareSelectedData = false;
    bool shareFoundObjects = false;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;
};

/// Runs a move event on the selected objects and waits for it.
class CallMoveEventStep : public BaseEventStep {
    QARN_DECLARE(CallMoveEventStep);

public:
    Ref<AssetSource<QarnMoveEvent>> eventAsset = MakeDefault();
    bool shareVariables = false;
    bool shareSelectedData = false;
    bool shareFoundObjects = false;
    Ref<EventObjectSetting> onObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;
};

/// Succeeds when the plugin's call does.
class CallPluginStep : public BaseEventCheckStep {
    QARN_DECLARE(CallPluginStep);

public:
    Ref<CallPlugin> call = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// Searches a game event's actors and waypoints again.
class ReFindObjectsStep : public BaseEventStep {
    QARN_DECLARE(ReFindObjectsStep);

public:
    bool findActors = true;
    bool findWaypoints = true;

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;
};

}  // namespace QarnFramework::Events::Steps
