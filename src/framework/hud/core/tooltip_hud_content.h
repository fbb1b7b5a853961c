#pragma once

#include "framework/gui/boxes/gui_box_content.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Shows one content through a tooltip HUD's elements: the tooltip of the moment, or a fixed content of a menu or a
/// loot dialogue, whose quantity may count up.
class TooltipHUDContent : public GUIBoxContent {
    QARN_DECLARE(TooltipHUDContent);

public:
    TooltipHUDContent(Ref<HUDSetting> hudSetting, Ref<BaseHUDSetting> setting);
    TooltipHUDContent(Ref<HUDSetting> hudSetting, Ref<BaseHUDSetting> setting, Ref<IContentSimple> overrideTooltip,
                      bool showTooltip, Ref<FloatFader> quantityFader);

    Ref<IContentSimple> OverrideTooltip() const { return overrideTooltip; }
    void SetOverrideTooltip(Ref<IContentSimple> value) { overrideTooltip = value; }
    bool IsTooltip() override { return !overrideTooltip; }
    void Init(Ref<GUIBox> owner) override;
    void ShowWindow() override;

private:
    Ref<HUDSetting> hudSetting;
    Ref<BaseHUDSetting> setting;
    Ref<IContentSimple> overrideTooltip;
    bool showTooltip = false;
    Ref<FloatFader> quantityFader;
};

}  // namespace QarnFramework
