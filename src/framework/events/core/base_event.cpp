/*
 * Runs a graph of steps, where each step names its followers by list index. A start enters
 * `RunSteps`, which executes the step at `currentStep` and loops while steps hand their exit back
 * through `StepFinishedLast`; a plain `StepFinished` nests another run instead. `currentStep`
 * doubles as the pending exit: waits and calls store in it where to go on before they return.
 * `Tick` then drives what is pending: a call put off, the called event, a wait, and the
 * continuations. Step, depth and call bounds push work to a later tick rather than dropping it,
 * while a failing step ends the event.
 */
#include "framework/events/core/base_event.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "engine/storage/input_limits.h"
#include "framework/battle/actions/battle_event.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_file_reading.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_slots.h"
#include "framework/events/core/event_step.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/move_event.h"
#include "framework/events/core/step_loops.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(FoundObjectLists, Managed) {
    QARN_HOLDS(lists);
}

QARN_CLASS(BaseEvent, BaseNode) {
    QARN_STORED(startIndex, step, destroyModels, model, audioClip);
    QARN_HOLDS(starter, calledEvent, camera, variableHandler, selectedData, foundObjects, guiBox, waitStep,
               continueSteps, initialCamParent, outermost, waitingStart);
    QARN_MEANS(startIndex, "The index in `step` of the step the event starts with; -1 ends it at once.");
    QARN_MEANS(step, "The event's steps, which name each other by their index in this list.");
    QARN_MEANS(destroyModels,
               "At its end the event destroys every object its steps made from `model`; off, they stay.");
    QARN_MEANS(model, "Objects the steps can place in the scene by their index in this list.");
    QARN_MEANS(audioClip, "Sounds the steps can play by their index in this list.");
}

namespace {

// Callers test the result for null, which covers an index outside the list as well as an empty
// entry inside it. `TraceMissingRole` then tells of the first case only.
template <class T>
Ref<T> SlotAt(const List<Ref<T>>& slots, int index) {
    return slots.GetOr(index);
}

}  // namespace

void BaseEvent::Load(Ref<QarnEventAsset> asset) {
    const auto file = asset->GetData();
    const DataFileReading reading(file);
    // Has to be set before `SetData`, since the same name picks the object to read out of the
    // file. An asset without a name takes the file's.
    name = asset->Name().empty() ? file->name : asset->Name();
    origin = file->Origin();
    SetData(file->ToDataObjectNamed(name));
}

std::string BaseEvent::Describe() const {
    // Name `Intro` from origin `events/a` gives `"Intro" (events/a)`; the bracket is left out
    // where the origin is empty or merely repeats the name.
    return "\"" + name + "\"" + (origin.empty() || origin == name ? "" : " (" + origin + ")");
}

// The event as the start node of its graph.

bool BaseEvent::IsRemovable() {
    return false;
}

std::string BaseEvent::GetNodeName() {
    return "Event Settings";
}

std::string BaseEvent::GetNodeDetails() {
    return {};
}

std::string BaseEvent::GetNextName(int /*index*/) {
    return "Start";
}

int BaseEvent::GetNextCount() {
    return 1;
}

// The start node has one exit, `startIndex`, so the index is ignored here and in `SetNext`.
int BaseEvent::GetNext(int /*index*/) {
    return startIndex;
}

void BaseEvent::SetNext(int /*index*/, int next) {
    startIndex = next;
}

// The event as the starter of a sub-event, a dialogue or a scene change.

void BaseEvent::EventEnded() {
    // Read before `calledEvent` is released, as the called event itself holds whether anything
    // follows its end. `Awaited` means that `StartCalled` is still on the stack and can take the
    // exit over.
    const bool handBack = callEnd == CallEnd::Awaited && calledEvent && calledEvent->endIsLast;
    // Carries a refusal further down up to this event, so that its later calls are skipped as
    // well.
    callsTooDeep = callsTooDeep || (calledEvent && calledEvent->callsTooDeep);
    // Released before going on: the next step may call another event, and `Tick` passes its time
    // to `calledEvent` for as long as one is set.
    calledEvent = nullptr;
    if (handBack) {
        callEnd = CallEnd::HandedBack;
        return;
    }
    // `Call` already put the exit into `currentStep`, and `SetNextStep` may have changed it since.
    GoOn(currentStep, /*tail=*/true);
}

void BaseEvent::DontDestroy() {
    if (starter) {
        starter->DontDestroy();
    }
}

void BaseEvent::OnSceneLoaded() {
    if (starter) {
        starter->OnSceneLoaded();
    }
}

Ref<Engine::WorldObject> BaseEvent::WorldObject() {
    return starter ? starter->WorldObject() : nullptr;
}

