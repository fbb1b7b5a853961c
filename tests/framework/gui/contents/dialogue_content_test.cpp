/*
 * Drives a dialogue box with scripted keys and clicks and checks what its content selects,
 * reports, lays out and releases. A fixture starts the framework on one of the two interfaces,
 * opens content in a box made from template 0 and lets tests change that template beforehand.
 * Probes stand in for the controller and the data block and record the calls they get. Most cases
 * run on both interfaces; scrolling and the scroll bar model are checked on one each, and the last
 * suite compares rendered pictures.
 */
#include "framework/gui/contents/dialogue_content.h"

#include "desktop/window.h"
#include "engine/gui/display_content.h"
#include "engine/gui/retained/button_widget.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/text/typeface.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_position_setting.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/picture_test.h"

namespace QarnFramework {

/// A controller that writes down what its box reports.
class DialogueProbe : public Managed, public virtual IChoice, public virtual ITabChoice {
    QARN_DECLARE(DialogueProbe);

public:
    // Entries stay in the order of the calls, each a word and a number such as "chose 3" or "at
    // 1", and "cancel" alone. The two queries below match this wording, so both must change
    // together.
    List<std::string> seen;

    void ChoiceSelected(int index, Ref<GUIBox> /*origin*/) override { seen.Add("chose " + ToString(index)); }
    void SelectionChanged(int index, Ref<GUIBox> /*origin*/) override { seen.Add("at " + ToString(index)); }
    void Canceled(Ref<GUIBox> /*origin*/) override { seen.Add("cancel"); }
    void TabChanged(int index, Ref<GUIBox> /*box*/) override { seen.Add("tab " + ToString(index)); }

    // Compares the whole entry, so "chose 1" is not found in "chose 10".
    bool Chose(int index) const { return seen.Contains("chose " + ToString(index)); }
    // Tells whether anything was accepted, whatever the index, which lets a test prove that an
    // accept was refused. Moves of the selection are logged as "at" and do not count.
    bool ChoseAny() const {
        for (const auto& entry : seen) {
            if (entry.starts_with("chose")) {
                return true;
            }
        }
        return false;
    }
};

QARN_CLASS(DialogueProbe, Managed) {}

/// A data block that counts who listens to it.
class DialogueDataProbe : public HUDWrapper {
    QARN_DECLARE(DialogueDataProbe);

public:
    // Registrations less unregistrations, never below zero. The notify itself is not looked at, so
    // registering the same one twice counts two, and a surplus unregistration leaves no trace.
    int listeners = 0;

    // A copy starts with its own count of zero, so listeners of a copy would not show up in the
    // block that the test holds.
    Ref<HUDWrapper> GetCopy() override { return Make<DialogueDataProbe>(); }
    bool RegisterDisplayUpdate(Notify /*notify*/) override {
        listeners++;
        return true;
    }
    bool UnregisterDisplayUpdate(Notify /*notify*/) override {
        listeners -= listeners > 0 ? 1 : 0;
        return true;
    }
    void CreateHUDContent(Ref<GUIBox> /*box*/, bool /*adjustWidth*/, bool /*adjustHeight*/, Rect& /*bounds*/) override {
    }
    bool CheckClick(Vector2 /*position*/, float /*releasedAfter*/, bool& /*clickConsumed*/) override { return false; }
};

QARN_CLASS(DialogueDataProbe, HUDWrapper) {}

namespace {

// The #> mark divides the text into two pages. The letters outside ASCII take several bytes each
// in UTF-8, so typing and page turning are tried on more than plain letters.
const std::string kTwoPages = "Grüße aus Köln, wo der Ärger über Öl groß ist.#>Señor Ñandú lädt zum Tee.";

// Makes fresh objects at each call, so two lists never share a choice. Entry 1 is inactive; in the
// fixture's two columns, filled by rows, the entries stand as 0 1 above 2 3.
List<Ref<ChoiceContent>> Fruits() {
    List<Ref<ChoiceContent>> choices;
    for (const char* name : {"Äpfel", "Birnen", "Kirschen", "Datteln"}) {
        choices.Add(Make<ChoiceContent>(Make<DisplayContent>(name)));
    }
    choices[1]->SetActive(false);
    return choices;
}

/// A box of the first template on either interface. Headless, its characters all have one width, so that both
/// interfaces lay out alike.
class DialogueFixture : public FrameworkTest {
protected:
    // Without a window size each character measures 10 by 20 units, which the layout numbers in
    // the tests build on. With one, the text is drawn off screen with its real widths. The menu
    // settings carry the interface kind, so they are put in place before the start, and the
    // template can only be fetched after it.
    explicit DialogueFixture(GUISystemType system, std::optional<Vector2> window = std::nullopt) {
        if (window) {
            Pictures::DrawOffScreen(ToInt(window->x), ToInt(window->y));
        } else {
            Engine::SetFixedPitch(Vector2(10, 20));
        }
        auto settings = Make<MenuSettings>();
        settings->guiSystemType = system;
        SetData(SettingsKind::MenuSettings, settings);
        Start();
        setting = Qarn::GUIBoxes()->Get(0);
        setting->name = "Dialogue";
        // The tests reckon with a content 880 wide: 900 less a padding of 10 on either side.
        setting->boxBounds = Rect(200, 200, 900, 300);
        setting->useTextTyping = true;
        setting->choiceColumns = 2;
        setting->columnFill = ColumnFill::Horizontal;
    }

