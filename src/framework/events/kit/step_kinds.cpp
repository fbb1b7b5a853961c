/*
 * Supplies the shared control flow of several kinds of event step, leaving the actual work to
 * virtual members of the derived steps. Instant, condition and ending steps do their work and
 * report an exit to the event within the same call. Fork steps only map exit numbers to branches
 * and leave running to their subclasses. Walk steps keep a list and a position between calls:
 * Execute fills the list, and Continue handles entries until it is used up or a delay hands
 * control back to the event.
 */
#include "framework/events/kit/step_kinds.h"

#include "engine/scene/world_object.h"
#include "framework/events/core/base_event.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(InstantStep, BaseEventStep) {}

QARN_CLASS(ConditionStep, BaseEventCheckStep) {}

QARN_CLASS(EventEndingStep, BaseEventStep) {}

QARN_CLASS(ForkStep, BaseEventStep) {}

QARN_CLASS(WalkStep, BaseEventStep) {
    QARN_STORED(timeBetween, waitBetween);
    QARN_HOLDS(entries);
    QARN_MEANS(timeBetween, "Seconds between handling one object and the next; 0 handles them all at once.");
    QARN_MEANS(waitBetween, "The event waits until the last object is handled; off, it goes on after the first.");
}

QARN_CLASS(ObjectWalkStep, WalkStep) {}

// The qualified call runs the base version of Info even for a step that has its own, so such a
// step can build its entry from this without calling itself.
EventStepInfo InFamily(BaseEventStep& step, std::string family, List<const ClassInfo*> kinds) {
    auto info = step.BaseEventStep::Info();
    info.subMenu = {std::move(family)};
    info.kinds = std::move(kinds);
    return info;
}

EventStepInfo Titled(EventStepInfo info, std::string title) {
    info.name = std::move(title);
    return info;
}

// The event is handed on without counting it again; nothing is freed while a step runs, so it stays valid after.
void InstantStep::Execute(Ref<BaseEvent> event) {
    // Taken before the move, since the Ref must not be used for the event afterwards.
    auto& running = *event;
    Apply(std::move(event));
    running.StepFinishedLast(*this, next);
}

void ConditionStep::Execute(Ref<BaseEvent> event) {
    auto& running = *event;
    const bool holds = Holds(std::move(event));
    running.StepFinishedLast(*this, Exit(holds));
}

// Steps that end their event

void EventEndingStep::Execute(Ref<BaseEvent> event) {
    Apply(event);
    // An index past the last step ends the event, which then does what was marked.
    event->StepFinished(event->step.Count());
}

std::string EventEndingStep::GetNextName(int /*index*/) {
    return {};
}

int EventEndingStep::GetNextCount() {
    return 0;
}

int EventEndingStep::GetNext(int /*index*/) {
    return -1;
}

void EventEndingStep::SetNext(int /*index*/, int /*value*/) {}

// Forks

std::string ForkStep::GetNextName(int index) {
    if (index == 0) {
        return "Failed";
    }
    // Branch exits are numbered from 1, so BranchCount() itself is still valid: with three
    // branches, index 3 names branch 2 as "2: " and its text, and index 4 gives an empty name.
    if (index < 0 || index > BranchCount()) {
        return {};
    }
    return ToString(index - 1) + ": " + BranchText(index - 1);
}

int ForkStep::GetNextCount() {
    return BranchCount() + 1;
}

int ForkStep::GetNext(int index) {
    if (index == 0) {
        return next;
    }
    return index > 0 && index <= BranchCount() ? BranchExit(index - 1) : -1;
}

void ForkStep::SetNext(int index, int value) {
    if (index == 0) {
        next = value;
    } else if (index > 0 && index <= BranchCount()) {
        BranchExit(index - 1) = value;
    }
}

// Branches are tried in ascending order and the search stops at the first match, so when several
// would match, the lowest number decides.
int ForkStep::FirstExit(FunctionRef<bool(int branch)> matches) {
    for (int branch = 0; branch < BranchCount(); ++branch) {
        if (matches(branch)) {
            return BranchExit(branch);
        }
    }
    return next;
}

// Walks over objects

void WalkStep::Execute(Ref<BaseEvent> event) {
    entries = EntriesToWalk(event);
    position = 0;
    // With nothing to walk the event goes on at once, and neither PrepareWalk nor EndWalk is
    // called.
    if (entries.IsEmpty()) {
        event->StepFinished(next);
        return;
    }
    PrepareWalk(event);
    // Copied first, because entry handlers, and with waiting even the following steps, may run
    // inside Continue.
    const bool wait = waitBetween;
    Continue(event);
    if (!wait) {
        event->StepFinished(next);
    }
}

// Handles one entry per call when there is a delay, otherwise all in one loop. With three entries
// and timeBetween 0.5, Execute's call handles entry 0 and asks to be continued; the next handles
// entry 1, and the third handles entry 2, reaches position 3 and ends the walk.
void WalkStep::Continue(Ref<BaseEvent> event) {
    while (true) {
        if (auto entry = entries.GetOr(position)) {
            HandleEntry(event, entry);
        }
        // Moved on after the handler, so Position() and IsLastObject() describe the entry in hand,
        // and before the delay, so the next call resumes at the following one. An entry that is
        // gone is skipped but still takes its delay.
        ++position;
        if (position >= entries.Count()) {
            break;
        }
        if (timeBetween > 0) {
            event->StartContinue(timeBetween, this);
            return;
        }
    }
    // The walk's state is reset before FinishWalk, since the steps run inside it may come back to
    // this one and start a new walk, which a later reset would wipe out.
    const bool wait = waitBetween;
    entries.Clear();
    position = 0;
    EndWalk(event);
    if (wait) {
        FinishWalk(event);
    }
}

void WalkStep::PrepareWalk(Ref<BaseEvent> /*event*/) {}

void WalkStep::EndWalk(Ref<BaseEvent> /*event*/) {}

void WalkStep::FinishWalk(Ref<BaseEvent> event) {
    event->StepFinished(next);
}

List<Ref<Managed>> ObjectWalkStep::EntriesToWalk(Ref<BaseEvent> event) {
    List<Ref<Managed>> entries;
    for (auto object : ObjectsToWalk(event)) {
        entries.Add(object);
    }
    return entries;
}

void ObjectWalkStep::HandleEntry(Ref<BaseEvent> event, Ref<Managed> entry) {
    Handle(event, As<WorldObject>(entry));
}

}  // namespace QarnFramework::Events::Steps
