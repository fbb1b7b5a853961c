#pragma once

#include "framework/combatants/fwd.h"

namespace QarnFramework {

/// A time that an applied effect counts down: how long it lasts, or how long until one of its conditions changes a
/// value again. While the effect is applied to its carrier, the carrier's effects part keeps the time beside those of
/// its other effects, so that a frame counts them all down from one place; otherwise the timer keeps it itself.
class EffectTimer {
public:
    float Get() const;
    void Set(float value);
    /// The effects part that keeps the time, if one does.
    const Ref<CombatantEffects>& KeptBy() const { return part; }
    /// Takes the time back from the part that kept it.
    void Release();

    QARN_TRACED(part);

private:
    friend class CombatantEffects;

    Ref<CombatantEffects> part;
    int slot = -1;
    float own = 0.0f;
};

}  // namespace QarnFramework
