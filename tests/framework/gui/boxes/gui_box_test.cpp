/*
 * Takes whole boxes through their life: opening with effects, gaining the focus, being laid out,
 * clicked, moved, paused and closed. A test adjusts the shared setting, makes a box from it with a
 * probe content, calls InitIn and then steps the game, since effects, layout and removal happen
 * over frames. Results are read from the box itself, from the probe and from the list of calls
 * that the probe controller recorded. Clicks go in as real pointer input at screen pixels.
 */
#include "engine/render/camera.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/gui/boxes/gui_box_buttons.h"
#include "framework/gui/boxes/gui_box_fade.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/layouts/gui_base_layout.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// A layout that leaves its boxes where they are.
class StillLayout : public GUIBaseLayout {
    QARN_DECLARE(StillLayout);

public:
    StillLayout() : GUIBaseLayout({}, Rect(), Vector4()) {}

protected:
    // Placing nothing leaves SetLayoutPosition as the one thing that moves a box in this layout.
    void PlaceAll() override {}
};

QARN_CLASS(StillLayout, GUIBaseLayout) {}

namespace {

class GUIBoxTest : public FrameworkTest {
protected:
    GUIBoxTest() {
        Start();
        // Boxes are created from this same entry, so a test adjusts it before it calls NewBox. The
        // name appears in the controller's records, such as "focus Message".
        setting = Qarn::GUIBoxes()->Get(0);
        setting->name = "Message";
    }

    /// A box with a probe content and controller, not opened yet.
    Ref<GUIBox> NewBox() {
        auto box = Qarn::GUIBoxes()->Create(0);
        auto content = Make<ProbeContent>();
        // The controller is attached before the content enters the box, so it hears of events from
        // the very start.
        content->SetControlInterface(controller);
        box->SetContent(content);
        return box;
    }

    /// A click at a point of the interface, which the screen shows scaled.
    void ClickAt(Vector2 point) {
        // Pointer input is given in screen pixels, while the tests think in interface coordinates,
        // so the point goes through the interface's matrix.
        const Vector2 pixel = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(point);
        // After the click the pointer moves to the corner, so it does not stay over the box.
        PlayInput("0 click " + ToString(pixel.x) + " " + ToString(pixel.y) + "\n5 move 0 0");
    }

    static Ref<ProbeContent> Probe(Ref<GUIBox> box) { return As<ProbeContent>(box->Content()); }
    static bool Registered(Ref<GUIBox> box) { return box->Registered(); }

