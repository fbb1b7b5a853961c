/*
 * Puts quantity contents into a GUI box, plays key input and checks the box's answers, height,
 * buttons and stepping. The fixture builds a box whose content reports to a controller that notes
 * each outcome; later tests swap in new texts or a whole new content and step two frames before
 * they measure. The suite is parameterized, so each test runs once per interface, and those that
 * look for button objects skip the legacy one.
 */
#include "framework/gui/contents/quantity_content.h"

#include "engine/gui/retained/rectangle_transform.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// Notes how its quantity box ended.
class QuantityTestController : public Managed, public virtual IChoice {
    QARN_DECLARE(QuantityTestController);

public:
    List<std::string> seen;

    void ChoiceSelected(int index, Ref<GUIBox>) override { seen.Add("chose " + ToString(index)); }
    void Canceled(Ref<GUIBox>) override { seen.Add("cancelled"); }
};

QARN_CLASS(QuantityTestController, Managed) {}

/// Counts the steps that the held menu axes take.
class StepCountingQuantity : public QuantityContent {
    QARN_DECLARE(StepCountingQuantity);

public:
    using QuantityContent::QuantityContent;
    int steps = 0;

    // Counts and then hands over to the base, so that the time-out still takes its course and the
    // stepping under test is not altered by being counted.
    void SetChoiceTimeout() override {
        ++steps;
        QuantityContent::SetChoiceTimeout();
    }
};

QARN_CLASS(StepCountingQuantity, QuantityContent) {}

namespace {

class QuantityContentTest : public FrameworkTest, public testing::WithParamInterface<GUISystemType> {
protected:
    // The interface type must be in the settings before `Start()`, and the automatic height and
    // the padding in the box setting before a box is created from it. The two steps at the end
    // give the box time to open and lay out its content.
    QuantityContentTest() {
        auto settings = Make<MenuSettings>();
        settings->guiSystemType = GetParam();
        SetData(SettingsKind::MenuSettings, settings);
        Start();
        auto setting = Qarn::GUIBoxes()->Get(0);
        setting->heightAdjustment = BoxHeightAdjustment::Auto;
        setting->boxPadding = Vector4(10, 10, 10, 10);
        box = Qarn::GUIBoxes()->Create(0);
        box->SetContent(Make<QuantityContent>("How many?", "3", "", "Potion", controller));
        box->InitIn();
        Step(2);
    }

