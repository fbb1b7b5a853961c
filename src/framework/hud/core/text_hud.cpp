#include "framework/hud/core/text_hud.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/gui/text/multi_content.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(TextHUD, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(lineSpacing, alignment, vAlignment, textFormat);
}

QARN_CLASS(ChanceDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED(showNoChance, useMinChance, minChance, useMaxChance, maxChance);
}

QARN_CLASS(StatusTextHUD, TextHUD) {
    QARN_STORED(useObjectVariables);
}

std::string TextHUD::Current() const {
    return CurrentText(text);
}

Ref<MultiContent> TextHUD::Layout(Ref<GUIBox> box, const std::string& replaced, Rect bounds,
                                  Ref<TextFormatSetting> format) const {
    return Make<MultiContent>(replaced, Ref<MultiContentIcon>(), Ref<Texture>(), bounds, lineSpacing, alignment,
                              vAlignment, BoxHeightAdjustment::Auto, /*oneline=*/false, TextFormat(format),
                              box ? box->IconSize() : Ref<IconSizeSetting>());
}

List<Ref<BaseLabel>> TextHUD::LayOut(Ref<GUIBox> box, const std::string& replaced, Rect bounds) const {
    return LayOut(box, replaced, bounds, textFormat);
}

List<Ref<BaseLabel>> TextHUD::LayOut(Ref<GUIBox> box, const std::string& replaced, Rect bounds,
                                     Ref<TextFormatSetting> format) const {
    return Layout(box, replaced, bounds, format)->label;
}

void StatusTextHUD::IsVariableUpdate(bool& isUpdateGlobalVariables, bool& isUpdateObjectVariables) const {
    if (Current().find("#var") == std::string::npos) {
        return;
    }
    if (useObjectVariables) {
        isUpdateObjectVariables = true;
    } else {
        isUpdateGlobalVariables = true;
    }
}

std::string StatusTextHUD::ReplaceSpecials(const std::string& shown, Ref<Combatant> combatant) const {
    if (useObjectVariables && combatant) {
        return TextHelper::ReplaceSpecials(shown, combatant->Variables());
    }
    return TextHelper::ReplaceSpecials(shown);
}

}  // namespace QarnFramework