// Running.

bool BaseEvent::AcceptStarter(Ref<IEventStarter> candidate) {
    // An event that is refused still reports its end, so that a caller waiting for it goes on
    // instead of waiting forever.
    if (!step.IsEmpty() && !executing) {
        return true;
    }
    if (candidate) {
        // The kind's start returns at once.
        endIsLast = true;
        candidate->EventEnded();
        endIsLast = false;
    }
    return false;
}

void BaseEvent::StartEvent() {
    gameOver = false;
    exitGame = false;
    executing = true;
    callsTooDeep = false;
    callsPerFrameTold = false;
    runDepthTold = false;
    callWaits = false;
    waitingStart = nullptr;
    currentStep = startIndex;
    playerBlocks = 0;
    cameraBlocks = 0;
    stopList.clear();
    tracedStep = -1;
    // Comes before the first step, which may already move the camera; `ResetCameraPosition`
    // returns to what is recorded here.
    SaveCamera();
    RunSteps(/*tail=*/false);
}

void BaseEvent::SetInitialCamera(Ref<Transform> parent, const Vector3& position, const Quaternion& rotation,
                                 float fieldOfView) {
    initialCameraGiven = true;
    initialCamParent = parent;
    initialCamPosition = position;
    initialCamRotation = rotation;
    initialFieldOfView = fieldOfView;
}

void BaseEvent::SaveCamera() {
    // Asked for even where a placement was given: the default `GetCamera` also fills `camera`,
    // without which `ResetCameraPosition` does nothing.
    auto cam = GetCamera();
    if (!cam || initialCameraGiven) {
        return;
    }
    initialCamParent = cam->Parent();
    initialCamPosition = cam->Position();
    initialCamRotation = cam->Rotation();
    if (auto component = cam->Object()->GetComponent<Engine::Camera>()) {
        initialFieldOfView = component->fieldOfView;
    }
}

bool BaseEvent::HasStep(int index) const {
    // With three steps, 0 to 2 are valid. Anything else, -1 included, is how a graph says that the
    // event ends.
    return index >= 0 && index < step.Count();
}

/// Counts a step's `Execute`, also when it throws.
struct BaseEvent::ExecuteNesting {
    explicit ExecuteNesting(BaseEvent& event) : event(event) { ++event.executeDepth; }
    ExecuteNesting(const ExecuteNesting&) = delete;
    ExecuteNesting& operator=(const ExecuteNesting&) = delete;
    ~ExecuteNesting() { --event.executeDepth; }

    BaseEvent& event;
};

// Settles what happens at `currentStep`: no such step ends the event, an empty, disabled or
// stopped one is passed over, and any other is executed. It does not loop; `RunSteps` does that
// when the step hands its exit back.
void BaseEvent::ExecuteNextStep() {
    if (!executing) {
        return;
    }
    // Takes back the mark of a deferred step. `StartTime` and `WaitForStep` leave it alone, so a
    // mark left standing would make `TickWait` treat this step's own wait as a deferral.
    stepFinished = false;
    if (!HasStep(currentStep)) {
        if (PlayTrace::Events()) {
            TraceEnd();
        }
        EndFromRun();
        return;
    }
    // The list alone holds the step: nothing is freed while steps run, even if one takes it out of the list.
    const auto& listed = step[currentStep];
    if (!listed) {
        ExecuteNextStepStop();
        return;
    }
    auto& current = *listed;
    if (!current.IsEnabled() || (stopFlag && !current.ExecuteOnStop())) {
        ExecuteNextStepStop();
        return;
    }
    // A step that throws is logged and ends the event, so that the blocks it holds are lifted; a step that throws has
    // no exit that could be trusted.
    try {
        const ExecuteNesting nesting(*this);
        if (PlayTrace::Events()) {
            TraceRun();
        }
        current.Execute(this);
    } catch (const std::exception& failure) {
        // The failed `Execute` has unwound by now, so this end lies outside that step, like one
        // made by `EndFromRun`.
        endByRun = true;
        EndAfterFailure(current.GetClassInfo(), failure);
        endByRun = false;
    }
}

void BaseEvent::EndFromRun() {
    endByRun = true;
    try {
        EndEvent();
    } catch (...) {
        // Cleared on a failure too, or a later end made inside a step would pass for one made by
        // the run.
        endByRun = false;
        throw;
    }
    endByRun = false;
}

