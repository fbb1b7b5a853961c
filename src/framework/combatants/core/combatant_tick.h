#pragma once

#include "framework/combatants/core/timed_work.h"

namespace QarnFramework {

/// How many parts the tick knows, `Always` with them.
inline constexpr int kTickPartCount = static_cast<int>(TickPart::Count);
static_assert(kTickPartCount - 1 <= 8, "each part that a tick may leave out takes a bit of a byte");

/// A part's bit among those that a tick reaches; `Always` has none, since every tick reaches it.
constexpr std::uint8_t PartBit(TickPart part) {
    return part == TickPart::Always ? 0 : static_cast<std::uint8_t>(1u << (static_cast<int>(part) - 1));
}

/// The bits of every part that a tick may leave out: all that `TickPart` lists before `Count`, but `Always`.
inline constexpr std::uint8_t kEveryTickPart = static_cast<std::uint8_t>((1u << (kTickPartCount - 1)) - 1);

/// A combatant's bookkeeping of its own tick, apart from the combatant's header so that a change here rebuilds only
/// the few sources that tick combatants. Each member says one thing: whether the handler ticks the combatant now, its
/// place in the handler's order, which parts the next tick reaches, and how much timed work each part holds.
struct CombatantTick {
    /// Kept by the combatants' handler: whether the combatant is among those ticked in each frame. One that its
    /// interface's due check wakes has it set as the handler's loop reaches it (`CombatantHandler::WakeDue`).
    bool isTicked = false;
    /// The combatant's place in the order of the tick while it is registered; -1 while it is not.
    int order = -1;
    /// The parts that the next tick reaches. A part whose bit is clear has no timed work that holds; one whose bit is
    /// set may have, or was woken for one tick by a change that it follows (`Combatant::WakePart`).
    std::uint8_t reached = kEveryTickPart;
    /// How many of the combatant's `TimedWork` hold, for each part by its place in `TickPart`.
    std::array<std::uint8_t, kTickPartCount> work{};
    /// Set with the console or the research handler, which few combatants have: a tick looks at them only then.
    TimedWork<TickPart::Always, bool> hasHelpers;
    /// Whether the group has a spawn origin, whose despawn check its leader's tick makes.
    TimedWork<TickPart::Despawn, bool> followsSpawnOrigin;
    /// Whether the status's death state is other than alive, as the status keeps it here, so that a tick asks without
    /// reading the status.
    bool isDead = false;

    bool Reaches(TickPart part) const { return (reached & PartBit(part)) != 0; }
    /// Whether any timed work of the combatant holds, of whatever part.
    bool AnyWork() const {
        for (const std::uint8_t count : work) {
            if (count > 0) {
                return true;
            }
        }
        return false;
    }
    /// After a tick: a part none of whose timed work holds is left out of the next, until work of its starts.
    void LeaveOutIdleParts() {
        for (int part = 1; part < kTickPartCount; ++part) {
            if (work[part] == 0) {
                reached &= static_cast<std::uint8_t>(~PartBit(static_cast<TickPart>(part)));
            }
        }
    }
};

}  // namespace QarnFramework
