#include "framework/gui/layouts/gui_layouts.h"

#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/gui/layouts/gui_layout_alignment.h"
#include "framework/gui/layouts/gui_layout_selection.h"
#include "framework/gui/layouts/gui_layouts_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"
#include "support/growth.h"

namespace QarnFramework {

/// A box stand-in that remembers where it was put, as its top-left corner.
class LayoutProbe : public Managed, public virtual IGUILayoutContent {
    QARN_DECLARE(LayoutProbe);

public:
    LayoutProbe(float width, float height, AnchorPoint anchor = AnchorPoint::UpperLeft)
        : size(width, height), anchor(anchor) {}

    Vector2 size;
    AnchorPoint anchor;
    // A corner at -1, -1 shows a probe that was not placed yet, as 0, 0 is a place that layouts
    // really use.
    Vector2 corner{-1, -1};
    // Counts placements, which tells a skipped update from one that put the probe back where it
    // was.
    int placed = 0;

    Rect Bounds() override { return {corner, size}; }
    AnchorPoint LayoutAnchor() override { return anchor; }
    void SetLayoutPosition(float x, float y) override {
        // The layout passes the point where the probe's anchor goes, and the corner is found by
        // taking the anchor's offset away. A probe of 60 by 10 with a LowerRight anchor that is
        // sent to 110, 65 has its corner at 50, 55.
        corner = Vector2(x - GUIHelper::GetXAnchor(size.x, anchor), y - GUIHelper::GetYAnchor(size.y, anchor));
        ++placed;
    }
};

QARN_CLASS(LayoutProbe, Managed) {}

namespace {

class GUILayoutsTest : public FrameworkTest {
protected:
    List<Ref<LayoutProbe>> probes;

    /// Adds `count` probes of one size to the layout and places them.
    void Fill(Ref<GUIBaseLayout> layout, int count, Vector2 size) {
        for (int index = 0; index < count; ++index) {
            probes.Add(Make<LayoutProbe>(size.x, size.y));
            layout->Add(probes.Last());
        }
        // Placed once after all are added. The layout is not placed by adding alone.
        layout->UpdatePlacement();
    }

