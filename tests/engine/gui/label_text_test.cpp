#include <cstring>

#include "engine/gui/immediate/control_style.h"
#include "engine/gui/immediate/gui_context.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/painter.h"
#include "engine/gui/text/glyph_atlas.h"
#include "engine/gui/text/text_block.h"
#include "engine/render/graphics.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

/// What a label is drawn from; a test changes one of them between two frames.
struct Shown {
    std::string text = "Slime takes 12 damage";
    Rect area = Rect(10, 20, 300, 40);
    Vector4 padding = Vector4(4, 2, 4, 2);
    Color color = Color(1, 0.5f, 0.25f, 1);
    int fontSize = 16;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;
    Matrix4 matrix = Matrix4::Scale(Vector3(1.5f, 1.5f, 1));
    Vector2 scroll;
};

/// Labels drawn each frame come out as the painter draws their text laid out afresh, whatever changed since the frame
/// before and however often they were drawn unchanged.
class LabelTextTest : public EngineTest {
protected:
    static Ref<ControlStyle> StyleOf(const Shown& shown) {
        auto style = Make<ControlStyle>();
        style->padding = shown.padding;
        style->textColor = shown.color;
        style->fontSize = shown.fontSize;
        style->fontStyle = shown.fontStyle;
        style->alignment = shown.alignment;
        style->wordWrap = shown.wrap;
        return style;
    }

    /// The overlay's quads after a frame that shows the label in a group scrolled by `shown.scroll`.
    static std::vector<DrawQuad> Frame(const Shown& shown) {
        Graphics::Overlay().Clear();
        const auto style = StyleOf(shown);
        GUIContext::Get().RunFrame([&] {
            ImmediateGUI::SetMatrix(shown.matrix);
            GUIContext::Get().PushGroup(Rect(0, 0, 400, 300), shown.scroll);
            ImmediateGUI::Label(shown.area, shown.text, style);
            GUIContext::Get().PopGroup();
        });
        return Graphics::Overlay().Quads();
    }

    /// The same text laid out and drawn by the painter itself, clipped to the scroll view as the frame clips it.
    static std::vector<DrawQuad> Expected(const Shown& shown) {
        DrawList list;
        const auto style = StyleOf(shown);
        const Painter clipped = Painter(list, shown.matrix).Clipped(Rect(0, 0, 400, 300));
        const Painter inside = clipped.WithMatrix(shown.matrix * Matrix4::Translate(Vector3(-shown.scroll)));
        inside.DrawText(
            TextBlock(shown.text, style->Face(), Inset(shown.area, shown.padding), shown.alignment, shown.wrap),
            shown.color);
        return list.Quads();
    }

    static void ExpectSame(const std::vector<DrawQuad>& drawn, const std::vector<DrawQuad>& expected) {
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(std::memcmp(&drawn[i].corners, &expected[i].corners, sizeof(drawn[i].corners)), 0) << i;
            EXPECT_EQ(drawn[i].texCoords, expected[i].texCoords) << i;
            EXPECT_EQ(drawn[i].color, expected[i].color) << i;
            EXPECT_EQ(drawn[i].texture, expected[i].texture) << i;
            EXPECT_EQ(drawn[i].clip, expected[i].clip) << i;
        }
    }
};

TEST_F(LabelTextTest, AnUnchangedLabelDrawsTheSameGlyphsFrameAfterFrame) {
    const Shown shown;
    const auto expected = Expected(shown);
    ASSERT_FALSE(expected.empty());
    for (int frame = 0; frame < 3; ++frame) {
        ExpectSame(Frame(shown), expected);
    }
}

TEST_F(LabelTextTest, ALabelThatChangesInAnyWayIsLaidOutAnew) {
    const std::vector<std::pair<const char*, void (*)(Shown&)>> changes = {
        {"text", [](Shown& s) { s.text = "Slime takes 13 damage"; }},
        {"longer text", [](Shown& s) { s.text += " and flees"; }},
        {"colour", [](Shown& s) { s.color = Color(0.2f, 1, 0.2f, 1); }},
        {"font size", [](Shown& s) { s.fontSize = 20; }},
        {"font style", [](Shown& s) { s.fontStyle = FontStyle::Bold; }},
        {"area", [](Shown& s) { s.area.x += 0.5f; }},
        {"padding", [](Shown& s) { s.padding.x = 8; }},
        {"alignment", [](Shown& s) { s.alignment = TextAnchor::UpperLeft; }},
        {"wrap width",
         [](Shown& s) {
             s.wrap = true;
             s.area.width = 90;
             s.area.height = 200;
         }},
        {"matrix", [](Shown& s) { s.matrix = Matrix4::Scale(Vector3(2, 2, 1)); }},
        {"scroll", [](Shown& s) { s.scroll = Vector2(0, 7); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const Shown before;
        Frame(before);
        Frame(before);
        Shown after = before;
        change(after);
        ExpectSame(Frame(after), Expected(after));
        // And back: the first look is still drawn as it was.
        ExpectSame(Frame(before), Expected(before));
    }
}

TEST_F(LabelTextTest, AFixedPitchAndAFreshAtlasAreFollowed) {
    const Shown shown;
    Frame(shown);
    SetFixedPitch(Vector2(12, 24));
    ExpectSame(Frame(shown), Expected(shown));
    SetFixedPitch(std::nullopt);
    ExpectSame(Frame(shown), Expected(shown));

    const auto before = Frame(shown);
    GlyphAtlas::Reset();
    const auto after = Frame(shown);
    ExpectSame(after, Expected(shown));
    ASSERT_FALSE(after.empty());
    // The glyphs are on the new atlas's page, not the one that was dropped.
    EXPECT_NE(after[0].texture, before[0].texture);
}

}  // namespace
}  // namespace Engine
