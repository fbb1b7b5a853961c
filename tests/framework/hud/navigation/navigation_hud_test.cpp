/*
 * Checks where the markers of a navigation bar stand for a given heading, first with the window's
 * arithmetic alone and then in a running game. The fixture registers one HUD with the elements a
 * test hands in, starts the game and puts a leader at the origin; a test then places objects or
 * turns the leader, steps the game and reads the markers. On the immediate interface they come
 * from the HUD content, on the retained one from the live widgets. The bar is 300 wide and spans
 * 90 degrees, so one degree is 3.33 units and straight ahead is x 150.
 */
#include "framework/hud/navigation/navigation_hud.h"

#include "engine/gui/retained/rectangle_transform.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interaction_check.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/navigation/nav_hud_element_component.h"
#include "framework/hud/navigation/navigation_hud_setting.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/requirements/game_state.h"
#include "support/framework_test.h"

namespace QarnFramework::NavigationHUDTests {

// The least an interaction needs to appear on the bar: it reports the Custom type, and the tests
// add it to objects at chosen places.
class Signpost : public BaseInteraction {
    QARN_DECLARE(Signpost);

public:
    InteractionType Type() override { return InteractionType::Custom; }
};

QARN_CLASS(Signpost, BaseInteraction) {}

namespace {

// The position is 150 + (angle - forward) * 300 / 90, with a full turn added to or taken from the
// angle when that brings it into the window. With heading 350, bearing 0 counts as 360, ten
// degrees to the right, x 183.3. With heading 10, bearing 350 counts as -10, twenty degrees to the
// left, x 83.3.
TEST(NavigationWindowTest, AMarkerStandsAtItsBearingOrOneTurnAwayAndNeverAtAnEnd) {
    struct Case {
        float forward;
        float angle;
        bool shown;
        float x;
    };
    // A window of 90 degrees over 300 units.
    const List<Case> cases{
        {0, 0, true, 150},
        {0, 30, true, 250},
        {0, 90, false, 0},
        {0, 45, true, 300},
        {0, -45, true, 0},
        {350, 0, true, 10 * 300.0f / 90 + 150},
        {10, 350, true, 0 * 300.0f / 90 + 150 - 20 * 300.0f / 90},
    };
    for (const auto& [forward, angle, shown, x] : cases) {
        NavigationWindow window{forward, forward - 45, forward + 45, 150, 300.0f / 90};
        // Starts at a value that no shown case expects, so a CheckPosition() that returns true
        // without writing the position fails the comparison below.
        float placed = -1;
        ASSERT_EQ(window.CheckPosition(placed, angle), shown) << forward << " " << angle;
        if (shown) {
            EXPECT_NEAR(placed, x, 1e-3f) << forward << " " << angle;
        }
    }
}

// With n separations each quarter is split into n + 1 equal parts: two give steps of 90 / 3 = 30
// degrees. The lists are compared in order, and that order goes by step first and then around the
// circle: 30, 120, 210, 300 for the first mark of each quarter, then 60, 150, 240, 330 for the
// second. No separations give no marks.
TEST(NavigationWindowTest, SeparationsDivideTheQuartersBetweenTheCardinalPoints) {
    struct Case {
        int separations;
        List<float> marks;
    };
    const List<Case> cases{
        {0, {}},
        {1, {45, 135, 225, 315}},
        {2, {30, 120, 210, 300, 60, 150, 240, 330}},
    };
    for (const auto& [separations, marks] : cases) {
        auto element = Make<HUDNavigation>();
        element->separations = separations;
        EXPECT_EQ(element->CardinalPositions(0), marks) << separations;
    }
    auto east = Make<HUDNavigation>();
    // A cardinal type gives its single bearing with the argument added: 90 for east plus 10 is
    // 100.
    east->type = HUDNavigationType::East;
    EXPECT_EQ(east->CardinalPositions(10), (List<float>{100}));
}

/// A running game whose leader stands at the origin, facing along z, under a navigation bar 300 wide.
class NavigationHUDTest : public FrameworkTest {
protected:
    // Registers the settings, starts the game and returns the content of its one HUD. Tests index
    // the markers by the order of `elements`. Those that ask for the retained interface ignore the
    // returned content and look for the widgets instead.
    Ref<NavigationHUDContent> StartWith(const List<Ref<HUDNavigation>>& elements,
                                        GUISystemType drawnOn = GUISystemType::LegacyGUI) {
        auto menu = Make<MenuSettings>();
        menu->guiSystemType = drawnOn;
        SetData(SettingsKind::MenuSettings, menu);
        auto boxes = Make<GUIBoxesSettings>();
        auto box = Make<GUIBoxSetting>();
        // With the padding cleared, the bar has the full width of the box, so x runs from 0 to 300
        // and expected positions can be worked out by hand.
        box->boxBounds = Rect(0, 0, 300, 100);
        box->boxPadding = Vector4();
        boxes->data = {box};
        SetData(SettingsKind::GUIBoxesSettings, boxes);
        auto kind = Make<UI::NavigationHUDSetting>();
        kind->navFromPlayer = true;
        kind->gameState = Make<GameState>();
        kind->element = elements;
        auto hud = Make<HUDSetting>("Compass");
        hud->type = HUDType::Navigation;
        hud->settings = kind;
        auto huds = Make<HUDsSettings>();
        huds->data = {hud};
        SetData(SettingsKind::HUDsSettings, huds);
        // The settings have to be registered before the start. The leader comes after it, because
        // creating a member needs the combatant handler and the active group.
        Start();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        Qarn::Game()->SetRunning(true);
        // The first member made leads the group, so this has to come before a test adds others.
        leader = Member(Vector3());
        Step(3);
        TestLog::TakeWarnings();
        return As<NavigationHUDContent>(Qarn::GUI()->HUDInstances()[0]->Box()->Content());
    }