bool BaseEvent::PollWaitStep(float delta) {
    // A reference of its own, since the poll may replace `waitStep` and the failure path clears
    // it, while the class is still needed for the message.
    auto polled = waitStep;
    try {
        return polled->Tick(delta, this, currentStep);
    } catch (const std::exception& failure) {
        waitStep = nullptr;
        // With the timer off and false returned, `TickWait` leaves at its `!timeRunning` test
        // instead of going on at an exit of an event that has ended.
        timeRunning = false;
        EndAfterFailure(As<Managed>(polled)->GetClassInfo(), failure);
        return false;
    }
}

void BaseEvent::EndAfterFailure(const ClassInfo& type, const std::exception& failure) {
    LogError("The event step " + type.SimpleName() + " failed, and its event ends: " + failure.what());
    // The failing step may have ended the event before it threw; then the failure is logged and no
    // second end is made.
    if (executing) {
        stopList.clear();
        EndEvent();
    }
}

void BaseEvent::ExecuteNextStepStop() {
    if (PlayTrace::Events()) {
        TracePassedOver();
    }
    auto current = step.GetOr(currentStep);
    // An empty entry has no exit to follow, so it leads to -1, the end.
    const int target = current ? current->GetNext(0) : -1;
    // Stops a ring of passed-over steps. With 2 and 3 disabled and pointing at each other, passing
    // 2 records 3, passing 3 records 2, and passing 2 again finds 3 recorded and ends the event.
    // The set holds targets, not the steps passed over, and lasts for the whole run of the event.
    if (!stopList.insert(target).second) {
        currentStep = -1;
        EndFromRun();
        return;
    }
    // Nests a run for each step passed over, so a long row of disabled steps counts towards both
    // the step budget and the run depth.
    StepFinished(target);
}

// The play trace.

void BaseEvent::TraceRun() {
    // Must come before `tracedStep` is overwritten: it writes the exit that the step traced before
    // took.
    TraceGoesOn();
    tracedStep = currentStep;
    Trace("runs");
}

void BaseEvent::TracePassedOver() {
    TraceGoesOn();
    tracedStep = currentStep;
    const auto& passed = step.GetOr(currentStep);
    Trace(std::string("is passed over, ") +
          (!passed || !passed->IsEnabled() ? "since it is off" : "since the event is stopping"));
}

void BaseEvent::Trace(const std::string& note) {
    if (!PlayTrace::EventsForWriter()) {
        return;
    }
    const auto& current = step.GetOr(currentStep);
    PlayTrace::Write("event " + Describe() + ": step " + ToString(currentStep) + " (" +
                     (current ? current->GetClassInfo().SimpleName() : "of a kind not known") + ") " + note);
}

void BaseEvent::TraceMissingRole(std::string_view role, int index, int count) {
    if (PlayTrace::Events() && count >= 0 && (index < 0 || index >= count)) {
        TraceRoleOnce(role, index, MissingRoleNote(role, index, count));
    }
}

void BaseEvent::TraceMissingFixedRole(std::string_view role, int index, std::string_view roles) {
    if (PlayTrace::Events()) {
        TraceRoleOnce(role, index, MissingFixedRoleNote(role, index, roles));
    }
}

void BaseEvent::TraceRoleOnce(std::string_view role, int index, const std::string& note) {
    // A role asked for outside a running event, or once the event has run to -1, has no step to
    // name and is not written.
    if (!PlayTrace::EventsForWriter() || !executing || currentStep < 0) {
        return;
    }
    // Step 3 asking for model 5 gives the key `3 model 5`; the same step asking for model 6 is
    // told separately.
    std::string key = ToString(currentStep) + " " + std::string(role) + " " + ToString(index);
    if (tracedMissingRoles.Contains(key)) {
        return;
    }
    tracedMissingRoles.Add(std::move(key));
    Trace(note);
}

// Role `model`, index 4 and count 1 give `uses model 4, which the event does not have (it declares
// 1 model, counted from 0), so the step finds nothing there`.
std::string BaseEvent::MissingRoleNote(std::string_view role, int index, int count) {
    const std::string one(role);
    const std::string roles = one + "s";
    return "uses " + one + " " + ToString(index) + ", which the event does not have (" +
           (count == 0 ? "it declares no " + roles
                       : "it declares " + ToString(count) + " " + (count == 1 ? one : roles) + ", counted from 0") +
           "), so the step finds nothing there";
}

std::string BaseEvent::MissingFixedRoleNote(std::string_view role, int index, std::string_view roles) {
    return "uses " + std::string(role) + " " + ToString(index) + ", which the event does not have (" +
           std::string(roles) + "), so the step finds nothing there";
}

void BaseEvent::TraceEnd() {
    TraceGoesOn();
    // Nothing goes on from here, so the next line traced, should the event start again, must not
    // report an exit of this run.
    tracedStep = -1;
    PlayTrace::Write("event " + Describe() + ": " +
                     (currentStep < 0 ? "the event ends"
                                      : "step " + ToString(currentStep) + " is past the event's " +
                                            ToString(step.Count()) + " steps (they count from 0), so the event ends"));
}

