/*
 * Checks that boxes shown on the retained interface have world objects that match them in place,
 * order, visibility, input and lifetime. The fixture switches the menu settings to the new
 * interface before the framework starts, and Open then shows a box with a ProbeContent whose
 * controller logs events. Tests act on the box or play scripted input, step the framework, and
 * read the objects, since most changes reach them with the next update. Window coordinates grow
 * downward and those of the objects upward, so y changes its sign between them.
 */
#include "engine/gui/retained/canvas.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/widget.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box_fade.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// The same boxes, shown as objects of the retained interface.
class RetainedBoxTest : public FrameworkTest {
protected:
    RetainedBoxTest() {
        auto settings = Make<MenuSettings>();
        settings->guiSystemType = GUISystemType::NewUI;
        // The settings have to be in place before Start(), so that the framework comes up on the
        // retained interface.
        SetData(SettingsKind::MenuSettings, settings);
        Start();
        // The name becomes that of the box's root object and appears in the controller's entries,
        // as in "closed Message".
        Qarn::GUIBoxes()->Get(0)->name = "Message";
    }

    // Controller and content are set before InitIn, because opening registers the box and ticks it
    // at once, and the content is laid out in that tick.
    Ref<GUIBox> Open() {
        auto box = Qarn::GUIBoxes()->Create(0);
        auto content = Make<ProbeContent>();
        content->SetControlInterface(controller);
        box->SetContent(content);
        box->InitIn();
        return box;
    }

    static Ref<ProbeContent> Probe(Ref<GUIBox> box) { return As<ProbeContent>(box->Content()); }
    // Works while the box has its component, which is gone once the box has closed. A test that
    // wants to look at the object afterwards has to fetch it before.
    static Ref<WorldObject> Root(Ref<GUIBox> box) { return box->uiComponent->Object(); }

    // Shared by the boxes that Open makes in one test, so `seen` mixes their entries.
    Ref<ProbeChoice> controller = Make<ProbeChoice>();
};

TEST_F(RetainedBoxTest, TheCanvasHoldsTheNotificationsAndOneObjectForEachLayer) {
    auto gui = Qarn::GUI();
    ASSERT_TRUE(gui->IsNewUI());
    auto canvas = gui->Canvas()->Object();
    EXPECT_EQ(canvas->Name(), "_QarnCanvas");
    EXPECT_EQ(gui->NotificationLayer()->GetTransform()->Parent(), canvas->GetTransform());
    EXPECT_EQ(gui->GetLayerObject(0)->Name(), "Layer 0: Default Layer");
    EXPECT_EQ(gui->GetLayerImageObject(0)->GetTransform()->Parent(), gui->GetLayerObject(0)->GetTransform());
}

TEST_F(RetainedBoxTest, ABoxIsAnObjectOnItsLayerThatFollowsTheWindowAndGoesWithTheBox) {
    auto box = Open();
    // Kept from here on, since the box no longer leads to it after closing.
    auto root = Root(box);
    EXPECT_EQ(root->Name(), "Message");
    EXPECT_EQ(root->GetTransform()->Parent(), Qarn::GUI()->GetLayerObject(0)->GetTransform());
    EXPECT_EQ(Probe(box)->layouts, 1) << "registering ticks the box at once";
    Step();
    EXPECT_TRUE(root->IsActiveSelf());
    // The sign of y is turned before the matrix is applied: a window at (100, 100) goes in as
    // (100, -100, 0).
    const Vector3 expected = QarnCore::Instance()->UIMatrix()->NewUIMatrix().MultiplyPoint(
        Vector3(box->windowRect.x, -box->windowRect.y, 0));
    // Position and size sit on different objects: the root carries the position, the box's
    // `worldObject` the size.
    EXPECT_EQ(RectangleTransform::Of(root)->anchoredPosition, Vector2(expected.x, expected.y));
    EXPECT_EQ(RectangleTransform::Of(box->worldObject)->sizeDelta, box->windowRect.Size());
    auto panel = box->worldObject->GetTransform()->Find("Content");
    ASSERT_TRUE(panel);
    auto picture = panel->Object()->GetComponent<ImageWidget>();
    ASSERT_TRUE(picture) << "the content panel takes the pointer everywhere";
    // Fully transparent, so the image draws nothing visible and is there just to be hit by the
    // pointer.
    EXPECT_EQ(picture->color, Color(0, 0, 0, 0));

    box->SetHidden(true);
    Step();
    EXPECT_FALSE(root->IsActiveSelf());
    box->SetHidden(false);
    box->InitOut();
    Step(2);
    EXPECT_FALSE(box->uiComponent);
    // The reference was never cleared here. It tests false because its object was destroyed, which
    // tells this apart from the mere hiding checked above.
    EXPECT_FALSE(root) << "the root object was destroyed";
}

