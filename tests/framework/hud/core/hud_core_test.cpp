/*
 * Covers the core of the HUD: how elements are laid out and grow, what the pointer finds in them,
 * what clicks do, how stored definitions are read, and when an instance opens, closes and is
 * dropped. Small classes with fixed labels, an empty content and a visibility switch keep the
 * tests independent of real HUD contents. Layout tests call the layout directly after Start, while
 * instance tests start a game with HUDs and step frames so that the instances can react. The
 * switch is static, so SetUp turns it on again before each test.
 */
#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_parser.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/control/key_controls.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/dummy_content_simple.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/core/hud_click_action.h"
#include "framework/hud/core/hud_element.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/core/tooltip_label.h"
#include "framework/hud/information/information_hud_setting.h"
#include "framework/hud/tooltip/tooltip_hud_setting.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "support/framework_test.h"
#include "support/test_log.h"

namespace QarnFramework {

/// An element whose labels are fixed rectangles.
class FixedElement : public HUDElement {
    QARN_DECLARE(FixedElement);

public:
    List<Rect> rects;

    void CreateLabels(Ref<GUIBox>, List<Ref<BaseLabel>>& labels, Rect, Ref<Combatant>) override {
        // Replaces what the list held, so that laying out the same element again does not pile up
        // labels.
        labels.Clear();
        for (auto rect : rects) {
            labels.Add(Make<ImageLabel>(Ref<Texture>(), rect));
        }
    }
};

QARN_CLASS(FixedElement, HUDElement) {
    QARN_STORED(rects);
}

/// An instance that listens to the tooltip handler from its start until it is dropped.
class ListeningInstance : public HUDInstance {
    QARN_DECLARE(ListeningInstance);

public:
    explicit ListeningInstance(Ref<HUDSetting> hud) : HUDInstance(hud) {}

    void OnConstructed() override {
        // The base class sets itself up before the subscription is made; closing undoes the two in
        // reverse order.
        HUDInstance::OnConstructed();
        Qarn::GUI()->Tooltip()->PreviewChanged() += QARN_BIND(this, Heard);
    }
    void CloseAndUnregister() override {
        // Takes back exactly the subscription made in OnConstructed. An instance dropped without
        // this call would stay registered with the handler.
        Qarn::GUI()->Tooltip()->PreviewChanged() -= QARN_BIND(this, Heard);
        HUDInstance::CloseAndUnregister();
    }
    // Empty, since the tests care only that the subscription exists.
    void Heard() {}
};

QARN_CLASS(ListeningInstance, HUDInstance) {}

/// A plain content, for boxes that show nothing.
class QuietContent : public GUIBoxContent {
    QARN_DECLARE(QuietContent);

public:
    void Init(Ref<GUIBox> owner) override { box = owner; }
    void ShowWindow() override {}
};

QARN_CLASS(QuietContent, GUIBoxContent) {}

namespace UI {

/// A kind of HUD that is visible while a switch is on.
class SwitchHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(SwitchHUDSetting);

public:
    // Static, so that a test can switch HUDs whose settings were read from a file, without finding
    // each settings object; all HUDs of this kind follow it.
    static inline bool on = true;
    bool listening = false;

    bool IsHUDType(HUDType type) override { return type == HUDType::Information; }
    std::string GetTitle(Ref<IContentSimple>) override { return "Switch"; }
    bool IsVisible(Ref<HUDInstance>) override { return on; }
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting>) override { return Make<QuietContent>(); }
    Ref<HUDInstance> CreateInstance(Ref<HUDSetting> hud) override {
        return listening ? Ref<HUDInstance>(Make<ListeningInstance>(hud)) : BaseHUDSetting::CreateInstance(hud);
    }
};

}  // namespace UI

QARN_CLASS(UI::SwitchHUDSetting, BaseHUDSetting) {
    // StartWithHUDs passes the settings through a data file, so without being stored the flag
    // would come back as false in the running game.
    QARN_STORED(listening);
}

namespace {

class HUDCoreTest : public FrameworkTest {
protected:
    void SetUp() override { UI::SwitchHUDSetting::on = true; }

    static Ref<FixedElement> Element(List<Rect> rects) {
        auto element = Make<FixedElement>();
        element->rects = rects;
        return element;
    }

