/*
 * Draws the quest box twice, with the quest's requirements ignored and with them in force, and
 * compares the pictures. The constructor prepares the quests, the window and a single dialogue
 * step; Shown then opens the box, takes a picture and closes it again, so that both pictures start
 * from the same state.
 */
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/event_probes.h"
#include "framework/events/steps/dialogue/dialogue_steps.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/journal/quests/quest_choice.h"
#include "framework/journal/quests/quest_condition.h"
#include "framework/journal/quests/quest_layout.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/quests/quest_task.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

/// The quest box, in a layout of one line, over a quest with two tasks, which can be taken only while another quest is
/// active.
class QuestChoicePictureTest : public PictureTest<EventTest> {
protected:
    QuestChoicePictureTest() {
        auto wolves = Make<QuestSetting>("Wolves");
        wolves->languageInfo[0]->description = "The wolves took the sheep.";
        auto needsHerbs = Make<CheckQuestStatus>();
        // The ID is the position in the list below, so this means "Herbs". Nothing here makes that
        // quest active, so the requirement fails unless it is ignored.
        needsHerbs->questID = 1;
        wolves->questRequirement->questStatus = {needsHerbs};
        auto quests = Make<QuestsSettings>();
        quests->data = {wolves, Make<QuestSetting>("Herbs")};
        SetData(SettingsKind::QuestsSettings, quests);
        auto tracks = Make<QuestTaskSetting>("Follow the tracks");
        tracks->autoActivate = true;
        auto hunt = Make<QuestTaskSetting>("Hunt the pack");
        hunt->autoActivate = true;
        auto tasks = Make<QuestTasksSettings>();
        tasks->data = {tracks, hunt};
        SetData(SettingsKind::QuestTasksSettings, tasks);
        Start();
        OpenWindow("Quest");
        step->dialogue->useChoice = true;
        // The cancel choice comes after the accept choice, which Shown relies on when it presses
        // Down once to reach it.
        step->dialogue->cancelButton->type = AddButtonType::Last;
        // Short enough that the choices fit below it in the box.
        step->dialogue->acceptButton = Make<ContentButton>("Accept");
        step->dialogue->ownLayout = true;
        step->dialogue->layout = Make<QuestLayout>();
        step->dialogue->layout->text = {"%n: %tac"};
        step->dialogue->layout->taskSepLine = false;
        event = Graph({step});
    }

    // The box gets 30 steps before the picture is taken. It is closed through cancel because that
    // choice works in both cases, while accept is inactive for an unavailable quest.
    Ref<Engine::Texture> Shown(bool ignoreRequirements, const std::string& name) {
        step->dialogue->ignoreRequirements = ignoreRequirements;
        event->StartEvent(Make<ProbeStarter>(), nullptr);
        Step(30);
        auto picture = Picture(name);
        PlayInput("0 press Down\n+0.3s press Return\n+3 move 0 0");
        return picture;
    }

    // Member initialisers run before the body of the constructor, so the step already exists when
    // the body sets up its dialogue.
    Ref<QuestChoiceStep> step = Next<QuestChoiceStep>(-1);
    Ref<GameEvent> event;
};

TEST_F(QuestChoicePictureTest, TheAcceptChoiceOfAnUnavailableQuestIsDrawnInactive) {
    const auto offered = Shown(/*ignoreRequirements=*/true, "quest-offered");
    const auto unavailable = Shown(/*ignoreRequirements=*/false, "quest-unavailable");
    // Both boxes have to be gone before the picture of the empty window is taken, or it would be
    // no use as a background to compare with.
    EXPECT_EQ(LiveCount<GUIBox>(), 0);
    // Shows that a box was drawn at all; the comparison of the two boxes that follows would mean
    // little without it.
    EXPECT_GT(DifferingPixels(offered, Pictures::Take(*window, "quest-closed")), 100) << "the box is drawn";
    EXPECT_GT(DifferingPixels(offered, unavailable, 1), 0) << "the accept choice looks different";
}

}  // namespace
}  // namespace QarnFramework
