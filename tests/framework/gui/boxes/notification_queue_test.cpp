/*
 * Drives the notification queues of the GUI handler, and a NotificationQueue on its own, through
 * opening, replacing, blocking, pausing, closing and clearing. The tests put self-closing boxes
 * under a string key, let simulated time pass with Step and StepSeconds, and then ask the boxes
 * and the handler which are open and which are still held. Boxes end by time, so the lengths of
 * the waits matter as much as the order of calls. The last tests compare the queue with a plain
 * list under random operations and measure how its running time grows.
 */
#include <random>

#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"
#include "support/growth.h"

namespace QarnFramework {
namespace {

class NotificationQueueTest : public FrameworkTest {
protected:
    NotificationQueueTest() {
        Start();
        gui = Qarn::GUI();
        // Opening and closing take half a second each.
        auto setting = Qarn::GUIBoxes()->Get(0);
        // Box() creates its boxes with the same index 0, so these fades apply to them. The closing
        // fade gives the tests a span in which a box is closing and the next one may not open yet.
        setting->openBoxBehaviour->useFade = true;
        setting->closeBoxBehaviour->useFade = true;
    }

    /// An unopened box that closes by itself after `seconds`.
    Ref<GUIBox> Box(float seconds = 2) {
        // The 2 seconds cover the closing as well: a box opened at 0 is closing at 1.8 and gone at
        // 2.2. The waits in the tests are chosen to fall on either side of that end, so a new
        // default here means new waits there.
        auto box = Qarn::GUIBoxes()->Create(0);
        box->SetContent(Make<ProbeContent>());
        box->controlable = false;
        box->CloseAfter(seconds, false);
        return box;
    }

    // A box that is still fading in counts as shown, since just closing and closed are ruled out.
    // A waiting box fails on Registered().
    static bool Shown(Ref<GUIBox> box) { return box->Registered() && !box->IsClosing() && !box->IsClosed(); }

    /// Empties every queue, then queues `size` new boxes under one key, which `boxes` holds in their order.
    void FillOneQueue(List<Ref<GUIBox>>& boxes, int size) {
        // Leftovers of an earlier, smaller or larger fill must go first. Otherwise the key would
        // hold more boxes than `boxes`, and the index of a box would no longer be its place in the
        // queue.
        gui->ClearNotifications();
        boxes.Clear();
        for (int i = 0; i < size; ++i) {
            boxes.Add(Box());
            gui->AddNotification("quest", boxes.Last(), NotificationQueueType::Queue);
        }
    }

