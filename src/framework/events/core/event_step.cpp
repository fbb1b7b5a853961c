/*
 * Supplies what a step does unless its class says otherwise: a single exit held in `next`, no
 * reaction to being continued or stopped, and an editor name made out of the class name. A
 * concrete step overrides what it needs and has to supply `Execute` itself. The check step adds a
 * second exit, `nextFail`, on top of the same base.
 */
#include "framework/events/core/event_step.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(BaseEventStep, CoreEventStep) {
    QARN_STORED(active, next);
    QARN_MEANS(active, "Kept for editors; an event runs the step whatever this says.");
    QARN_MEANS(next, "The index in the event's steps of the step that follows; -1 ends the event there.");
}

QARN_CLASS(BaseEventCheckStep, BaseEventStep) {
    QARN_STORED(nextFail);
    QARN_MEANS(nextFail, "The step that follows when the check fails, where `next` follows when it holds.");
}

namespace {

/// "CheckChanceStep" reads "Check Chance".
std::string NameInWords(const std::string& className) {
    std::string_view name = className;
    if (name.ends_with("Step")) {
        name.remove_suffix(4);
    }
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A capital opens a word only after a character that is not a capital, so a run of
        // capitals stays whole: "OpenGUIStep" gives "Open GUI", while "GUIBoxStep" gives "GUIBox".
        // The casts are needed because `std::isupper` is undefined for negative `char` values.
        const bool startsWord = i > 0 && std::isupper(static_cast<unsigned char>(name[i])) &&
                                !std::isupper(static_cast<unsigned char>(name[i - 1]));
        if (startsWord) {
            words += ' ';
        }
        words += name[i];
    }
    return words;
}

}  // namespace

bool EventStepInfo::Available(const ClassInfo& eventKind) const {
    // The match is by `IsA`, so a step listed for a kind is also offered to kinds derived from it.
    return kinds.IsEmpty() || kinds.Any([&](const ClassInfo* kind) { return eventKind.IsA(*kind); });
}

void BaseEventStep::Continue(Ref<BaseEvent> /*event*/) {}

bool BaseEventStep::ExecuteOnStop() {
    return false;
}

void BaseEventStep::EventStopped(Ref<BaseEvent> /*event*/) {}

EventStepInfo BaseEventStep::Info() {
    return {NameInWords(GetClassInfo().SimpleName()), {}, {}};
}

bool BaseEventStep::LeavesSelectionUnused(std::string_view /*selection*/) const {
    return false;
}

std::string BaseEventStep::GetNodeName() {
    return {};
}

std::string BaseEventStep::GetNodeDetails() {
    return {};
}

std::string BaseEventStep::GetNextName(int /*index*/) {
    return "Next";
}

int BaseEventStep::GetNextCount() {
    return 1;
}

// The index is ignored here and in `SetNext`, which fits a count of 1; a step with more exits must
// override the three together.
int BaseEventStep::GetNext(int /*index*/) {
    return next;
}

void BaseEventStep::SetNext(int /*index*/, int value) {
    next = value;
}

}  // namespace QarnFramework::Events::Steps
