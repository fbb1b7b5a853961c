/*
 * Checks the input rows by themselves: how they step and limit their values, where they are placed
 * in a box and how the selection moves between them. Value tests call the rows directly. Layout
 * tests change the shared box setting first and then call LaidOut, which creates a box, gives it
 * the rows and initialises the content without opening it, after which the rectangles can be read.
 * Positions are relative to the content, which is 580 wide in the 600 wide box.
 */
#include "engine/gui/display_content.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_position_setting.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/number_input_settings.h"
#include "framework/gui/inputs/number_value_inputs.h"
#include "framework/gui/inputs/options_probe.h"
#include "framework/gui/inputs/simple_value_inputs.h"
#include "framework/gui/inputs/value_input_content.h"
#include "framework/gui/text/multi_content.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// Rows laid out in a box of the immediate-mode interface, which measures with the built-in skin.
class ValueInputsTest : public FrameworkTest {
protected:
    ValueInputsTest() {
        Start();
        setting = Qarn::GUIBoxes()->Get(0);
        setting->boxBounds = Rect(0, 0, 600, 400);
    }

    // Lays the rows out at once, without a frame passing. The skin has to be set before Init,
    // since the text is measured with it. The setting is read here, so a test must change it
    // before this call.
    Ref<GUIBox> LaidOut(List<Ref<BaseValueInput>> rows) {
        auto box = Qarn::GUIBoxes()->Create(0);
        box->lastSkin = Engine::ImmediateGUI::Skin();
        box->SetContent(Make<ValueInputContent>("", "", rows, controller, Ref<IPortrait>(), 0));
        box->Content()->Init(box);
        return box;
    }

    Ref<GUIBoxSetting> setting;
    Ref<OptionsProbe> controller = Make<OptionsProbe>();
};

TEST_F(ValueInputsTest, NumberRowsStepTheirValueAndPassTheKeyOnAtALimit) {
    auto decimal = Make<FloatValueInput>(0.8f, 0.0f, 1.0f, "", "", Ref<NumberInputSettings>());
    // No step was passed, and the range from 0 to 1 gets 0.1. Two steps from 0.8 then reach 1.0,
    // and the third returns false because nothing is left to change.
    EXPECT_FLOAT_EQ(decimal->change, 0.1f);
    EXPECT_TRUE(decimal->HorizontalChange(1));
    EXPECT_TRUE(decimal->HorizontalChange(1));
    EXPECT_FLOAT_EQ(decimal->value, 1.0f);
    EXPECT_FALSE(decimal->HorizontalChange(1));

    auto whole = Make<IntValueInput>(10, 0, 100, 0, "", "", Ref<NumberInputSettings>());
    EXPECT_EQ(whole->change, 1) << "a step of 0 becomes 1";
    // Three steps of 2 take 10 to 16. That is a change of 6, or 3 points.
    whole->SetChange(2);
    for (int i = 0; i < 3; i++) {
        whole->HorizontalChange(1);
    }
    EXPECT_EQ(whole->value, 16);
    EXPECT_EQ(whole->GetChangeInPoints(), 3);
    // Reading the points also starts the count again, so a second reading gives 0 and the later
    // step down gives -1 and not 2.
    EXPECT_EQ(whole->GetChangeInPoints(), 0);
    whole->HorizontalChange(-1);
    EXPECT_EQ(whole->GetChangeInPoints(), -1);

    // The step down above left the value at 14. With decreasing locked there, the key is refused
    // and the value stays.
    whole->SetMinMax(0, 14, /*allowDecrease=*/false, 100, 100, /*allowIncrease=*/true);
    EXPECT_FALSE(whole->HorizontalChange(-1)) << "the decrease is locked";
    EXPECT_EQ(whole->value, 14);
}

