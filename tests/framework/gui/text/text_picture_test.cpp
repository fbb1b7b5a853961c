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

namespace QarnFramework {
namespace {

/// Where the ink of each letter of one line stands, from left to right: the mean of its columns, weighed by their ink.
std::vector<float> LetterCentres(Ref<Engine::Texture> picture, int bottom, int top) {
    std::vector<float> centres;
    float weighed = 0;
    float ink = 0;
    for (int x = 0; x < 640; x++) {
        float column = 0;
        for (int y = bottom; y < top; y++) {
            column += picture->PixelAt(x, y).r;
        }
        if (column > 0.05f) {
            weighed += column * static_cast<float>(x);
            ink += column;
        } else if (ink > 0) {
            centres.push_back(weighed / ink);
            weighed = ink = 0;
        }
    }
    return centres;
}

TEST_F(TextPictureTest, LettersAtASmallSizeKeepEvenGaps) {
    // 26 units are some 8.7 pixels here, and a letter with its space some 8.25: a glyph that started on the nearest
    // whole pixel stood a quarter of a pixel off on one letter and three quarters on another.
    TextFormat format(0, 1);
    format.fontSize = 26;
    auto probe = NewObject("Probe")->AddComponent<TextPictureProbe>();
    probe->content = Make<MultiContent>("n n n n n n n n n n n n", nullptr, nullptr, Rect(100, 100, 1700, 200), 8,
                                        HorizontalTextAlignment::Left, VerticalTextAlignment::Top,
                                        BoxHeightAdjustment::Auto, /*oneline=*/true, format, nullptr);
    const auto picture = Picture("even-gaps");
    const std::vector<float> centres = LetterCentres(picture, ToInt(360 - 160 * kScale), ToInt(360 - 100 * kScale));
    ASSERT_EQ(centres.size(), 12u);
    const float step = (centres.back() - centres.front()) / 11;
    for (std::size_t i = 1; i < centres.size(); i++) {
        EXPECT_NEAR(centres[i] - centres[i - 1], step, 0.2f) << "after letter " << i;
    }
}

}  // namespace
}  // namespace QarnFramework
