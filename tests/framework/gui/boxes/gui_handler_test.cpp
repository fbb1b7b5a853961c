/*
 * Checks how the GUI handler stacks boxes, moves the focus and routes clicks, drops and the
 * pointer. Open builds a box around a probe content, starts it and runs one Step, so later calls
 * meet a box that is already in place. The probes report to one shared ProbeChoice, whose seen and
 * drawn lists are cleared just before the action under test. Boxes at (100, 100) overlap at the
 * point (150, 150), which lets a hit there reveal the stacking order. A second fixture repeats the
 * idea with two layers.
 */
#include "framework/gui/boxes/gui_handler.h"

#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_layer.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class GUIHandlerTest : public FrameworkTest {
protected:
    GUIHandlerTest() {
        // Start comes first, so gui holds the handler of the started framework.
        Start();
        gui = Qarn::GUI();
    }

    /// An opened box named `name` at `position`, with a probe content.
    Ref<GUIBox> Open(const std::string& name, Vector2 position = {100, 100}, bool openFocused = true) {
        auto setting = Make<GUIBoxSetting>(name);
        auto box = Make<GUIBox>(setting);
        auto content = Make<ProbeContent>();
        content->SetControlInterface(controller);
        box->SetContent(content);
        // The flag and the position are set before InitIn, so the box already has them when it
        // opens.
        box->openFocused = openFocused;
        box->SetBasePosition(position.x, position.y);
        box->InitIn();
        Step();
        return box;
    }

    Ref<GUIHandler> gui;
    // One controller serves all boxes, so its lists keep the order of events across boxes, and the
    // box name inside an entry such as "focus box" tells them apart.
    Ref<ProbeChoice> controller = Make<ProbeChoice>();
};

TEST_F(GUIHandlerTest, ANewBoxThatDoesNotTakeTheFocusGoesBelowTheFocusedOne) {
    auto first = Open("first");
    auto quiet = Open("quiet", {100, 100}, /*openFocused=*/false);
    EXPECT_EQ(gui->Focus(), first);
    EXPECT_EQ(gui->GetCursorOverBox({150, 150}), first) << "the focused box stays on top";
    // With the block on, even a box that asks for the focus while opening stays unfocused and
    // lands below the focused one.
    gui->SetFocusBlocked(true);
    auto blocked = Open("blocked");
    EXPECT_EQ(gui->Focus(), first);
    EXPECT_FALSE(blocked->Focused());
    EXPECT_EQ(gui->GetCursorOverBox({150, 150}), first);
    gui->SetFocusBlocked(false);
}

TEST_F(GUIHandlerTest, ClosingTheFocusedBoxLiftsTheBlockAndFocusesTheNewestControlableBox) {
    auto older = Open("older");
    auto hud = Open("hud");
    // hud is newer than older, so a search from the newest box meets it first and has to skip it
    // for older to win.
    hud->controlable = false;
    auto focused = Open("focused");
    gui->SetFocusBlocked(true);
    // The box ends here, but the handler's reaction is checked only after the following Step.
    focused->SetOutDone();
    Step();
    EXPECT_FALSE(gui->FocusBlocked());
    EXPECT_EQ(gui->Focus(), older) << "the box that cannot be controlled is passed over";
}

TEST_F(GUIHandlerTest, TheNewestControlableBoxEndsTheSearchEvenWhenItCannotTakeTheFocus) {
    auto older = Open("older");
    gui->SetFocus({});
    auto unfocusable = Open("unfocusable", {100, 100}, /*openFocused=*/false);
    // The box stays controlable, so the search stops at it. As it cannot take the focus, nobody
    // has the focus afterwards.
    unfocusable->focusable = false;
    auto focused = Open("focused");
    focused->SetOutDone();
    Step();
    EXPECT_FALSE(gui->Focus()) << "the older box below it is not tried";
}

TEST_F(GUIHandlerTest, ClearingTheFocusTellsNobody) {
    auto box = Open("box");
    // Drops whatever opening the box reported, so an empty list after SetFocus({}) proves that
    // losing the focus sent no message.
    controller->seen.Clear();
    gui->SetFocus({});
    EXPECT_FALSE(box->Focused());
    EXPECT_TRUE(controller->seen.IsEmpty());
    gui->SetFocus(box);
    EXPECT_EQ(controller->seen, List<std::string>{"focus box"});
}

