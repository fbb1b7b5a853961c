/*
 * Declares the settings that decide how a key or a click starts an interaction, and the pair of
 * methods that mount and remove the player's interaction controller.
 */
#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/game/interactions/interactions_enums.h"

namespace QarnFramework {

/// How the player starts interactions.
class InteractionSettings : public BaseData {
    QARN_DECLARE(InteractionSettings);

public:
    // Holds for settings that were never loaded; `SetData` puts -1 here when the data has no key.
    int interactKey = 3;
    bool keyStartClick = false;
    int maxSteps = 100;  ///< That one event may run in a frame.

    ClickInteractStartType clickStartType = ClickInteractStartType::Up;
    float maxClickDistance = 3;
    // -1 has every bit set, so the ray can hit any layer.
    LayerMask clickLayerMask = -1;
    float clickRayDistance = 100;
    bool clickFromRoot = false;
    bool clickInChildren = true;

    bool addIC = false;
    // Null until a model is set, so both controller methods check it before use.
    Ref<AssetSource<WorldObject>> icModel;
    Ref<MountSettings> icMount = MakeDefault();
    Ref<MoveToInteractionSettings> moveToInteraction = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    void AddInteractionController(Ref<WorldObject> player);
    void RemoveInteractionController(Ref<WorldObject> player);
};

}  // namespace QarnFramework
