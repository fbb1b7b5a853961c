#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision.h"
#include "engine/scene/fwd.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/scene/movement_settings.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/notify.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interactions_enums.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

/// Why a battle does not start once it has been fought, in the play trace's words.
inline constexpr const char* kFoughtAlready = "its battle has been fought in this scene already";

/// An interaction that leads to a battle, and that stays away once that battle has been fought.
class BaseBattleComponent : public BaseInteraction {
    QARN_DECLARE(BaseBattleComponent);

public:
    void OnWake() override;
    const char* Hindrance(EventStartType type, Ref<WorldObject> startingObject) override;

    bool IsSceneIDSet();
    virtual void SetSceneID(bool finished);
    /// The scene that the component was made in, even after it has outlasted it.
    const std::string& SceneName() const { return sceneName; }

protected:
    std::string sceneName;
};

}  // namespace QarnFramework