TEST_F(GUIHandlerTest, BringingABoxForwardKeepsTheFocusedBoxOnTopAndEndsForTheFocusedBoxItself) {
    auto focused = Open("focused");
    auto other = Open("other", {100, 100}, /*openFocused=*/false);
    gui->ToForeground(focused);
    EXPECT_EQ(gui->GetCursorOverBox({150, 150}), focused) << "the focused box itself comes forward once";
    gui->ToForeground(other);
    EXPECT_EQ(gui->GetCursorOverBox({150, 150}), focused);
    // Moving the focused box off (150, 150) lets the hit reach other, which was covered until now.
    focused->SetBasePosition(800, 600);
    Step();
    EXPECT_EQ(gui->GetCursorOverBox({150, 150}), other);
}

TEST_F(GUIHandlerTest, AClickGoesToTheTopmostBoxThatTakesItAndMissesAreToldSo) {
    auto below = Open("below");
    auto top = Open("top");
    auto away = Open("away", {900, 600}, /*openFocused=*/false);
    // top still covers the point but refuses the click, so the click falls through to below. Only
    // away, which does not contain (150, 150), hears "outside"; top is under the click and gets no
    // such message although it refused.
    As<ProbeContent>(top->Content())->takesClicks = false;
    controller->seen.Clear();
    bool consumed = false;
    EXPECT_TRUE(gui->CheckClick({150, 150}, 0, consumed));
    EXPECT_EQ(controller->seen, List<std::string>{"outside away"});
    EXPECT_EQ(gui->GetCursorOverBox({150, 150}), top) << "the clicked box came forward, below the focused one";
}

TEST_F(GUIHandlerTest, WhileTheFocusIsBlockedOnlyTheFocusedBoxHearsOfClicks) {
    auto other = Open("other", {900, 600});
    auto focused = Open("focused");
    gui->SetFocusBlocked(true);
    controller->seen.Clear();
    bool consumed = false;
    // (1000, 700) lies in the other box at (900, 600), yet the click is not taken: under the block
    // the focused box alone is asked, and it is told of a miss.
    EXPECT_FALSE(gui->CheckClick({1000, 700}, 0, consumed)) << "the other box is not asked";
    EXPECT_EQ(controller->seen, List<std::string>{"outside focused"});
    EXPECT_TRUE(gui->CheckClick({150, 150}, 0, consumed));
    gui->SetFocusBlocked(false);
}

TEST_F(GUIHandlerTest, ThePointerFocusesTheBoxUnderItOnlyWhenTheSettingsAskAndTheFocusIsFree) {
    auto under = Open("under", {900, 600});
    auto focused = Open("focused");
    // Played input is in screen pixels while boxes are placed in UI space, so the point goes
    // through the UI matrix first. The Step then lets the handler see the new pointer position.
    auto pointAt = [this](Vector2 point) {
        const Vector2 pixel = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(point);
        PlayInput("0 move " + ToString(pixel.x) + " " + ToString(pixel.y));
        Step();
    };
    pointAt({1000, 700});
    EXPECT_EQ(gui->CursorOverBox(), under);
    EXPECT_TRUE(gui->IsCursorOver());
    EXPECT_EQ(gui->Focus(), focused) << "focusCursorOver is off";

    gui->Settings()->focusCursorOver = true;
    gui->SetFocusBlocked(true);
    // The point shifts by 10 from the last one, so the pointer really moves while staying over the
    // same box.
    pointAt({1010, 700});
    EXPECT_EQ(gui->Focus(), focused) << "the focus is blocked";
    gui->SetFocusBlocked(false);
    pointAt({1000, 710});
    EXPECT_EQ(gui->Focus(), under);

    pointAt({1800, 1000});
    EXPECT_FALSE(gui->IsCursorOver());
    // No box lies under (1800, 1000), so the true result comes from the forced flag alone.
    gui->SetForceCursorOver(true);
    EXPECT_TRUE(gui->IsCursorOver());
    // Switching the flag off does not recompute the answer. It stays true until the Step inside
    // the next pointAt.
    gui->SetForceCursorOver(false);
    EXPECT_TRUE(gui->IsCursorOver()) << "until the next update";
    pointAt({1800, 1010});
    EXPECT_FALSE(gui->IsCursorOver());
    gui->Settings()->focusCursorOver = false;
}