void BaseEvent::TraceGoesOn() {
    // At -1 no step has been traced yet, so the first step of a run is written without an exit
    // line before it.
    if (tracedStep >= 0) {
        PlayTrace::Write("event " + Describe() + ": step " + ToString(tracedStep) + " goes on to step " +
                         ToString(currentStep));
    }
}

int BaseEvent::MaxSteps() {
    return Qarn::GameControls()->interaction->maxSteps;
}

void BaseEvent::StepFinished(int next) {
    GoOn(next, /*tail=*/true);
}

// Moves to `next` under two bounds: the nesting of runs over all events, which protects the stack,
// and this event's step budget, which protects the frame. Past either one the step stays in
// `currentStep` and runs on a later tick.
void BaseEvent::GoOn(int next, bool tail) {
    currentStep = next;
    if (!RunMayNest()) {
        TellRunTooDeep(HasStep(currentStep) ? "its step " + ToString(currentStep) + " runs" : "it goes on");
        WaitForNextTick();
        return;
    }
    // The comparison lets one more through than the setting: with `maxSteps` 2, the counter passes
    // at 0, 1 and 2, so three steps are gone on to and the fourth is deferred. `HandBack` counts
    // by the same rule, so both ways of finishing cost the same.
    if (stepCounter <= StepBudget()) {
        ++stepCounter;
        RunSteps(tail);
        return;
    }
    DeferStep();
}

/// Keeps what the enclosing run knows while a run is nested in it, and forgets the budget when the outermost ends.
struct BaseEvent::RunNesting {
    // Initialised from the event before the body changes it, so the copies are those of the
    // enclosing run.
    RunNesting(BaseEvent& event, bool tail)
        : event(event),
          step(event.runStep),
          depth(event.runStepDepth),
          goesOn(event.runGoesOn),
          first(event.handedBack.Count()),
          tail(tail) {
        ++event.runDepth;
        // Shared by all events, as a chain of events calling each other uses one stack, however
        // few runs each of them has.
        ++runsInProgress;
        event.runsWithTail += tail ? 1 : 0;
    }
    RunNesting(const RunNesting&) = delete;
    RunNesting& operator=(const RunNesting&) = delete;
    ~RunNesting() {
        // The enclosing step may still finish after the nested run, and `StepFinishedLast` and
        // `Call` recognise it by these values.
        event.runStep = step;
        event.runStepDepth = depth;
        event.runGoesOn = goesOn;
        // Drops what the nested run collected, so that a failure in the enclosing run is not put
        // down to steps that are already done.
        event.handedBack.Resize(first);
        event.runsWithTail -= tail ? 1 : 0;
        --runsInProgress;
        if (--event.runDepth == 0) {
            // The setting is read anew by the next outermost run, so a changed `maxSteps` takes
            // effect there.
            event.budgetKnown = false;
        }
    }

    BaseEvent& event;
    const Events::Steps::BaseEventStep* step;
    int depth;
    bool goesOn;
    int first;
    bool tail;
};

// Turns a chain of hand-backs into a loop, so that its length does not deepen the stack. It leaves
// as soon as a step did not hand back: that step waits, has called an event that is still going,
// finished through a nested run, or ended the event.
void BaseEvent::RunSteps(bool tail) {
    const RunNesting nesting(*this, tail);
    // A chain through every step hands back as many exits: room for them is taken at once.
    handedBack.Reserve(nesting.first + step.Count());
    for (;;) {
        // Taken before the step runs, because finishing overwrites `currentStep`.
        const Events::Steps::BaseEventStep* executed = HasStep(currentStep) ? step[currentStep].Get() : nullptr;
        runStep = executed;
        // The depth that the step's own `Execute` will have: a run begun at depth 0 expects 1.
        // Should the same step be entered again in a nested `Execute`, at depth 2, its finish does
        // not match and is not taken for this run's.
        runStepDepth = executeDepth + 1;
        runGoesOn = false;
        try {
            ExecuteNextStep();
        } catch (const std::exception& failure) {
            // A step's own failure is handled within `ExecuteNextStep`; what arrives here escaped
            // from there, for instance out of `EndEvent`.
            FailInHandedBack(nesting.first, failure);
            return;
        }
        if (!runGoesOn) {
            return;
        }
        handedBack.Add(executed);
    }
}

