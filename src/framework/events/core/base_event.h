#pragma once

#include <unordered_set>

#include "framework/combatants/status/status_value_change_source.h"
#include "framework/core/enums.h"
#include "framework/core/play_trace.h"
#include "framework/core/records/base_data.h"
#include "framework/events/core/event_starter.h"
#include "framework/events/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// An event's found objects by key. A sub-event can share its caller's.
class FoundObjectLists : public Managed {
    QARN_DECLARE(FoundObjectLists);

public:
    OrderedMap<std::string, List<Ref<WorldObject>>> lists;
};

/// What a called event has in common with its caller.
struct EventSharing {
    bool variables = false;
    bool selectedData = false;
    bool foundObjects = false;
};

/// The interpreter of a step graph, and the start node of that graph. Its starter ticks it while it is executing.
class BaseEvent : public BaseNode, public virtual IEventStarter, public virtual IStatusValueChangeSource {
    QARN_DECLARE(BaseEvent);

public:
    using Objects = List<Ref<Engine::WorldObject>>;

    int startIndex = -1;
    List<Ref<Events::Steps::BaseEventStep>> step;
    bool destroyModels = false;
    List<Ref<EventModel>> model;
    List<Ref<EventAudio>> audioClip;

    /// Reads the graph and the settings from an asset.
    void Load(Ref<QarnEventAsset> asset);
    /// How messages name the event: its asset's name in quotes and its file, once it is loaded.
    std::string Describe() const;

