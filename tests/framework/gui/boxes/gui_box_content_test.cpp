/*
 * Tests what the content of a box does inside its frame: scrolling, vertical alignment, converting
 * coordinates, and passing ticks, clicks and drops on to its controller. The fixture adjusts the
 * shared setting, opens a box with a probe content and looks at the probe's state or at the list
 * of calls that the controller recorded. The grid step is a static calculation and is tested from
 * a table without starting the framework.
 */
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class BoxContentTest : public FrameworkTest {
protected:
    BoxContentTest() {
        Start();
        setting = Qarn::GUIBoxes()->Get(0);
        setting->name = "Box";
    }

    // Opens a box from the current setting. The controller is attached before the content goes
    // into the box, and one frame runs afterwards so that the content is laid out.
    Ref<GUIBox> Open() {
        auto box = Qarn::GUIBoxes()->Create(0);
        auto content = Make<ProbeContent>();
        content->SetControlInterface(controller);
        box->SetContent(content);
        box->InitIn();
        Step();
        return box;
    }

    static Ref<ProbeContent> Probe(Ref<GUIBox> box) { return As<ProbeContent>(box->Content()); }

    Ref<GUIBoxSetting> setting;
    Ref<ProbeChoice> controller = Make<ProbeChoice>();
};

TEST_F(BoxContentTest, TheScrollAxisScrollsOnlyBeyondItsDeadZone) {
    setting->heightAdjustment = BoxHeightAdjustment::Scroll;
    setting->ownScrollSpeed = true;
    setting->scrollSpeed = 10;
    setting->ownControls = true;
    setting->controls = Make<MenuControls>();
    setting->controls->useScrollAxis = true;
    auto box = Open();
    auto key = Qarn::InputKeys()->Get(0);
    struct Case {
        float axis, scroll;
    };
    // An axis of 0.3 lies in the dead zone either way. Beyond it the whole value counts, with its
    // sign turned and times the speed of 10: 0.5 gives -5 and -1 gives 10.
    for (auto [axis, scroll] : {Case{0.3f, 0}, Case{-0.3f, 0}, Case{0.5f, -5}, Case{-1, 10}}) {
        // Each case starts from an unscrolled content, as the axis adds to the present scroll.
        Probe(box)->SetScroll({});
        key->SetAxis(axis);
        Probe(box)->Tick();
        EXPECT_FLOAT_EQ(Probe(box)->Scroll().y, scroll) << axis;
    }
}

TEST_F(BoxContentTest, TheFreeHeightMovesTheContentByItsAlignment) {
    struct Case {
        VerticalTextAlignment alignment;
        float y, top, bottom;
    };
    // With 40 units free and a padding of 10, Top changes nothing, Middle adds 20 above and below,
    // and Bottom adds all 40 above and leaves 10 below.
    for (auto [alignment, y, top, bottom] :
         {Case{VerticalTextAlignment::Top, 0, 10, 10}, Case{VerticalTextAlignment::Middle, 20, 30, 30},
          Case{VerticalTextAlignment::Bottom, 40, 50, 10}}) {
        setting->contentVerticalAlignment = alignment;
        auto box = Open();
        Probe(box)->AdjustVerticalContentPosition(40);
        EXPECT_FLOAT_EQ(Probe(box)->ContentBounds().y, y);
        EXPECT_FLOAT_EQ(box->boxPadding.y, top);
        EXPECT_FLOAT_EQ(box->boxPadding.w, bottom);
    }
}

TEST_F(BoxContentTest, ContentCoordinatesGoBothWays) {
    auto box = Open();
    Probe(box)->SetScroll({0, 35});
    Vector2 point(321, 234);
    Probe(box)->GetInBoxPosition(point);
    // The box's corner (100, 100) and the padding of 10 come off and the scroll is added, which
    // gives (211, 159).
    EXPECT_EQ(point, Vector2(321 - 100 - 10, 234 - 100 - 10 + 35));
    Probe(box)->GetOutOfBoxPosition(point);
    EXPECT_EQ(point, Vector2(321, 234));
}

TEST_F(BoxContentTest, AnUnfocusedBoxGivesItsControllerOnlyTheUnfocusedTick) {
    auto box = Open();
    Qarn::GUI()->SetFocus({});
    controller->handlesTick = false;
    // Opening the box has already recorded calls, which would otherwise stand in the list compared
    // below.
    controller->seen.Clear();
    EXPECT_TRUE(Probe(box)->IsInterfaceTick());
    EXPECT_EQ(controller->seen, List<std::string>{"unfocused tick"});
}

TEST_F(BoxContentTest, OnlyAnOpenBoxHearsOfClicksOutsideIt) {
    setting->openBoxBehaviour->useFade = true;
    auto box = Open();
    controller->seen.Clear();
    box->Content()->OutOfBoxClick({0, 0});
    EXPECT_TRUE(controller->seen.IsEmpty()) << "still opening";
    StepSeconds(0.4f);
    box->Content()->OutOfBoxClick({0, 0});
    EXPECT_EQ(controller->seen, List<std::string>{"outside Box"});
}

TEST_F(BoxContentTest, ABoxTakesADropOnItselfEvenWithoutHandlingIt) {
    auto box = Open();
    auto audio = GUIBoxAudioType::None;
    // The point (150, 150) lies in the box at (100, 100) and (50, 50) outside it. Nothing handles
    // the drop, so the audio type stays None.
    EXPECT_TRUE(box->Content()->CheckDrop({}, {150, 150}, audio));
    EXPECT_FALSE(box->Content()->CheckDrop({}, {50, 50}, audio));
    EXPECT_EQ(audio, GUIBoxAudioType::None);
}

// Opens the grid step to the test; never made.
class GridStepper : public GUIBoxContent {
public:
    using GUIBoxContent::StepInGrid;
};

TEST(BoxContentGridTest, AStepWrapsWithinItsLineAndALongStepWithinTheGrid) {
    // Seven choices in lines of three: 0 1 2 / 3 4 5 / 6.
    struct Case {
        int from;
        int add;
        bool loop;
        int to;
    };
    // Seven choices occupy three lines with nine places. From 5, a step of 3 reaches 8, past the
    // last index 6. Taking off the nine places gives -1, which is held at 0, or becomes 6 when
    // looping. From 0, a step of -3 plus nine places gives 6.
    const Case cases[] = {
        {2, 1, false, 0},                     // the end of a line wraps to its start
        {3, -1, false, 5},                    // and the start to its end
        {1, 1, false, 2},  {6, 1, false, 6},  // past the last choice holds without looping
        {6, 1, true, 0},                      // and starts over with it
        {0, -1, true, 6},  {1, 3, false, 4},
        {0, -3, false, 6},  // up from the first line comes in at the bottom of the grid
        {5, 3, false, 0},   // down past the end goes back by the whole grid, then holds inside the count
        {5, 3, true, 6},   {4, 0, false, 4},
    };
    for (const Case& step : cases) {
        EXPECT_EQ(GridStepper::StepInGrid(step.from, step.add, 7, 3, 3, step.loop), step.to)
            << step.from << " by " << step.add << (step.loop ? " looping" : "");
    }
}

}  // namespace
}  // namespace QarnFramework
