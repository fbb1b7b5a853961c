#pragma once

#include "engine/scene/component.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// A component on a combatant's model, or on something it wields, that takes part in hits by contact.
class DamageBase : public Component {
    QARN_DECLARE(DamageBase);

public:
    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }
    void SetCombatant(Ref<QarnFramework::Combatant> value) { combatant = value; }

    void OnFirstFrame() override;
    void OnEnabled() override;
    virtual void Init();

protected:
    /// Waits a frame, for the combatant's model to be set up again.
    Routine ReInit();
    static Ref<QarnFramework::Combatant> CombatantOn(Ref<WorldObject> object);

    Ref<QarnFramework::Combatant> combatant;
};

}  // namespace QarnFramework