TEST_F(RetainedBoxTest, OnlyTheFocusedBoxTakesInput) {
    auto first = Open();
    auto second = Open();
    Step();
    // A canvas group on the root decides for all widgets below it whether they react, so one flag
    // switches the whole box.
    auto group = [](Ref<GUIBox> box) { return Root(box)->GetComponent<Engine::CanvasGroup>(); };
    EXPECT_TRUE(group(second)->interactable);
    EXPECT_FALSE(group(first)->interactable);
    first->focusable = false;
    Step();
    EXPECT_TRUE(group(first)->interactable) << "a box that cannot take the focus needs none";
}

TEST_F(RetainedBoxTest, AClickedBoxComesForwardBelowTheFocusedOne) {
    auto clicked = Open();
    auto other = Open();
    auto focused = Open();
    // The three boxes lie on the same spot, with the two later ones in front. They must refuse the
    // click for it to reach the one at the back.
    As<ProbeContent>(focused->Content())->takesClicks = false;
    As<ProbeContent>(other->Content())->takesClicks = false;
    Step();
    auto layer = Qarn::GUI()->GetLayerObject(0)->GetTransform();
    const int last = layer->ChildCount() - 1;
    // Later children lie in front. The order starts as clicked, other, focused and ends as other,
    // clicked, focused: the clicked box moves up one place and the focused one keeps the front.
    ASSERT_EQ(layer->Child(last - 1), Root(other)->GetTransform());
    bool consumed = false;
    EXPECT_TRUE(Qarn::GUI()->CheckClick({150, 150}, 0, consumed));
    EXPECT_EQ(layer->Child(last), Root(focused)->GetTransform());
    EXPECT_EQ(layer->Child(last - 1), Root(clicked)->GetTransform());
}

TEST_F(RetainedBoxTest, AHundredReopeningsLeaveNoObjectsBehind) {
    auto layer = Qarn::GUI()->GetLayerObject(0)->GetTransform();
    const int children = layer->ChildCount();
    for (int i = 0; i < 100; i++) {
        auto box = Open();
        // Replacing the content of an open box covers a second way to leave objects behind: the
        // panel and button of the content that was replaced.
        box->SetContent(Make<ProbeContent>());
        Step();
        box->InitOut();
        Step(2);
    }
    EXPECT_EQ(layer->ChildCount(), children);
    EXPECT_EQ(LiveCount<GUIBoxComponent>(), 0);
    // `box` goes out of scope at the end of each round, so the test itself holds none of the
    // counted boxes.
    EXPECT_EQ(LiveCount<GUIBox>(), 0);
}

TEST_F(RetainedBoxTest, APressOnAnUnfocusedBoxFocusesIt) {
    auto pressed = Open();
    // Moved away from the default place at (100, 100), so the boxes do not overlap and a press can
    // be aimed at this one alone.
    pressed->SetBasePosition(1000, 600);
    auto focused = Open();
    Step();
    ASSERT_TRUE(focused->Focused());
    // The script takes screen pixels. The matrix turns the interface point (1100, 700), which lies
    // 100 to the right of and below the box's corner, into them.
    const Vector2 pixel = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(Vector2(1100, 700));
    // The script runs on past the click until the move at 3, so the click is over when the mark is
    // checked.
    PlayInput("0 click " + ToString(pixel.x) + " " + ToString(pixel.y) + "\n3 move 0 0");
    EXPECT_TRUE(pressed->Focused());
    EXPECT_FALSE(pressed->UnfocusedClick()) << "the mark lasts only as long as the focusing click";
}

