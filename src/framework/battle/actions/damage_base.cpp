/*
 * Links a contact component to its combatant, which by default is looked up on the root of the
 * model. The virtual Init runs on the first frame, and again a frame after an enabling that finds
 * a combatant already set.
 */
#include "framework/battle/actions/damage_base.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/scene/combatant_component.h"

namespace QarnFramework {

QARN_CLASS(DamageBase, Component) {
    QARN_HOLDS(combatant);
}

void DamageBase::OnFirstFrame() {
    Init();
}

void DamageBase::OnEnabled() {
    if (combatant) {
        StartRoutine(ReInit());
    }
}

Routine DamageBase::ReInit() {
    co_await NextFrame();
    Init();
}

void DamageBase::Init() {
    combatant = CombatantOn(Object()->GetTransform()->Root()->Object());
}

Ref<QarnFramework::Combatant> DamageBase::CombatantOn(Ref<WorldObject> object) {
    auto component = object ? object->GetComponent<CombatantComponent>() : nullptr;
    return component ? component->Combatant() : nullptr;
}

}  // namespace QarnFramework
