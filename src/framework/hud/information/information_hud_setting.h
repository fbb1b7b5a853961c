#pragma once

#include "framework/hud/core/single_box_hud_setting.h"

namespace QarnFramework::UI {

/// The kind of HUD that shows free texts, which may follow variables, the player's inventory or the tooltip.
class InformationHUDSetting : public SingleBoxHUDSetting {
    QARN_DECLARE(InformationHUDSetting);

public:
    bool autoUpdate = false;
    float updateInterval = 1;
    bool updateByInventory = false;
    bool updateByVariables = false;
    bool updateByGroup = false;
    List<Ref<HUDText>> element;

    void SetData(Ref<DataObject> data) override;
    bool IsHUDType(HUDType type) override { return type == HUDType::Information; }
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;
};

}  // namespace QarnFramework::UI
