/*
 * Registers the probe steps with the fields they store, and gives them their bodies along with the
 * helpers that event tests build on. A body either reports its exit to the event itself or hands
 * the event to a wait, a mover or a called event that reports later; the failing probe throws
 * instead. The helpers turn steps into an event and an event into an asset, tick an event by hand,
 * and read the game state it leaves behind.
 */
#include "event_probes.h"

#include "engine/scene/transform.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data/xml_writer.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/events/movers/actor_event_mover.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ProbeCountStep, BaseEventStep) {
    QARN_STORED(onStop);
}

QARN_CLASS(ProbeAddStep, BaseEventStep) {
    QARN_STORED(origin, key, amount, last);
}

QARN_CLASS(ProbeBlockStep, BaseEventStep) {}

QARN_CLASS(ProbeFailStep, BaseEventStep) {}

QARN_CLASS(ProbeContinueStep, BaseEventStep) {
    QARN_STORED(delay);
}

// Only the time-out is stored; done, fails and polls are set and read by a test on the live step.
QARN_CLASS(ProbePollStep, BaseEventCheckStep) {
    QARN_STORED(timeout);
}

QARN_CLASS(ProbeWalkStep, BaseEventStep) {
    QARN_STORED(position, speed);
}

QARN_CLASS(ProbeFindStep, BaseEventStep) {}

QARN_CLASS(ProbeCallStep, BaseEventStep) {
    QARN_HOLDS(asset);
}

void ProbeCountStep::Execute(Ref<BaseEvent> event) {
    ++runs;
    event->StepFinished(next);
}

void ProbeAddStep::Execute(Ref<BaseEvent> event) {
    origin->ChangeFloat(event, key, amount, FormulaOperator::Add);
    if (last) {
        event->StepFinishedLast(*this, next);
    } else {
        event->StepFinished(next);
    }
}

void ProbeBlockStep::Execute(Ref<BaseEvent> event) {
    event->DoPlayerBlock(1);
    event->StepFinished(next);
}

void ProbeFailStep::Execute(Ref<BaseEvent> /*event*/) {
    throw Error("Index was outside the bounds of the array");
}

void ProbeContinueStep::Execute(Ref<BaseEvent> event) {
    // The continuation is registered before the exit is reported, because StepFinished lets the
    // event move on, possibly to its end.
    event->StartContinue(delay, this);
    event->StepFinished(next);
}

void ProbeContinueStep::Continue(Ref<BaseEvent> /*event*/) {
    ++continued;
}

void ProbePollStep::Execute(Ref<BaseEvent> event) {
    event->WaitForStep(this, timeout, nextFail);
}

bool ProbePollStep::Tick(float /*delta*/, Ref<BaseEvent> /*event*/, int& nextStep) {
    ++polls;
    if (fails) {
        throw Error("Index was outside the bounds of the array");
    }
    // nextStep is written only on success, so an unfinished poll leaves the caller's value as it
    // was.
    if (done) {
        nextStep = next;
    }
    return done;
}

void ProbeWalkStep::Execute(Ref<BaseEvent> event) {
    auto actor = event->GetActorObject(0).First()->GetTransform();
    // A second walk of the same actor gets the same mover again, so it restarts that mover instead
    // of adding a rival.
    auto mover = actor->Object()->GetOrAddComponent<ActorEventMover>();
    // The mover gets the event and the exit and reports the arrival itself, which is why
    // StepFinished is not called here.
    mover->SpeedToPosition(actor, /*useController=*/false, /*applyGravity=*/false, /*faceDirection=*/false,
                           /*ignoreHeightDistance=*/false, event, next, speed, 0, position, 0, false);
}

void ProbeFindStep::Execute(Ref<BaseEvent> event) {
    event->ChangeFoundObjects("x", {Qarn::Core()->WorldObject()}, ListChangeType::Add);
    event->StepFinished(next);
}

void ProbeCallStep::Execute(Ref<BaseEvent> event) {
    event->CallGlobalEvent(asset, nullptr, next, sharing);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework {

QARN_CLASS(ProbeStarter, Managed) {
    QARN_HOLDS(object);
}

Ref<GameEvent> EventTest::Graph(const List<StepRef>& steps) {
    auto event = Make<GameEvent>();
    event->step = steps;
    event->startIndex = 0;
    return event;
}

Ref<QarnDataFile> EventFileOf(Ref<BaseEvent> event) {
    auto file = Make<QarnDataFile>("event", /*encrypted=*/false);
    // The file has to exist before its XML is written, since the writer works with the file's own
    // look-up.
    file->SetXML(XMLWriter::Write(*event->GetData(), "event", file->LookUp().Get()));
    return file;
}

Ref<QarnGameEvent> EventTest::AssetOf(Ref<BaseEvent> event) {
    auto asset = Make<QarnGameEvent>();
    asset->SetData(EventFileOf(event));
    return asset;
}

void EventTest::TickFor(Ref<BaseEvent> event, float seconds, float delta) {
    // Stops early once the event ends. With seconds 1 and delta 0.25 it ticks at 0, 0.25, 0.5 and
    // 0.75, so four times; delta must be above 0, or only the event's end stops the loop.
    for (float passed = 0; passed < seconds && event->Executing(); passed += delta) {
        event->Tick(delta);
    }
}

float EventTest::Global(const std::string& key) {
    return Qarn::Game()->Variables()->GetFloat(key);
}

bool EventTest::AllBlocksLifted() {
    auto control = Qarn::Control();
    return !control->Blocked() && !control->CameraBlocked() && !control->InEvent() && !control->MoveAIBlocked() &&
           !control->ControlMapsBlocked();
}

}  // namespace QarnFramework
