/*
 * Plays scripted mouse and touch input against two open boxes and checks picking up, dragging,
 * dropping and cancelling, as well as moving a window. One box offers an entry to drag and the
 * other records what is dropped on it. Button and pointer state carries over from one PlayInput()
 * call to the next, so a test can press in one script, look at the drag, and release in another.
 * The scripts end by moving the pointer to the corner, away from both boxes.
 */
#include "framework/gui/pointer/drag_handler.h"

#include "engine/gui/display_content.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/drag_content.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// A box whose only entry can be picked up anywhere in it.
class DragTestSource : public ProbeContent {
    QARN_DECLARE(DragTestSource);

public:
    // Each drag hands out this same object, so a test can check by identity that what was dropped
    // is what was picked up.
    Ref<ChoiceContent> entry = Make<ChoiceContent>(Make<DisplayContent>("Sword"));

    DragTestSource() { entry->isDragable = true; }

    // An empty reference means that there is nothing to drag at this point; the 0 is the entry's
    // index in the box.
    Ref<DragInfo> GetDragOnPosition(Vector2 position) override {
        return InContentBounds(position) ? Make<DragInfo>(entry, box, 0) : Ref<DragInfo>();
    }
};

/// A box that keeps whatever is dropped on it.
class DragTestTarget : public ProbeContent {
    QARN_DECLARE(DragTestTarget);

public:
    List<Ref<Managed>> received;

    // Returning true claims the drop. Outside the box it returns false and records nothing, so a
    // miss leaves the list as it was.
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& /*playDropAudio*/) override {
        if (!InBox(position)) {
            return false;
        }
        received.Add(drag->Content());
        return true;
    }
};

QARN_CLASS(DragTestSource, ProbeContent) {
    QARN_HOLDS(entry);
}

QARN_CLASS(DragTestTarget, ProbeContent) {
    QARN_HOLDS(received);
}

namespace {

/// Two boxes side by side, on the interface that the test names.
class DragHandlerTest : public FrameworkTest, public testing::WithParamInterface<GUISystemType> {
protected:
    DragHandlerTest() {
        // The interface type has to be in the project data before Start(), as the boxes opened
        // afterwards are built for it.
        auto settings = Make<MenuSettings>();
        settings->guiSystemType = GetParam();
        SetData(SettingsKind::MenuSettings, settings);
        Start();
        // The tests use points 50 units inside each box: (150, 150) for the source and (1050, 650)
        // for the target.
        source = Open<DragTestSource>(100, 100);
        target = Open<DragTestTarget>(1000, 600);
        Step();
    }

    // Content, control interface and position are in place before InitIn() opens the box. The
    // content is returned and not the box, since the tests look at what it offers or received.
    template <class T>
    Ref<T> Open(float x, float y) {
        auto box = Qarn::GUIBoxes()->Create(0);
        auto content = Make<T>();
        content->SetControlInterface(Make<ProbeChoice>());
        box->SetContent(content);
        box->SetBasePosition(x, y);
        box->InitIn();
        return content;
    }

    /// The pixel that shows a point of the interface, as the input script writes it.
    static std::string At(Vector2 point) {
        const Vector2 pixel = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(point);
        return ToString(pixel.x) + " " + ToString(pixel.y);
    }

    static Ref<TooltipHandler> Tooltips() { return Qarn::GUI()->Tooltip(); }