    // The pitch is set on the engine and not on the fixture, so it would otherwise stay in force
    // for later tests.
    ~DialogueFixture() override { Engine::SetFixedPitch(std::nullopt); }

    // Opens a new box from the template and steps twice, so that the bounds are laid out when it
    // returns. Template changes have to come before the call. No choices at all and an empty list
    // are different inputs. The previous box is only dropped from the member, not closed, so loops
    // close it themselves.
    Ref<DialogueContent> Open(const std::string& text, DialogueContent::Choices choices = std::nullopt,
                              int selection = 0) {
        box = Qarn::GUIBoxes()->Create(0);
        auto content = Make<DialogueContent>(text, "Ñame", choices, controller, selection);
        box->SetContent(content);
        box->InitIn();
        Step(2);
        return content;
    }

    /// Presses a key, and waits until the menu takes the next one.
    void Press(const std::string& key) { PlayInput("0 press " + key + "\n20 move 0 0"); }

    /// Clicks the middle of a choice's button.
    void Click(Ref<ChoiceContent> choice) {
        // Button bounds count from the content's corner, so the window position and the left and
        // top padding are added first. Scrolling is left out, so this finds only buttons of an
        // unscrolled content.
        const Vector2 point =
            box->windowRect.Position() + Vector2(box->boxPadding.x, box->boxPadding.y) + choice->buttonBounds.Center();
        // The input script takes pixels, while the layout is in interface units.
        const Vector2 pixel = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(point);
        PlayInput("0 click " + ToString(pixel.x) + " " + ToString(pixel.y) + "\n3 move 0 0");
    }

