/*
 * Follows notifications from a combatant's codes to a box on the screen: filling the text,
 * queueing, closing by time or by acceptance, and blocking controls while a box is open. Some
 * tests call Show() and let the whole path run, with a recording subclass keeping the boxes made
 * along the way. Others create a box directly, or through a NotificationChoice, and hand it to the
 * GUI themselves. Stepping the frames moves the queue and the timers, so the waits are chosen to
 * fall on either side of a visible time.
 */
#include "framework/gui/messages/notifications.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// Keeps the boxes that it makes.
class RecordingNotification : public CombatantNotification {
    QARN_DECLARE(RecordingNotification);

public:
    using CombatantNotification::CombatantNotification;

    Ref<GUIBox> CreateBox(const std::string& message, const std::string& name, Ref<IPortrait> portrait,
                          Ref<WorldObject> atObject, Vector2 offset) override {
        auto box = CombatantNotification::CreateBox(message, name, portrait, atObject, offset);
        // The three lists grow together, so one index finds a box, its message and its title.
        // ShowingText() depends on this when it pairs boxes[i] with messages[i].
        boxes.Add(box);
        messages.Add(message);
        names.Add(name);
        return box;
    }

    List<Ref<GUIBox>> boxes;
    List<std::string> messages;
    List<std::string> names;
};

QARN_CLASS(RecordingNotification, CombatantNotification) {
    // Only boxes holds references to objects; the other two lists hold plain strings and are not
    // named here.
    QARN_HOLDS(boxes);
}

class NotificationsTest : public FrameworkTest {
protected:
    void SetUp() override {
        Start();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        // Boxes made from setting 0 fade when they close, which gives them a closing phase that
        // IsClosing() can report.
        Qarn::GUIBoxes()->Get(0)->closeBoxBehaviour->useFade = true;
        // Queueing makes a second notification wait until the first is gone, which the test across
        // a pause relies on.
        Qarn::GameSettings()->playerGroup->queueNotifications = NotificationQueueType::Queue;
    }

    // The combatant goes into a new group instead of the player's active one, so it can also stand
    // for somebody the player does not control.
    static Ref<Combatant> Named(const std::string& name) {
        auto combatant = Qarn::Combatants()->Create(0, Make<Group>(), /*showNotification=*/false,
                                                    /*showConsole=*/false);
        combatant->SetRenameableName(name);
        return combatant;
    }

    /// A shown, self-closing notification that blocks movement AI and control maps while open.
    static Ref<RecordingNotification> Joining(float visibleTime = 1.5f) {
        auto notification = Make<RecordingNotification>("%n joins.");
        notification->show = true;
        notification->visibleTime = visibleTime;
        notification->blockMoveAI = true;
        notification->blockControlMaps = true;
        return notification;
    }

    /// How many of the boxes that `notification` made are shown with `text`.
    static int ShowingText(Ref<RecordingNotification> notification, const std::string& text) {
        int count = 0;
        for (int i = 0; i < notification->boxes.Count(); i++) {
            auto box = notification->boxes[i];
            // IsClosing() is not asked, so a box that is still on its way out counts as shown.
            count += box->Registered() && !box->IsClosed() && notification->messages[i] == text ? 1 : 0;
        }
        return count;
    }
};

TEST_F(NotificationsTest, QueuedNotificationsShowInTurnAcrossAPause) {
    auto notification = Joining();
    notification->Show(Named("Ayla"));
    notification->Show(Named("Bram"));
    StepSeconds(0.5f);
    EXPECT_EQ(ShowingText(notification, "Ayla joins."), 1);
    EXPECT_EQ(ShowingText(notification, "Bram joins."), 0) << "the second waits for the first";
    Qarn::Game()->PauseGame(true, false, false);
    StepSeconds(5);
    EXPECT_EQ(ShowingText(notification, "Ayla joins."), 1) << "a paused box keeps the rest of its time";
    EXPECT_EQ(ShowingText(notification, "Bram joins."), 0);
    Qarn::Game()->PauseGame(false, false, false);
    StepSeconds(1.2f);
    EXPECT_EQ(ShowingText(notification, "Ayla joins."), 0);
    EXPECT_EQ(ShowingText(notification, "Bram joins."), 1);
    StepSeconds(1.6f);
    EXPECT_EQ(ShowingText(notification, "Bram joins."), 0);
    EXPECT_FALSE(Qarn::GUI()->NotificationContains(notification->boxes.Last()));
    // Both boxes raised the same blocks in turn, so one left standing by either of them would show
    // here.
    EXPECT_FALSE(Qarn::Control()->MoveAIBlocked()) << "each box lifted the blocks that it raised";
    EXPECT_FALSE(Qarn::Control()->ControlMapsBlocked());
}

// Opening() and Closed() are called by hand, without the GUI, to show that the controller reacts
// only to the box its own Create() returned. Three separate blocks rise and fall with that box:
// movement AI, control maps and player control.
TEST_F(NotificationsTest, TheControllerHoldsTheBlocksOfItsOwnBoxWhileItIsOpen) {
    auto control = Qarn::Control();
    auto notification = Joining();
    notification->blockPlayerControl = true;
    auto choice = Make<NotificationChoice>();
    auto box = choice->Create(notification, "Hello", "", {});
    auto other = Qarn::GUIBoxes()->Create(0);
    choice->Opening(other);
    EXPECT_FALSE(control->MoveAIBlocked()) << "another box is not this one's";
    choice->Opening(box);
    EXPECT_TRUE(control->MoveAIBlocked());
    EXPECT_TRUE(control->ControlMapsBlocked());
    EXPECT_TRUE(control->Blocked());
    choice->Closed(other);
    EXPECT_TRUE(control->MoveAIBlocked());
    choice->Closed(box);
    EXPECT_FALSE(control->MoveAIBlocked());
    EXPECT_FALSE(control->ControlMapsBlocked());
    EXPECT_FALSE(control->Blocked());
    choice->Closed(box);
    EXPECT_FALSE(control->MoveAIBlocked()) << "a forgotten box lowers nothing twice";
}

