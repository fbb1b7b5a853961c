/*
 * Opens the quest dialogue in an event, answers it with key presses and sees from two counting
 * steps which way the event went on. Open starts the event anew with a quest ID, and PlayInput
 * then chooses: Return takes the first choice, accept, and Down before it moves to cancel. The
 * number of live boxes tells whether the dialogue is still waiting.
 */
#include "framework/journal/quests/quest_choice.h"

#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/event_probes.h"
#include "framework/events/steps/dialogue/dialogue_steps.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/journal/quests/quest_condition.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

/// Quest 0 can be taken only while quest 1 is active; the box goes on at the first counter when the quest is
/// accepted and at the second when it is cancelled.
class QuestChoiceTest : public EventTest {
protected:
    QuestChoiceTest() {
        auto guarded = Make<QuestSetting>("Wolves");
        auto needsHerbs = Make<CheckQuestStatus>();
        // Refers to "Herbs" by its position in the list below. No test makes that quest active, so
        // quest 0 stays unavailable unless its requirements are passed over.
        needsHerbs->questID = 1;
        guarded->questRequirement->questStatus = {needsHerbs};
        auto quests = Make<QuestsSettings>();
        quests->data = {guarded, Make<QuestSetting>("Herbs")};
        SetData(SettingsKind::QuestsSettings, quests);
        Start();
        step->dialogue->useChoice = true;
        step->dialogue->cancelButton->type = AddButtonType::Last;
        // The numbers are positions in the graph built on the next line: accepting goes on at step
        // 1, as given to Next for the dialogue step, and cancelling at 2.
        step->dialogue->cancelNext = 2;
        event = Graph({step, accepted, cancelled});
    }

    // Sets the ID before the event starts and lets two steps pass, so that the box is open, or has
    // been skipped, when the test looks.
    void Open(int questID) {
        step->dialogue->questID = questID;
        event->StartEvent(Make<ProbeStarter>(), nullptr);
        Step(2);
    }

    Ref<QuestChoiceStep> step = Next<QuestChoiceStep>(1);
    Ref<ProbeCountStep> accepted = Next<ProbeCountStep>(-1);
    Ref<ProbeCountStep> cancelled = Next<ProbeCountStep>(-1);
    Ref<GameEvent> event;
};

TEST_F(QuestChoiceTest, AQuestWhoseRequirementsHoldIsAcceptedByKeys) {
    Open(1);
    ASSERT_EQ(LiveCount<GUIBox>(), 1);
    PlayInput("0 press Return\n+3 move 0 0");
    EXPECT_EQ(accepted->runs, 1);
    EXPECT_EQ(cancelled->runs, 0);
    EXPECT_EQ(LiveCount<GUIBox>(), 0);
}

TEST_F(QuestChoiceTest, AnUnavailableQuestCannotBeAcceptedButCanBeCancelled) {
    Open(0);
    PlayInput("0 press Return\n+3 move 0 0");
    EXPECT_EQ(accepted->runs, 0);
    // Return on the inactive choice must neither close the box nor move the event on; the same box
    // is then cancelled by the next input.
    EXPECT_EQ(LiveCount<GUIBox>(), 1) << "the accept choice is inactive";
    PlayInput("0 press Down\n+0.3s press Return\n+3 move 0 0");
    EXPECT_EQ(cancelled->runs, 1);
    EXPECT_EQ(accepted->runs, 0);
    EXPECT_EQ(LiveCount<GUIBox>(), 0);
}

TEST_F(QuestChoiceTest, AQuestInTheLogCanAlwaysBeAccepted) {
    // The requirements have to be ignored here, since they do not hold. Once the quest is in the
    // log, accept works in spite of them.
    Qarn::Game()->Quests()->AddQuest(0, /*ignoreRequirements=*/true, false, false);
    Open(0);
    PlayInput("0 press Return\n+3 move 0 0");
    EXPECT_EQ(accepted->runs, 1);
}

TEST_F(QuestChoiceTest, SelectedDataWithoutAQuestGoesOnAtCancelWithoutABox) {
    step->dialogue->useSelectedData = true;
    step->dialogue->selectedData = Make<EventSelectedData>();
    step->dialogue->selectedData->key = Make<EventString>("offered");
    // The key holds an object that is no quest. Open(1) names a quest that could be accepted, so
    // going on at cancel shows that the ID does not stand in for the selected data.
    event->SelectedData()->Change("offered", List<Ref<Managed>>{Make<QuestType>("Main")}, ListChangeType::Set);
    Open(1);
    EXPECT_EQ(cancelled->runs, 1);
    EXPECT_EQ(LiveCount<GUIBox>(), 0);

    // Set replaces the former content of the key with quest 1. Open(0) names the unavailable quest
    // on purpose: accept could not work if the ID were used.
    event->SelectedData()->Change("offered", List<Ref<Managed>>{Qarn::Quests()->Get(1)}, ListChangeType::Set);
    Open(0);
    PlayInput("0 press Return\n+3 move 0 0");
    EXPECT_EQ(accepted->runs, 1) << "the quest comes from the selected data";
}

}  // namespace
}  // namespace QarnFramework
