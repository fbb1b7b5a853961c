/*
 * Checks what a TextFormatSetting writes into a ControlStyle: size and style come from its own
 * fields, while the font is replaced only when the setting has one, here read from data under the
 * key "font".
 */
#include "framework/gui/text/text_format_setting.h"

#include "engine/gui/immediate/control_style.h"
#include "engine/gui/text/font.h"
#include "framework/core/data/data_object.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

TEST(TextFormatSettingTest, ATextStyleTakesTheSizeAndStyleAndTheFontOnlyWhenItResolves) {
    auto format = Make<TextFormatSetting>();
    format->fontSize = 31;
    format->fontStyle = FontStyle::Bold;
    auto style = Make<ControlStyle>();
    auto skinFont = Make<Font>();
    style->font = skinFont;
    format->SetTextStyle(style);
    EXPECT_EQ(style->fontSize, 31);
    EXPECT_EQ(style->fontStyle, FontStyle::Bold);
    EXPECT_EQ(style->font, skinFont) << "no font of its own leaves the style's";

    // Older data referred to the font itself.
    auto older = Make<DataObject>();
    auto own = Make<Font>();
    older->Set("font", own);
    auto read = Make<TextFormatSetting>();
    read->SetData(older);
    // The style still holds skinFont from above, so finding own afterwards shows that this call
    // replaced it.
    read->SetTextStyle(style);
    EXPECT_EQ(style->font, own);
}

}  // namespace
}  // namespace QarnFramework
