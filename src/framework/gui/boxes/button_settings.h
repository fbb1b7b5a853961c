/*
 * Holds the layout of a button as plain data, with a default for each field. Several fields count
 * only while a switch such as `separateInfo` or `ownInfoFormat` is on; these two start off, so a
 * default button writes its information in `textFormat` within the text's area.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/text/text_format_setting.h"

namespace QarnFramework {

/// How the texts and icons of a button are arranged.
class ButtonSettings : public BaseData {
    QARN_DECLARE(ButtonSettings);

public:
    Vector4 padding{10, 10, 10, 10};
    bool showButton = true;
    bool oneline = false;
    float lineSpacing = 10;
    VerticalTextAlignment contentVerticalAlignment = VerticalTextAlignment::Top;
    VerticalTextAlignment infoVerticalAlignment = VerticalTextAlignment::Top;
    bool ownIconVerticalAlignment = false;
    VerticalTextAlignment iconVerticalAlignment = VerticalTextAlignment::Top;
    HorizontalTextAlignment alignment = HorizontalTextAlignment::Left;
    VerticalTextAlignment vAlignment = VerticalTextAlignment::Bottom;
    HorizontalTextAlignment alignmentInfo = HorizontalTextAlignment::Right;
    VerticalTextAlignment vAlignmentInfo = VerticalTextAlignment::Bottom;
    bool separateInfo = false;
    ChoiceInfoPosition infoPosition = ChoiceInfoPosition::Right;
    float infoPadding = 5;
    // This is 100 pixels under the default type; changing just the type to a percentage would make
    // it the whole button width.
    float infoWidth = 100;
    ValueSetter infoWidthType = ValueSetter::Value;
    // On by default, which leaves `iconPadding` without effect.
    bool alignIcons = true;
    float iconPadding = 5;
    Ref<TextFormatSetting> textFormat = TextFormatSetting::Default();
    bool ownInfoFormat = false;
    Ref<TextFormatSetting> infoFormat = TextFormatSetting::Default();
    bool ownTitleFormat = false;
    Ref<TextFormatSetting> titleFormat = TextFormatSetting::Default();
};

}  // namespace QarnFramework
