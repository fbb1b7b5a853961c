#pragma once

#include "framework/combatants/core/combatant_enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Counts a combatant's timed work in as it starts to hold, or out as it stops; `TimedWork` calls it.
void CountTimedWork(Combatant& owner, TickPart part, bool holds);

/// Whether a value gives the tick work: a time left above zero, a count above zero, a mark set, a state other than
/// none, a timer that is on, something to follow or a list that is not empty.
inline bool HoldsWork(bool value) {
    return value;
}
inline bool HoldsWork(int value) {
    return value > 0;
}
inline bool HoldsWork(float value) {
    return value > 0;
}
/// A state other than its first, which is none.
template <class T>
requires std::is_enum_v<T>
bool HoldsWork(T value) {
    return value != T{};
}
template <class T>
bool HoldsWork(const std::optional<T>& value) {
    return value.has_value();
}
template <class T>
bool HoldsWork(const Ref<T>& value) {
    return !value.IsNull();
}
template <class T>
bool HoldsWork(const List<T>& value) {
    return !value.IsEmpty();
}

/// A value of a combatant's that its tick counts down or waits on: while it holds work (`HoldsWork`), the combatant
/// is ticked every frame, and its `part` with it. It changes only through the owner, so a change that starts the work
/// wakes the combatant and one that ends it lets it sleep: nothing else needs to know of it. `TickPart::Always` is
/// work of what every tick reaches: the effects, the interface and the combatant's own. A plain flag is timed work
/// too where its being set gives the tick something to do, as a mark that a check is due.
///
/// Nothing of the count is saved. The value is saved or not as its part saves its other fields, and a load gives it
/// back through `Set`, like any other change, so the counts of a loaded combatant come from its loaded values.
///
/// Work holds until the value itself says it is done, whatever else the combatant's state is. A tick counts some work
/// down only in some states (the active tick runs only for a living combatant while the game runs and control is free
/// or a battle is on): a value left holding outside them keeps the combatant awake, ticked every frame to no effect,
/// until the state returns or the part ends the work. So a part whose work would otherwise wait so, as a dead
/// combatant's battle times would, ends it where that state begins, or takes the frames knowingly.
template <TickPart part, class T>
class TimedWork {
public:
    TimedWork() = default;
    TimedWork(const TimedWork&) = delete;
    TimedWork& operator=(const TimedWork&) = delete;

    const T& Get() const { return value; }
    operator const T&() const { return value; }
    /// A reference or a timer that is on, as the value itself tests.
    explicit operator bool() const requires std::is_class_v<T> { return static_cast<bool>(value); }
    /// What a reference or a timer holds, or a member of any other value.
    decltype(auto) operator->() const requires std::is_class_v<T> {
        if constexpr (requires { value.operator->(); }) {
            return (value);
        } else {
            return &value;
        }
    }

    void Set(Combatant& owner, T next) { SetOf(owner, std::move(next)); }
    void Set(const Ref<Combatant>& owner, T next) { SetOf(owner, std::move(next)); }
    /// Changes the value in place, as a list is added to.
    template <class Edit>
    void Change(const Ref<Combatant>& owner, Edit&& change) {
        const bool held = HoldsWork(value);
        change(value);
        Recount(owner, held);
    }

    void Trace(Tracer& tracer) { tracer(value); }

private:
    static Combatant& Of(Combatant& owner) { return owner; }
    static Combatant& Of(const Ref<Combatant>& owner) { return *owner; }

    template <class Owner>
    void SetOf(Owner& owner, T next) {
        const bool held = HoldsWork(value);
        value = std::move(next);
        Recount(owner, held);
    }
    template <class Owner>
    void Recount(Owner& owner, bool held) {
        if (const bool holds = HoldsWork(value); holds != held) {
            CountTimedWork(Of(owner), part, holds);
        }
    }

    T value{};
};

}  // namespace QarnFramework