// Has to be called inside a `catch` block, since the bare `throw` passes on the failure being
// handled. With `first` 2 and four entries it tries entry 3, then entry 2 if that fails again, and
// then lets the latest failure out to whoever started the run. Each try takes one entry off, so it
// comes to an end.
void BaseEvent::FailInHandedBack(int first, const std::exception& failure) {
    if (handedBack.Count() <= first) {
        throw;
    }
    const auto* latest = handedBack.TakeLast();
    try {
        EndAfterFailure(latest->GetClassInfo(), failure);
    } catch (const std::exception& again) {
        FailInHandedBack(first, again);
    }
}

void BaseEvent::DeferStep() {
    // The budget of this frame is spent: the step runs on the next tick. An event that went round without waiting
    // would come back to it every frame, and is said once.
    if (!loopReported) {
        if (const int loop = StepLoops::From(step, currentStep); loop >= 0) {
            LogWarning(StepLoops::Describe(Describe(), step[loop], loop));
            loopReported = true;
        }
    }
    WaitForNextTick();
}

void BaseEvent::WaitForNextTick() {
    stepCounter = 0;
    time = 0;
    timeRunning = true;
    // Tells `TickWait` that `currentStep` has yet to run, and is to be executed directly rather
    // than finished into and counted again. With `time` at 0, the next tick is enough.
    stepFinished = true;
}

void BaseEvent::StartTime(float seconds, int next) {
    // A wait hands the budget back, so a loop that waits in each round is not cut off for its
    // total number of steps.
    stepCounter = 0;
    time = seconds;
    currentStep = next;
    timeRunning = true;
}

void BaseEvent::WaitForStep(Ref<IStepUpdate> polled, float seconds, int nextFail) {
    waitStep = polled;
    if (seconds == -1) {
        // Without a time limit the clock is held at 1 and does not fall, so the wait ends by the
        // poll or by `StopEvent`.
        noTimeDecrease = true;
        seconds = 1;
    }
    stepCounter = 0;
    time = seconds;
    // The exit for running out of time. Unless it is changed during the polling, a successful poll
    // leaves through it as well.
    currentStep = nextFail;
    timeRunning = true;
}

void BaseEvent::StartContinue(float seconds, Ref<Events::Steps::BaseEventStep> continued) {
    ContinueStep record;
    record.time = seconds;
    record.step = continued;
    continueSteps.Add(record);
}

void BaseEvent::SetNextStep(int next) {
    currentStep = next;
}

// A pending call, a called event and a wait exclude each other within a tick, in this order, so
// the event's own clock stands still while a called event runs. Continuations count down in any
// case.
void BaseEvent::Tick(float delta) {
    if (callWaits && calledEvent) {
        StartWaitingCall();
    } else if (calledEvent) {
        calledEvent->Tick(delta);
    } else if (timeRunning) {
        TickWait(delta);
    }
    TickContinuations(delta);
}

void BaseEvent::TickWait(float delta) {
    if (stopFlag) {
        // Stopping cuts the wait short in this same tick, even one whose clock is held.
        time = -1;
    }
    if (!noTimeDecrease) {
        time -= delta;
    }
    if (waitStep && PollWaitStep(delta)) {
        time = 0;
    }
    // `timeRunning` is tested again because a failed poll may have ended the event just above.
    if (time > 0 || !timeRunning) {
        return;
    }
    const bool deferred = stepFinished;
    // The wait is cleared before any step runs, since that step may begin a wait of its own, which
    // clearing afterwards would wipe out.
    timeRunning = false;
    noTimeDecrease = false;
    waitStep = nullptr;
    if (deferred) {
        RunSteps(/*tail=*/true);
    } else {
        StepFinished(currentStep);
    }
}

void BaseEvent::TickContinuations(float delta) {
    if (continueSteps.IsEmpty()) {
        return;
    }
    // A record stays listed while its step continues, so that an end requested there waits for the others.
    for (int i = 0; i < continueSteps.Count();) {
        continueSteps[i].time -= delta;
        if (continueSteps[i].time > 0) {
            ++i;
            continue;
        }
        auto continued = continueSteps[i].step;
        continued->Continue(this);
        // `i` stays, as the next record moves into this place.
        continueSteps.RemoveAt(i);
    }
    if (continueSteps.IsEmpty() && endAfterContinue) {
        // Carries out the end that `BeginEnding` put off, now that the list is empty and lets it
        // through.
        endAfterContinue = false;
        EndEvent();
    }
}

bool BaseEvent::BeginEnding() {
    if (continueSteps.IsEmpty()) {
        outermost = nullptr;
        return true;
    }
    endAfterContinue = true;
    return false;
}