TEST_F(ValueInputsTest, SnappingMovesBackTowardsTheOldValueByWholeSteps) {
    auto row = Make<IntValueInput>(10, 0, 100, 5, "", "", Ref<NumberInputSettings>());
    struct Case {
        int moved, old, snapped;
    };
    // The distance from the old value is cut to whole steps of 5. 23 is 13 above 10, so two steps
    // remain and give 20; 7 is less than one step away and returns to 10; -4 is 14 below, so two
    // steps down give 0.
    for (auto [moved, old, snapped] : {Case{23, 10, 20}, Case{7, 10, 10}, Case{10, 10, 10}, Case{-4, 10, 0}}) {
        EXPECT_EQ(row->CheckChange(moved, old), snapped) << moved;
    }
}

TEST_F(ValueInputsTest, APopupWithOneEntryStaysClosedToTheFieldButNotToTheKeys) {
    auto single = Make<PopupValueInput>(5, List<std::string>{"Only"}, "Mode", "");
    EXPECT_EQ(single->value, 0) << "an index past the list is clamped";
    // The key counts as handled although there is no other entry to move to.
    EXPECT_TRUE(single->HorizontalChange(1));
    EXPECT_EQ(single->value, 0);
    // The accept key opens the list even for one entry.
    EXPECT_TRUE(single->OkPressed());
    EXPECT_TRUE(single->displayList);
    auto several = Make<PopupValueInput>(-3, List<std::string>{"A", "B", "C"}, "Mode", "");
    EXPECT_EQ(several->value, 0);
    several->HorizontalChange(5);
    EXPECT_EQ(several->value, 2);
}

TEST_F(ValueInputsTest, RowsAreLaidOutBesideTheirLabels) {
    auto unnamed = Make<BoolValueInput>(false, "", "");
    auto text = Make<StringValueInput>("", "Notes", "", false, -1, 3);
    auto named = Make<BoolValueInput>(true, "Sound", "");
    // Without alignment a field begins right after its own label, whatever the labels of the other
    // rows measure.
    setting->alignInputFields = false;
    LaidOut({unnamed, text, named});
    const float textWidth = 600 - 20;
    EXPECT_FLOAT_EQ(unnamed->fieldRect.x, 0);
    EXPECT_FLOAT_EQ(unnamed->fieldRect.width, textWidth);
    const float line = unnamed->fieldRect.height;
    EXPECT_GT(line, 0);
    EXPECT_TRUE(text->isTextArea);
    // The last argument of the text row asks for three lines. Only the field grows by it, so rows
    // below are not pushed down by the area.
    EXPECT_FLOAT_EQ(text->fieldRect.height, 3 * line);
    EXPECT_FLOAT_EQ(text->bounds.height, line) << "the row stays one line high";
    const float labelWidth = named->fieldNameContent->bounds.width;
    EXPECT_FLOAT_EQ(named->fieldRect.x, labelWidth + setting->inputFieldSpacing);
    EXPECT_FLOAT_EQ(named->fieldRect.x + named->fieldRect.width, textWidth);
}

TEST_F(ValueInputsTest, AlignedSliderRowsShareTheirNumberColumnAtTheRightEdge) {
    // The ranges differ on purpose: "99999" needs a wider number column than "9", and the narrow
    // row has to take over that width. Both columns end at 580, so the sliders also begin and end
    // at the same places.
    auto narrow = Make<IntValueInput>(1, 0, 9, 1, "A", "", Ref<NumberInputSettings>());
    auto wide = Make<IntValueInput>(1, 0, 99999, 1, "Longer label", "", Ref<NumberInputSettings>());
    setting->alignInputFields = true;
    LaidOut({narrow, wide});
    EXPECT_FLOAT_EQ(narrow->valueRect.width, wide->valueRect.width);
    EXPECT_FLOAT_EQ(narrow->valueRect.x + narrow->valueRect.width, 580);
    EXPECT_FLOAT_EQ(wide->valueRect.x + wide->valueRect.width, 580);
    EXPECT_FLOAT_EQ(narrow->fieldRect.x, wide->fieldRect.x);
    EXPECT_FLOAT_EQ(narrow->fieldRect.x + narrow->fieldRect.width, narrow->valueRect.x);
}