    /// A member of the player's group, standing at `position`.
    static Ref<Combatant> Member(Vector3 position) {
        auto member = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
        // Bearings are taken from where the member's object stands, so without an object there
        // would be nothing to place on the bar.
        member->Object()->SetWorldObjectSimple(NewObject("Member", position));
        return member;
    }

    static Ref<HUDNavigation> Element(HUDNavigationType type) {
        auto element = Make<HUDNavigation>();
        element->type = type;
        element->bounds = Rect(0, 0, 10, 10);
        return element;
    }

    /// The x of each marker on the bar, in drawing order.
    static List<float> Placed(Ref<NavigationHUDContent> content) {
        List<float> placed;
        for (const auto& [position, labels] : content->Content()) {
            // Rounded so that the lists can be compared exactly: a sign at (5, 0, 8.66) lies a
            // trace beyond 30 degrees, which gives about 250.002 rather than 250.
            placed.Add(std::round(position.x));
        }
        return placed;
    }

    /// The marker widgets of the retained interface that still stand, and how many of them show.
    static std::pair<int, int> Widgets() {
        int standing = 0;
        int showing = 0;
        for (auto object : Heap::LiveObjects()) {
            // A widget can outlive its scene object while something still refers to it. Asking for
            // the object leaves such widgets out of both counts.
            if (auto widget = As<NavHUDElementComponent>(object); widget && widget->Object()) {
                standing++;
                showing += widget->IsVisible() ? 1 : 0;
            }
        }
        return {standing, showing};
    }

