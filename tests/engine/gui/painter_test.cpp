#include "engine/gui/painter.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

/// What a painter clipped in turn to each set of areas lets through of a fill of the whole screen: the clip of each
/// quad drawn, in order, both one quad at a time and as a run.
TEST(PainterTest, ClipsWithinClipsKeepEachPieceInOrder) {
    struct Case {
        const char* name;
        std::vector<std::vector<Rect>> clips;
        std::vector<Rect> pieces;
    };
    const Rect left(0, 0, 40, 40);
    const Rect right(60, 0, 40, 40);
    const std::vector<Case> cases = {
        {"one area", {{left}}, {left}},
        {"two areas", {{left, right}}, {left, right}},
        {"one across two", {{left, right}, {Rect(20, 10, 60, 20)}}, {Rect(20, 10, 20, 20), Rect(60, 10, 20, 20)}},
        {"two cut to one", {{left, right}, {Rect(50, 0, 100, 10)}}, {Rect(60, 0, 40, 10)}},
        {"one within one", {{Rect(0, 0, 100, 100)}, {Rect(10, 10, 10, 10)}}, {Rect(10, 10, 10, 10)}},
        {"apart", {{left}, {right}}, {}},
        {"nothing", {{}}, {}},
        {"an empty area", {{Rect(5, 5, 0, 10)}}, {}},
    };
    const Rect screen(0, 0, 200, 200);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        DrawList list;
        Painter painter(list);
        for (const auto& areas : test.clips) {
            painter = painter.Clipped(std::span<const Rect>(areas));
        }
        painter.Fill(screen, Color::White());
        DrawQuad quad;
        quad.corners = {Vector2(0, 0), Vector2(200, 0), Vector2(200, 200), Vector2(0, 200)};
        const std::vector<DrawQuad> run = {quad};
        painter.DrawQuads(run);
        std::vector<Rect> pieces;
        for (const DrawQuad& drawn : list.Quads()) {
            ASSERT_TRUE(drawn.clip.has_value());
            pieces.push_back(*drawn.clip);
        }
        std::vector<Rect> expected = test.pieces;
        expected.insert(expected.end(), test.pieces.begin(), test.pieces.end());
        EXPECT_EQ(pieces, expected);
        for (const Rect& piece : test.pieces) {
            EXPECT_TRUE(painter.Reaches(piece.Center()));
        }
        EXPECT_EQ(painter.Reaches(Vector2(199, 199)), false);
    }
    // An unclipped painter draws everywhere; so does its copy, whatever a clipped copy of it does.
    DrawList list;
    const Painter whole(list);
    const Painter part = whole.Clipped(left);
    part.Fill(screen, Color::White());
    whole.Fill(screen, Color::White());
    ASSERT_EQ(list.Quads().size(), 2u);
    EXPECT_EQ(list.Quads()[0].clip, left);
    EXPECT_FALSE(list.Quads()[1].clip.has_value());
    EXPECT_TRUE(whole.Reaches(Vector2(199, 199)));
}

}  // namespace
}  // namespace Engine