    // Initialized before the constructor's body runs, which already passes it to the content.
    Ref<QuantityTestController> controller = Make<QuantityTestController>();
    Ref<GUIBox> box;
};

TEST_P(QuantityContentTest, AcceptChoosesAndCancelCancelsButOnlyCancelWorksWhileChoicesAreOff) {
    box->disableChoice = true;
    // With choices off, Return leaves no note and only the cancel key gets through, so the list
    // holds a single "cancelled". The box survives that: once choices are on again, the same box
    // answers Return with "chose 0".
    PlayInput("0 press Return\n+0.3s press RightControl\n+2 move 0 0");
    EXPECT_EQ(controller->seen, (List<std::string>{"cancelled"}));
    box->disableChoice = false;
    controller->seen.Clear();
    PlayInput("0 press Return\n+2 move 0 0");
    EXPECT_EQ(controller->seen, (List<std::string>{"chose 0"}));
}

TEST_P(QuantityContentTest, TheBoxGrowsWithItsTextsAndANewTextLaysItOutAgain) {
    const float twoLines = box->bounds.height;
    As<QuantityContent>(box->Content())->SetContent("How many?", "3", "Costs 30 gold", "Potion");
    Step(2);
    EXPECT_GT(box->bounds.height, twoLines) << "the bottom text and its spacing";
    // Going back to the first texts must give exactly the first height, so nothing of the longer
    // layout may linger.
    As<QuantityContent>(box->Content())->SetContent("How many?", "3", "", "Potion");
    Step(2);
    EXPECT_EQ(box->bounds.height, twoLines) << "an empty bottom text adds no spacing";
}

// One line is 24 high with the default font; the padding adds 20 and the line spacing is 10.
TEST_P(QuantityContentTest, EachTextAddsItsHeightAndTheSpacingBetweenThemToTheBox) {
    struct Case {
        std::string top, quantity, bottom;
        float height;
    };
    // The top and the bottom text each bring their spacing along, 24 + 10 = 34, even when they
    // stand alone; the quantity brings only its 24. Hence 20 + 24 = 44 for the quantity alone, 20
    // + 34 = 54 for either text alone, and 20 + 34 + 24 + 34 = 112 for all three. The cases share
    // one box, so it has to shrink as well as grow.
    for (const Case& c : List<Case>{{"", "3", "", 44},
                                    {"How many?", "", "", 54},
                                    {"How many?", "3", "", 78},
                                    {"", "3", "Costs 30 gold", 78},
                                    {"", "", "Costs 30 gold", 54},
                                    {"How many?", "3", "Costs 30 gold", 112}}) {
        As<QuantityContent>(box->Content())->SetContent(c.top, c.quantity, c.bottom, "Potion");
        Step(2);
        EXPECT_EQ(box->bounds.height, c.height) << c.top << " | " << c.quantity << " | " << c.bottom;
    }
}

TEST_P(QuantityContentTest, EachButtonOfBothPairsIsAnObjectNamedByItsPairAndIndex) {
    if (GetParam() != GUISystemType::NewUI) {
        GTEST_SKIP() << "only the retained interface makes objects";
    }
    auto selection = Make<QuantitySelection>();
    selection->type = QuantityInputType::BothButtons;
    box->SetContent(Make<QuantityContent>("How many?", "3", "", "Potion", selection));
    Step(2);
    auto panel = box->worldObject->GetTransform()->Find("Content");
    // Asserted rather than expected, because the loop below calls through `panel`.
    ASSERT_TRUE(panel);
    for (const char* name : {"Vertical0", "Vertical1", "Horizontal0", "Horizontal1"}) {
        EXPECT_TRUE(panel->Find(name)) << name;
    }
}

// The box is 10 wide in padding on each side; the quantity line comes below the top text.
TEST_P(QuantityContentTest, TheHorizontalButtonsStandAtTheEndsOfTheQuantityLineBelowTheTopText) {
    if (GetParam() != GUISystemType::NewUI) {
        GTEST_SKIP() << "the retained interface shows where the buttons stand";
    }
    auto selection = Make<QuantitySelection>();
    box->SetContent(Make<QuantityContent>("How many?", "3", "", "Potion", selection));
    Step(2);
    const float width = box->bounds.width - 20;
    auto panel = box->worldObject->GetTransform()->Find("Content");
    ASSERT_TRUE(panel);
    // Gives null for a missing button, so that the assertion below reports it before either
    // rectangle is read.
    const auto placeOf = [&](const char* name) {
        auto button = panel->Find(name);
        return button ? button->Object()->GetComponent<Engine::RectangleTransform>() : nullptr;
    };
    auto decrease = placeOf("Horizontal0");
    auto increase = placeOf("Horizontal1");
    ASSERT_TRUE(decrease && increase);
    EXPECT_EQ(decrease->anchoredPosition.x, 0);
    // An anchored x marks the left edge, so the right end is that x plus the button's width.
    EXPECT_EQ(increase->anchoredPosition.x + increase->sizeDelta.x, width) << "inside the box, at its right end";
    EXPECT_EQ(decrease->anchoredPosition.y, increase->anchoredPosition.y);
    // Anchored y is negative below the panel's top: one line of 24 and the spacing of 10 put the
    // quantity line at -34 or lower.
    EXPECT_LE(decrease->anchoredPosition.y, -34) << "below the top text's line and the spacing";
}

// The cursor time-out is 0.25 s; a held axis steps at once, then after each time-out, and only along the axes that
// the input type uses.
TEST_P(QuantityContentTest, AHeldAxisStepsAtOnceThenAfterEachTimeOutAndOnlyAlongItsType) {
    struct Case {
        QuantityInputType type;
        std::string key;
        std::string holdFor;
        int steps;
    };
    // Held for 0.1 s, an axis steps only at once: 1. Held for 0.4 s it steps at 0 and at 0.25 s,
    // and is released before the next at 0.5 s: 2. An axis the type does not use gives 0. The half
    // second after the release shows that stepping ends with it.
    for (const Case& c : List<Case>{{QuantityInputType::HorizontalButtons, "Right", "+0.1s", 1},
                                    {QuantityInputType::HorizontalButtons, "Right", "+0.4s", 2},
                                    {QuantityInputType::HorizontalButtons, "Down", "+0.4s", 0},
                                    {QuantityInputType::VerticalButtons, "Right", "+0.4s", 0},
                                    {QuantityInputType::VerticalButtons, "Up", "+0.4s", 2},
                                    {QuantityInputType::BothButtons, "Down", "+0.1s", 1}}) {
        auto selection = Make<QuantitySelection>();
        selection->type = c.type;
        // A new content for each case starts the count at 0 again.
        auto content = Make<StepCountingQuantity>("How many?", "3", "", "Potion", selection);
        box->SetContent(content);
        Step(2);
        PlayInput("0 down " + c.key + "\n" + c.holdFor + " up " + c.key + "\n+0.5s move 0 0");
        EXPECT_EQ(content->steps, c.steps) << static_cast<int>(c.type) << " " << c.key << " " << c.holdFor;
    }
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, QuantityContentTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