    Ref<DragTestSource> source;
    Ref<DragTestTarget> target;
};

TEST_P(DragHandlerTest, AnEntryDraggedByMouseOrFingerLandsInTheOtherBoxAndItsDragBoxCloses) {
    struct Case {
        std::string press, move, release;
    };
    // The codes %a and %b stand for the start and end points. The move has no time of its own
    // because it is played twice with "+2 " put in front: the mouse case becomes "0 move A", "+1
    // down mouseleft", "+2 move B", "+2 move B".
    for (const auto& [press, move, release] : {Case{"0 move %a\n+1 down mouseleft", "move %b", "0 up mouseleft"},
                                               Case{"0 touch 0 %a", "drag 0 %b", "0 lift 0 %b"}}) {
        auto script = [&](std::string line) {
            for (auto [code, point] : {std::pair{"%a", Vector2(150, 150)}, std::pair{"%b", Vector2(1050, 650)}}) {
                // Replaces the first occurrence of each code, which is enough because no line of
                // the cases holds the same code twice.
                if (auto at = line.find(code); at != std::string::npos) {
                    line.replace(at, 2, At(point));
                }
            }
            return line;
        };
        // Both cases run on the same boxes, so the mouse's drop must be gone before the finger's
        // is counted.
        target->received.Clear();
        PlayInput(script(press) + "\n+2 " + script(move) + "\n+2 " + script(move));
        auto dragBox = Qarn::GUI()->DragBox();
        ASSERT_TRUE(dragBox) << press;
        EXPECT_TRUE(Is<DragContent>(dragBox->Content()));
        EXPECT_FALSE(dragBox->controlable);

        PlayInput(script(release) + "\n+3 move 0 0");
        ASSERT_EQ(target->received.Count(), 1) << press;
        EXPECT_EQ(target->received[0], source->entry);
        // Closing may take some frames, so a box still on its way out counts as well as one
        // already gone.
        EXPECT_TRUE(dragBox->IsClosing() || dragBox->IsClosed());
    }
}

TEST_P(DragHandlerTest, APressMustMoveTheStartDistanceBeforeItDrags) {
    Qarn::MenuSettings()->dragStartDistance = 30;
    // From 150 to 165 is 15 of the 30 units. The button stays down, and the next script goes on to
    // 180, exactly 30, which shows that the limit itself is enough.
    PlayInput("0 move " + At({150, 150}) + "\n+1 down mouseleft\n+2 move " + At({165, 150}));
    EXPECT_FALSE(Qarn::GUI()->DragBox()) << "half the distance is not enough";
    PlayInput("0 move " + At({180, 150}));
    EXPECT_TRUE(Qarn::GUI()->DragBox()) << "the whole distance is";
    PlayInput("0 up mouseleft\n+1 move 0 0");
}

TEST_P(DragHandlerTest, CancellingLiftsOnlyTheTooltipBlockThatADragRaised) {
    Qarn::MenuSettings()->dragBlockTooltips = true;
    // The block is a counter and not a switch, so the drag has to take back its own share and
    // leave this 1 standing.
    Tooltips()->SetBlockTooltips(1);  // Somebody else's.

    PlayInput("0 move " + At({150, 150}) + "\n+1 down mouseleft\n+1 move " + At({150, 150}));
    // Resetting the input axes is what cancels the drag. Here the pointer has not moved since the
    // press, so there is no drag yet and nothing to take back.
    Qarn::InputKeys()->ResetInputAxes(/*resetEngineInputs=*/false);
    EXPECT_EQ(Tooltips()->BlockTooltips(), 1) << "a mere candidate raised nothing";
    PlayInput("0 up mouseleft\n+1 move 0 0");

    PlayInput("0 move " + At({150, 150}) + "\n+1 down mouseleft\n+2 move " + At({300, 300}));
    ASSERT_TRUE(Qarn::GUI()->DragBox());
    EXPECT_EQ(Tooltips()->BlockTooltips(), 2);
    Qarn::InputKeys()->ResetInputAxes(/*resetEngineInputs=*/false);
    EXPECT_EQ(Tooltips()->BlockTooltips(), 1);
    // The button is still down from the cancelled drag; carrying it to the target and letting go
    // must not revive the drop.
    PlayInput("0 move " + At({1050, 650}) + "\n+1 up mouseleft\n+1 move 0 0");
    EXPECT_TRUE(target->received.IsEmpty()) << "a cancelled drag drops nothing";
    EXPECT_EQ(Tooltips()->BlockTooltips(), 1);
}

TEST_P(DragHandlerTest, TwoQuickClicksPickAShortcutUpAndTheNextPressDropsIt) {
    Qarn::MenuSettings()->showDrag = false;
    // With dragging switched off, the click count is the one way left to pick the entry up.
    source->entry->isDragable = false;
    source->entry->clickCount = 2;
    source->entry->SetData(Make<ShortcutHUDWrapper>(Ref<IShortcut>(), Ref<Combatant>()));
    const std::string click = "\n+1 down mouseleft\n+1 up mouseleft";
    const std::string dropOnTarget = "\n+1 move " + At({1050, 650}) + click + "\n+1 move 0 0";

    // Two clicks pick the entry up, and the press of the third, over the target, drops it.
    PlayInput("0 move " + At({150, 150}) + click + click + dropOnTarget);
    ASSERT_EQ(target->received.Count(), 1);
    EXPECT_EQ(target->received[0], source->entry);

    // The second press lasts 0.3 seconds, so the two clicks do not add up, nothing is picked up,
    // and the count stays at 1.
    PlayInput("0 move " + At({150, 150}) + click + "\n+1 down mouseleft\n+0.3s up mouseleft" + dropOnTarget);
    EXPECT_EQ(target->received.Count(), 1) << "a press held past the click time-out starts the count again";
}

TEST_P(DragHandlerTest, AWindowFollowsThePointerFromItsDragArea) {
    auto setting = Qarn::GUIBoxes()->Get(0);
    setting->dragable = true;
    setting->dragBounds = Rect(0, 0, 300, 20);
    auto box = target->Box();
    const Vector2 before = box->bounds.Position();
    // The box stands at (1000, 600), so the press is at (10, 5) inside the 300 by 20 drag area.
    // Moving to (1060, 635) shifts it by (50, 30); the last move comes after the release and must
    // add nothing.
    PlayInput("0 move " + At({1010, 605}) + "\n+1 down mouseleft\n+2 move " + At({1060, 635}) + "\n+2 up mouseleft" +
              "\n+2 move " + At({1200, 800}));
    EXPECT_EQ(box->bounds.Position(), before + Vector2(50, 30));
    EXPECT_FALSE(Qarn::GUI()->Drag()->DragWindow());
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, DragHandlerTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
