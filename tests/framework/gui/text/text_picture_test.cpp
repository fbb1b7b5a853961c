#include "engine/gui/immediate/immediate_gui.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/gui/text/base_label.h"
#include "framework/gui/text/multi_content.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/variables/color_setting.h"
#include "support/picture_test.h"

namespace QarnFramework {

/// Draws one laid-out text on the immediate-mode interface.
class TextPictureProbe : public Engine::Component {
    QARN_DECLARE(TextPictureProbe);

public:
    Ref<MultiContent> content;

    void OnDrawGUI() override {
        ImmediateGUI::SetMatrix(QarnCore::Instance()->UIMatrix()->Matrix());
        MultiContent::Show(content);
    }
};

QARN_CLASS(TextPictureProbe, Engine::Component) {
    QARN_HOLDS(content);
}

namespace {

using Pictures::kScale;

/// Texts drawn for real, off screen. With QARN_PICTURES set to a folder, the pictures are kept there to be looked at.
class TextPictureTest : public PictureTest<> {
protected:
    TextPictureTest() {
        auto colors = Make<ColorsSettings>();
        colors->data = {Make<ColorSetting>("Text", Color(1, 1, 1)), Make<ColorSetting>("Shadow", Color(0, 0, 0)),
                        Make<ColorSetting>("Red", Color(1, 0.2f, 0.2f))};
        SetData(SettingsKind::ColorsSettings, colors);
        Start();
        OpenWindow("Texts");
    }

    /// How many pixels of the band from `top` to `bottom` (interface units) are mostly red.
    static int RedPixels(Ref<Engine::Texture> picture, float top, float bottom) {
        int red = 0;
        for (int y = ToInt(360 - bottom * kScale); y < ToInt(360 - top * kScale); y++) {
            for (int x = 0; x < 640; x++) {
                const Color pixel = picture->PixelAt(x, y);
                red += pixel.r > 0.6f && pixel.g < 0.4f ? 1 : 0;
            }
        }
        return red;
    }
};

TEST_F(TextPictureTest, ColouredWordsAreDrawnOnTheirOwnLines) {
    TextFormat format(0, 1);
    format.fontSize = 48;
    format.showShadow = true;
    format.shadowOffset = Vector2(2, 2);
    auto probe = NewObject("Probe")->AddComponent<TextPictureProbe>();
    probe->content = Make<MultiContent>(
        "Grüße aus Köln, naïve café: #text.color2#rot und #text.bold#fett#!all\nÅngström ñandú żółw — ende", nullptr,
        nullptr, Rect(100, 100, 900, 600), 8, HorizontalTextAlignment::Left, VerticalTextAlignment::Top,
        BoxHeightAdjustment::Auto, /*oneline=*/false, format, nullptr);
    const auto picture = Picture("coloured-words");
    const auto& labels = probe->content->label;
    ASSERT_GE(labels.Count(), 4);
    const float firstBottom = labels[0]->bounds.y + labels[0]->bounds.height;
    // The red words stand on the first lines, and nothing red below them.
    EXPECT_GT(RedPixels(picture, 100, firstBottom * 2), 50);
    EXPECT_EQ(RedPixels(picture, 700, 1080), 0);
}

}  // namespace
}  // namespace QarnFramework
