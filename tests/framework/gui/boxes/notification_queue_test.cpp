#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class NotificationQueueTest : public FrameworkTest {
protected:
    NotificationQueueTest() {
        Start();
        gui = Qarn::GUI();
        // Opening and closing take half a second each.
        auto setting = Qarn::GUIBoxes()->Get(0);
        setting->openBoxBehaviour->useFade = true;
        setting->closeBoxBehaviour->useFade = true;
    }

    /// An unopened box that closes by itself after `seconds`.
    Ref<GUIBox> Box(float seconds = 2) {
        auto box = Qarn::GUIBoxes()->Create(0);
        box->SetContent(Make<ProbeContent>());
        box->controlable = false;
        box->CloseAfter(seconds, false);
        return box;
    }

    static bool Shown(Ref<GUIBox> box) { return box->Registered() && !box->IsClosing() && !box->IsClosed(); }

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
    first = second = third = {};
    EXPECT_EQ(LiveCount<GUIBox>(), 0) << "the emptied key is gone with its boxes";
}

TEST_F(NotificationQueueTest, ReplaceClosesTheShownBoxAndAddLeavesItOpenOutsideTheQueue) {
    auto first = Box();
    gui->AddNotification("area", first, NotificationQueueType::Queue);
    Step();
    auto replacing = Box();
    gui->AddNotification("area", replacing, NotificationQueueType::Replace);
    Step();
    EXPECT_TRUE(first->IsClosing());
    EXPECT_TRUE(Shown(replacing));
    EXPECT_FALSE(gui->NotificationContains(first));

    auto added = Box();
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
    gui->AddNotification("inventory", Box(), NotificationQueueType::Queue);
    gui->SetBlockNotifications(true);
    auto blocked = Box();
    gui->AddNotification("inventory", blocked, NotificationQueueType::Queue);
    EXPECT_FALSE(gui->NotificationContains(blocked));
    StepSeconds(6);
    gui->SetBlockNotifications(false);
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
    EXPECT_TRUE(shown->Hidden());
    EXPECT_TRUE(waiting->Hidden());
    auto added = Box();
    gui->AddNotification("area", added, NotificationQueueType::Queue);
    EXPECT_TRUE(added->Hidden());
    List<Ref<GUIBox>> ownQueue;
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
    gui->CloseNotifications("none");
    Step(2);
    EXPECT_FALSE(shown->Registered());
    EXPECT_FALSE(waiting->Registered()) << "a waiting box does not open when the shown one goes";
    EXPECT_TRUE(Shown(other));
    gui->ClearNotifications();
    Step(2);
    EXPECT_FALSE(other->Registered());
    EXPECT_FALSE(gui->NotificationContains(other));
}

}  // namespace
}  // namespace QarnFramework