TEST_F(RetainedBoxTest, ABoxIsTypedClickedAndClosedByScriptedInput) {
    Qarn::GUIBoxes()->Get(0)->useTextTyping = true;
    auto box = Open();
    Step(3);
    // Three steps type three characters, one for each tick of the content.
    EXPECT_EQ(Probe(box)->Typed(), 3);
    // The button lies at (20, 20, 100, 30) in the content panel, which starts at the corner of the box, (100, 100).
    const Vector2 pixel = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(Vector2(100 + 80, 100 + 45));
    PlayInput("0 click " + ToString(pixel.x) + " " + ToString(pixel.y) + "\n3 move 0 0");
    EXPECT_TRUE(controller->seen.Contains("chose 0 in Message"));
    box->InitOut();
    Step(2);
    EXPECT_TRUE(controller->seen.Contains("closed Message"));
}

TEST_F(RetainedBoxTest, TheFadeTintsTheBoxObjects) {
    Qarn::GUIBoxes()->Get(0)->openBoxBehaviour->useFade = true;
    auto box = Open();
    auto image = box->worldObject->AddComponent<ImageWidget>();
    // The image was added after the box's objects were built. Marking the content as updated makes
    // the component look again, so that the fade reaches the new image.
    box->uiComponent->SetContentUpdated(true);
    StepSeconds(0.1f);
    // Read from the renderer and not from the widget's own `color`: the fade tints what is drawn.
    const float early = image->Renderer()->color.a;
    StepSeconds(0.3f);
    // At 0.1 s the image is still partly transparent, at 0.4 s it is opaque. The loose bound of
    // 0.6 does not tie the test to the exact curve of the fade.
    EXPECT_LT(early, 0.6f);
    EXPECT_FLOAT_EQ(image->Renderer()->color.a, 1);
}

TEST_F(RetainedBoxTest, TheOkAndCancelButtonsAreObjectsOfTheBoxThatHideWhileTheTextIsTyped) {
    auto setting = Qarn::GUIBoxes()->Get(0);
    setting->useTextTyping = true;
    // Long enough that typing is still going on after the step below, so the buttons are found
    // hidden.
    setting->typingInterval = 10;
    setting->typingHidesOkCancel = true;
    controller->showButtons = true;
    auto box = Qarn::GUIBoxes()->Create(0);
    auto content = Make<ProbeContent>();
    // Set before InitIn, as the content lays out its buttons in its first Init.
    content->withButtons = true;
    content->SetControlInterface(controller);
    box->SetContent(content);
    box->InitIn();
    Step();
    auto ok = box->worldObject->GetTransform()->Find("Ok0");
    auto cancel = box->worldObject->GetTransform()->Find("Cancel1");
    ASSERT_TRUE(ok);
    ASSERT_TRUE(cancel);
    // Placed as on the immediate path: in box coordinates, from the lower right corner of the 300 x 200 box.
    EXPECT_EQ(RectangleTransform::Of(ok->Object())->sizeDelta, Vector2(150, 30));
    // Right edge 150 + 150 = 300 and lower edge 170 + 30 = 200, which is the lower right corner of
    // the box.
    EXPECT_EQ(content->Ok()->buttonBounds, Rect(150, 170, 150, 30));
    EXPECT_FALSE(ok->Object()->IsActiveSelf());
    EXPECT_FALSE(cancel->Object()->IsActiveSelf());
    // Called directly instead of waiting for the text. The buttons appear within this call,
    // without another step.
    content->TextTypingFinished();
    EXPECT_TRUE(ok->Object()->IsActiveSelf());
    EXPECT_TRUE(cancel->Object()->IsActiveSelf());
}