TEST_F(NotificationsTest, AHiddenNotificationShowsNothingAndAMissingCombatantNothingAtAll) {
    auto notification = Joining();
    notification->show = false;
    notification->Show(Named("Ayla"));
    // This notification is not kept, so its boxes list cannot be looked at afterwards. The count
    // of live boxes below covers it instead.
    Joining()->Show(nullptr);
    Step();
    // The list is empty because a hidden notification does not even get as far as CreateBox().
    EXPECT_TRUE(notification->boxes.IsEmpty());
    EXPECT_EQ(LiveCount<GUIBox>(), 0);
}

// The box outlives its visible time of 0.5 seconds by far, still being registered after 2 seconds,
// because autoClose is off and the player can accept it. Choosing OK in this very box is what
// starts the close.
TEST_F(NotificationsTest, AnAcceptableBoxWithoutAutoCloseStaysUntilAccepted) {
    auto notification = Joining(/*visibleTime=*/0.5f);
    notification->canAccept = true;
    notification->autoClose = false;
    auto choice = Make<NotificationChoice>();
    auto box = choice->Create(notification, "Hello", "Ayla", {});
    EXPECT_TRUE(box->controlable);
    EXPECT_TRUE(choice->ShowOKButton(box));
    EXPECT_TRUE(choice->IsOKButtonActive(box));
    EXPECT_FALSE(choice->ShowCancelButton(box));
    // Create() only makes the box; it has to be handed to the GUI before it is registered and its
    // time can run.
    Qarn::GUI()->AddNotification(NotificationKeys::PlayerGroup, box, NotificationQueueType::Queue);
    StepSeconds(2);
    EXPECT_TRUE(box->Registered());
    choice->ChoiceSelected(0, Qarn::GUIBoxes()->Create(0));
    EXPECT_FALSE(box->IsClosing()) << "a choice in another box is not this one's";
    choice->ChoiceSelected(0, box);
    EXPECT_TRUE(box->IsClosing());
}

// Joining() leaves canAccept alone, so the player has no means to dismiss this box and autoClose =
// false is ignored. With a visible time of 1 second it is still registered at 0.8 and gone at 1.1.
TEST_F(NotificationsTest, ABoxThatCannotBeAcceptedClosesByItselfWhateverAutoCloseSays) {
    auto notification = Joining(/*visibleTime=*/1);
    notification->autoClose = false;
    auto box = notification->CreateBox("Hello", "", {}, {}, {});
    EXPECT_FALSE(box->controlable);
    Qarn::GUI()->AddNotification(NotificationKeys::PlayerGroup, box, NotificationQueueType::Queue);
    StepSeconds(0.8f);
    EXPECT_TRUE(box->Registered());
    StepSeconds(0.3f);
    EXPECT_FALSE(box->Registered()) << "the close has ended when the timer reaches the visible time";
}

TEST_F(NotificationsTest, TheTextFillsTheCombatantsCodes) {
    auto notification = Joining();
    notification->text = PerLanguage("%n (%sn) joins at level %lvl.");
    auto ayla = Named("Ayla");
    notification->Show(ayla);
    // The message is recorded during Show() itself, so no frame has to pass first. The assertion
    // stops the test before the lists are read at index 0.
    ASSERT_EQ(notification->messages.Count(), 1);
    EXPECT_EQ(notification->messages[0],
              "Ayla (" + ayla->GetShortName() + ") joins at level " + ayla->Status()->LevelFormatted() + ".");
    EXPECT_EQ(notification->names[0], "") << "no title without useTitle";
    notification->useTitle = true;
    notification->title = PerLanguage("Welcome, %n");
    // A second call for the same combatant makes a new box, recorded at index 1, although no time
    // has passed for the first one.
    notification->Show(ayla);
    EXPECT_EQ(notification->names[1], "Welcome, Ayla");
}

// Neither a combatant outside the player's group nor a missing one leads to a box. Live boxes are
// counted because this notification type keeps no record of what it makes.
TEST_F(NotificationsTest, AnAbilityOfACombatantThatThePlayerDoesNotControlIsNotAnnounced) {
    auto notification = Make<AbilityNotification>("%un learns %n.");
    notification->show = true;
    auto ability = Make<AbilityShortcut>();
    notification->Show(Named("Enemy"), ability);
    notification->Show(nullptr, ability);
    Step();
    EXPECT_EQ(LiveCount<GUIBox>(), 0);
    auto member =
        Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), /*showNotification=*/false, /*showConsole=*/false);
    // The last check means something only if this combatant really is under the player's control,
    // so the test stops here otherwise.
    ASSERT_TRUE(member->IsPlayerControlled());
    notification->Show(member, ability);
    EXPECT_EQ(LiveCount<GUIBox>(), 1) << "the player's own combatant is";
}

}  // namespace
}  // namespace QarnFramework