    /// A project whose HUDs are of the switch kind; the first `count` are shown.
    void StartWithHUDs(int count, bool listening = false) {
        List<Ref<DataObject>> huds;
        for (int i = 0; i < count; i++) {
            auto hud = Make<HUDSetting>("HUD");
            auto kind = Make<UI::SwitchHUDSetting>();
            kind->listening = listening;
            hud->settings = kind;
            huds.Add(hud->GetData());
        }
        auto data = Make<DataObject>();
        data->Set("data", huds);
        // The definitions go out as data and are read again by Start, so tests reach the live ones
        // through Qarn::HUDs(), not through the objects made here.
        SetFile(FileKey(SettingsKind::HUDsSettings), data->GetDataFile(FileKey(SettingsKind::HUDsSettings)));
        Start();
        Step(2);
    }

    /// The live instances that show their boxes.
    static int Displaying() {
        int shown = 0;
        for (auto instance : Qarn::GUI()->HUDInstances()) {
            shown += instance->Displaying() ? 1 : 0;
        }
        return shown;
    }
};

// Bounds and layout.

/// Reads an information or tooltip kind from older data, then writes the box, title, visibility and image keys that
/// both kinds store, and reads them back.
template <class Kind>
void ExpectKindReadsOlderDataAndKeepsItsBox(const std::string& olderElements) {
    const std::string name = Kind::classInfo.SimpleName();
    auto older = Make<Kind>();
    // The older form has showBackground directly in the record and the elements under a name of
    // their own, such as infoElement. Reading has to turn them into an entry of the image's list
    // and of the common element list.
    older->SetData(XMLParser("<record><_bool showBackground=\"True\" /><_subarrays><" + olderElements + "><0></0></" +
                             olderElements + "></_subarrays></record>")
                       .Parse());
    EXPECT_EQ(older->image->backgroundImage.Count(), 1) << name << ": flat image keys";
    EXPECT_EQ(older->element.Count(), 1) << name << ": " << olderElements;

    auto kind = Make<Kind>();
    kind->emptyElements = kind->hideEmptyHUD = kind->useLayout = kind->useTitle = true;
    kind->minUpdateTimeout = 0.5f;
    kind->title = {"Now"};
    kind->gameState->inBattle = Consider::Yes;
    kind->image->foregroundImage = {Make<RelativeImage>()};
    const std::string xml = kind->GetData()->ToXML("record");
    // A trailing = looks for a value written as an attribute and a leading < for a child record,
    // so a field stored in the other form counts as missing too.
    for (std::string key : {"emptyElements=", "hideEmptyHUD=", "minUpdateTimeout=", "useLayout=", "<layout",
                            "useTitle=", "<title>", "<gameState", "<variableCondition", "<image", "<element>"}) {
        EXPECT_NE(xml.find(key), std::string::npos) << name << " " << key;
    }
    auto read = Make<Kind>();
    read->SetData(XMLParser(xml).Parse());
    EXPECT_TRUE(read->emptyElements && read->useLayout && read->useTitle) << name;
    EXPECT_TRUE(read->HideEmptyHUD()) << name;
    EXPECT_EQ(read->minUpdateTimeout, 0.5f) << name;
    EXPECT_EQ(read->gameState->inBattle, Consider::Yes) << name;
    EXPECT_EQ(read->image->foregroundImage.Count(), 1) << name;
    EXPECT_EQ(read->GetTitle(nullptr), "Now") << name;
    // Writing the copy once more covers stored fields that the checks above do not name: a value
    // lost in reading would make the two texts differ.
    EXPECT_EQ(read->GetData()->ToXML("record"), xml) << name;
}

TEST_F(HUDCoreTest, TheInformationAndTooltipKindsReadOlderDataAndKeepTheirBoxTitleAndImages) {
    Start();
    ExpectKindReadsOlderDataAndKeepsItsBox<UI::InformationHUDSetting>("infoElement");
    ExpectKindReadsOlderDataAndKeepsItsBox<UI::TooltipHUDSetting>("tooltipElement");
}

TEST_F(HUDCoreTest, ElementBoundsPlaceTheirAnchorAtTheReferencePoint) {
    Start();
    auto bounds = Make<HUDElementBounds>();
    const Rect area(0, 0, 400, 300);
    struct Case {
        AnchorPoint anchor, relativeTo;
        Vector2 position;
        bool useLast;
        Rect want;
    };
    // The width is 50 percent of 400, so 200. At the lower right, (400, 300) less the size (200,
    // 100) gives (200, 200); in the middle, (200, 150) less half the size gives (100, 100). The
    // last case starts from the previous element instead of the area: its lower left corner is
    // (50, 70), and 5 more down gives (50, 75).
    const Case cases[] = {
        {AnchorPoint::LowerRight, AnchorPoint::LowerRight, {0, 0}, false, Rect(200, 200, 200, 100)},
        {AnchorPoint::UpperLeft, AnchorPoint::UpperLeft, {10, 20}, false, Rect(10, 20, 200, 100)},
        {AnchorPoint::MiddleCenter, AnchorPoint::MiddleCenter, {0, 0}, false, Rect(100, 100, 200, 100)},
        {AnchorPoint::UpperLeft, AnchorPoint::LowerLeft, {0, 5}, true, Rect(50, 75, 200, 100)},
    };
    for (auto [anchor, relativeTo, position, useLast, want] : cases) {
        bounds->anchor = anchor;
        bounds->relativeTo = relativeTo;
        bounds->position = position;
        bounds->useLastElement = useLast;
        bounds->width = 50;
        bounds->height = 100;
        const Rect final = bounds->GetBoundsFinal(area, Rect(50, 20, 10, 50));
        EXPECT_EQ(final, want) << static_cast<int>(anchor);
        // An editor that moves the element back gets the same settings.
        auto copy = Make<HUDElementBounds>();
        copy->anchor = anchor;
        copy->relativeTo = relativeTo;
        copy->useLastElement = useLast;
        // The way back: from the final rectangle and the same two references it has to find the
        // position again and turn the width of 200 into 50 percent of 400.
        copy->SetBounds(final, area, Rect(50, 20, 10, 50));
        EXPECT_EQ(copy->position, position) << static_cast<int>(anchor);
        EXPECT_FLOAT_EQ(copy->width, 50) << static_cast<int>(anchor);
    }
}

TEST_F(HUDCoreTest, ElementsGrowToTheirLabelsAndTheNextOnePlacesItselfAfterTheLastShownOne) {
    Start();
    auto first = Element({Rect(0, 0, 120, 30)});
    auto empty = Element({});
    auto fixed = Element({Rect(0, 0, 500, 500)});
    // The label of 500 by 500 would stretch this element if it adjusted; with both flags off it
    // stays 60 by 40.
    fixed->bounds->adjustWidth = false;
    fixed->bounds->adjustHeight = false;
    fixed->bounds->isPercentWidth = false;
    fixed->bounds->width = 60;
    fixed->bounds->height = 40;
    // Both hang below the last shown element. As the empty one is dropped, the fixed one measures
    // from the first, whose bottom is at 30.
    for (auto element : {empty, fixed}) {
        element->bounds->useLastElement = true;
        element->bounds->relativeTo = AnchorPoint::LowerLeft;
    }
    // The area goes in without a height and is changed by the call: the height becomes 30 + 40 =
    // 70, while the width stays 400 although no element is wider than 120.
    Rect area(0, 0, 400, 0);
    auto shown = MultiHUDContent::LayOut({}, {first, empty, fixed}, HUDSubject::Nothing(), area,
                                         /*adjustWidth=*/true, /*adjustHeight=*/true);
    ASSERT_EQ(shown.Count(), 2) << "the empty element is dropped";
    EXPECT_EQ(shown[0]->bounds, Rect(0, 0, 120, 30));
    EXPECT_EQ(shown[1]->bounds, Rect(0, 30, 60, 40)) << "below the first, keeping its own size";
    EXPECT_EQ(area, Rect(0, 0, 400, 70));
}

TEST_F(HUDCoreTest, APercentHeightSeesTheHeightOfTheWholeContent) {
    Start();
    auto tall = Element({Rect(0, 0, 50, 200)});
    auto side = Element({Rect(0, 0, 50, 10)});
    // The area starts without a height, so 50 percent of it would be 0. The percentage can be
    // settled only once the tall element has given the content its 200.
    side->bounds->isPercentHeight = true;
    side->bounds->height = 50;
    side->bounds->adjustHeight = false;
    side->bounds->position = Vector2(100, 0);
    Rect area(0, 0, 400, 0);
    auto shown = MultiHUDContent::LayOut({}, {tall, side}, HUDSubject::Nothing(), area, true, true);
    ASSERT_EQ(shown.Count(), 2);
    EXPECT_FLOAT_EQ(shown[1]->bounds.height, 100) << "half of the 200 that the tall element needs";
    EXPECT_FLOAT_EQ(shown[1]->label[0]->bounds.height, 100);
}

TEST_F(HUDCoreTest, ABackgroundWidensAnElementOnlyWhenAskedOnTheImmediateInterface) {
    Start();
    auto element = Element({Rect(0, 0, 50, 20)});
    element->showBackground = true;
    element->bg = Make<DisplayImage>();
    element->bg->bounds = Rect(0, 0, 150, 60);
    for (bool expand : {false, true}) {
        element->expandBoundsBG = expand;
        auto content = Make<MultiHUDContent>(element);
        content->Update({}, Rect(0, 0, 400, 300), Rect(0, 0, 400, 300));
        EXPECT_EQ(content->bounds.Size(), expand ? Vector2(150, 60) : Vector2(50, 20)) << expand;
    }
}

TEST_F(HUDCoreTest, PointerLookUpsAskTheLabelsUnderThePointerOnly) {
    Start();
    auto element = Element({});
    auto content = Make<MultiHUDContent>(element);
    content->bounds = Rect(100, 100, 200, 100);
    // The label's place is relative to the element, whose corner is at (100, 100), so on the
    // screen it covers x 100 to 150 and y 100 to 120. The three points below lie on the label,
    // inside the element but off the label, and outside the element.
    auto tip = Make<TooltipLabel>(Ref<IContentSimple>(),
                                  List<Ref<BaseLabel>>{Make<ImageLabel>(Ref<Texture>(), Rect(0, 0, 50, 20))});
    content->label = {tip};
    EXPECT_TRUE(content->GetTooltip({120, 110}).IsNull()) << "a label without content";
    EXPECT_FALSE(content->CheckDrop({}, {}, {250, 180})) << "inside the element, over no label";
    EXPECT_TRUE(content->GetDragOnPosition({}, {}, {50, 50}).IsNull()) << "outside the element";
}

TEST_F(HUDCoreTest, ATooltipLabelCoversItsLabelsAndAnswersOnlyInside) {
    Start();
    auto content = Make<DummyContentSimple>();
    auto a = Make<ImageLabel>(Ref<Texture>(), Rect(0, 0, 50, 20));
    auto b = Make<ImageLabel>(Ref<Texture>(), Rect(40, 10, 30, 30));
    auto label = Make<TooltipLabel>(content, List<Ref<BaseLabel>>{a, b});
    // The smallest rectangle around both labels: one spans 0 to 50 by 0 to 20, the other 40 to 70
    // by 10 to 40.
    EXPECT_EQ(label->bounds, Rect(0, 0, 70, 40));
    EXPECT_EQ(label->Length(), 0);
    label->ChangeX(5);
    EXPECT_FLOAT_EQ(b->bounds.x, 45) << "moves its labels along";
    // Moved back, so that the points below are judged against the first bounds: (65, 35) is
    // inside, and x 75 is past the right edge at 70.
    label->ChangeX(-5);
    EXPECT_EQ(label->GetTooltip({65, 35}), content);
    EXPECT_TRUE(label->GetTooltip({75, 5}).IsNull());
}

// Click actions.

TEST_F(HUDCoreTest, AClickCountsOnlyWhenHeldLongEnoughAndTheLastToggleWins) {
    StartWithHUDs(1);
    auto action = Make<HUDClickAction>();
    action->clickType = HUDInfoClickType::ToggleHUD;
    action->clickReleaseAfter = 0.5f;
    auto off = Make<HUDToggle>();
    off->type = ToggleType::Off;
    auto on = Make<HUDToggle>();
    on->type = ToggleType::On;
    // The toggles are carried out in list order on the same HUD, so the last one, off, decides.
    action->hudToggle = {on, off};
    bool consumed = false;
    // 0.2 seconds is short of the 0.5 in clickReleaseAfter, so the click is refused, is not
    // consumed and leaves the HUD on.
    EXPECT_FALSE(action->CheckClick({}, 0.2f, consumed));
    EXPECT_FALSE(consumed);
    EXPECT_TRUE(Qarn::HUDs()->Get(0)->Toggle());
    EXPECT_TRUE(action->CheckClick({}, 0.6f, consumed));
    EXPECT_TRUE(consumed);
    EXPECT_FALSE(Qarn::HUDs()->Get(0)->Toggle());
}

TEST_F(HUDCoreTest, AMenuClickOnSomebodyThePlayerDoesNotControlDoesNothingButIsConsumed) {
    Start();
    auto action = Make<HUDCombatantClickAction>();
    action->clickType = HUDCombatantClickType::MenuScreen;
    bool consumed = false;
    // The subject is empty, so there is nobody whose menu could open; the click is still reported
    // as handled and used up.
    EXPECT_TRUE(action->CheckClick({}, 1, consumed));
    EXPECT_TRUE(consumed);
}

// Definitions and instances.

TEST_F(HUDCoreTest, OlderHUDsKeptTheirKindAndToggleKeyInTheirOwnEntry) {
    Start();
    auto data = Make<DataObject>();
    data->Set("type", static_cast<int>(HUDType::Information));
    // These keys lie directly in the HUD's entry, and reading has to move them into its toggleKey.
    data->Set("useKey", true);
    data->Set("keyID", 3);
    data->Set("toggleStartState", false);
    auto hud = Make<HUDSetting>();
    hud->settings = {};
    hud->SetData(data);
    EXPECT_TRUE(hud->toggleKey->useKey);
    EXPECT_EQ(hud->toggleKey->keyID, 3);
    // The start state that was read is applied by this call; as toggleStartState is false, the HUD
    // starts off.
    hud->SetInitialToggleState();
    EXPECT_FALSE(hud->Toggle());
}

TEST_F(HUDCoreTest, AKindRecordWrittenWithoutItsClassIsReadAsTheKindTheTypeNames) {
    Start();
    auto kind = Make<DataObject>();
    // The record names no class, so the HUD's type has to tell which kind to build. The player
    // flag then shows that the record's own fields are read into that kind.
    kind->Set("player", true);
    auto data = Make<DataObject>();
    data->Set("type", static_cast<int>(HUDType::Combatant));
    data->Set("settings", kind);
    auto hud = Make<HUDSetting>();
    hud->SetData(data);
    ASSERT_TRUE(hud->settings);
    auto combatants = As<UI::CombatantHUDSetting>(hud->settings);
    ASSERT_TRUE(combatants);
    EXPECT_TRUE(combatants->player);
}

TEST_F(HUDCoreTest, ABlockedOrSwitchedOffHUDClosesAndOpensAgainWhenAllowed) {
    StartWithHUDs(2);
    // The flag decides whether an instance is made at all, so the HUDs are recreated after it
    // changes.
    Qarn::HUDs()->Get(1)->noDisplay = true;
    Qarn::GUI()->RecreateHUDs();
    Step(2);
    EXPECT_EQ(Displaying(), 1) << "a HUD that is never displayed has no instance";
    auto hud = Qarn::HUDs()->Get(0);
    hud->SetBlocked(true);
    Step();
    EXPECT_EQ(Displaying(), 0);
    // Block and toggle are separate states: switching off and on again leaves the HUD blocked. It
    // shows only while both allow it and its kind's condition holds.
    hud->SetToggle(false);
    hud->SetToggle(true);
    Step();
    EXPECT_EQ(Displaying(), 0) << "toggling does not lift a block";
    hud->SetBlocked(false);
    Step();
    EXPECT_EQ(Displaying(), 1);
    UI::SwitchHUDSetting::on = false;
    Step();
    EXPECT_EQ(Displaying(), 0) << "the kind's own condition";
}

// Until a HUD first shows, the trace tells why it does not, once for each cause, while a game runs: it is toggled off,
// blocked, or its variables fail where its game state holds. What passes as the game is played (a game state that does
// not hold yet, a kind's own condition), a HUD that has shown, and any HUD while no game runs are not told.
TEST_F(HUDCoreTest, TheTraceTellsWhyAHUDHasNotShownYet) {
    StartWithHUDs(1);
    // Gives a kind whose variables fail from the start, as the flag "lit" that they ask for is
    // never set.
    const auto unsetFlag = [] {
        auto information = Make<UI::InformationHUDSetting>();
        information->gameState = Make<GameRunningState>(Consider::Ignore);
        auto check = Make<CheckGameVariable>();
        check->key = Make<StringValue>("lit");
        check->variable->type = GameVariableType::Bool;
        check->variable->isValid = true;
        information->variableCondition->gameVariable = {check};
        return information;
    };
    const std::string of = "trace hud \"Lamp\": has not shown yet, since ";
    const std::string blocked = of + "it is blocked by a BlockHUDStep, and no step has unblocked it";
    struct Case {
        std::string name;
        std::function<void(Ref<HUDSetting>)> change;
        List<std::string> told;
    };
    const List<Case> cases = {
        {"shown", [](auto) {}, {}},
        {"toggled off as it starts",
         [](auto hud) {
             hud->toggleKey->toggleStartState = false;
             hud->SetInitialToggleState();
         },
         {of + "it is toggled off, as its toggleKey's toggleStartState is off, and neither its key nor a HUD toggle "
               "has switched it on"}},
        {"toggled off",
         [](auto hud) { hud->SetToggle(false); },
         {of + "it is toggled off, by its toggle key or a HUD toggle"}},
        {"blocked", [](auto hud) { hud->SetBlocked(true); }, {blocked}},
        {"toggled off and blocked",
         [](auto hud) {
             // Both causes hold here, yet only the toggle is told, as it takes precedence over the
             // block.
             hud->SetBlocked(true);
             hud->SetToggle(false);
         },
         {of + "it is toggled off, by its toggle key or a HUD toggle"}},
        {"its variables",
         [&](auto hud) { hud->settings = unsetFlag(); },
         {of + "its variableCondition fails: gameVariable 0 asks that the bool \"lit\" is true, and the bool "
               "\"lit\" is not set"}},
        {"its variables, where its game state does not hold yet",
         [&](auto hud) {
             // No battle has been started, so this game state does not hold, and the failing
             // variables are passed over in silence.
             auto information = unsetFlag();
             information->gameState->inBattle = Consider::Yes;
             hud->settings = information;
         },
         {}},
        {"the kind's own condition", [](auto) { UI::SwitchHUDSetting::on = false; }, {}},
        {"no game runs",
         [](auto hud) {
             // The block alone would be told, as in the case above; stopping the game is what
             // keeps the trace silent.
             hud->SetBlocked(true);
             Qarn::Game()->SetRunning(false);
         },
         {}},
    };
    for (const auto& [name, change, told] : cases) {
        // Undoes what an earlier case may have changed: the switch and the running state outlive
        // the HUD that each round replaces.
        UI::SwitchHUDSetting::on = true;
        Qarn::Game()->SetRunning(true);
        auto hud = Make<HUDSetting>("Lamp");
        hud->settings = Make<UI::SwitchHUDSetting>();
        // The change comes before the instance is made. Otherwise the HUD could show first, and
        // after that no cause is told.
        change(hud);
        Qarn::HUDs()->data = {hud};
        Qarn::GUI()->RecreateHUDs();
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        // The cause lasts for all three frames but has to give one message, not three.
        Step(3);
        PlayTrace::Set(false, false);
        EXPECT_EQ(TestLog::TakeInfos(), told) << name;
    }

    // Each cause is told once, though another came between; once the HUD has shown, it is not told again.
    Qarn::Game()->SetRunning(true);
    auto hud = Make<HUDSetting>("Lamp");
    hud->settings = Make<UI::SwitchHUDSetting>();
    Qarn::HUDs()->data = {hud};
    Qarn::GUI()->RecreateHUDs();
    TestLog::TakeInfos();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    List<std::string> told;
    // Two frames pass for each state before the messages are collected, and told keeps them across
    // the steps.
    const auto step = [&](bool block, bool toggle) {
        hud->SetBlocked(block);
        hud->SetToggle(toggle);
        Step(2);
        told.AddRange(TestLog::TakeInfos());
    };
    // Blocked, then toggled off as well, then blocked only. The second step tells of the toggle
    // because it takes precedence; the third returns to a cause that was already told and adds
    // nothing.
    for (const auto& [block, toggle] : List<std::pair<bool, bool>>{{true, true}, {true, false}, {true, true}}) {
        step(block, toggle);
    }
    EXPECT_EQ(told, (List<std::string>{blocked, of + "it is toggled off, by its toggle key or a HUD toggle"}));
    told.Clear();
    // The first step lets the HUD show at last; the block in the second would have been told
    // before that.
    for (const bool block : {false, true}) {
        step(block, /*toggle=*/true);
    }
    PlayTrace::Set(false, false);
    EXPECT_EQ(told, List<std::string>{}) << "a HUD that has shown is not told of again";
    hud->SetBlocked(false);
}

TEST_F(HUDCoreTest, TwoRecreationsInOneFrameLeaveOnlyTheNewestInstancesListening) {
    StartWithHUDs(1, /*listening=*/true);
    // Counts the objects that are alive, not the boxes on the screen, so an instance left behind
    // unseen is found as well.
    EXPECT_EQ(LiveCount<HUDInstance>(), 1);
    Qarn::GUI()->RecreateHUDs();
    // With no step between the calls, the first call's instances are replaced before a frame has
    // passed, and they still have to give up their subscription.
    Qarn::GUI()->RecreateHUDs();
    Step(2);
    EXPECT_EQ(LiveCount<HUDInstance>(), 1) << "the instances of the first recreation are dropped, not kept listening";
}

}  // namespace
}  // namespace QarnFramework