TEST_F(RetainedBoxTest, TheObjectShowsOnlyOnceADelayedOpenHasRunOutAndFollowsTheBoxWhilePaused) {
    auto box = Qarn::GUIBoxes()->Create(0);
    auto content = Make<ProbeContent>();
    content->SetControlInterface(controller);
    box->SetContent(content);
    box->InitIn(0.3f);
    Step();
    // The component and its root are there while the box waits. The delay shows in the root being
    // inactive, not in its absence.
    ASSERT_TRUE(box->uiComponent);
    EXPECT_FALSE(Root(box)->IsActiveSelf()) << "waiting to open";
    // 0.4 s is more than the delay of 0.3 s, so the box has begun to open.
    StepSeconds(0.4f);
    EXPECT_TRUE(Root(box)->IsActiveSelf());

    // A paused game halts the box, but not the update of its object.
    Qarn::Game()->PauseGame(true, false, false);
    box->SetHidden(true);
    Step();
    EXPECT_FALSE(Root(box)->IsActiveSelf());
    box->SetHidden(false);
    Step();
    EXPECT_TRUE(Root(box)->IsActiveSelf());
    Qarn::Game()->PauseGame(false, false, false);
}

TEST_F(RetainedBoxTest, TheNameBoxIsAnObjectAboveTheBoxThatFitsTheName) {
    Qarn::GUIBoxes()->Get(0)->nameAdjWidth = true;
    auto box = Qarn::GUIBoxes()->Create(0);
    auto content = Make<ProbeContent>();
    content->SetName("Hero");
    box->SetContent(content);
    box->InitIn();
    Step();
    // The mark for a new name is cleared once the name box has been built from it.
    EXPECT_FALSE(content->NewName());
    auto name = box->worldObject->GetTransform()->Find("Name Box Empty");
    ASSERT_TRUE(name);
    auto rectangle = RectangleTransform::Of(name->Object());
    // As on the immediate path: its lower left corner on the upper left corner of the box.
    EXPECT_EQ(rectangle->anchoredPosition, Vector2(0, 50));
    EXPECT_EQ(rectangle->sizeDelta, box->nameBounds.Size());
    // The width depends on the font, so it is held between loose limits: wide enough for some
    // text, narrower than a fixed name box.
    EXPECT_GT(box->nameBounds.width, 10);
    EXPECT_LT(box->nameBounds.width, 150);
}

TEST_F(RetainedBoxTest, TheBoxIsPlacedWithItsAnchorPointOnItsPosition) {
    auto setting = Qarn::GUIBoxes()->Get(0);
    setting->boxAnchor = AnchorPoint::MiddleCenter;
    // With the middle as anchor, (960, 540) is the centre of the box. The corner lies half the
    // size away: 960 - 150 = 810 and 540 - 100 = 440.
    setting->boxBounds = Rect(960, 540, 300, 200);
    auto box = Open();
    Step();
    EXPECT_EQ(box->windowRect, Rect(810, 440, 300, 200));
    const Vector3 expected = QarnCore::Instance()->UIMatrix()->NewUIMatrix().MultiplyPoint(Vector3(810, -440, 0));
    EXPECT_EQ(RectangleTransform::Of(Root(box))->anchoredPosition, Vector2(expected.x, expected.y));
}

TEST_F(RetainedBoxTest, ABoxWithoutContentOpensAndClosesUnseen) {
    auto box = Qarn::GUIBoxes()->Create(0);
    box->InitIn();
    Step();
    ASSERT_TRUE(box->uiComponent);
    // The box goes through its states as usual and gets a component, but its root stays inactive
    // as there is nothing to show.
    EXPECT_TRUE(box->IsOpened());
    EXPECT_FALSE(Root(box)->IsActiveSelf());
    box->InitOut();
    Step();
    EXPECT_FALSE(box->Registered());
}

TEST_F(RetainedBoxTest, OnlyAPressOfAFocusingButtonFocusesABox) {
    auto settings = Qarn::GUI()->Settings();
    settings->focusLeftClick = false;
    settings->focusRightClick = true;
    auto pressed = Open();
    pressed->SetBasePosition(1000, 600);
    auto focused = Open();
    Step();
    const Vector2 pixel = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(Vector2(1100, 700));
    // Both clicks use the same point, so the button is the one thing that differs between them.
    const std::string at = ToString(pixel.x) + " " + ToString(pixel.y);
    PlayInput("0 click " + at + "\n3 move 0 0");
    EXPECT_TRUE(focused->Focused()) << "the left button does not focus";
    PlayInput("0 click " + at + " mouseright\n3 move 0 0");
    EXPECT_TRUE(pressed->Focused());
}

}  // namespace
}  // namespace QarnFramework