    Ref<GUIBoxSetting> setting;
    Ref<ProbeChoice> controller = Make<ProbeChoice>();
};

TEST_F(GUIBoxTest, OpensWithItsFadeTakesTheFocusAndClosesAfterItsCloseFade) {
    setting->openBoxBehaviour->useFade = true;
    setting->closeBoxBehaviour->useFade = true;
    auto box = NewBox();
    box->InitIn();
    // Registration and focus come with InitIn itself, before any frame and while the box is still
    // transparent.
    EXPECT_TRUE(Registered(box));
    EXPECT_TRUE(box->Focused());
    EXPECT_FALSE(box->IsOpened());
    EXPECT_FLOAT_EQ(box->color.a, 0);
    StepSeconds(0.1f);
    // After 0.1 s roughly a third of the fade is done, and after 0.35 s the box counts as opened.
    EXPECT_GT(box->color.a, 0.2f);
    EXPECT_LT(box->color.a, 0.5f);
    StepSeconds(0.25f);
    EXPECT_TRUE(box->IsOpened());
    EXPECT_TRUE(box->Controlable());

    box->InitOut();
    EXPECT_TRUE(box->IsClosing());
    // A closing box takes no more input, although it is still on the screen until its fade ends.
    EXPECT_FALSE(box->Controlable());
    StepSeconds(0.4f);
    EXPECT_FALSE(Registered(box));
    EXPECT_FALSE(box->Focused());
    EXPECT_EQ(controller->seen, (List<std::string>{"focus Message", "closed Message"}));
}

TEST_F(GUIBoxTest, AnEffectWaitsForItsDelay) {
    setting->openBoxBehaviour->useMove = true;
    setting->openBoxBehaviour->moveDelay = 0.2f;
    setting->openBoxBehaviour->movePosition = {100, -200};
    auto box = NewBox();
    box->InitIn();
    StepSeconds(0.15f);
    // During the delay the box waits at the start of its move and not at its own place (100, 100).
    EXPECT_EQ(box->CurrentPos(), Vector2(100, -200));
    StepSeconds(0.2f);
    EXPECT_GT(box->CurrentPos().y, -200);
    // In total 0.65 s have passed, enough for the delay of 0.2 s and the move after it.
    StepSeconds(0.3f);
    EXPECT_EQ(box->CurrentPos(), Vector2(100, 100));
    EXPECT_TRUE(box->IsOpened());
}

TEST_F(GUIBoxTest, ClosingDuringTheOpenMoveEasesOnFromWhereItStopped) {
    setting->openBoxBehaviour->useMove = true;
    setting->openBoxBehaviour->movePosition = {100, 0};
    setting->closeBoxBehaviour->useMove = true;
    setting->closeBoxBehaviour->movePosition = {100, 500};
    auto box = NewBox();
    box->InitIn();
    StepSeconds(0.15f);
    const Vector2 stopped = box->CurrentPos();
    EXPECT_GT(stopped.y, 0);
    EXPECT_LT(stopped.y, 100);
    box->InitOut();
    StepSeconds(0.35f);
    EXPECT_FALSE(Registered(box));
    // The way left from the stopping point to 500 is counted from the box's base at 100. Had it
    // stopped at 50, it would end at 100 + 450 = 550.
    EXPECT_NEAR(box->CurrentPos().y, 100 + (500 - stopped.y), 0.01f);
}

TEST_F(GUIBoxTest, TheOpenScaleGrowsToOneAndTheCloseScaleStaysAtItsEnd) {
    setting->openBoxBehaviour->useScale = true;
    setting->closeBoxBehaviour->useScale = true;
    auto box = NewBox();
    box->InitIn();
    EXPECT_EQ(box->CurrentScale(), Vector2(0.5f, 0.5f));
    StepSeconds(0.15f);
    // The scale runs from 0.5 to 1, so about halfway through it stands near 0.75.
    EXPECT_NEAR(box->CurrentScale().x, 0.75f, 0.05f);
    StepSeconds(0.2f);
    EXPECT_EQ(box->CurrentScale(), Vector2(1, 1));
    EXPECT_TRUE(box->IsOpened());

    box->InitOut();
    // Closing starts from the full size, so the first frame shows no jump.
    EXPECT_EQ(box->CurrentScale(), Vector2(1, 1));
    StepSeconds(0.15f);
    EXPECT_NEAR(box->CurrentScale().y, 0.75f, 0.05f);
    StepSeconds(0.2f);
    EXPECT_FALSE(Registered(box));
    // The scale is not put back to 1 at the end, which would show the box at full size for a
    // moment.
    EXPECT_EQ(box->CurrentScale(), Vector2(0.5f, 0.5f));
}

TEST_F(GUIBoxTest, ARelativeMoveCurveStartsFromTheBoxAndAnAxisWithoutKeysStaysOnIt) {
    auto open = setting->openBoxBehaviour;
    open->useMove = true;
    open->useMoveCurve = true;
    open->moveRelative = true;
    // The curve is added to the box's own x of 100: it starts at 100 - 100 = 0, passes 50 after
    // 0.1 s and ends at 100. The y curve has no keys, so y stays at 100.
    open->moveCurveX = AnimationCurve::Linear(0, -100, 0.2f, 0);
    auto box = NewBox();
    box->InitIn();
    EXPECT_EQ(box->CurrentPos(), Vector2(0, 100));
    StepSeconds(0.1f);
    EXPECT_NEAR(box->CurrentPos().x, 50, 10);
    StepSeconds(0.2f);
    EXPECT_EQ(box->CurrentPos(), Vector2(100, 100));
    EXPECT_TRUE(box->IsOpened());
}

TEST_F(GUIBoxTest, ABoxMovedWhileItOpensStillEndsItsMoveOnTheNewPosition) {
    setting->openBoxBehaviour->useMove = true;
    setting->openBoxBehaviour->movePosition = {100, -200};
    auto box = NewBox();
    box->InitIn();
    StepSeconds(0.1f);
    // The move began 300 above the box, at -200 against 100. With the box now at y 300 the start
    // becomes 0, so the rest of the move runs between 0 and 300.
    box->SetBasePosition(300, 300);
    StepSeconds(0.1f);
    EXPECT_GT(box->CurrentPos().y, 0);
    EXPECT_LT(box->CurrentPos().y, 300);
    EXPECT_EQ(box->CurrentPos().x, 300) << "the start kept its offset of (0, -300) to the box";
    StepSeconds(0.2f);
    EXPECT_EQ(box->CurrentPos(), Vector2(300, 300));
}

TEST_F(GUIBoxTest, ADelayedOpenThatIsClosedOpensAtOnceAndThenCloses) {
    auto box = NewBox();
    // While the opening is delayed the box is registered but hidden.
    box->InitIn(0.5f);
    EXPECT_TRUE(box->Hidden());
    EXPECT_TRUE(Registered(box));
    // Closing cuts the delay short. Without a closing effect the box is closed at once, and the
    // next frame takes it off the register.
    box->InitOut();
    EXPECT_FALSE(box->Hidden());
    EXPECT_TRUE(box->IsClosed());
    Step();
    EXPECT_FALSE(Registered(box));
}

TEST_F(GUIBoxTest, CloseAfterStartsClosingEarlyEnoughToBeGoneInTime) {
    setting->closeBoxBehaviour->useFade = true;
    setting->closeBoxBehaviour->fade->time = 0.5f;
    setting->closeBoxBehaviour->useMove = true;
    auto box = NewBox();
    box->InitIn();
    // The close effects run side by side, so the longest counts and not their sum. The fade takes
    // 0.5 s, so closing starts at 3 - 0.5 = 2.5 s, between the checks at 2.45 s and 2.55 s, and
    // the box is gone by 3.05 s.
    box->CloseAfter(3, false);
    EXPECT_FALSE(box->Controlable());
    StepSeconds(2.45f);
    EXPECT_FALSE(box->IsClosing());
    StepSeconds(0.1f);
    EXPECT_TRUE(box->IsClosing());
    StepSeconds(0.5f);
    EXPECT_FALSE(Registered(box));
}

TEST_F(GUIBoxTest, WhileTheGameIsPausedOnlyABoxThatRunsInPauseAdvances) {
    setting->openBoxBehaviour->useFade = true;
    auto halted = NewBox();
    auto running = NewBox();
    running->inPause = true;
    // The game is paused before either box opens, so the halted one makes no progress until the
    // pause ends.
    Qarn::Game()->PauseGame(true, false, false);
    halted->InitIn();
    running->InitIn();
    StepSeconds(0.5f);
    EXPECT_FALSE(halted->IsOpened());
    EXPECT_TRUE(running->IsOpened());
    EXPECT_TRUE(running->Controlable());
    Qarn::Game()->PauseGame(false, false, false);
    StepSeconds(0.5f);
    // The opening was held and not dropped: after the pause the box finishes its fade and can be
    // used.
    EXPECT_TRUE(halted->Controlable());
}

TEST_F(GUIBoxTest, ALimitedBoxStaysOnTheScreenWithinItsPadding) {
    setting->limitToScreen = true;
    setting->screenPadding = {10, 10, 10, 10};
    struct Case {
        AnchorPoint anchor;
        Vector2 wanted, position;
    };
    // The position names the box's anchor point: its centre lies 150 and 100 from the corner of a 300 x 200 box.
    for (auto [anchor, wanted, position] : {Case{AnchorPoint::UpperLeft, {1800, 1000}, {1610, 870}},
                                            Case{AnchorPoint::MiddleCenter, {1800, 1000}, {1760, 970}},
                                            Case{AnchorPoint::LowerRight, {1800, 1000}, {1800, 1000}},
                                            Case{AnchorPoint::LowerRight, {1950, 1100}, {1910, 1070}}}) {
        setting->boxAnchor = anchor;
        auto box = NewBox();
        box->SetBasePosition(wanted.x, wanted.y);
        EXPECT_EQ(box->bounds.Position(), position) << static_cast<int>(anchor) << " at " << wanted.x;
    }
}

TEST_F(GUIBoxTest, TheBoxIsDrawnWithItsAnchorPointOnItsPosition) {
    setting->boxAnchor = AnchorPoint::MiddleCenter;
    setting->boxBounds = Rect(960, 540, 300, 200);
    auto box = NewBox();
    box->InitIn();
    Step();
    // The centre lies at (960, 540), so the drawn rectangle starts half a box before it: 960 - 150
    // = 810 and 540 - 100 = 440.
    EXPECT_EQ(box->windowRect, Rect(810, 440, 300, 200));
}

TEST_F(GUIBoxTest, ADraggedBoxStaysOnTheScreenWithItsOffset) {
    struct Case {
        Vector2 offset, change, position;
    };
    // The limit holds for the place where the box is drawn, position plus offset. With an offset
    // of 50 the position may go down to -50, which draws the box at 0. Downwards it ends at 1080 -
    // 200 = 880.
    for (auto [offset, change, position] : {Case{{0, 0}, {-500, 0}, {0, 100}}, Case{{50, 0}, {-500, 0}, {-50, 100}},
                                            Case{{0, 0}, {0, 2000}, {100, 880}}, Case{{0, 0}, {30, 40}, {130, 140}}}) {
        auto box = NewBox();
        box->SetBaseOffset(offset);
        box->MoveBasePosition(change);
        EXPECT_EQ(box->bounds.Position(), position) << "moved by " << change.x << ", " << change.y;
    }
}

TEST_F(GUIBoxTest, AKeptBoxHidesWhenClosedAndReopensClean) {
    setting->closeBoxBehaviour->useFade = true;
    auto box = NewBox();
    box->InitIn();
    // Unlike InitOut, this leaves the box registered once its fade has ended and merely hides it.
    box->HideInitOut();
    StepSeconds(0.4f);
    EXPECT_TRUE(Registered(box));
    EXPECT_TRUE(box->Hidden());
    box->ReInitIn();
    EXPECT_FALSE(box->Hidden());
    EXPECT_TRUE(box->IsOpened());
    // The close fade took the alpha to 0. Reopening has to restore the colour, or the box would be
    // open and invisible.
    EXPECT_EQ(box->color, Color::White());
}

TEST_F(GUIBoxTest, TypingWithoutAnIntervalTypesItsIncreaseEveryTick) {
    setting->useTextTyping = true;
    setting->typingIncrease = 3;
    auto box = NewBox();
    box->InitIn();
    Step(4);
    EXPECT_TRUE(Probe(box)->IsTyping());
    EXPECT_EQ(Probe(box)->Typed(), 3 * 3) << "the first tick lays out, the next three type";
}

TEST_F(GUIBoxTest, TypingCarriesTheFractionOfAStepAndFollowsTheTextSpeed) {
    setting->useTextTyping = true;
    setting->typingInterval = 0.1f;
    Qarn::Game()->SetTextSpeed(2);
    auto box = NewBox();
    box->InitIn();
    // The first frame lays the text out, so the half second that follows is typing time.
    Step();
    StepSeconds(0.5f);
    // Steps of 0.05 s over 0.5 s: ten of them, give or take the frame in which the interval runs out.
    EXPECT_GE(Probe(box)->Typed(), 9);
    EXPECT_LE(Probe(box)->Typed(), 11);
    // At a text speed of 0 the text is not typed out at all, although the setting asks for typing.
    Qarn::Game()->SetTextSpeed(0);
    auto still = NewBox();
    still->InitIn();
    Step();
    EXPECT_FALSE(Probe(still)->IsTyping());
}

TEST_F(GUIBoxTest, TheNameBoxStandsAboveTheBoxAndFitsTheNameWhenAsked) {
    setting->nameAdjWidth = true;
    auto box = NewBox();
    box->Content()->SetName("Hero");
    // SetName marks the name as new, and the layout in the next frame clears the mark.
    EXPECT_TRUE(box->Content()->NewName());
    box->InitIn();
    Step();
    EXPECT_FALSE(box->Content()->NewName());
    // Relative to the upper left corner of the box, anchored at its own lower left corner.
    EXPECT_EQ(box->nameOffset, Vector2(0, 0));
    // The name box is 50 high and its lower left corner sits on the box's upper left corner (100,
    // 100), which puts its top at 50.
    EXPECT_EQ(box->nameBounds.Position(), Vector2(100, 50));
    EXPECT_EQ(box->nameBounds.height, 50);
    EXPECT_GT(box->nameBounds.width, 10) << "the name's width and the padding";
    EXPECT_LT(box->nameBounds.width, 150);

    box->Content()->SetName("Hero");
    EXPECT_FALSE(box->Content()->NewName()) << "the same name is not laid out again";
}

TEST_F(GUIBoxTest, AReplacedContentIsClearedAndStopsListening) {
    auto box = NewBox();
    auto first = Probe(box);
    box->SetContent(Make<ProbeContent>());
    // The old content is unregistered exactly once. If it went on listening, it would react for a
    // box that no longer shows it.
    EXPECT_EQ(first->unregistered, 1);
    EXPECT_EQ(Probe(box)->Box(), box);
    // The new content starts marked as new, which gets it laid out in the next frame.
    EXPECT_TRUE(Probe(box)->NewContent());
}

TEST_F(GUIBoxTest, AnOpenUnchangedBoxLaysNothingOut) {
    auto box = NewBox();
    box->InitIn();
    Step(30);
    EXPECT_EQ(Probe(box)->layouts, 1);
    Probe(box)->SetNewContent(true);
    // The first of the two frames does the requested layout and clears the request, and the second
    // adds none.
    Step(2);
    EXPECT_EQ(Probe(box)->layouts, 2);
}

TEST_F(GUIBoxTest, AClickChoosesInTheFocusedBoxAndOnlyFocusesAnUnfocusedOne) {
    auto box = NewBox();
    box->InitIn();
    Step();
    // The probe's button spans 120 to 220 across and 120 to 150 down, so this point is on it.
    ClickAt({150, 135});
    EXPECT_EQ(controller->seen.Last(), "chose 0 in Message");

    controller->seen.Clear();
    Qarn::GUI()->SetFocus({});
    ClickAt({150, 135});
    EXPECT_TRUE(controller->seen.Contains("focus Message"));
    EXPECT_FALSE(controller->seen.Contains("chose 0 in Message")) << "the click that focuses the box chooses nothing";
    // If the mark outlived the click, the next click on a choice would be swallowed as well.
    EXPECT_FALSE(box->UnfocusedClick()) << "the mark lasts only as long as the focusing click";
}

TEST_F(GUIBoxTest, TheDefaultButtonsStandInTheLowerRightCornerAndGoWhenNoLongerShown) {
    setting->boxBounds = Rect(100, 100, 400, 300);
    controller->showButtons = true;
    auto box = NewBox();
    Probe(box)->withButtons = true;
    box->InitIn();
    Step();
    ASSERT_TRUE(Probe(box)->Ok());
    // Button bounds count from the box's corner. In a box of 400 x 300 the OK button starts at 400
    // - 150 = 250 and 300 - 30 = 270, and cancel stands 150 further left.
    EXPECT_EQ(Probe(box)->Ok()->buttonBounds, Rect(250, 270, 150, 30));
    EXPECT_EQ(Probe(box)->Cancel()->buttonBounds, Rect(100, 270, 150, 30));
    EXPECT_TRUE(box->Content()->InBox({100 + 300, 100 + 285}));

    controller->showButtons = false;
    // An unchanged box is not laid out again, so the content is marked as new for the buttons to
    // be dropped.
    Probe(box)->SetNewContent(true);
    Step();
    EXPECT_FALSE(Probe(box)->Ok()) << "a button that is no longer shown cannot be clicked";
    EXPECT_FALSE(Probe(box)->Cancel());
}

TEST_F(GUIBoxTest, TheOkAndCancelButtonsAnswerClicksExceptWhileTheTextIsTypedBehindThem) {
    setting->useTextTyping = true;
    // A step of 10 s keeps the text typing for as long as the test runs.
    setting->typingInterval = 10;
    controller->showButtons = true;
    for (bool hidesButtons : {true, false}) {
        setting->typingHidesOkCancel = hidesButtons;
        controller->seen.Clear();
        auto box = NewBox();
        Probe(box)->withButtons = true;
        box->InitIn();
        Step();
        // In the 300 x 200 box at (100, 100) the OK button covers (250, 270, 150, 30) and cancel the 150 to its left.
        ClickAt({325, 285});
        ClickAt({175, 285});
        EXPECT_EQ(controller->seen.Contains("ok"), !hidesButtons);
        EXPECT_EQ(controller->seen.Contains("cancel"), !hidesButtons);
        // This ends the box without closing effects, so it does not lie under the pointer in the
        // next round.
        box->SetOutDone();
        Step();
    }
}

TEST_F(GUIBoxTest, WhileTheGameIsPausedTheOkButtonAnswersOnlyInABoxThatRunsInPause) {
    controller->showButtons = true;
    Qarn::Game()->PauseGame(true, false, false);
    for (bool inPause : {false, true}) {
        controller->seen.Clear();
        auto box = NewBox();
        box->inPause = inPause;
        Probe(box)->withButtons = true;
        box->InitIn();
        Step();
        ClickAt({325, 285});
        EXPECT_EQ(controller->seen.Contains("ok"), inPause);
        // The first round's box cannot advance while the game is paused, so it is ended directly
        // to clear the place for the second.
        box->SetOutDone();
        Step();
    }
    Qarn::Game()->PauseGame(false, false, false);
}

TEST_F(GUIBoxTest, HoveringFindsTheShortcutBehindAPreviewAndItsAbilityLink) {
    auto ability = Make<AbilityShortcut>();
    auto link = Make<AbilityLinkShortcut>();
    link->SetShortcut(ability);
    // Wraps a content in a preview marked as a tooltip, as a tooltip may hold a preview instead of
    // the shortcut itself.
    auto preview = [](Ref<IPreviewable> content) {
        return Make<PreviewSelection>(Ref<Combatant>(), std::nullopt, content, /*isTooltip=*/true);
    };
    struct Case {
        Ref<IContentSimple> tooltip;
        bool hovering;
        const char* what;
    };
    auto box = NewBox();
    for (const auto& [tooltip, hovering, what] : {
             // The search goes through a preview and then through a link. It compares the shortcut
             // object and not its kind, so another ability shortcut does not match.
             Case{ability, true, "the shortcut itself"},
             Case{preview(ability), true, "a preview of it"},
             Case{preview(link), true, "a preview of a link to it"},
             Case{preview(Make<AbilityShortcut>()), false, "a preview of another"},
             Case{{}, false, "no tooltip"},
         }) {
        Probe(box)->tooltip = tooltip;
        EXPECT_EQ(GUIBox::IsHoveringOver(box, ability), hovering) << what;
    }
    // A missing box is a valid argument and simply counts as not hovered.
    EXPECT_FALSE(GUIBox::IsHoveringOver({}, ability));
}

TEST_F(GUIBoxTest, WithUnfocusedChoiceTheFocusingClickChoosesOnlyWhenPressAndReleaseHitTheSameButton) {
    setting->unfocusedChoice = true;
    auto box = NewBox();
    box->InitIn();
    Step();
    auto pixel = [](Vector2 point) {
        const Vector2 at = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(point);
        return ToString(at.x) + " " + ToString(at.y);
    };
    // The probe's button covers (120, 120, 100, 30) on the screen.
    struct Case {
        Vector2 release;
        bool chosen;
    };
    // The second release point lies below the button, which ends at 150, but still inside the box,
    // which ends at 300.
    for (auto [release, chosen] : {Case{{150, 135}, true}, Case{{150, 250}, false}}) {
        // The focus is taken away before each round, so the press is the one that focuses the box.
        Qarn::GUI()->SetFocus({});
        controller->seen.Clear();
        // Press and release are separate inputs with a move between them, so that they can land in
        // different places.
        PlayInput("0 move " + pixel({150, 135}) + "\n1 down mouseleft\n3 move " + pixel(release) +
                  "\n4 up mouseleft\n6 move 0 0");
        EXPECT_TRUE(box->Focused());
        EXPECT_EQ(controller->seen.Contains("chose 0 in Message"), chosen) << "released at " << release.y;
    }
}

TEST_F(GUIBoxTest, OnlyAPressOfAFocusingButtonFocusesABox) {
    auto settings = Qarn::GUI()->Settings();
    // The roles of the two buttons are set explicitly, so the left click lands on the box and must
    // still leave the focus alone.
    settings->focusLeftClick = false;
    settings->focusRightClick = true;
    auto box = NewBox();
    box->InitIn();
    Step();
    Qarn::GUI()->SetFocus({});
    // The point lies in the box but off the probe's button, so the focus is all that can change.
    const Vector2 pixel = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(Vector2(300, 250));
    const std::string at = ToString(pixel.x) + " " + ToString(pixel.y);
    PlayInput("0 click " + at + "\n5 move 0 0");
    EXPECT_FALSE(box->Focused()) << "the left button does not focus";
    PlayInput("0 click " + at + " mouseright\n5 move 0 0");
    EXPECT_TRUE(box->Focused());
}

TEST_F(GUIBoxTest, AnOwnButtonAboveTheBoxIsStillPartOfIt) {
    auto buttons = Make<GUIBoxButtons>();
    buttons->ok->anchor = AnchorPoint::UpperLeft;
    // Counted from the box's upper left corner (100, 100), the button covers 110 to 210 across and
    // 60 to 90 down, wholly above the box.
    buttons->ok->bounds = Rect(10, -40, 100, 30);
    buttons->useCancel = false;
    setting->ownButtons = true;
    setting->buttons = buttons;
    controller->showButtons = true;
    auto box = NewBox();
    Probe(box)->withButtons = true;
    box->InitIn();
    Step();
    ASSERT_TRUE(Probe(box)->Ok());
    EXPECT_FALSE(Probe(box)->Cancel());
    EXPECT_EQ(Probe(box)->Ok()->buttonBounds, Rect(10, -40, 100, 30));
    // This is (60, -25) from the corner, within the button. The next point, 200 across, is past
    // the button's end at 110 and so outside both.
    EXPECT_TRUE(box->Content()->InBox({100 + 60, 100 - 25}));
    EXPECT_FALSE(box->Content()->InBox({100 + 200, 100 - 25}));
    ClickAt({160, 75});
    EXPECT_TRUE(controller->seen.Contains("ok"));
}

TEST_F(GUIBoxTest, TheFirstPlacementOfANewLayoutCountsEvenAtTheOrigin) {
    auto box = NewBox();
    box->SetBasePosition(300, 300);
    box->SetLayout(Make<StillLayout>());
    // The origin may equal a layout position that was never set. Skipping it as unchanged would
    // leave the box at (300, 300).
    box->SetLayoutPosition(0, 0);
    EXPECT_EQ(box->bounds.Position(), Vector2(0, 0));
}

TEST_F(GUIBoxTest, ABoxAtAnObjectBehindTheCameraIsBlocked) {
    // The camera stands at z = -10 and looks towards larger z, so the object at 10 is in front of
    // it and the one at -20 behind.
    auto camera = Spawn<Engine::Camera>({0, 0, -10});
    auto ahead = NewObject("Ahead", {0, 0, 10});
    auto behind = NewObject("Behind", {0, 0, -20});
    auto box = NewBox();
    box->InitIn();
    box->SetAtObject(ahead);
    Step();
    EXPECT_FALSE(box->Blocked());
    EXPECT_TRUE(box->IsOpened());
    box->SetAtObject(behind);
    // The box is blocked as soon as the object is set, without a frame in between. A blocked box
    // counts neither as opened nor as controllable, although its opening had finished.
    EXPECT_TRUE(box->Blocked());
    EXPECT_FALSE(box->IsOpened());
    EXPECT_FALSE(box->Controlable());
}

TEST_F(GUIBoxTest, ABoxWithoutContentOpensAndClosesUnseen) {
    auto box = Qarn::GUIBoxes()->Create(0);
    box->InitIn();
    Step();
    EXPECT_TRUE(box->IsOpened());
    // The point lies within the bounds from the setting, so it is the lack of content that keeps
    // the pointer from finding the box.
    EXPECT_FALSE(Qarn::GUI()->GetCursorOverBox({150, 150})) << "nothing of it is under the pointer";
    box->InitOut();
    Step();
    EXPECT_FALSE(Registered(box));
}

TEST_F(GUIBoxTest, AHundredReopeningsKeepNothingAlive) {
    // Boxes that exist already are counted first, so the test measures what the loop adds.
    const int before = LiveCount<GUIBox>();
    for (int i = 0; i < 100; i++) {
        auto box = NewBox();
        box->InitIn();
        Step();
        box->InitOut();
        // The frame after InitOut takes the box off the register. The local reference then goes at
        // the end of the round.
        Step();
    }
    // One more frame gives the framework the chance to let go of the last closed box.
    Step();
    EXPECT_EQ(LiveCount<GUIBox>(), before);
    // Box and content know each other, so a counted reference both ways would keep the pair alive
    // for good. Both counts would then grow by one a round.
    EXPECT_EQ(LiveCount<ProbeContent>(), 0);
}

}  // namespace
}  // namespace QarnFramework
