
#include "engine/gui/immediate/control_style.h"
#include "engine/gui/immediate/gui_context.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/painter.h"
#include "engine/gui/text/glyph_atlas.h"
#include "engine/gui/text/text_block.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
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

/// What a box's frame is drawn from; a test changes one of them between two frames.
struct Framed {
    Ref<Texture> picture = Make<Texture>(24, 24);
    Rect area = Rect(10, 20, 300, 80);
    Vector4 border = Vector4(6, 8, 6, 8);
    float fixedHeight = 0;
    Color background = Color(1, 0.5f, 0.25f, 0.75f);
    Color tint = Color::White();
    Matrix4 matrix = Matrix4::Scale(Vector3(1.5f, 1.5f, 1));
    Vector2 scroll;
};

/// The overlay's quads after a frame that draws in a group scrolled by `scroll`, with the matrix.
std::vector<DrawQuad> FrameInGroup(const Matrix4& matrix, Vector2 scroll, FunctionRef<void()> draw) {
    Graphics::Overlay().Clear();
    GUIContext::Get().RunFrame([&] {
        ImmediateGUI::SetMatrix(matrix);
        GUIContext::Get().PushGroup(Rect(0, 0, 400, 300), scroll);
        draw();
        GUIContext::Get().PopGroup();
    });
    return Graphics::Overlay().Quads();
}

/// What the painter itself draws into `list` within such a group.
Painter PainterInGroup(DrawList& list, const Matrix4& matrix, Vector2 scroll) {
    const Painter clipped = Painter(list, matrix).Clipped(Rect(0, 0, 400, 300));
    return clipped.WithMatrix(matrix * Matrix4::Translate(Vector3(-scroll)));
}

void ExpectSame(const std::vector<DrawQuad>& drawn, const std::vector<DrawQuad>& expected) {
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(std::memcmp(&drawn[i].corners, &expected[i].corners, sizeof(drawn[i].corners)), 0) << i;
        EXPECT_EQ(drawn[i].texCoords, expected[i].texCoords) << i;
        EXPECT_EQ(drawn[i].color, expected[i].color) << i;
        EXPECT_EQ(drawn[i].texture, expected[i].texture) << i;
        EXPECT_EQ(drawn[i].clip, expected[i].clip) << i;
    }
}

/// Each change, drawn after two frames of the default look, draws as the painter does; and so does the default look
/// drawn again after it.
template <class Look>
void ExpectEachChangeFollowed(const std::vector<std::pair<const char*, void (*)(Look&)>>& changes,
                              std::vector<DrawQuad> (*frame)(const Look&),
                              std::vector<DrawQuad> (*expected)(const Look&)) {
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const Look before;
        frame(before);
        frame(before);
        Look after = before;
        change(after);
        ExpectSame(frame(after), expected(after));
        ExpectSame(frame(before), expected(before));
    }
}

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

    static std::vector<DrawQuad> Frame(const Shown& shown) {
        const auto style = StyleOf(shown);
        return FrameInGroup(shown.matrix, shown.scroll, [&] { ImmediateGUI::Label(shown.area, shown.text, style); });
    }

    /// The same text laid out and drawn by the painter itself, clipped to the scroll view as the frame clips it.
    static std::vector<DrawQuad> Expected(const Shown& shown) {
        DrawList list;
        const auto style = StyleOf(shown);
        PainterInGroup(list, shown.matrix, shown.scroll)
            .DrawText(
                TextBlock(shown.text, style->Face(), Inset(shown.area, shown.padding), shown.alignment, shown.wrap),
                shown.color);
        return list.Quads();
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
    ExpectEachChangeFollowed(changes, &Frame, &Expected);
}