    // Gives the corners in the order in which the probes were added, whatever order the layout
    // shows them in.
    List<Vector2> Corners() const {
        return probes.Map([](const Ref<LayoutProbe>& probe) { return probe->corner; });
    }
};

TEST_F(GUILayoutsTest, AListLayoutLinesItsBoxesUpWithinItsAnchor) {
    for (bool invert : {false, true}) {
        probes.Clear();
        auto settings = Make<UI::GUIListLayoutSettings>();
        settings->spacing = 10;
        settings->anchor = AnchorPoint::MiddleCenter;
        settings->invert = invert;
        Fill(settings->Create({0, 0, 1000, 200}), 3, {100, 50});
        // Three boxes of 100 and two gaps of 10 are 320 wide, so the row begins at (1000 - 320) /
        // 2 = 340 and goes on by 110. The height gives (200 - 50) / 2 = 75. Inverting keeps the
        // places and deals them out from the other end.
        List<Vector2> expected = {{340, 75}, {450, 75}, {560, 75}};
        if (invert) {
            expected.Reverse();
        }
        EXPECT_EQ(Corners(), expected) << invert;
    }
}

TEST_F(GUILayoutsTest, AListLayoutDownwardsAlignsSmallerBoxesInTheirCell) {
    auto settings = Make<UI::GUIListLayoutSettings>();
    settings->fill = ColumnFill::Vertical;
    settings->fillAnchor = AnchorPoint::UpperRight;
    settings->alignSize = true;
    settings->spacing = 5;
    // The first two numbers move the start to 10, 20. The second cell then begins at 20 + 30 + 5 =
    // 55, and the box of 60 stands at 10 + 100 - 60 = 50.
    settings->padding = Vector4(10, 20, 0, 0);
    auto layout = settings->Create({0, 0, 500, 500});
    probes = {Make<LayoutProbe>(100, 30), Make<LayoutProbe>(60, 10, AnchorPoint::LowerRight)};
    layout->Add(probes[0]);
    layout->Add(probes[1]);
    layout->UpdatePlacement();
    // Cells are 100 x 30; the narrower box stands at the right of its cell, whatever its own anchor.
    EXPECT_EQ(Corners(), (List<Vector2>{{10, 20}, {50, 55}}));
}

TEST_F(GUILayoutsTest, ACircleLayoutGoesClockwiseFromTheTopOrBackwardsWhenInverted) {
    struct Case {
        float degree;
        int count;
        bool invert;
        List<Vector2> points;
    };
    // The points are centres on a circle of radius 100 around 200, 200. A full circle is divided
    // by the number of boxes, so 4 stand 90 degrees apart. The arc of 180 degrees has a box at
    // both ends, so 3 boxes are 90 degrees apart and 2 are 180. A single box stands at the top.
    const List<Case> cases = {
        {360, 4, false, {{200, 100}, {300, 200}, {200, 300}, {100, 200}}},
        {360, 4, true, {{200, 100}, {100, 200}, {200, 300}, {300, 200}}},
        {180, 3, false, {{200, 100}, {300, 200}, {200, 300}}},
        {180, 2, false, {{200, 100}, {200, 300}}},
        {360, 1, false, {{200, 100}}},
    };
    for (const auto& test : cases) {
        probes.Clear();
        auto settings = Make<UI::GUICircleLayoutSettings>();
        settings->anchor = AnchorPoint::MiddleCenter;
        settings->degree = test.degree;
        settings->invert = test.invert;
        Fill(settings->Create({0, 0, 400, 400}), test.count, {20, 20});
        for (int index = 0; index < test.count; ++index) {
            // Half of the 20 by 20 size turns the corner into the centre.
            const Vector2 center = probes[index]->corner + Vector2(10, 10);
            EXPECT_NEAR(center.x, test.points[index].x, 0.01f) << test.degree << " " << test.count << " " << index;
            EXPECT_NEAR(center.y, test.points[index].y, 0.01f) << test.degree << " " << test.count << " " << index;
        }
    }
}

TEST_F(GUILayoutsTest, AnOffsetLayoutStacksEachBoxFromTheOneBefore) {
    auto settings = Make<UI::GUIOffsetLayoutSettings>();
    settings->offset = Vector2(0, 10);
    settings->relativeTo = AnchorPoint::LowerLeft;
    settings->anchor = AnchorPoint::LowerRight;
    // Each box begins 10 below the lower left corner of the one before, a stride of 20 + 10 = 30.
    // The whole is 50 wide, which puts it at 300 - 50 = 250 across and 300 - 80 = 220 down.
    Fill(settings->Create({0, 0, 300, 300}), 3, {50, 20});
    // 80 high in all, at the lower right of the bounds.
    EXPECT_EQ(Corners(), (List<Vector2>{{250, 220}, {250, 250}, {250, 280}}));
}

TEST_F(GUILayoutsTest, AGridFillsRowsAndPushesAnInvertedShortRowToTheRight) {
    for (bool invert : {false, true}) {
        probes.Clear();
        auto settings = Make<UI::GUIGridLayoutSettings>();
        settings->fillCount = 3;
        settings->spacing = Vector2(10, 5);
        settings->invertHorizontal = invert;
        Fill(settings->Create({0, 0, 1000, 1000}), 5, {100, 50});
        // A column is 100 + 10 wide and a row 50 + 5 high, so the places lie 110 and 55 apart, and
        // the last two boxes make a short second row. Inverted, both rows are counted from the
        // right edge, which leaves the gap of the short row at the left.
        List<Vector2> expected = {{0, 0}, {110, 0}, {220, 0}, {0, 55}, {110, 55}};
        if (invert) {
            expected = {{220, 0}, {110, 0}, {0, 0}, {220, 55}, {110, 55}};
        }
        EXPECT_EQ(Corners(), expected) << invert;
    }
}

TEST_F(GUILayoutsTest, AGridFilledDownwardsPushesAnInvertedShortColumnToTheBottom) {
    for (bool invert : {false, true}) {
        probes.Clear();
        auto settings = Make<UI::GUIGridLayoutSettings>();
        settings->filling = ColumnFill::Vertical;
        settings->fillCount = 3;
        settings->spacing = Vector2(10, 5);
        settings->invertVertical = invert;
        Fill(settings->Create({0, 0, 1000, 1000}), 5, {100, 50});
        // The first three boxes fill a column at 0, 55 and 110 before the other two begin the next
        // one at x 110. Inverted, the same three boxes take the column at x 110.
        List<Vector2> expected = {{0, 0}, {0, 55}, {0, 110}, {110, 0}, {110, 55}};
        if (invert) {
            // The short column comes first and stands at the bottom of the full one.
            expected = {{110, 0}, {110, 55}, {110, 110}, {0, 55}, {0, 110}};
        }
        EXPECT_EQ(Corners(), expected) << invert;
    }
}

TEST_F(GUILayoutsTest, AColumnLayoutAlignsItsShorterColumnWithinTheWhole) {
    // Two boxes make the full column 100 high and the third stands alone with 50. The spare 50
    // goes below it, is halved to 25 above and below, or goes above it.
    for (const auto& [alignment, y] : {std::pair{VerticalTextAlignment::Top, 0.0f},
                                       {VerticalTextAlignment::Middle, 25.0f},
                                       {VerticalTextAlignment::Bottom, 50.0f}}) {
        probes.Clear();
        auto settings = Make<UI::GUIColumnLayoutSettings>();
        settings->fillCount = 2;
        settings->columnAlignment = alignment;
        Fill(settings->Create({0, 0, 1000, 1000}), 3, {100, 50});
        EXPECT_EQ(Corners(), (List<Vector2>{{0, 0}, {0, 50}, {100, y}})) << static_cast<int>(alignment);
    }
}

TEST_F(GUILayoutsTest, AColumnLayoutFilledAcrossDealsTheBoxesToItsColumns) {
    auto settings = Make<UI::GUIColumnLayoutSettings>();
    settings->filling = ColumnFill::Horizontal;
    settings->fillCount = 2;
    Fill(settings->Create({0, 0, 1000, 1000}), 5, {100, 50});
    // The boxes go to the left and the right column in turn, so 0, 2 and 4 stand on the left and 1
    // and 3 on the right.
    EXPECT_EQ(Corners(), (List<Vector2>{{0, 0}, {100, 0}, {0, 50}, {100, 50}, {0, 100}}));
}

TEST_F(GUILayoutsTest, ARowLayoutAlignsItsShorterRowWithinTheWhole) {
    auto settings = Make<UI::GUIRowLayoutSettings>();
    settings->fillCount = 2;
    settings->rowAlignment = HorizontalTextAlignment::Center;
    settings->anchor = AnchorPoint::UpperCenter;
    Fill(settings->Create({0, 0, 400, 400}), 3, {100, 50});
    // The full row of 200 is centred in 400 and begins at 100. The short row has 100 to spare
    // within it and begins at 100 + 50 = 150.
    EXPECT_EQ(Corners(), (List<Vector2>{{100, 0}, {200, 0}, {150, 50}}));
}

TEST_F(GUILayoutsTest, PlacementRunsOnlyAfterAChangeAndWaitsForContent) {
    auto layout = Make<UI::GUIListLayoutSettings>()->Create({0, 0, 500, 500});
    auto first = Make<LayoutProbe>(10, 10);
    // Marked but empty: nothing to place, and the mark is kept for the box that comes.
    layout->MarkUpdate();
    layout->UpdatePlacement();
    layout->Add(first);
    layout->UpdatePlacement();
    EXPECT_EQ(first->placed, 1);
    // Adding a box that is already in the layout changes nothing and does not mark it, so the next
    // update places nothing.
    layout->Add(first);
    layout->UpdatePlacement();
    EXPECT_EQ(first->placed, 1);
    auto second = Make<LayoutProbe>(10, 10);
    layout->Add(second);
    // Adding and reordering before one update costs a single placement: the count goes from 1 to
    // 2.
    layout->Reorder(second, 0);
    layout->UpdatePlacement();
    EXPECT_EQ(first->placed, 2);
    EXPECT_EQ(second->corner, Vector2(0, 0));
    EXPECT_EQ(first->corner, Vector2(10, 0));
    // Removal marks the layout as well, and the remaining box closes the gap at the start.
    layout->Remove(second);
    layout->UpdatePlacement();
    EXPECT_EQ(first->corner, Vector2(0, 0));
}

TEST_F(GUILayoutsTest, ReorderingBoxesThatAreAlreadyInPlaceTakesTimeInProportionToThem) {
    // Declared outside because the setup makes the layout and the measured part works on it.
    Ref<GUIBaseLayout> layout;
    const double growth = Growth(
        500, 8,
        [&](int size) {
            probes.Clear();
            layout = Make<UI::GUIListLayoutSettings>()->Create({0, 0, 500, 500});
            Fill(layout, size, {10, 10});
        },
        [&] {
            // Asks for the index that each box already has. If every call searched or rebuilt the
            // list, the cost would rise with the square of its length.
            for (int pass = 0; pass < 4; ++pass) {
                for (int index = 0; index < probes.Count(); ++index) {
                    layout->Reorder(probes[index], index);
                }
            }
        });
    // With 8 times the boxes, proportional work takes about 8 times as long and quadratic work
    // about 64 times. The limit of 24 lies between them and leaves room for uneven timing.
    EXPECT_LT(growth, 24) << "8 times the boxes";
    // The shortcut for boxes in place must not swallow a real move. Moving the first box to index
    // 2 puts two boxes of 10 before it, hence 20.
    layout->Reorder(probes[0], 2);
    layout->MarkUpdate();
    layout->UpdatePlacement();
    EXPECT_EQ(probes[0]->corner, Vector2(20, 0)) << "a box out of place still moves";
    EXPECT_EQ(probes[1]->corner, Vector2(0, 0));
}

TEST_F(GUILayoutsTest, ARowGroupSizesItselfFromItsContents) {
    struct Case {
        bool align;
        float width;
    };
    // Without alignment the width is 100 + 50 + 10 = 160. With it both boxes take the widest cell,
    // so it is 2 * 100 + 10 = 210.
    for (const auto& [align, width] : {Case{false, 160}, Case{true, 210}}) {
        auto row = Make<GUILayoutRowAlignment>();
        row->Add(Make<LayoutProbe>(100, 20));
        row->Add(Make<LayoutProbe>(50, 40));
        Vector2 position;
        row->UpdateSizes({0, 0}, position, {10, 5}, align);
        EXPECT_EQ(row->cellSize, Vector2(100, 40));
        EXPECT_EQ(row->bounds, Rect(0, 0, width, 40)) << align;
        // The running position moves on by the group's height of 40 and the vertical spacing of 5,
        // ready for the next row.
        EXPECT_EQ(position, Vector2(0, 45));
    }
    auto empty = Make<GUILayoutRowAlignment>();
    Vector2 position;
    empty->UpdateSizes({30, 30}, position, {10, 5}, false);
    // The size passed in is the least a cell may have, so it remains when there is no box to
    // measure.
    EXPECT_EQ(empty->cellSize, Vector2(30, 30));
    // The width counts one gap less than there are boxes. With none, that is minus one gap of 10,
    // and code that uses an empty group's width has to allow for the negative value.
    EXPECT_EQ(empty->bounds.width, -10);
}

TEST_F(GUILayoutsTest, ARowGroupPutsANarrowBoxWhereTheCellAnchorSays) {
    for (const auto& [anchor, x] : {std::pair{AnchorPoint::UpperLeft, 0.0f}, {AnchorPoint::UpperCenter, 25.0f}}) {
        auto row = Make<GUILayoutRowAlignment>();
        auto narrow = Make<LayoutProbe>(50, 20);
        row->Add(Make<LayoutProbe>(100, 20));
        row->Add(narrow);
        Vector2 position;
        row->UpdateSizes({0, 0}, position, {0, 0}, true);
        // UpdateSizes has to run first, as it sets the cell size that the placement uses.
        row->UpdatePlacement({0, 0}, {0, 0}, anchor, true);
        // The narrow box is in the second cell, which begins at 100. Centred, it has (100 - 50) /
        // 2 = 25 before it.
        EXPECT_EQ(narrow->corner.x, 100 + x);
    }
}

TEST_F(GUILayoutsTest, AnEntryOfAnUnknownKindEndsWithListSettingsThatKeepTheirMove) {
    Start();
    auto entry = Make<QarnGUILayout>("Loot");
    entry->settings->useMove = true;
    // The entry stores its kind as a type name, and EditorAutoSetup makes settings to match. A
    // name that matches nothing falls back to a list, corrects the stored name and carries the
    // move flag over from the old settings.
    entry->type = "QarnFramework.UI.NoSuchLayoutSettings";
    entry->EditorAutoSetup("layout");
    EXPECT_TRUE(Is<UI::GUIListLayoutSettings>(entry->settings));
    EXPECT_TRUE(entry->settings->useMove);
    EXPECT_EQ(entry->type, "QarnFramework.UI.GUIListLayoutSettings");
    entry->type = "QarnFramework.UI.GUIGridLayoutSettings";
    entry->EditorAutoSetup("layout");
    EXPECT_TRUE(Is<UI::GUIGridLayoutSettings>(entry->settings));
}

TEST_F(GUILayoutsTest, ASelectionTakesTheSharedLayoutOrMakesItsOwn) {
    auto circle = Make<QarnGUILayout>("Circle");
    circle->settings = Make<UI::GUICircleLayoutSettings>();
    circle->type = "QarnFramework.UI.GUICircleLayoutSettings";
    auto layouts = Make<GUILayoutsSettings>();
    layouts->data = {Make<QarnGUILayout>("List"), circle};
    // The registry needs its entries before Start: index 0 is a list by default and index 1 the
    // circle.
    SetData(SettingsKind::GUILayoutsSettings, layouts);
    Start();
    EXPECT_EQ(Qarn::GUILayouts()->GetName(5), "GUI Layout(5) not found");
    auto selection = Make<GUILayoutSelection>();
    selection->layoutID = 1;
    selection->sharedLayout = true;
    EXPECT_TRUE(Is<GUICircleLayout>(selection->GetScreen()));
    // The shared layout must be the very object that the GUI handler keeps, so that boxes of
    // different selections line up in one layout.
    EXPECT_EQ(selection->Get({}), Qarn::GUI()->GetLayout(1));
    // An index past the registry gives null for a shared layout, which callers have to expect.
    selection->layoutID = 7;
    EXPECT_TRUE(selection->Get({}).IsNull());
    // With the same missing index, a layout of its own is still made: the selection uses its own
    // settings, a list, and the rectangle passed in.
    selection->sharedLayout = false;
    auto own = selection->Get({5, 5, 10, 10});
    EXPECT_TRUE(Is<GUIListLayout>(own));
    EXPECT_EQ(own->Bounds(), Rect(5, 5, 10, 10));
}

TEST_F(GUILayoutsTest, BoxesOfALayoutMoveToTheirNewPlacesWhenOneLeaves) {
    Start();
    // Both boxes are 200 wide, so the second one stands at 200 + 10 = 210.
    auto setting = Qarn::GUIBoxes()->Get(0);
    setting->boxBounds = Rect(0, 0, 200, 100);
    auto settings = Make<UI::GUIListLayoutSettings>();
    settings->spacing = 10;
    settings->useMove = true;
    settings->moveTime = 0.5f;
    auto layout = settings->Create({0, 0, 1000, 500});
    List<Ref<GUIBox>> boxes;
    for (int index = 0; index < 2; ++index) {
        auto box = Qarn::GUIBoxes()->Create(0);
        box->SetContent(Make<ProbeContent>());
        box->SetLayout(layout);
        box->InitIn();
        boxes.Add(box);
    }
    StepSeconds(0.5f);
    ASSERT_TRUE(boxes[1]->IsOpened());
    EXPECT_EQ(boxes[0]->Bounds().x, 0);
    EXPECT_EQ(boxes[1]->Bounds().x, 210);

    boxes[0]->InitOut();
    // Ends the closing at once instead of waiting for it, so the time measured below belongs to
    // the move alone.
    boxes[0]->SetOutDone();
    StepSeconds(0.25f);
    // Half of the 0.5 seconds is over, so the box should be somewhere between 210 and 0. The wide
    // range leaves the exact course of the move open.
    EXPECT_GT(boxes[1]->Bounds().x, 50);
    EXPECT_LT(boxes[1]->Bounds().x, 160);
    // 0.25 and 0.3 seconds together pass the move time, so the box must have arrived exactly.
    StepSeconds(0.3f);
    EXPECT_EQ(boxes[1]->Bounds().x, 0);
}

}  // namespace
}  // namespace QarnFramework