TEST_F(ValueInputsTest, ButtonRowsReadTheirSignedStep) {
    auto buttons = Make<NumberInputSettings>();
    buttons->type = NumberInputType::HorizontalButtons;
    // The "%" in the button text is replaced by the step with its sign, giving "-0.5" for the
    // first button and "0.5" for the second.
    buttons->decrease = Make<ContentButton>("%");
    buttons->increase = Make<ContentButton>("%");
    // The value starts at the maximum of 1.0, so only the decrease has room to act.
    auto row = Make<FloatValueInput>(1.0f, 0.0f, 1.0f, 0.5f, "Speed", "", buttons);
    LaidOut({row});
    ASSERT_EQ(row->button.Count(), 2);
    EXPECT_EQ(row->button[0]->Content()->text, "-0.5");
    EXPECT_EQ(row->button[1]->Content()->text, "0.5");
    EXPECT_TRUE(row->button[0]->Active());
    EXPECT_FALSE(row->button[1]->Active()) << "the value is at its maximum";
    EXPECT_FLOAT_EQ(row->button[1]->buttonBounds.x + row->button[1]->buttonBounds.width,
                    row->fieldRect.x + row->fieldRect.width);
}

TEST_F(ValueInputsTest, SelectionMovesThroughTheGridAndWrapsWithinALine) {
    setting->choiceColumns = 3;
    setting->columnFill = ColumnFill::Horizontal;
    List<Ref<BaseValueInput>> rows;
    for (int i = 0; i < 7; i++) {
        rows.Add(Make<ButtonValueInput>("Entry " + ToString(i), ""));
    }
    struct Case {
        bool loop;
        int from;
        int vertical;
        int horizontal;
        int to;
    };
    // The grid holds 0 1 2, then 3 4 5, then 6 alone. Right from 2 wraps to 0 and left from 3 to
    // 5, within their lines, while left from 0 stays. Down from 1 gives 4. Down from 4 would be 7,
    // past the end: with loop this gives 6, without it 0.
    for (auto [loop, from, vertical, horizontal, to] :
         {Case{false, 2, 0, 1, 0}, Case{false, 3, 0, -1, 5}, Case{false, 0, 0, -1, 0}, Case{false, 1, 1, 0, 4},
          Case{true, 4, 1, 0, 6}, Case{false, 4, 1, 0, 0}}) {
        setting->loop = loop;
        // The loop flag changes from case to case, so each one gets a new box over the same rows.
        auto box = LaidOut(rows);
        auto content = As<ValueInputContent>(box->Content());
        content->SetSelection(from);
        if (vertical != 0) {
            content->ChangeSelectionVertical(vertical);
        } else {
            content->ChangeSelectionHorizontal(horizontal);
        }
        EXPECT_EQ(content->Selection(), to) << from << " " << vertical << " " << horizontal;
    }
    EXPECT_FLOAT_EQ(rows[6]->bounds.x, 0) << "the seventh entry begins the third row";
    EXPECT_GT(rows[6]->bounds.y, rows[3]->bounds.y);
}

TEST_F(ValueInputsTest, AVerticalFillFillsAColumnBeforeTheNext) {
    setting->choiceColumns = 2;
    setting->columnFill = ColumnFill::Vertical;
    List<Ref<BaseValueInput>> rows;
    for (int i = 0; i < 5; i++) {
        rows.Add(Make<BoolValueInput>(false, "", ""));
    }
    auto content = As<ValueInputContent>(LaidOut(rows)->Content());
    const float width = (580 - setting->choiceSpacing.x) / 2;
    const float line = rows[0]->bounds.height + setting->choiceSpacing.y;
    EXPECT_FLOAT_EQ(rows[0]->bounds.width, width);
    struct Case {
        int index;
        float x, y;
    };
    // Five rows in two columns make three lines: 0, 1 and 2 stand in the first column, 3 and 4 in
    // the second. Row 3 therefore begins again at the top, one column width and one spacing to the
    // right.
    for (auto [index, x, y] : {Case{1, 0, line}, Case{2, 0, 2 * line}, Case{3, width + setting->choiceSpacing.x, 0},
                               Case{4, width + setting->choiceSpacing.x, line}}) {
        EXPECT_FLOAT_EQ(rows[index]->bounds.x, x) << index;
        EXPECT_FLOAT_EQ(rows[index]->bounds.y, y) << index;
    }
    content->SetSelection(1);
    content->ChangeSelectionHorizontal(1);
    // A column holds three rows, so 1 becomes 1 + 3 = 4.
    EXPECT_EQ(content->Selection(), 4) << "right moves by a whole column";
}