TEST_F(LabelTextTest, LabelsFollowAMatrixChangedWithinTheirGroup) {
    const Shown first;
    Shown second = first;
    second.matrix = Matrix4::Scale(Vector3(2, 2, 1));
    const auto style = StyleOf(first);
    const auto drawn = FrameInGroup(first.matrix, first.scroll, [&] {
        ImmediateGUI::Label(first.area, first.text, style);
        ImmediateGUI::SetMatrix(second.matrix);
        ImmediateGUI::Label(second.area, second.text, style);
        ImmediateGUI::SetMatrix(first.matrix);
        ImmediateGUI::Label(first.area, first.text, style);
    });
    // The group's clip stays where the first matrix put it.
    DrawList list;
    const Painter clipped = Painter(list, first.matrix).Clipped(Rect(0, 0, 400, 300));
    for (const Matrix4& matrix : {first.matrix, second.matrix, first.matrix}) {
        clipped.WithMatrix(matrix * Matrix4::Translate(Vector3(-first.scroll)))
            .DrawText(
                TextBlock(first.text, style->Face(), Inset(first.area, first.padding), first.alignment, first.wrap),
                first.color);
    }
    ExpectSame(drawn, list.Quads());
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

/// Frames of nine parts drawn each frame come out as the painter draws them placed afresh, whatever changed since the
/// frame before and however often they were drawn unchanged.
class ControlFrameTest : public EngineTest {
protected:
    static std::vector<DrawQuad> Frame(const Framed& framed) {
        auto style = Make<ControlStyle>();
        style->background = framed.picture;
        style->border = framed.border;
        style->fixedHeight = framed.fixedHeight;
        return FrameInGroup(framed.matrix, framed.scroll, [&] {
            ImmediateGUI::SetBackgroundColor(framed.background);
            ImmediateGUI::SetTint(framed.tint);
            ImmediateGUI::Box(framed.area, style);
        });
    }

    /// The same frame placed and drawn by the painter itself, clipped to the scroll view as the frame clips it.
    static std::vector<DrawQuad> Expected(const Framed& framed) {
        DrawList list;
        DrawQuad quad;
        quad.texture = framed.picture;
        quad.color = framed.background * framed.tint;
        Rect area = framed.area;
        if (framed.fixedHeight > 0) {
            area = Rect(area.x, area.y + (area.height - framed.fixedHeight) / 2, area.width, framed.fixedHeight);
        }
        PainterInGroup(list, framed.matrix, framed.scroll).DrawFrame(area, quad, framed.border);
        return list.Quads();
    }
};

TEST_F(ControlFrameTest, AnUnchangedFrameDrawsTheSameQuadsFrameAfterFrame) {
    const Framed framed;
    const auto expected = Expected(framed);
    ASSERT_EQ(expected.size(), 9u);
    for (int frame = 0; frame < 3; ++frame) {
        ExpectSame(Frame(framed), expected);
    }
}

TEST_F(ControlFrameTest, AFrameThatChangesInAnyWayIsPlacedAnew) {
    const std::vector<std::pair<const char*, void (*)(Framed&)>> changes = {
        {"picture", [](Framed& f) { f.picture = Make<Texture>(24, 24); }},
        {"picture's size", [](Framed& f) { f.picture = Make<Texture>(32, 16); }},
        {"area", [](Framed& f) { f.area.x += 0.5f; }},
        {"too small for its borders", [](Framed& f) { f.area.height = 10; }},
        {"border", [](Framed& f) { f.border.y = 2; }},
        {"no border", [](Framed& f) { f.border = Vector4::Zero(); }},
        {"fixed height", [](Framed& f) { f.fixedHeight = 30; }},
        {"background colour", [](Framed& f) { f.background = Color(0.2f, 1, 0.2f, 1); }},
        {"tint", [](Framed& f) { f.tint = Color(1, 1, 1, 0.5f); }},
        {"matrix", [](Framed& f) { f.matrix = Matrix4::Scale(Vector3(2, 2, 1)); }},
        {"turned", [](Framed& f) { f.matrix = Matrix4::Rotate(Quaternion::Euler(Vector3(0, 0, 30))); }},
        {"scroll", [](Framed& f) { f.scroll = Vector2(0, 7.25f); }},
        {"scrolled out of view", [](Framed& f) { f.scroll = Vector2(0, 500); }},
    };
    ExpectEachChangeFollowed(changes, &Frame, &Expected);
}

// Outside any group the interface does not clip: only a clip that the list itself holds limits what is drawn, and a
// quad that it hides wholly is left out.
TEST_F(ControlFrameTest, AFrameOutsideAnyGroupIsLimitedOnlyByTheListsOwnClip) {
    const Framed framed;
    auto style = Make<ControlStyle>();
    style->background = framed.picture;
    style->border = framed.border;
    struct Case {
        const char* name;
        std::optional<Rect> clip;
        std::size_t shown;
    };
    const std::vector<Case> cases = {
        {"none", std::nullopt, 9}, {"a corner", Rect(0, 0, 100, 60), 4}, {"apart", Rect(900, 900, 10, 10), 0}};
    for (const auto& [name, clip, shown] : cases) {
        SCOPED_TRACE(name);
        DrawList list;
        if (clip) {
            list.PushClip(*clip);
        }
        DrawQuad quad;
        quad.texture = framed.picture;
        quad.color = framed.background;
        Painter(list, framed.matrix).DrawFrame(framed.area, quad, framed.border);
        ASSERT_EQ(list.Quads().size(), shown);
        for (int frame = 0; frame < 3; ++frame) {
            Graphics::Overlay().Clear();
            if (clip) {
                Graphics::Overlay().PushClip(*clip);
            }
            GUIContext::Get().RunFrame([&] {
                ImmediateGUI::SetMatrix(framed.matrix);
                ImmediateGUI::SetBackgroundColor(framed.background);
                ImmediateGUI::Box(framed.area, style);
            });
            ExpectSame(Graphics::Overlay().Quads(), list.Quads());
        }
    }
}

}  // namespace
}  // namespace Engine