void BaseEvent::TellEnded(const Ref<IEventStarter>& told, bool nothingAfter) {
    // Nothing follows where the run reached the end outside any step, and no run in progress may do more once it
    // returns.
    endIsLast = nothingAfter && endByRun && runsWithTail == 0;
    told->EventEnded();
    endIsLast = false;
}

void BaseEvent::StopEvent(bool clearStarter) {
    // Set before the step is told: if it finishes in response, the steps after it are already
    // filtered.
    stopFlag = true;
    if (clearStarter) {
        starter = nullptr;
    }
    if (auto current = step.GetOr(currentStep)) {
        current->EventStopped(this);
    }
}

// Sub-events.

void BaseEvent::CallMoveEvent(Ref<QarnMoveEvent> asset, const Objects& movingObjects, int next, EventSharing sharing) {
    // Without an asset no event is made, and `Call` simply goes on at `next`.
    Call(asset ? Make<MoveEvent>(movingObjects) : nullptr, asset, nullptr, next, sharing);
}

void BaseEvent::CallGlobalEvent(Ref<QarnGameEvent> asset, Ref<Managed> startingObject, int next, EventSharing sharing) {
    Call(asset ? Make<GameEvent>() : nullptr, asset, startingObject ? startingObject : Ref<Managed>(WorldObject()),
         next, sharing);
}

void BaseEvent::CallBattleEvent(Ref<QarnBattleEvent> asset, int next, EventSharing sharing) {
    Call(asset ? Make<BattleEvent>() : nullptr, asset, WorldObject(), next, sharing);
}

void BaseEvent::GoOnAfterCall(bool last) {
    if (last) {
        HandBack();
    } else {
        StepFinished(currentStep);
    }
}

// Prepares the called event, then starts it, leaves it waiting for a tick, or skips it. A skipped
// call is no failure of the step: the caller goes on at `next` as if the event had ended.
void BaseEvent::Call(Ref<BaseEvent> event, Ref<QarnEventAsset> asset, Ref<Managed> startingObject, int next,
                     EventSharing sharing) {
    // The run's own step calls, as its last act: the exit can be handed back to the run.
    const bool last = runStep && executeDepth == runStepDepth;
    // Kept for the message, as `currentStep` becomes the exit on the next line.
    const int calling = currentStep;
    // Set this early because every way out of here, now or on a later tick, goes on from
    // `currentStep`.
    currentStep = next;
    if (!event) {
        GoOnAfterCall(last);
        return;
    }
    // Events that call events that call events: past the setting, a call is refused, so that an event which calls
    // itself cannot exhaust the stack; and once one is, so is every call after it under the same outermost caller.
    if (callsTooDeep) {
        GoOnAfterCall(last);
        return;
    }
    // With a depth of 3, the outermost event has `callDepth` 0 and events at 1, 2 and 3 may run;
    // the call made by the one at 3 is refused.
    if (const int deepest = Engine::DepthInForce(Engine::Depth::EventCall); callDepth >= deepest) {
        callsTooDeep = true;
        LogWarning("The event " + Describe() + " calls events more than " + ToString(deepest) +
                   " deep (eventCallDepth), which call each other; its call of \"" + asset->Name() + "\" is skipped.");
        GoOnAfterCall(last);
        return;
    }
    event->Load(asset);
    event->callDepth = callDepth + 1;
    event->outermost = outermost ? outermost : Ref<BaseEvent>(this);
    calledEvent = event;
    // Before the start, since the called event's first steps run inside it and must already find
    // the shared data.
    Share(event, sharing);
    if (!CallMayStart(calling)) {
        // Past the frame's bounds the call waits for the next tick with what its step gave it: the step does not run
        // again. As after a deferred step, the budget starts anew there.
        stepCounter = 0;
        callWaits = true;
        waitingStart = startingObject;
        return;
    }
    StartCalled(startingObject, last);
}

bool BaseEvent::CallMayStart(int calling) {
    const std::string& called = calledEvent->name;
    if (!RunMayNest()) {
        TellRunTooDeep(HasStep(calling) ? "its step " + ToString(calling) + " calls \"" + called + "\""
                                        : "its call of \"" + called + "\" is made");
        return false;
    }
    // Counted at the outermost event, so that all events under it draw on one allowance per frame.
    // The depth is tested first, so a call refused for depth uses none of it.
    auto& counting = outermost ? *outermost : *this;
    if (!counting.TakeFrameCall()) {
        TellCallWaits(counting, called);
        return false;
    }
    return true;
}