    Ref<GUIHandler> gui;
};

TEST_F(NotificationQueueTest, QueuedBoxesOpenOneAfterTheOtherHasFinished) {
    auto first = Box();
    auto second = Box();
    auto third = Box();
    for (auto box : {first, second, third}) {
        gui->AddNotification("quest", box, NotificationQueueType::Queue);
    }
    Step();
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(second->Registered());
    EXPECT_TRUE(gui->NotificationContains(third));
    // The first box ends at about 2 s. At 1.8 s it is closing, at 2.2 s it is gone and the second
    // has been open for a moment. Each later wait of 2.2 s ends shortly after the next change of
    // turn.
    StepSeconds(1.8f);
    EXPECT_TRUE(first->IsClosing()) << "closing, not finished";
    EXPECT_FALSE(second->Registered());
    StepSeconds(0.4f);
    EXPECT_FALSE(first->Registered());
    EXPECT_TRUE(Shown(second));
    EXPECT_FALSE(third->Registered());
    StepSeconds(2.2f);
    EXPECT_TRUE(Shown(third));
    StepSeconds(2.2f);
    EXPECT_FALSE(third->Registered());
    EXPECT_FALSE(gui->NotificationContains(third));
    // The test's own references would keep the boxes alive, so they are dropped before counting.
    // What is left then could be held by nothing but the framework.
    first = second = third = {};
    EXPECT_EQ(LiveCount<GUIBox>(), 0) << "the emptied key is gone with its boxes";
}

TEST_F(NotificationQueueTest, ReplaceClosesTheShownBoxAndAddLeavesItOpenOutsideTheQueue) {
    auto first = Box();
    gui->AddNotification("area", first, NotificationQueueType::Queue);
    Step();
    auto replacing = Box();
    // Replace does not wait for the old box to finish closing: one step later the old one is
    // closing while the new one is already shown, and the queue has let go of the old one.
    gui->AddNotification("area", replacing, NotificationQueueType::Replace);
    Step();
    EXPECT_TRUE(first->IsClosing());
    EXPECT_TRUE(Shown(replacing));
    EXPECT_FALSE(gui->NotificationContains(first));

    auto added = Box();
    // Add also takes the shown box out of the queue but does not close it, so both boxes are open
    // and the handler knows just the new one.
    gui->AddNotification("area", added, NotificationQueueType::Add);
    Step();
    EXPECT_TRUE(Shown(replacing)) << "still open as an ordinary box";
    EXPECT_TRUE(Shown(added));
    EXPECT_FALSE(gui->NotificationContains(replacing));
    EXPECT_TRUE(gui->NotificationContains(added));
}

TEST_F(NotificationQueueTest, ANewBoxThatReplacesTheShownOneGoesBeforeTheWaitingOnes) {
    auto shown = Box();
    auto waiting = Box();
    gui->AddNotification("quest", shown, NotificationQueueType::Queue);
    gui->AddNotification("quest", waiting, NotificationQueueType::Queue);
    Step();
    auto replacing = Box();
    gui->AddNotification("quest", replacing, NotificationQueueType::Replace);
    // Now 1 s after the replacement, the new box has about 1 s left. After 1.5 s more, at 2.5 s,
    // it has ended and the waiting box is about half a second into its own 2 s.
    StepSeconds(1);
    EXPECT_TRUE(Shown(replacing));
    EXPECT_FALSE(waiting->Registered()) << "it waits for the new box, which counts as the shown one";
    StepSeconds(1.5f);
    EXPECT_FALSE(replacing->Registered());
    EXPECT_TRUE(Shown(waiting));
}

TEST_F(NotificationQueueTest, ABlockedNotificationIsNeverShownAndTheQueueStillAdvances) {
    auto first = Box();
    gui->AddNotification("inventory", first, NotificationQueueType::Queue);
    // No reference is kept here, so the live count at the end also shows that the queue releases a
    // box after its turn.
    gui->AddNotification("inventory", Box(), NotificationQueueType::Queue);
    gui->SetBlockNotifications(true);
    auto blocked = Box();
    gui->AddNotification("inventory", blocked, NotificationQueueType::Queue);
    EXPECT_FALSE(gui->NotificationContains(blocked));
    // Two boxes of 2 s each need about 4 s, so 6 s is enough for both to finish while
    // notifications are blocked.
    StepSeconds(6);
    gui->SetBlockNotifications(false);
    // A step after unblocking shows that the blocked box was refused for good and not put aside to
    // be shown later.
    Step();
    EXPECT_FALSE(blocked->Registered());
    first = blocked = {};
    EXPECT_EQ(LiveCount<GUIBox>(), 0) << "both queued boxes have come and gone";
}

TEST_F(NotificationQueueTest, PausingHidesEveryQueuedBoxAndABoxAddedWhilePaused) {
    auto shown = Box();
    auto waiting = Box();
    gui->AddNotification("quest", shown, NotificationQueueType::Queue);
    gui->AddNotification("questTask", waiting, NotificationQueueType::Queue);
    gui->AddNotification("questTask", Box(), NotificationQueueType::Queue);
    gui->SetPauseNotifications(true);
    // No step lies between the pause and these checks: the boxes are hidden by the call itself,
    // under both keys.
    EXPECT_TRUE(shown->Hidden());
    EXPECT_TRUE(waiting->Hidden());
    auto added = Box();
    gui->AddNotification("area", added, NotificationQueueType::Queue);
    EXPECT_TRUE(added->Hidden());
    // Adding to a queue of the caller's own looks at the pause as well, so the box starts hidden.
    // Ending the pause goes through the queues that the handler keeps by key, which this one is
    // not among.
    NotificationQueue ownQueue;
    auto own = Box();
    gui->AddNotification(ownQueue, own, NotificationQueueType::Queue);
    EXPECT_TRUE(own->Hidden());
    gui->SetPauseNotifications(false);
    EXPECT_FALSE(shown->Hidden());
    EXPECT_FALSE(added->Hidden());
    EXPECT_TRUE(own->Hidden()) << "a queue that the caller keeps is not told of the pause";
}

TEST_F(NotificationQueueTest, ClosingAKeyFinishesItsBoxesAtOnceAndClearingFinishesEveryQueue) {
    auto shown = Box();
    auto waiting = Box();
    auto other = Box();
    gui->AddNotification("area", shown, NotificationQueueType::Queue);
    gui->AddNotification("area", waiting, NotificationQueueType::Queue);
    gui->AddNotification("quest", other, NotificationQueueType::Queue);
    Step();
    gui->CloseNotifications("area");
    // A key without a queue is accepted and changes nothing: the box under "quest" is still shown
    // afterwards.
    gui->CloseNotifications("none");
    // Two steps are far less than a box's 2 s, so the boxes are gone because of the call and not
    // because their time ran out.
    Step(2);
    EXPECT_FALSE(shown->Registered());
    EXPECT_FALSE(waiting->Registered()) << "a waiting box does not open when the shown one goes";
    EXPECT_TRUE(Shown(other));
    gui->ClearNotifications();
    Step(2);
    EXPECT_FALSE(other->Registered());
    EXPECT_FALSE(gui->NotificationContains(other));
}

TEST_F(NotificationQueueTest, AWaitingBoxThatIsClosedNeverOpensAndTheOneBehindItHasItsTurn) {
    auto shown = Box();
    auto closed = Box();
    auto behind = Box();
    for (auto box : {shown, closed, behind}) {
        gui->AddNotification("quest", box, NotificationQueueType::Queue);
    }
    Step();
    // The box has not opened yet, so there is nothing to fade out and it is closed at once,
    // without a step.
    closed->InitOut();
    EXPECT_TRUE(closed->IsClosed());
    // The shown box ends at about 2 s. That the last box is open at 2.2 s means the closed one
    // took up no turn of its own.
    StepSeconds(2.2f);
    EXPECT_FALSE(closed->Registered());
    EXPECT_FALSE(gui->NotificationContains(closed));
    EXPECT_TRUE(Shown(behind));
    StepSeconds(2.2f);
    EXPECT_FALSE(gui->NotificationContains(behind));
    EXPECT_FALSE(closed->Registered());
}

// A queue's front moves on as boxes have their turn; it must keep what a list that moves up its boxes keeps.
TEST_F(NotificationQueueTest, AQueueKeepsTheBoxesAndOrderOfAListThatMovesUpAsEachHasItsTurn) {
    List<Ref<GUIBox>> boxes;
    // Six boxes for up to 200 operations a round make the same box stand in the queue several
    // times. Contains must then stay true until the last copy is taken: after one TakeFirst on A,
    // B, A the queue still contains A.
    for (int i = 0; i < 6; ++i) {
        boxes.Add(Box());
    }
    // The fixed seed gives the same operations on each run, so the round and step printed by a
    // failure can be found again.
    std::mt19937 random(5);
    for (int round = 0; round < 40; ++round) {
        NotificationQueue queue;
        List<Ref<GUIBox>> model;
        for (int step = 0; step < 200; ++step) {
            const auto box = boxes[static_cast<int>(random() % 6)];
            // Four of seven cases add and two take, so the queue tends to grow. The default case
            // clears it once in eight, or about once in 56 steps, which makes it start over a few
            // times within a round.
            switch (random() % 7) {
                case 0:
                case 1:
                case 2:
                    queue.Add(box);
                    model.Add(box);
                    break;
                case 3:
                    queue.AddFirst(box);
                    model.Insert(0, box);
                    break;
                case 4:
                case 5:
                    // Taking from an empty queue is left out, so this test says nothing about it.
                    if (!model.IsEmpty()) {
                        ASSERT_EQ(queue.TakeFirst(), model.TakeFirst()) << round << " " << step;
                    }
                    break;
                default:
                    if (random() % 8 == 0) {
                        queue.Clear();
                        model.Clear();
                    }
            }
            // ASSERT ends the test at the first difference. Once queue and list differ, the later
            // comparisons would fail too and hide the step that caused it.
            ASSERT_EQ(queue.Count(), model.Count()) << round << " " << step;
            ASSERT_EQ(queue.IsEmpty(), model.IsEmpty()) << round << " " << step;
            ASSERT_TRUE(std::ranges::equal(queue.Boxes(), model.Span())) << round << " " << step;
            if (!model.IsEmpty()) {
                ASSERT_EQ(queue.First(), model.First()) << round << " " << step;
            }
            for (const auto& each : boxes) {
                ASSERT_EQ(queue.Contains(each), model.Contains(each)) << round << " " << step;
            }
        }
    }
}

TEST_F(NotificationQueueTest, ALongQueueHasItsTurnsInTimeInProportionToItsBoxes) {
    List<Ref<GUIBox>> boxes;
    const double growth = Growth(
        2000, 8, [&](int size) { FillOneQueue(boxes, size); },
        [&] {
            for (int i = 1; i < boxes.Count(); ++i) {
                // An empty box adds nothing to wait for but still moves the queue on by one turn.
                // With n boxes, n - 1 such calls leave the last one in the queue and the one
                // before it gone, as checked below.
                gui->AddNotification("quest", {}, NotificationQueueType::Queue);
            }
        });
    // The size goes from 2000 to 16000. Work in proportion to the boxes takes about 8 times as
    // long, work that moves up the whole list on each turn about 64 times. 24 leaves room for
    // uneven timing and still tells the two apart.
    EXPECT_LT(growth, 24) << "8 times the boxes";
    EXPECT_TRUE(gui->NotificationContains(boxes.Last()));
    EXPECT_FALSE(gui->NotificationContains(boxes[boxes.Count() - 2]));
}

// An event that ends closes every box it showed, the waiting notifications among them, first to last or last to first.
TEST_F(NotificationQueueTest, ClosingTheWaitingBoxesOfALongQueueTakesTimeInProportionToThem) {
    List<Ref<GUIBox>> boxes;
    for (const bool lastFirst : {false, true}) {
        const double growth = Growth(
            2000, 8, [&](int size) { FillOneQueue(boxes, size); },
            [&] {
                for (int i = 1; i < boxes.Count(); ++i) {
                    // Box 0 is spared in both directions, so a front box stays ahead of the closed
                    // ones. With 2000 boxes, last first runs from index 1999 down to 1 and first
                    // first from 1 up to 1999.
                    boxes[lastFirst ? boxes.Count() - i : i]->InitOut();
                }
            });
        EXPECT_LT(growth, 24) << "8 times the boxes, " << (lastFirst ? "last first" : "first first");
        // Long enough for box 0 to open and end. If each closed box behind it cost even one step,
        // thousands of them would not be passed in the 0.2 s that remain.
        StepSeconds(2.2f);
        EXPECT_FALSE(gui->NotificationContains(boxes.Last())) << "the queue passes over the closed boxes at once";
        EXPECT_FALSE(boxes.Last()->Registered());
    }
}

}  // namespace
}  // namespace QarnFramework