    Ref<Combatant> leader;
};

TEST_F(NavigationHUDTest, MarkersFollowTheBearingsOfWhatLiesAroundTheLeader) {
    auto interactions = Element(HUDNavigationType::Interaction);
    // The element uses this check to decide which interactions it reports; with its defaults it
    // lets a Signpost through.
    interactions->interaction = Make<InteractionCheck>();
    auto content = StartWith({Element(HUDNavigationType::North), Element(HUDNavigationType::East), interactions});
    EXPECT_EQ(Placed(content), (List<float>{150})) << "north ahead; east lies outside the window";

    // 30 degrees to the right, and one beyond the range of 30.
    NewObject("Sign", {5, 0, 8.66f})->AddComponent<Signpost>();
    // It lies straight ahead, so it would add a second 150 to the list if the range did not drop
    // it.
    NewObject("Far sign", {0, 0, 40})->AddComponent<Signpost>();
    Step(2);
    EXPECT_EQ(Placed(content), (List<float>{150, 250}));

    // Seen from heading 90, east is at 0 degrees, x 150. North is at -90 and the near sign at 30 -
    // 90 = -60, both past the 45 degrees that the window reaches to either side.
    leader->WorldObject()->GetTransform()->SetEulerAngles(Vector3(0, 90, 0));
    Step(2);
    EXPECT_EQ(Placed(content), (List<float>{150})) << "turned east, east is ahead and the sign to the left";
}

// The leader belongs to the group as well but gets no marker, so alone it leaves the content
// empty. The member added later stands straight ahead, hence x 150.
TEST_F(NavigationHUDTest, TheOwnGroupShowsItsMembersButTheLeader) {
    auto members = Element(HUDNavigationType::Combatant);
    members->combatantType = TargetType::Self;
    auto content = StartWith({members});
    EXPECT_TRUE(content->Content().IsEmpty()) << "only the leader";
    Member({0, 0, 5});
    Step(2);
    EXPECT_EQ(Placed(content), (List<float>{150}));
}

/// A north marker in `bounds` with one text label 20 wide and high, placed by its two anchor points.
Ref<HUDNavigation> NorthWithLabel(Rect bounds, AnchorPoint relativeTo = AnchorPoint::UpperLeft,
                                  AnchorPoint anchor = AnchorPoint::UpperLeft) {
    auto element = Make<HUDNavigation>();
    element->type = HUDNavigationType::North;
    element->bounds = bounds;
    auto label = Make<NavigationLabelHUD>();
    label->bounds = Rect(0, 0, 20, 20);
    label->relativeTo = relativeTo;
    label->anchor = anchor;
    label->text->text = PerLanguage("N");
    element->content = {label};
    return element;
}

// The three north markers all lie straight ahead, so none is dropped and the indices match the
// element order. The label of 20 by 20 is smaller than the 40 by 30 area and larger than the 10 by
// 5 one; the set keeps the element's own bounds either way.
TEST_F(NavigationHUDTest, AMarkersLabelSetTakesTheElementsPlaceAndSizeWhateverItsLabelsMeasure) {
    auto forced = NorthWithLabel(Rect(5, 8, 40, 30));
    forced->forceSize = true;
    auto content = StartWith({NorthWithLabel(Rect(5, 8, 40, 30)), forced, NorthWithLabel(Rect(0, 0, 10, 5))});
    ASSERT_EQ(content->Content().Count(), 3);
    EXPECT_EQ(content->Content()[0].second->bounds, Rect(5, 8, 40, 30)) << "larger than its label";
    EXPECT_EQ(content->Content()[1].second->bounds, Rect(5, 8, 40, 30)) << "forced";
    EXPECT_EQ(content->Content()[2].second->bounds, Rect(0, 0, 10, 5)) << "a label beyond it is cut to it";
}

// The shift is the reference point of the area minus the anchor point of the label. Centre on
// centre gives (20, 15) - (10, 10) = (10, 5). The label's lower right on the area's upper left
// gives (0, 0) - (20, 20) = (-20, -20), so a label may lie wholly outside the area.
TEST_F(NavigationHUDTest, ALabelPutsItsAnchorOnTheReferencePointOfTheMarkersArea) {
    struct Case {
        AnchorPoint relativeTo;
        AnchorPoint anchor;
        Vector2 shift;
    };
    // The marker's area is 40 by 30, the label 20 by 20.
    const List<Case> cases{
        {AnchorPoint::MiddleCenter, AnchorPoint::MiddleCenter, {10, 5}},
        {AnchorPoint::LowerRight, AnchorPoint::LowerRight, {20, 10}},
        {AnchorPoint::UpperRight, AnchorPoint::UpperLeft, {40, 0}},
        {AnchorPoint::UpperLeft, AnchorPoint::LowerRight, {-20, -20}},
    };
    // This element uses the upper left for both points, a shift of zero, and serves as the
    // baseline, which is why case i is found at index i + 1. Subtracting its position cancels
    // whatever offset the labels share.
    List<Ref<HUDNavigation>> elements{NorthWithLabel(Rect(0, 0, 40, 30))};
    for (const auto& each : cases) {
        elements.Add(NorthWithLabel(Rect(0, 0, 40, 30), each.relativeTo, each.anchor));
    }
    auto content = StartWith(elements);
    ASSERT_EQ(content->Content().Count(), cases.Count() + 1);
    const Rect plain = content->Content()[0].second->label[0]->bounds;
    for (int i = 0; i < cases.Count(); i++) {
        const Rect placed = content->Content()[i + 1].second->label[0]->bounds;
        EXPECT_EQ(Vector2(placed.x - plain.x, placed.y - plain.y), cases[i].shift) << i;
    }
}

// The position is checked for the hidden case too: at heading 90, north lies 90 degrees to the
// left, x -90 * 3.33 + 150 = -150, and the widget is still moved there. At heading 40 it stands at
// 16.7, just inside the bar.
TEST_F(NavigationHUDTest, OnTheRetainedInterfaceAMarkerWidgetMovesAlongTheBarAndShowsOnlyInTheWindow) {
    struct Case {
        float heading;
        float x;
        bool shown;
    };
    const float degree = 300.0f / 90;
    const List<Case> cases{
        {0, 150, true},
        {350, 10 * degree + 150, true},
        {40, -40 * degree + 150, true},
        {90, -90 * degree + 150, false},
    };
    StartWith({Element(HUDNavigationType::North)}, GUISystemType::NewUI);
    Ref<NavHUDElementComponent> north;
    for (auto object : Heap::LiveObjects()) {
        if (auto widget = As<NavHUDElementComponent>(object); widget && widget->Object()) {
            // The HUD has one element and so one widget, which makes it harmless that the loop
            // keeps the last match.
            north = widget;
        }
    }
    ASSERT_TRUE(north);
    // Whether the marker shows is read from this child, its position from the widget's own object.
    // The two are separate, so a hidden marker can still move.
    auto shownPart = TransformHelper::GetChild("Content", north->Object()->GetTransform());
    ASSERT_TRUE(shownPart);
    for (const auto& [heading, x, shown] : cases) {
        leader->WorldObject()->GetTransform()->SetEulerAngles(Vector3(0, heading, 0));
        Step(2);
        EXPECT_NEAR(RectangleTransform::Of(north->Object())->anchoredPosition.x, x, 1e-2f) << heading;
        EXPECT_EQ(shownPart->Object()->IsActiveSelf(), shown) << heading;
    }
}

// Each pair holds the widgets standing and the widgets showing. The sign goes from distance 10 to
// 40 and back to 10, against a range of 30. One widget stands throughout, so leaving the range
// does not remove it and coming back does not add a second.
TEST_F(NavigationHUDTest, OnTheRetainedInterfaceAnInteractionOutOfRangeKeepsItsWidgetHidden) {
    auto interactions = Element(HUDNavigationType::Interaction);
    interactions->interaction = Make<InteractionCheck>();
    StartWith({interactions}, GUISystemType::NewUI);
    auto sign = NewObject("Sign", {5, 0, 8.66f})->AddComponent<Signpost>();
    Step(3);
    EXPECT_EQ(Widgets(), std::pair(1, 1));
    sign->Object()->GetTransform()->SetPosition(Vector3(0, 0, 40));
    Step(3);
    EXPECT_EQ(Widgets(), std::pair(1, 0)) << "out of range: kept, hidden";
    sign->Object()->GetTransform()->SetPosition(Vector3(0, 0, 10));
    Step(3);
    EXPECT_EQ(Widgets(), std::pair(1, 1)) << "back in range: the same widget shows";
    Engine::Destroy(sign->Object());
    Step(3);
    EXPECT_EQ(Widgets().first, 0) << "no longer reported: the widget goes";
}

}  // namespace
}  // namespace QarnFramework::NavigationHUDTests