void BaseEvent::StartCalled(Ref<Managed> startingObject, bool last) {
    // Held here because the event may end within its start, where `EventEnded` drops
    // `calledEvent`.
    const auto event = calledEvent;
    callEnd = last ? CallEnd::Awaited : CallEnd::None;
    event->StartEvent(this, startingObject);
    const bool handedBack = callEnd == CallEnd::HandedBack;
    // An event still running after its start ends in a later tick, when there is no step to hand
    // back to; `EventEnded` must then go on by itself.
    callEnd = CallEnd::None;
    if (handedBack) {
        HandBack();
    }
}

void BaseEvent::StartWaitingCall() {
    if (!CallMayStart(-1)) {
        return;
    }
    // Cleared before the start, as is `waitingStart`: the called event may end at once, and a step
    // after it may leave another call waiting, whose state must survive.
    callWaits = false;
    StartCalled(std::exchange(waitingStart, nullptr), /*last=*/false);
}

bool BaseEvent::RunMayNest() {
    return runsInProgress < Engine::DepthInForce(Engine::Depth::EventRun);
}

void BaseEvent::TellRunTooDeep(const std::string& deferred) {
    if (auto& telling = outermost ? *outermost : *this; !telling.runDepthTold) {
        telling.runDepthTold = true;
        LogWarning("The event " + Describe() + " runs steps more than " +
                   ToString(Engine::DepthInForce(Engine::Depth::EventRun)) +
                   " deep (eventRunDepth), each within the finish of a step or the end of a called event before it; " +
                   deferred + " at the next frame.");
    }
}

bool BaseEvent::TakeFrameCall() {
    // The first call in a new frame starts the count over. With a limit of 2, the first two calls
    // of a frame pass and the third has to wait.
    if (const int frame = Engine::Time::FrameCount(); frame != callFrame) {
        callFrame = frame;
        callsInFrame = 0;
    }
    if (callsInFrame < Engine::Limits().eventCallsPerFrame) {
        ++callsInFrame;
        return true;
    }
    return false;
}

void BaseEvent::TellCallWaits(BaseEvent& counting, const std::string& called) {
    if (counting.callsPerFrameTold) {
        return;
    }
    counting.callsPerFrameTold = true;
    LogWarning("The event " + Describe() + " waits for the next frame to call \"" + called + "\": the events under " +
               counting.Describe() + " have called events " + ToString(Engine::Limits().eventCallsPerFrame) +
               " times in this frame (eventCallsPerFrame).");
}

void BaseEvent::Share(Ref<BaseEvent> event, EventSharing sharing) {
    if (sharing.variables) {
        // `Variables` and `SelectedData` make the store if the caller has none yet, so both events
        // hold the same one and each sees what the other changes.
        event->SetVariables(Variables());
    }
    if (sharing.selectedData) {
        event->SetSelectedData(SelectedData());
    }
    if (sharing.foundObjects) {
        event->SetFoundObjects(foundObjects);
    }
}

// Local data.

void BaseEvent::MakeVariables() {
    variableHandler = Make<VariableHandler>(/*notifyNavigation=*/false);
}

Ref<SelectedDataHandler> BaseEvent::SelectedData() {
    if (!selectedData) {
        selectedData = Make<SelectedDataHandler>();
    }
    return selectedData;
}

void BaseEvent::ChangeFoundObjects(const std::string& key, const Objects& objects, ListChangeType changeType) {
    auto& lists = foundObjects->lists;
    if (changeType == ListChangeType::Clear) {
        // Looks the key up without adding it; a key that exists stays, with an empty list.
        if (auto* list = lists.Find(key)) {
            list->Clear();
        }
        return;
    }
    auto& list = lists[key];
    if (changeType == ListChangeType::Set) {
        list.Clear();
    }
    for (auto object : objects) {
        if (object.IsNull()) {
            continue;
        }
        if (changeType == ListChangeType::Remove) {
            list.Remove(object);
        } else {
            list.Add(object);
        }
    }
}

BaseEvent::Objects BaseEvent::GetFoundObjects(const std::string& key) {
    return foundObjects->lists.GetOr(key);
}

void BaseEvent::GetFoundObjects(const std::string& key, Objects& objects) {
    if (const auto* list = foundObjects->lists.Find(key)) {
        for (auto object : *list) {
            // Objects destroyed since they were found are passed over here but still counted by
            // `FoundObjectsCount`, so fewer may be appended than it says.
            if (object) {
                objects.Add(object);
            }
        }
    }
}

int BaseEvent::FoundObjectsCount(const std::string& key) {
    const auto* list = foundObjects->lists.Find(key);
    return list ? list->Count() : 0;
}

// Control blocks.

void BaseEvent::DoPlayerBlock(int add) {
    // The event's own share of a block that others may also raise. Three raised and one lifted
    // leave 2, which `ClearStepBlocks` takes back as -2, leaving other shares alone.
    playerBlocks += add;
    Qarn::Control()->SetBlockPlayer(add, /*notify=*/true);
}

