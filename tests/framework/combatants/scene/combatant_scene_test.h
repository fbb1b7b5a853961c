/*
 * Sets up tests that need combatants with a visible model: it starts the framework, gives the kind
 * with index 0 a model, and offers helpers that create a member of a group and read where a
 * combatant's object stands.
 */
#pragma once

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// Combatants of the project's first kind, whose model is a plain object named "Body".
class CombatantSceneTest : public FrameworkTest {
protected:
    void StartWithModel() {
        // Kind() finds its setting through Qarn, so the framework is started before the model is
        // put into that setting.
        Start();
        body = WorldObject::CreateModel("Body");
        Kind()->model->model->Set(body);
    }

    static Ref<CombatantSetting> Kind() { return Qarn::Combatants()->Get(0); }

    static Ref<Combatant> Member(Ref<Group> group) {
        return Qarn::Combatants()->Create(0, group, /*showNotification=*/false, /*showConsole=*/false);
    }

    // Nothing is checked on the way to the position, so the combatant must already have its object
    // in the scene.
    static Vector3 PositionOf(Ref<Combatant> combatant) { return combatant->WorldObject()->GetTransform()->Position(); }

    Ref<WorldObject> body;
};

}  // namespace QarnFramework
