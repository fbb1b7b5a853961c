#include "framework/game/scenes/area_component.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/area.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {

QARN_CLASS(AreaComponent, Component) {
    QARN_STORED(areaID, show, autoName, startByCollider, startByTrigger, startByRootObject, useOtherObject,
                startObjectCheck);
}

void AreaComponent::OnFirstFrame() {
    if (autoName) {
        SetAutoName();
    }
}

void AreaComponent::SetAutoName() {
    if (Qarn::Instantiated()) {
        Object()->SetName("Area: " + Qarn::Areas()->Get(areaID)->GetName());
    }
}

void AreaComponent::OnTriggerEnter(Ref<Collider> other) {
    Entered(other->Object(), other->isTrigger);
}

void AreaComponent::OnTriggerEnter2D(Ref<Collider2D> other) {
    Entered(other->Object(), other->isTrigger);
}

void AreaComponent::Entered(Ref<WorldObject> object, bool isTrigger) {
    if (IsActiveAndEnabled() && AcceptsCollider(object, isTrigger)) {
        Qarn::Game()->SetArea(areaID, show);
    }
}

}  // namespace QarnFramework