    bool IsRemovable() override;
    std::string GetNodeName() override;
    std::string GetNodeDetails() override;
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int next) override;

    // As the starter of a sub-event, a dialogue or a scene change.
    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    Ref<Engine::WorldObject> WorldObject() override;

    // For the starter.
    virtual void StartEvent(Ref<IEventStarter> starter, Ref<Managed> startingObject) = 0;
    void Tick(float delta);
    /// From now on only steps that execute on stop are run. With `clearStarter`, nobody is told about the end.
    virtual void StopEvent(bool clearStarter);
    bool Executing() const { return executing; }
    bool Stopping() const { return stopFlag; }
    Ref<IEventStarter> Starter() const { return starter; }

    // Every step ends with exactly one of these. `StepFinished` runs the following steps before it returns.
    void StepFinished(int next);
    /// `StepFinished` as the very last act of `finished`'s `Execute`. When the event's own run of steps executed
    /// `finished`, the following steps run once that `Execute` has returned, so that a long chain of them does not
    /// nest; what happens, and in what order, is the same.
    void StepFinishedLast(Events::Steps::BaseEventStep& finished, int next) {
        if (&finished != runStep || executeDepth != runStepDepth) {
            StepFinished(next);
            return;
        }
        currentStep = next;
        HandBack();
    }
    void StartTime(float seconds, int next);
    /// Polls `polled` each tick. After `seconds`, unless that is -1, the event goes on at `nextFail`.
    void WaitForStep(Ref<IStepUpdate> polled, float seconds, int nextFail);
    // Each of these is the very last act of the calling step's `Execute`. Where the called event ends before the call
    // returns and nothing follows that end, the event goes on at `next` once that `Execute` has returned, as after
    // `StepFinishedLast`, so that a loop of such calls does not nest; what happens, and in what order, is the same.
    void CallMoveEvent(Ref<QarnMoveEvent> asset, const Objects& movingObjects, int next, EventSharing sharing);
    void CallGlobalEvent(Ref<QarnGameEvent> asset, Ref<Managed> startingObject, int next, EventSharing sharing);
    void CallBattleEvent(Ref<QarnBattleEvent> asset, int next, EventSharing sharing);
    /// Chooses the exit for a step that is ended later by `EventEnded`.
    virtual void SetNextStep(int next);

    /// Calls the step's `Continue` after `seconds`, while the event goes on. The event does not end before that.
    void StartContinue(float seconds, Ref<Events::Steps::BaseEventStep> continued);

    virtual void EndEvent() = 0;
    /// An override calls `TraceRun` before a step's `Execute` and `TraceEnd` before the end that an index outside the
    /// steps makes, each while `PlayTrace::Events()`, as the battle event's does, so that the play trace follows it.
    virtual void ExecuteNextStep();
    /// The lines of the play trace, each after the line of the exit that the step traced before took: the current step
    /// runs; it is passed over; the run reaches no step and ends. Where the run goes on is told only as it gets there,
    /// so that a step's finish costs nothing more.
    void TraceRun();
    void TracePassedOver();
    void TraceEnd();
    /// A line of the play trace on the current step, "step I (KIND) " and the note, for a step that has more to say of
    /// what it did: called in its `Execute`, before it finishes. Written only while events are traced; a note that
    /// costs more than a text to make is made within the caller's own test of `PlayTrace::Events()`, asked after what
    /// the step drew, so that the debug check of the trace's draws sees what the wording draws.
    void Trace(const std::string& note);
    /// A line of the play trace, once for each step, role and index, that the current step asked for the `role`
    /// numbered `index`, which the event does not have among the `count` it declares, and so found nothing there.
    /// Nothing where `index` is among them, where `count` is -1 or while no step runs.
    void TraceMissingRole(std::string_view role, int index, int count);
    /// The same for a kind of event whose roles are its own and fixed: a line that the current step asked for the
    /// `role` numbered `index`, which means nothing in this kind, `roles` saying what the numbers do mean.
    void TraceMissingFixedRole(std::string_view role, int index, std::string_view roles);
    /// The same, with `note` after "step I (KIND) ".
    void TraceRoleOnce(std::string_view role, int index, const std::string& note);
    /// What that line says after "step I (KIND) ", which the project check says too.
    static std::string MissingRoleNote(std::string_view role, int index, int count);
    /// The same for a fixed role, `roles` saying what the kind's numbers mean.
    static std::string MissingFixedRoleNote(std::string_view role, int index, std::string_view roles);
    /// Passes over the current step, along its first exit.
    virtual void ExecuteNextStepStop();

    Ref<VariableHandler> Variables() {
        if (!variableHandler) [[unlikely]] {  // the events' hints pay: see event_origins.cpp
            MakeVariables();
        }
        return variableHandler;
    }
    /// `Variables` lent rather than counted, or null where that store tests false: the event holds its store, and
    /// nothing is freed while steps run.
    VariableHandler* LentVariables() {
        if (!variableHandler) [[unlikely]] {
            MakeVariables();
        }
        return variableHandler ? variableHandler.Get() : nullptr;
    }
    void SetVariables(Ref<VariableHandler> handler) { variableHandler = handler; }
    Ref<SelectedDataHandler> SelectedData();
    void SetSelectedData(Ref<SelectedDataHandler> handler) { selectedData = handler; }

    Ref<FoundObjectLists> FoundObjects() const { return foundObjects; }
    void SetFoundObjects(Ref<FoundObjectLists> map) { foundObjects = map; }
    virtual void ChangeFoundObjects(const std::string& key, const Objects& objects, ListChangeType changeType);
    /// A copy of the key's list.
    virtual Objects GetFoundObjects(const std::string& key);
    /// Appends those that still exist.
    virtual void GetFoundObjects(const std::string& key, Objects& objects);
    int FoundObjectsCount(const std::string& key);

    /// These raise or lift a control block and remember the event's share of it.
    void DoPlayerBlock(int add);
    void DoCameraBlock(int add);

    void SetGameOver() { gameOver = true; }
    void SetExitGame() { exitGame = true; }

    virtual Ref<Transform> GetCamera();
    virtual bool PerformCamera();
    /// The play trace's line of a camera step that moves no camera, since `PerformCamera` says no or `GetCamera`
    /// finds none.
    void TraceNoCamera();
    /// Puts the camera back as it was when the event started.
    void ResetCameraPosition();
    Ref<Transform> InitialCamParent() const { return initialCamParent; }
    Vector3 InitialCamPosition() const { return initialCamPosition; }
    Quaternion InitialCamRotation() const { return initialCamRotation; }
    float InitialFieldOfView() const { return initialFieldOfView; }

    virtual void AddGUIBox(Ref<GUIBox> box);
    virtual void RemoveGUIBox(Ref<GUIBox> box);
    virtual void CloseAllGUIBoxes();

    // The numbered roles and slots. An index that the event does not know gives an empty result.
    virtual std::string GetActorName(int index) = 0;
    virtual std::string GetActorShortName(int index) = 0;
    virtual void ReplaceActorTextCodes(std::string& text, int index) = 0;
    virtual Ref<IPortrait> GetActorPortrait(int index, int typeID) = 0;
    virtual Objects GetActorObject(int index) = 0;
    virtual List<Ref<Combatant>> GetActorCombatant(int index) = 0;
    /// The list that the combatants of actor `index` are, where the event holds it together with its owner; none where
    /// the actor is worked out anew on each call. A selection that drops empty entries drops them from this list.
    virtual Ref<SharedList<Ref<Combatant>>> SharedActorCombatant(int /*index*/) { return {}; }
    virtual Objects GetWaypoint(int index) = 0;
    /// How many actors and waypoints the event declares, numbered from 0; -1 where its kind fixes what each number
    /// stands for.
    virtual int DeclaredActors() const { return -1; }
    virtual int DeclaredWaypoints() const { return -1; }
    /// What the numbers of the kind's `role` ("actor" or "waypoint") mean, where the kind fixes them rather than
    /// declaring them; empty where it declares them.
    virtual std::string_view FixedRoles(std::string_view /*role*/) const { return {}; }
    virtual Ref<Engine::WorldObject> SpawnModel(int index, Vector3 position, Vector3 rotation);
    virtual void DestroyModel(int index, int spawnID, float time);
    virtual Objects GetSpawnedModel(int index, int spawnID);
    virtual Ref<Engine::WorldObject> GetModel(int index);
    virtual Ref<AudioClip> GetAudioClip(int index);