void BaseEvent::DoCameraBlock(int add) {
    cameraBlocks += add;
    Qarn::Control()->SetBlockCamera(add, /*notify=*/true);
}

void BaseEvent::ClearStepBlocks() {
    if (playerBlocks > 0) {
        Qarn::Control()->SetBlockPlayer(-playerBlocks, /*notify=*/true);
    }
    if (cameraBlocks > 0) {
        Qarn::Control()->SetBlockCamera(-cameraBlocks, /*notify=*/true);
    }
}

// The camera.

Ref<Transform> BaseEvent::GetCamera() {
    // The main camera is looked up once and then kept, so a later change of main camera does not
    // redirect the event.
    if (!camera) {
        if (auto main = Qarn::Game()->Camera()) {
            camera = main->GetTransform();
        }
    }
    return camera;
}

bool BaseEvent::PerformCamera() {
    return true;
}

void BaseEvent::TraceNoCamera() {
    Trace("moves no camera, since " + WhyNoCamera());
}

std::string BaseEvent::WhyNoCamera() {
    return "the game has no main camera";
}

std::string BaseEvent::CameraNotFound(bool mainCamera, bool cameraTag, const std::string& cameraName) {
    if (mainCamera) {
        return "the game has no main camera";
    }
    return std::string("mainCamera is off, and no camera's object ") + (cameraTag ? "has the tag \"" : "is named \"") +
           cameraName + "\"";
}

void BaseEvent::ResetCameraPosition() {
    if (!camera) {
        return;
    }
    camera->SetParent(initialCamParent);
    // Set after the parent, so that whatever the change of parent does to the placement is
    // overwritten.
    camera->SetPositionAndRotation(initialCamPosition, initialCamRotation);
    if (auto component = camera->Object()->GetComponent<Engine::Camera>()) {
        component->fieldOfView = initialFieldOfView;
    }
}

// GUI boxes.

void BaseEvent::AddGUIBox(Ref<GUIBox> box) {
    // A box added twice is listed once, so a single `RemoveGUIBox` is enough.
    guiBox.AddUnique(box);
}

void BaseEvent::RemoveGUIBox(Ref<GUIBox> box) {
    guiBox.Remove(box);
}

void BaseEvent::CloseAllGUIBoxes() {
    for (auto box : guiBox) {
        if (!box || box->IsClosing() || box->IsClosed()) {
            continue;
        }
        // The closing box must not call a step back.
        if (auto content = box->Content()) {
            // Must come before `InitOut`, which begins the closing.
            content->SetControlInterface(nullptr);
        }
        box->InitOut();
    }
    // Boxes that were already closing are forgotten too.
    guiBox.Clear();
}

// Model and audio slots.

Ref<Engine::WorldObject> BaseEvent::SpawnModel(int index, Vector3 position, Vector3 rotation) {
    auto slot = SlotAt(model, index);
    if (!slot) {
        // Writes nothing for an empty slot within the list, as that index does exist; the same
        // holds for the other slot methods.
        TraceMissingRole("model", index, model.Count());
        return nullptr;
    }
    return slot->SpawnModel(position, rotation);
}

void BaseEvent::DestroyModel(int index, int spawnID, float time) {
    if (auto slot = SlotAt(model, index)) {
        slot->DestroyModel(spawnID, time);
    } else {
        TraceMissingRole("model", index, model.Count());
    }
}

BaseEvent::Objects BaseEvent::GetSpawnedModel(int index, int spawnID) {
    auto slot = SlotAt(model, index);
    if (!slot) {
        TraceMissingRole("model", index, model.Count());
        return {};
    }
    return slot->GetSpawnedModel(spawnID);
}

Ref<Engine::WorldObject> BaseEvent::GetModel(int index) {
    auto slot = SlotAt(model, index);
    if (!slot) {
        TraceMissingRole("model", index, model.Count());
        return nullptr;
    }
    return slot->GetModel();
}

Ref<AudioClip> BaseEvent::GetAudioClip(int index) {
    auto slot = SlotAt(audioClip, index);
    if (!slot) {
        TraceMissingRole("audio clip", index, audioClip.Count());
        return nullptr;
    }
    return slot->GetClip();
}

void BaseEvent::ClearModelSlots() {
    for (auto slot : model) {
        if (slot) {
            slot->Clear();
        }
    }
}

void BaseEvent::DestroySpawnedModels() {
    if (!destroyModels) {
        return;
    }
    for (auto slot : model) {
        if (slot) {
            slot->DestroyModel(-1, 0);
        }
    }
}

}  // namespace QarnFramework