    Ref<GUIBoxSetting> setting;
    Ref<GUIBox> box;
    // One controller serves all boxes that a test opens, so its entries pile up until the test
    // clears them.
    Ref<DialogueProbe> controller = Make<DialogueProbe>();
};

class DialogueContentTest : public DialogueFixture, public testing::WithParamInterface<GUISystemType> {
protected:
    DialogueContentTest() : DialogueFixture(GetParam()) {}
};

// Four accepts are needed for two pages: the first completes page one, the second turns the page,
// the third completes page two and the fourth reports. With typing off the two completing presses
// would fall away.
TEST_P(DialogueContentTest, ATypedMessageTurnsItsPagesBeforeTheAcceptReachesTheController) {
    auto content = Open(kTwoPages);
    Press("Return");
    EXPECT_EQ(content->Message(), kTwoPages) << "the first accept only completes the typing";
    Press("Return");
    EXPECT_TRUE(content->Message().ends_with("Señor Ñandú lädt zum Tee.")) << content->Message();
    EXPECT_FALSE(content->Message().find("Köln") != std::string::npos) << "the first page is gone";
    EXPECT_FALSE(controller->ChoseAny());
    Press("Return");
    Press("Return");
    EXPECT_TRUE(controller->Chose(0)) << "a message without choices reports its start selection";
}

// The entries stand as 0 1 above 2 3. Right moves from 0 to the inactive 1, which can be selected
// but not accepted, and Down then leads to 3. The second half takes entry 2 by mouse, so that both
// ways of input end in the same report.
TEST_P(DialogueContentTest, KeysAndClicksPickTheSameEntryOfATwoColumnChoice) {
    setting->useTextTyping = false;
    auto choices = Fruits();
    Open("Was darf es sein?", choices);
    Press("Right");
    Press("Return");
    EXPECT_FALSE(controller->ChoseAny()) << "the inactive entry is not taken";
    EXPECT_TRUE(controller->seen.Contains("at 1"));
    Press("Down");
    Press("Return");
    EXPECT_TRUE(controller->Chose(3)) << "down from 1 crosses the row";

    // The accepted 3 would otherwise keep ChoseAny true and spoil the check on the inactive entry.
    controller->seen.Clear();
    auto clicked = Fruits();
    As<DialogueContent>(box->Content())->Update("Noch etwas?", "Ñame", clicked, 0, {}, /*resetScroll=*/true);
    // The click is aimed at the new choices' bounds, which must be laid out before they are read.
    Step(2);
    Click(clicked[1]);
    EXPECT_FALSE(controller->ChoseAny()) << "a click on the inactive entry takes nothing";
    Click(clicked[2]);
    EXPECT_TRUE(controller->Chose(2));
    EXPECT_EQ(box->Content()->Selection(), 2);
}

// Six entries in three columns stand as 0 1 2 above 3 4 5. Right from 2 therefore wraps to 0 and
// Down from 4 to 1, even with looping off; in a single column only looping leads from 5 to 0.
TEST_P(DialogueContentTest, ArrowKeysWalkAGridAndAColumn) {
    setting->useTextTyping = false;
    struct Case {
        int columns;
        ColumnFill fill;
        bool loop;
        int start;
        const char* key;
        int end;
    };
    for (auto [columns, fill, loop, start, key, end] : {
             // Three a row, rows first: the rows wrap into themselves, and a column too.
             Case{3, ColumnFill::Horizontal, false, 2, "Right", 0},
             Case{3, ColumnFill::Horizontal, false, 3, "Left", 5},
             Case{3, ColumnFill::Horizontal, false, 4, "Down", 1},
             Case{3, ColumnFill::Horizontal, false, 1, "Up", 4},
             // One column: the ends hold unless the list loops.
             Case{1, ColumnFill::Vertical, false, 5, "Down", 5},
             Case{1, ColumnFill::Vertical, true, 5, "Down", 0},
             Case{1, ColumnFill::Vertical, false, 0, "Up", 0},
             Case{1, ColumnFill::Vertical, true, 0, "Up", 5},
         }) {
        setting->choiceColumns = columns;
        setting->columnFill = fill;
        setting->loop = loop;
        List<Ref<ChoiceContent>> choices;
        for (int i = 0; i < 6; i++) {
            choices.Add(Make<ChoiceContent>(Make<DisplayContent>("Nr. " + ToString(i))));
        }
        auto content = Open("Wähle", choices, start);
        Press(key);
        EXPECT_EQ(content->Selection(), end) << key << " from " << start << " in " << columns << " columns";
        // Open merely replaces the handle, so the old box is ended here and given two steps before
        // the next case sends its key to a new one.
        box->SetOutDone();
        Step(2);
    }
}

// Holding for 0.6 s steps at 0, 0.25 and 0.5 s, so the selection goes from 0 to 3. The last step
// blocks the next until 0.75 s, which also holds for a fresh press soon after the release. Another
// 0.3 s outlasts that wait, and the next press reaches 4.
TEST_P(DialogueContentTest, AHeldKeyStepsAtOnceThenAtTheControlsTimeouts) {
    setting->useTextTyping = false;
    setting->choiceColumns = 1;
    setting->columnFill = ColumnFill::Vertical;
    List<Ref<ChoiceContent>> choices;
    for (int i = 0; i < 8; i++) {
        choices.Add(Make<ChoiceContent>(Make<DisplayContent>("Nr. " + ToString(i))));
    }
    auto content = Open("Wähle", choices);
    // Steps at the press, after 0.25 s and after 0.5 s.
    PlayInput("0 press Down 0.6s\n+1 move 0 0");
    EXPECT_EQ(content->Selection(), 3);
    // A new press waits for the time that the last step armed.
    PlayInput("0 press Down\n1 move 0 0");
    EXPECT_EQ(content->Selection(), 3);
    StepSeconds(0.3f);
    Press("Down");
    EXPECT_EQ(content->Selection(), 4);
}

// A start past the end is cut to the last entry, so 7 of 3 becomes 2 at construction. A start of
// -1 stays until the layout picks entry 0. An empty list has no selection, -1, while a message
// without a list keeps the number it was given, here 4, to report it on accept.
TEST_P(DialogueContentTest, StartSelectionsFollowTheChoicesThatThereAre) {
    struct Case {
        int choices;  ///< -1 for none at all.
        int start;
        // Read straight after construction, before any box has the content; the field below is
        // read after the box has opened and one step has passed.
        int constructed;
        int laidOut;
    };
    for (auto [count, start, constructed, laidOut] : {
             Case{3, 7, 2, 2},
             Case{3, -1, -1, 0},
             Case{0, 0, -1, -1},
             Case{0, 4, -1, -1},
             Case{-1, 4, 4, 4},
         }) {
        DialogueContent::Choices choices;
        if (count >= 0) {
            // Creates an empty list even for a count of 0, which is not the same as leaving the
            // optional unset.
            choices.emplace();
            for (int i = 0; i < count; i++) {
                choices->Add(Make<ChoiceContent>(Make<DisplayContent>("x")));
            }
        }
        // Open is not used here, as it returns only after two steps and the value from
        // construction would be gone.
        auto content = Make<DialogueContent>("Text", "", choices, controller, start);
        EXPECT_EQ(content->Selection(), constructed) << count << " choices from " << start;
        box = Qarn::GUIBoxes()->Create(0);
        box->SetContent(content);
        box->InitIn();
        Step();
        EXPECT_EQ(content->Selection(), laidOut) << count << " choices from " << start;
        box->SetOutDone();
        Step();
    }
}

// The accept still reaches the controller when there is nothing to pick, with the index -1. A
// controller must therefore not use the reported index on its list unchecked.
TEST_P(DialogueContentTest, AnEmptyListOfChoicesAcceptsWithNoSelection) {
    setting->useTextTyping = false;
    Open("Nichts zu wählen", List<Ref<ChoiceContent>>());
    Press("Return");
    EXPECT_TRUE(controller->Chose(-1));
}

TEST_P(DialogueContentTest, ChoicesFlowInLinesAndPlacedOnesStandApart) {
    setting->useTextTyping = false;
    setting->buttonSettings->padding = Vector4();
    setting->choiceSpacing = Vector2(10, 10);
    // Fixes each button at 40 high instead of measuring its text. With the spacing of 10 the
    // second row starts at 50, and with columns of 435 the second column starts at 445.
    setting->choiceDefineHeight = true;
    setting->choiceHeight = 40;
    auto choices = Fruits();
    choices.Add(Make<ChoiceContent>(Make<DisplayContent>("Feigen")));
    auto placed = Make<ChoicePositionSetting>();
    placed->position = Vector2(0, 200);
    placed->anchor = AnchorPoint::UpperLeft;
    // Only this fifth entry leaves the flow; the other four are laid out as if it were not there.
    choices[4]->SetCustomPosition(placed);
    Open("", choices);
    // Four flow in two columns of (880 - 10) / 2 each; the placed one brings the navigation down to one by one.
    const float width = (900 - 20 - 10) / 2.0f;
    EXPECT_EQ(choices[0]->buttonBounds, Rect(0, 0, width, 40));
    EXPECT_EQ(choices[1]->buttonBounds, Rect(width + 10, 0, width, 40));
    EXPECT_EQ(choices[2]->buttonBounds, Rect(0, 50, width, 40));
    EXPECT_EQ(choices[4]->buttonBounds.Position(), Vector2(0, 200));
    Press("Right");
    EXPECT_EQ(box->Content()->Selection(), 1);
    Press("Down");
    // In a plain grid of two columns Down from 1 would give 3, so 2 shows that the navigation has
    // changed to the list's order.
    EXPECT_EQ(box->Content()->Selection(), 2) << "with a placed choice every key steps by one";
}

// A full circle divides its degrees by the number of choices, 360 / 4 = 90, since the last would
// otherwise land on the first. A part of a circle has a choice at both ends and divides by one
// less: 180 / 3 = 60 for four choices and 90 / 2 = 45 for three.
TEST_P(DialogueContentTest, ACircleSpreadsItsChoicesByTheDegreesItCovers) {
    setting->useTextTyping = false;
    setting->choiceMode = ChoiceButtonMode::Circle;
    setting->circleRadius = 100;
    struct Case {
        int count;
        float degree;
        float step;
    };
    for (auto [count, degree, step] : {Case{4, 360, 90}, Case{4, 180, 60}, Case{3, 360, 120}, Case{3, 90, 45}}) {
        setting->circleDegree = degree;
        List<Ref<ChoiceContent>> choices;
        for (int i = 0; i < count; i++) {
            choices.Add(Make<ChoiceContent>(Make<DisplayContent>("o")));
        }
        Open("", choices);
        // The first stands straight above the centre, the next one step further round: a chord of 2 r sin(step / 2).
        const Vector2 first = choices[0]->buttonBounds.Center();
        const Vector2 second = choices[1]->buttonBounds.Center();
        // Half the step is turned into radians for the sine. With a radius of 100, a step of 60
        // gives 200 * sin(30°) = 100, and one of 90 gives about 141.4.
        EXPECT_NEAR(Vector2::Distance(first, second), 200 * std::sin(step / 2 * 3.14159265f / 180), 0.5f)
            << count << " on " << degree;
        // Interface y grows downwards, so the smaller value is the higher one.
        EXPECT_LT(first.y, second.y) << "the first is at the top";
        box->SetOutDone();
        Step();
    }
}

// Button centres must lie on the circle whether the buttons are 100 wide or as wide as the
// content. Choices 1 and 3 face each other, so their middle is the circle's centre at 880 / 2 =
// 440 and their distance is twice the radius, 200.
TEST_P(DialogueContentTest, ACircleIsCentredInTheContentWhateverWidthItsButtonsHave) {
    setting->useTextTyping = false;
    setting->choiceMode = ChoiceButtonMode::Circle;
    setting->circleRadius = 100;
    setting->circleDegree = 360;
    setting->choiceWidth = 100;
    for (const bool definedWidth : {false, true}) {
        setting->choiceDefineWidth = definedWidth;
        List<Ref<ChoiceContent>> choices;
        for (int i = 0; i < 4; i++) {
            choices.Add(Make<ChoiceContent>(Make<DisplayContent>("o")));
        }
        Open("", choices);
        // The second and the fourth stand right and left of the centre, half the content's 880 across.
        const float centre = (choices[1]->buttonBounds.Center().x + choices[3]->buttonBounds.Center().x) / 2;
        EXPECT_NEAR(centre, 440, 0.5f) << (definedWidth ? "buttons of a set width" : "full-width buttons");
        EXPECT_NEAR(choices[1]->buttonBounds.Center().x - choices[3]->buttonBounds.Center().x, 200, 0.5f);
        box->SetOutDone();
        Step();
    }
}

// Four choices stand clockwise from the top: 0 up, 1 right, 2 down, 3 left. The direction itself
// picks the entry. Left, pressed while 2 is selected, tells this from stepping, as it gives 3 and
// not the entry before.
TEST_P(DialogueContentTest, ARadialCircleSelectsTheChoiceThatTheStickPointsAt) {
    setting->useTextTyping = false;
    setting->choiceMode = ChoiceButtonMode::Circle;
    setting->circleRadialSelection = true;
    List<Ref<ChoiceContent>> choices;
    for (int i = 0; i < 4; i++) {
        choices.Add(Make<ChoiceContent>(Make<DisplayContent>("o")));
    }
    auto content = Open("", choices);
    for (auto [key, index] : {std::pair("Right", 1), std::pair("Down", 2), std::pair("Left", 3), std::pair("Up", 0)}) {
        PlayInput(std::string("0 press ") + key + "\n2 move 0 0");
        EXPECT_EQ(content->Selection(), index) << key;
    }
}

TEST_P(DialogueContentTest, AChangedChoiceIsLaidOutAgainAtTheNextTick) {
    setting->useTextTyping = false;
    auto choices = Fruits();
    auto content = Open("Obst", choices);
    // Kept as a number because the layout writes the new bounds into the same choice object.
    const float before = choices[0]->buttonBounds.height;
    auto changing = choices[0];
    // The callback swaps the choice's text when the content asks for a recalculation, and the
    // layout that follows has to measure the new text. At 20 units a line, going from one line to
    // three adds 40, which clears the margin of 30 checked below.
    changing->recalculate = Bind(
        content, [](Ref<ChoiceContent> shown) { shown->SetContent(Make<DisplayContent>("Ä\nB\nC")); }, changing);
    content->Recalculate();
    Step(2);
    EXPECT_GT(choices[0]->buttonBounds.height, before + 30) << "three lines now";
}

// Follows one choice through three changes: its list is replaced, put back, and finally its whole
// content is replaced. The hooks sit on the first choice only, so the flag turns false just when
// that choice is told to unregister.
TEST_P(DialogueContentTest, AReplacedContentStopsListeningToItsChoices) {
    setting->useTextTyping = false;
    auto choices = Fruits();
    bool listening = false;
    bool* flag = &listening;
    choices[0]->registerNotify = Bind(Qarn::Core(), [flag](Notify) { *flag = true; });
    choices[0]->unregisterNotify = Bind(Qarn::Core(), [flag](Notify) { *flag = false; });
    auto content = Open("Obst", choices);
    EXPECT_TRUE(listening);
    // The new list has no hooks, so it cannot touch the flag itself.
    content->UpdateChoice(Fruits(), /*resetScroll=*/false);
    Step(2);
    EXPECT_FALSE(listening) << "choices that another list replaced";
    content->UpdateChoice(choices, /*resetScroll=*/false);
    Step(2);
    EXPECT_TRUE(listening);
    // The local variable still holds the old content, so listening must end by the replacement and
    // cannot wait for the content's destruction.
    box->SetContent(Make<DialogueContent>("Anders", "", std::nullopt, controller));
    Step(2);
    EXPECT_FALSE(listening) << "choices of a content that another replaced";
}

// The counts must be exactly 1 and 0. As the probe counts every registration, a content that
// registered again at each layout without unregistering would show up here too.
TEST_P(DialogueContentTest, AReplacedDataBlockStopsListening) {
    setting->useTextTyping = false;
    auto content = Open("Werte", Fruits());
    auto first = Make<DialogueDataProbe>();
    auto second = Make<DialogueDataProbe>();
    content->SetData(first);
    content->Recalculate();
    Step(2);
    EXPECT_EQ(first->listeners, 1);
    content->SetData(second);
    content->Recalculate();
    Step(2);
    EXPECT_EQ(first->listeners, 0) << "the block that went";
    EXPECT_EQ(second->listeners, 1);
}

// Compares the number of live objects after one round with that after twenty more. The first round
// sets the baseline, so anything that is created once and kept does not count as growth.
TEST_P(DialogueContentTest, ReopeningLeavesNothingBehind) {
    setting->useTextTyping = false;
    auto reopen = [&] {
        Open("Wieder da", Fruits());
        box->InitOut();
        StepSeconds(0.5f);
        // The fixture's handle would keep the box and its content alive, so it is let go before
        // the objects are counted.
        box = {};
        Step(2);
    };
    reopen();
    const int contents = LiveCount<DialogueContent>();
    const int choices = LiveCount<ChoiceContent>();
    for (int i = 0; i < 20; i++) {
        reopen();
    }
    EXPECT_EQ(LiveCount<DialogueContent>(), contents);
    EXPECT_EQ(LiveCount<ChoiceContent>(), choices);
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, DialogueContentTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

class DialogueImmediateTest : public DialogueFixture {
protected:
    DialogueImmediateTest() : DialogueFixture(GUISystemType::LegacyGUI) {}
};

// A box that keeps its height used to hide the choices above the selection and draw the rest where they stood
// unscrolled, below the box: the list went blank as the selection went down it. In two columns filled downwards the
// first column is the longer, and its last ware lies below the last choice.
TEST_F(DialogueImmediateTest, ChoicesOfABoxThatKeepsItsHeightScrollWithTheSelectionAndAreClickedWhereTheyShow) {
    struct Case {
        int columns;
        int wares;
        int chosen;
    };
    // In the second case 61 wares filled downwards put 0 to 30 in the first column and 31 to 60 in
    // the second, so ware 30 ends the longer column.
    for (const Case c : {Case{1, 30, 29}, Case{2, 61, 30}}) {
        SCOPED_TRACE(ToString(c.columns) + " columns");
        setting->useTextTyping = false;
        setting->choiceColumns = c.columns;
        setting->columnFill = ColumnFill::Vertical;
        List<Ref<ChoiceContent>> choices;
        for (int i = 0; i < c.wares; ++i) {
            choices.Add(Make<ChoiceContent>(Make<DisplayContent>("Ware " + ToString(i))));
        }
        // Starts one ware earlier, so that the scrolling has to follow a key press and is not just
        // the opening position.
        auto content = Open("", choices, c.chosen - 1);
        Press("Down");
        ASSERT_EQ(content->Selection(), c.chosen);
        const float scrolled = content->Scroll().y;
        ASSERT_GT(scrolled, choices[c.chosen]->buttonBounds.height * 20) << "the ware lies far below the box";
        // Bounds stay unscrolled, so the scroll offset is taken off to find where the button
        // shows. The fixture's own click does not do this.
        const Vector2 point = box->windowRect.Position() + Vector2(box->boxPadding.x, box->boxPadding.y) +
                              choices[c.chosen]->buttonBounds.Center() - Vector2(0, scrolled);
        const Vector2 pixel = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(point);
        PlayInput("0 click " + ToString(pixel.x) + " " + ToString(pixel.y) + "\n3 move 0 0");
        // The two cases expect different indexes, 29 and 30, so the entry left by the first cannot
        // satisfy the second.
        EXPECT_TRUE(controller->Chose(c.chosen)) << "the selected ware is drawn, and clicked, at the bottom of the box";
        box->InitOut();
        Step(2);
    }
}

class DialogueRetainedTest : public DialogueFixture {
protected:
    DialogueRetainedTest() : DialogueFixture(GUISystemType::NewUI) {}
};

// Twenty single-line choices need at least 400 units, more than the box's 300, so the bar is
// shown. Its width comes from the model's size, 30, and with the scroll padding of 5 leaves 845
// for the buttons.
TEST_F(DialogueRetainedTest, ChoicesTallerThanTheBoxMakeRoomForTheScrollBarModel) {
    setting->useTextTyping = false;
    setting->choiceColumns = 1;
    setting->heightAdjustment = BoxHeightAdjustment::Scroll;
    setting->scrollPadding = 5;
    setting->buttonSettings->padding = Vector4();
    auto bar = WorldObject::CreateModel("Bar");
    bar->AddComponent<RectangleTransform>()->sizeDelta = Vector2(30, 100);
    Qarn::MenuSettings()->skins->scrollbarModel->Set(bar);
    List<Ref<ChoiceContent>> choices;
    for (int i = 0; i < 20; i++) {
        choices.Add(Make<ChoiceContent>(Make<DisplayContent>("Nr. " + ToString(i))));
    }
    Open("", choices);
    // 880 wide, less the bar and the padding beside it.
    EXPECT_EQ(choices[0]->buttonBounds.width, 880 - 30 - 5);
}

/// The same dialogue drawn for real, off screen, at two window sizes. With QARN_PICTURES set to a folder, the pictures
/// are kept there to be looked at.
class DialoguePictureTest : public DialogueFixture, public testing::WithParamInterface<std::tuple<GUISystemType, int>> {
protected:
    // The window keeps 16 to 9, so the widths 640 and 1280 give heights of 360 and 720. The size
    // goes to the base fixture because off-screen drawing is set up before the framework starts.
    DialoguePictureTest()
        : DialogueFixture(std::get<0>(GetParam()), Vector2(static_cast<float>(Width()), Width() * 9.0f / 16)) {
        window.emplace("Dialogue");
        // The retained interface draws the frame and the buttons that the skins' models give.
        auto skins = Qarn::MenuSettings()->skins;
        skins->contentBoxModel->Set(Model("Frame", Color(0.1f, 0.12f, 0.2f)));
        skins->button->model->Set(Model("Button", Color(0.25f, 0.3f, 0.45f)));
        skins->button->useInactiveColor = true;
    }

    // Builds a plain coloured panel that stretches with its parent. The name decides the
    // behaviour: only a model called "Button" gets the button widget, so renaming it would leave
    // out that component.
    static Ref<WorldObject> Model(const std::string& name, Color color) {
        auto model = WorldObject::CreateModel(name);
        model->AddComponent<RectangleTransform>()->Stretch();
        model->AddComponent<ImageWidget>()->color = color;
        if (name == "Button") {
            model->AddComponent<ButtonWidget>();
        }
        return model;
    }

    // Static, so that the constructor can call it for the base's arguments while the object is not
    // yet built.
    static int Width() { return std::get<1>(GetParam()); }

    // Interface and width are part of the name, as in "retained-choices-640", so the four runs do
    // not write over each other's pictures.
    std::string Name(const std::string& what) const {
        return (std::get<0>(GetParam()) == GUISystemType::NewUI ? "retained-" : "immediate-") + what + "-" +
               ToString(Width());
    }

    Ref<Engine::Texture> Picture(const std::string& what) {
        Step();
        return Pictures::Take(*window, Name(what));
    }

    /// How many pixels of an interface rectangle differ between two pictures.
    int Changed(Ref<Engine::Texture> a, Ref<Engine::Texture> b, Rect area) const {
        // Interface units are 1920 across, so at a width of 640 the scale is a third and x = 210
        // falls on pixel 70.
        const float scale = static_cast<float>(Width()) / 1920;
        const int height = a->Height();
        int changed = 0;
        for (int y = ToInt(area.y * scale); y < ToInt(area.YMax() * scale); y++) {
            for (int x = ToInt(area.x * scale); x < ToInt(area.XMax() * scale); x++) {
                // Picture rows count from the bottom while interface y counts from the top, hence
                // the flip.
                const Color p = a->PixelAt(x, height - 1 - y);
                const Color q = b->PixelAt(x, height - 1 - y);
                // The differences of the three channels are added up, and a sum up to 0.1 is
                // ignored as noise.
                changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f ? 1 : 0;
            }
        }
        return changed;
    }

    std::optional<Desktop::Window> window;
};

// Takes a picture of the bare message first and one with choices after it, in the same box. Each
// button's area must differ in more than 10 pixels, the inactive entry's included.
TEST_P(DialoguePictureTest, TheMessageAndTheChoicesShowTheirText) {
    setting->useTextTyping = false;
    setting->boxBounds = Rect(200, 200, 1200, 400);
    auto content = Open(kTwoPages);
    const auto message = Picture("message");
    auto choices = Fruits();
    content->Update("Was darf es sein? Ünd wïe viel?", "Ñame", choices, 2, {}, /*resetScroll=*/true);
    Step(2);
    const auto choice = Picture("choices");
    // The text of each entry is drawn inside its button, so the button's part of the picture changes.
    const Vector2 inside = box->windowRect.Position() + Vector2(box->boxPadding.x, box->boxPadding.y);
    for (auto shown : choices) {
        EXPECT_GT(Changed(message, choice, shown->buttonBounds.Moved(inside)), 10);
    }
}

INSTANTIATE_TEST_SUITE_P(BothInterfacesTwoSizes, DialoguePictureTest,
                         testing::Combine(testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI),
                                          testing::Values(640, 1280)));

}  // namespace
}  // namespace QarnFramework