protected:
    /// An event that has no steps or is already executing tells `candidate` that it has ended, and gives false.
    bool AcceptStarter(Ref<IEventStarter> candidate);
    /// Every kind ends its set-up with this: it saves the camera and runs the first step.
    void StartEvent();
    /// Every `EndEvent` begins with this. False while continuations are pending; the last one then ends the event.
    bool BeginEnding();
    /// Tells `told`, the starter, that the event has ended. `nothingAfter`: the kind's end does nothing more once
    /// `told` has heard it, so that a calling event may go on once its call returns rather than within this notice.
    void TellEnded(const Ref<IEventStarter>& told, bool nothingAfter);
    void ClearModelSlots();
    /// Does nothing without `destroyModels`.
    void DestroySpawnedModels();
    /// Lifts the blocks that steps raised and left standing.
    void ClearStepBlocks();
    /// The placement that a camera reset returns to, kept over the one that the start would record.
    void SetInitialCamera(Ref<Transform> parent, const Vector3& position, const Quaternion& rotation,
                          float fieldOfView);
    /// Why no camera moves, for `TraceNoCamera`: by default, the game has no main camera.
    virtual std::string WhyNoCamera();
    /// Why a camera that the event finds by `mainCamera`, `cameraTag` and `cameraName` is not found.
    static std::string CameraNotFound(bool mainCamera, bool cameraTag, const std::string& cameraName);

    Ref<IEventStarter> starter;
    Ref<BaseEvent> calledEvent;
    Ref<Transform> camera;
    bool executing = false;
    bool timeRunning = false;
    bool stepFinished = false;
    bool stopFlag = false;
    bool gameOver = false;
    bool exitGame = false;
    int currentStep = 0;
    int currentStepFail = 0;
    int playerBlocks = 0;
    int cameraBlocks = 0;

