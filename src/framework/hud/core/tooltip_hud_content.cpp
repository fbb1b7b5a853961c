#include "framework/hud/core/tooltip_hud_content.h"

#include "framework/hud/core/hud_setting.h"
#include "framework/values/variables/float_fader.h"

namespace QarnFramework {

QARN_CLASS(TooltipHUDContent, GUIBoxContent) {
    QARN_HOLDS(hudSetting, setting, overrideTooltip, quantityFader);
}

TooltipHUDContent::TooltipHUDContent(Ref<HUDSetting> hudSetting, Ref<BaseHUDSetting> setting)
    : hudSetting(hudSetting), setting(setting) {}

TooltipHUDContent::TooltipHUDContent(Ref<HUDSetting> hudSetting, Ref<BaseHUDSetting> setting,
                                     Ref<IContentSimple> overrideTooltip, bool showTooltip,
                                     Ref<FloatFader> quantityFader)
    : hudSetting(hudSetting),
      setting(setting),
      overrideTooltip(overrideTooltip),
      showTooltip(showTooltip),
      quantityFader(quantityFader) {}

}  // namespace QarnFramework