TEST_F(GUIHandlerTest, ADropGoesToTheNewestShownBoxUnderThePointer) {
    auto below = Open("below");
    auto top = Open("top");
    auto hidden = Open("hidden");
    // The newest box is under the pointer too, but being hidden it is passed over and the drop
    // reaches top.
    hidden->SetHidden(true);
    const Vector2 pixel = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(Vector2(150, 150));
    PlayInput("0 move " + ToString(pixel.x) + " " + ToString(pixel.y));
    Step();
    Ref<GUIBox> taken;
    GUIBoxAudioType sound = GUIBoxAudioType::None;
    // No position is passed: the drop uses the pointer played above, and the receiving box comes
    // back in taken.
    EXPECT_TRUE(gui->CheckDrop({}, taken, sound));
    EXPECT_EQ(taken, top);
    // The pointer stays where it was, so moving top away leaves below as the newest shown box
    // under it.
    top->SetBasePosition(900, 600);
    Step();
    EXPECT_TRUE(gui->CheckDrop({}, taken, sound));
    EXPECT_EQ(taken, below);
}

TEST_F(GUIHandlerTest, TheFocusedBoxIsDrawnLastAndAHiddenOneNotAtAll) {
    auto focused = Open("A");
    Open("B", {100, 100}, /*openFocused=*/false);
    Open("C", {100, 100}, /*openFocused=*/false);
    auto hidden = Open("D", {100, 100}, /*openFocused=*/false);
    hidden->SetHidden(true);
    // Removes what the Steps inside Open drew, leaving one single pass to compare.
    controller->drawn.Clear();
    Step();
    // B and C keep their opening order, while A, the oldest but focused, moves to the end.
    EXPECT_EQ(controller->drawn, (List<std::string>{"B", "C", "A"}));
    EXPECT_EQ(As<ProbeContent>(hidden->Content())->layouts, 1) << "a hidden box is still laid out";
}

TEST_F(GUIHandlerTest, NestingSwitchesNeverGoBelowZero) {
    // Switching off at zero must change nothing. If the count fell to -1, the two switches on and
    // one off below would end at 0 instead of 1, and the block would already be gone.
    gui->SetBlockNotifications(false);
    EXPECT_FALSE(gui->BlockNotifications());
    gui->SetBlockNotifications(true);
    gui->SetBlockNotifications(true);
    gui->SetBlockNotifications(false);
    EXPECT_TRUE(gui->BlockNotifications());
    gui->SetBlockNotifications(false);
    EXPECT_FALSE(gui->BlockNotifications());
}

TEST_F(GUIHandlerTest, OnlyControlableShownBoxesCountAsControls) {
    EXPECT_FALSE(gui->IsControlShown());
    auto box = Open("box");
    EXPECT_TRUE(gui->IsControlShown());
    // Hiding is enough to change the answer; the box is not closed.
    box->SetHidden(true);
    EXPECT_FALSE(gui->IsControlShown());
}

/// Boxes on two layers.
class GUIHandlerLayersTest : public FrameworkTest {
protected:
    GUIHandlerLayersTest() {
        auto layers = Make<GUILayersSettings>();
        layers->data.Add(Make<QarnGUILayer>("Under"));
        layers->data.Add(Make<QarnGUILayer>("Over"));
        // The layers are set before Start so that the framework starts with them. IDs follow the
        // order of adding: "Under" is 0 and "Over" is 1.
        SetData(SettingsKind::GUILayersSettings, layers);
        Start();
    }

    // Unlike the other fixture's Open, this one sets no position, so boxes stay where their
    // setting puts them, which covers (150, 150).
    Ref<GUIBox> Open(const std::string& name, int layerID) {
        auto setting = Make<GUIBoxSetting>(name);
        setting->layerID = layerID;
        auto box = Make<GUIBox>(setting);
        auto content = Make<ProbeContent>();
        content->SetControlInterface(controller);
        box->SetContent(content);
        box->InitIn();
        Step();
        return box;
    }

    Ref<ProbeChoice> controller = Make<ProbeChoice>();
};

TEST_F(GUIHandlerLayersTest, AHigherLayerCoversANewerFocusedBoxOfALowerLayer) {
    auto over = Open("over", 1);
    // below is both newer and focused, the two things that win within one layer, so only the layer
    // order can put over on top.
    auto below = Open("below", 0);
    ASSERT_TRUE(below->Focused());
    EXPECT_EQ(Qarn::GUI()->GetCursorOverBox({150, 150}), over);
    controller->drawn.Clear();
    Step();
    EXPECT_EQ(controller->drawn, (List<std::string>{"below", "over"}));
    controller->seen.Clear();
    bool consumed = false;
    EXPECT_TRUE(Qarn::GUI()->CheckClick({150, 150}, 0, consumed));
    EXPECT_TRUE(controller->seen.IsEmpty()) << "the lower box is under the click, so it is not told of a miss";
}

}  // namespace
}  // namespace QarnFramework