private:
    struct ContinueStep {
        float time = 0;
        Ref<Events::Steps::BaseEventStep> step;
        QARN_TRACED(step);
    };

    void MakeVariables();
    static int MaxSteps();
    /// The settings' budget, read once for a run of steps and its nested runs.
    int StepBudget() {
        if (!budgetKnown) [[unlikely]] {
            stepBudget = MaxSteps();
            budgetKnown = runDepth > 0;
        }
        return stepBudget;
    }
    /// The run's current step hands its exit back to the run, which goes on at `currentStep` once that step's
    /// `Execute` has returned; past the frame's budget, on the next tick.
    void HandBack() {
        runStep = nullptr;
        if (stepCounter <= StepBudget()) {
            ++stepCounter;
            runGoesOn = true;
            return;
        }
        DeferStep();
    }
    /// `StepFinished` where `tail` says whether whoever finished may still do more once the run returns.
    void GoOn(int next, bool tail);
    /// Executes the current step and, while each one ends with `StepFinishedLast`, the steps after it. `tail`: the
    /// run is nested in a step or a notice that may do more once it returns.
    void RunSteps(bool tail);
    /// `EndEvent` from the run's own `ExecuteNextStep`, outside any step's `Execute`.
    void EndFromRun();
    /// Handles a failure that escaped the steps after those that handed their exits back to this run from `first`
    /// on, as the latest of them would have, had it still been running around the failed one; then the one before.
    void FailInHandedBack(int first, const std::exception& failure);
    /// The frame's budget is spent: the current step runs on the next tick.
    void DeferStep();
    bool HasStep(int index) const;
    void SaveCamera();
    void Share(Ref<BaseEvent> event, EventSharing sharing);
    void TickWait(float delta);
    /// Whether the polled step says it is done. A step that fails ends the event, as a failure in `Execute` does.
    bool PollWaitStep(float delta);
    void TickContinuations(float delta);
    void EndAfterFailure(const ClassInfo& type, const std::exception& failure);
    void Call(Ref<BaseEvent> event, Ref<QarnEventAsset> asset, Ref<Managed> startingObject, int next,
              EventSharing sharing);

    void TraceGoesOn();

    std::int64_t stepCounter = 0;
    /// The step that the play trace last saw run, or pass over, whose exit the event takes next; -1 at the start.
    int tracedStep = -1;
    /// The roles that `TraceMissingRole` has told of, as "STEP ROLE INDEX".
    List<std::string> tracedMissingRoles;
    struct RunNesting;
    struct ExecuteNesting;
    int stepBudget = 0;
    bool budgetKnown = false;
    /// How many runs of steps of this event are in progress, one inside the other.
    int runDepth = 0;
    /// How many steps are inside their `Execute` through `ExecuteNextStep`, one inside the other.
    int executeDepth = 0;
    /// The step that the innermost run executes, and the `executeDepth` at which it does so.
    const Events::Steps::BaseEventStep* runStep = nullptr;
    int runStepDepth = 0;
    /// Whether `runStep` handed its exit back to the run.
    bool runGoesOn = false;
    /// The steps that handed their exits back to the runs in progress, in order.
    List<const Events::Steps::BaseEventStep*> handedBack;
    /// How many runs in progress were nested in a step or a notice that may do more once they return.
    int runsWithTail = 0;
    /// Whether `EndEvent` was reached by `EndFromRun`.
    bool endByRun = false;
    /// While the event tells its starter of its end: nothing follows that end up to where the event was started.
    bool endIsLast = false;
    /// Where a call that the run's current step makes as its last act stands: awaited, the called event may hand its
    /// end back; handed back, the call goes on at `next` once it returns.
    enum class CallEnd : std::uint8_t { None, Awaited, HandedBack };
    CallEnd callEnd = CallEnd::None;
    /// The exit after a call that did not start the called event: handed back where `last`.
    void GoOnAfterCall(bool last);
    /// Whether a run of steps may begin inside those in progress: false past `eventRunDepth`.
    static bool RunMayNest();
    /// Says, once for the run of the outermost event, that a run went past `eventRunDepth`, with `deferred`, what
    /// then happens at the next frame.
    void TellRunTooDeep(const std::string& deferred);
    /// Whether `calledEvent`, which the step `calling` calls, may start within this frame's bounds.
    bool CallMayStart(int calling);
    /// Starts `calledEvent`, handing its end back to the run where `last` and nothing follows that end.
    void StartCalled(Ref<Managed> startingObject, bool last);
    /// At the tick after a call waited: starts the called event with the starting object that its step gave.
    void StartWaitingCall();
    /// A call waits for the next tick past the frame's bounds: `calledEvent` is loaded and shares what its step
    /// asked, and starts with `waitingStart` then.
    bool callWaits = false;
    Ref<Managed> waitingStart;
    /// Runs of steps in progress, of all events, one inside another.
    static inline int runsInProgress = 0;
    bool runDepthTold = false;
    /// Counts a call in this frame under this event, which is the outermost: false past `eventCallsPerFrame` calls.
    bool TakeFrameCall();
    /// Says, once for the run of `counting`, the outermost, that this event's call of `called` waits for that.
    void TellCallWaits(BaseEvent& counting, const std::string& called);
    /// Waits for the next tick, where the current step runs.
    void WaitForNextTick();
    /// How many callers stand above this event.
    int callDepth = 0;
    /// The outermost caller of a called event, which counts the calls of every event under it.
    Ref<BaseEvent> outermost;
    /// The outermost event's calls in the frame `callFrame`, and whether it said that they went past the setting.
    int callFrame = -1;
    int callsInFrame = 0;
    bool callsPerFrameTold = false;
    /// A call went too deep in this event or in one that it called: every call after it, until the outermost caller
    /// ends, is skipped at once without another warning, so that an event that calls itself in two places runs as
    /// often as one that calls itself once, rather than twice as often at each level.
    bool callsTooDeep = false;
    std::string name;
    std::string origin;
    bool loopReported = false;
    /// The steps that a step passed over went on at since the event started: going on at one of them again ends it.
    std::unordered_set<int> stopList;
    Ref<VariableHandler> variableHandler;
    Ref<SelectedDataHandler> selectedData;
    Ref<FoundObjectLists> foundObjects = Make<FoundObjectLists>();
    List<Ref<GUIBox>> guiBox;

    Ref<IStepUpdate> waitStep;
    float time = 0;
    bool noTimeDecrease = false;
    List<ContinueStep> continueSteps;
    bool endAfterContinue = false;

    bool initialCameraGiven = false;
    Ref<Transform> initialCamParent;
    Vector3 initialCamPosition;
    Quaternion initialCamRotation;
    float initialFieldOfView = 0;
};

/// A new event of kind `T`, read from `asset`; none without an asset.
template <class T>
Ref<T> BuildEvent(Ref<QarnEventAsset> asset) {
    if (!asset) {
        return nullptr;
    }
    auto event = Make<T>();
    event->Load(asset);
    return event;
}

}  // namespace QarnFramework