TEST_F(ValueInputsTest, InputsBeyondTheFixedPositionsFollowBelowThem) {
    setting->choiceMode = ChoiceButtonMode::Position;
    auto place = Make<ChoicePositionSetting>();
    place->position = Vector2(50, 20);
    place->anchor = AnchorPoint::UpperLeft;
    // There is one position for three inputs. Row 0 takes it; rows 1 and 2 form a grid line of two
    // columns that begins one spacing below row 0.
    setting->choicePosition = {place};
    setting->choiceColumns = 2;
    List<Ref<BaseValueInput>> rows;
    for (int i = 0; i < 3; i++) {
        rows.Add(Make<BoolValueInput>(false, "", ""));
    }
    auto content = As<ValueInputContent>(LaidOut(rows)->Content());
    EXPECT_FLOAT_EQ(rows[0]->bounds.x, 50);
    EXPECT_FLOAT_EQ(rows[0]->bounds.y, 20);
    const float below = 20 + rows[0]->bounds.height + setting->choiceSpacing.y;
    EXPECT_FLOAT_EQ(rows[1]->bounds.x, 0);
    EXPECT_FLOAT_EQ(rows[1]->bounds.y, below);
    EXPECT_FLOAT_EQ(rows[2]->bounds.x, rows[1]->bounds.width + setting->choiceSpacing.x);
    EXPECT_FLOAT_EQ(rows[2]->bounds.y, below);
    // The selection is already at the first input and stays there. In this mode both axes move by
    // one, so down and then right lead from 0 over 1 to 2.
    content->ChangeSelectionVertical(-1);
    EXPECT_EQ(content->Selection(), 0);
    content->ChangeSelectionVertical(1);
    content->ChangeSelectionHorizontal(1);
    EXPECT_EQ(content->Selection(), 2) << "one input at a time";
}

TEST_F(ValueInputsTest, ACircleSpacesItsInputsEvenlyFromTheTop) {
    setting->choiceMode = ChoiceButtonMode::Circle;
    setting->circleRadius = 100;
    // With this anchor the upper left corner of a row lies on the circle, so bounds can be
    // compared without the size of the text.
    setting->circleChoiceAnchor = AnchorPoint::UpperLeft;
    List<Ref<BaseValueInput>> rows;
    for (int i = 0; i < 4; i++) {
        rows.Add(Make<ButtonValueInput>("Entry " + ToString(i), ""));
    }
    LaidOut(rows);
    // 290 is half of the content's width of 580, and 100 is the radius, which puts the top of the
    // circle at the upper edge. Four entries stand 90 degrees apart: top, right, bottom, left.
    const Vector2 centre(290, 100);
    struct Case {
        int index;
        Vector2 offset;
    };
    // 180 degrees is the top, and the angle falls from one entry to the next.
    for (auto [index, offset] : {Case{0, {0, -100}}, Case{1, {100, 0}}, Case{2, {0, 100}}, Case{3, {-100, 0}}}) {
        EXPECT_NEAR(rows[index]->bounds.x, centre.x + offset.x, 0.01f) << index;
        EXPECT_NEAR(rows[index]->bounds.y, centre.y + offset.y, 0.01f) << index;
    }
}

}  // namespace
}  // namespace QarnFramework
