/*
 * Keeps one list of pending calls and, on each Advance, makes those that are due. An entry without
 * an owner is dead: cancelling or finishing a call just empties the owner, and Advance removes
 * such entries after its walk. A call may therefore add or cancel others while the list is being
 * walked.
 */
#include "engine/scene/delayed_calls.h"

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace Engine::DelayedCalls {
namespace {

struct Entry {
    /// Empty once the call is over or cancelled.
    Ref<Component> owner;
    Callback<void()> call;
    double due = 0;
    std::optional<float> interval;
    int addedInFrame = 0;

    // A call added in this frame waits even with no delay, so calls that add further calls cannot
    // keep one Advance going forever.
    bool IsDue() const { return owner && addedInFrame != Time::FrameCount() && Time::HasReached(due); }

    void ScheduleNext() {
        // With an interval of 1, a call due at 5 and made at 5.2 is next due at 6; made at 8.5, it
        // is next due at 8.5, not at 6.
        if (interval) {
            // It keeps its rhythm, but does not catch up on calls that a long frame skipped.
            due = std::max(due + *interval, Time::PreciseNow());
        } else {
            owner.Reset();
        }
    }
};

List<Entry> entries;

}  // namespace

void Add(Ref<Component> owner, Callback<void()> call, float delay, std::optional<float> interval) {
    entries.Add({owner, call, Time::PreciseNow() + std::max(0.0f, delay), interval, Time::FrameCount()});
}

bool IsPending(const Component& owner, const Callback<void()>& call) {
    return entries.Any([&](const Entry& entry) { return entry.owner && entry.owner == &owner && entry.call == call; });
}

void Cancel(const Component& owner, const Callback<void()>& call) {
    for (Entry& entry : entries.Span()) {
        if (entry.owner == &owner && entry.call == call) {
            entry.owner.Reset();
        }
    }
}

void CancelAll(const Component& owner) {
    for (Entry& entry : entries.Span()) {
        if (entry.owner == &owner) {
            entry.owner.Reset();
        }
    }
}

void Advance() {
    for (int i = 0; i < entries.Count(); ++i) {
        if (entries[i].IsDue()) {
            // The copy keeps the owner and the callback in place while the call runs, even if the
            // list grows or the entry is cancelled.
            const Entry entry = entries[i];
            // Rescheduling comes before the call, so that a repeating call can cancel itself from
            // within.
            entries[i].ScheduleNext();
            Guarded(entry.owner.Get(), [&] { entry.call(); });
        }
    }
    entries.RemoveIf([](const Entry& entry) { return !entry.owner; });
}

void Reset() {
    entries.Clear();
}

}  // namespace Engine::DelayedCalls
