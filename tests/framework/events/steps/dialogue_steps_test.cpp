/*
 * Runs dialogue, value input and quest choice steps in event graphs, opens their boxes, and
 * answers them with played key presses. Probes placed at the exits count which branch the event
 * took, while the hero's inventory, the player and camera blocks and the focused box show the side
 * effects. The other tests read exits and older data straight from the steps, or compare the
 * traced reasons for a dialogue that shows less than expected. Boxes need frames to open and
 * close, so the checks after a key press follow a number of steps.
 */
#include "framework/events/steps/dialogue/dialogue_steps.h"

#include "engine/render/camera.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/dialogue/dialogue_choice.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_item_gain.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/inputs/value_input_choice.h"
#include "framework/journal/quests/quest_choice.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using ShowValueInputs = ValueInputDialogueStep;

// Builds on the step tests with a ready-made choice, a look into the inventory, key presses and a
// start that blocks player and camera. Exits are indices into the list of steps given to
// RunBlocking, and -1 ends the event.
class DialogueStepsTest : public StepTest {
protected:
    /// A choice whose option `i` goes on at `nexts[i]`; the first grants three of item 0.
    static Ref<ShowDialogueStep> Choice(const List<int>& nexts, int next = -1) {
        auto step = Next<ShowDialogueStep>(next);
        step->dialogue->type = DialogueType::Choice;
        for (int target : nexts) {
            auto option = Make<ChoiceOption>();
            option->next = target;
            // The target becomes part of the option's text, so an option that goes on at 5 is
            // named "Option 5" in the exit names.
            option->content[0]->name = "Option " + std::to_string(target);
            step->dialogue->choiceOption.Add(option);
        }
        // The first option is changed without a check, so `nexts` must hold at least one target.
        auto& first = step->dialogue->choiceOption[0];
        first->addItem = true;
        first->item->quantityValue = Make<EventInteger>(3);
        return step;
    }

    // The gain keeps its default item, as the one in Choice does, so both speak of the same item.
    // Tests ask for 3 after a grant and for 1 to show that nothing was granted.
    static bool HasPotions(Ref<Combatant> hero, int quantity) {
        auto gain = Make<EventItemGain>();
        gain->quantityValue = Make<EventInteger>(quantity);
        return gain->Has(nullptr, hero->Inventory());
    }

    /// Presses a key, and waits until the boxes take the next one.
    void Press(const std::string& key) { PlayInput("0 press " + key + "\n20 move 0 0"); }

    // Two steps are enough for the first dialogue to open its box, so callers may read the focus
    // or press a key right after this returns.
    Ref<GameEvent> RunBlocking(const List<StepRef>& steps) {
        auto event = Graph(steps);
        event->blockPlayer = true;
        event->blockCamera = true;
        event->StartEvent(nullptr, nullptr);
        Step(2);
        return event;
    }
};

TEST_F(DialogueStepsTest, AMessageThenAChoiceGrantsTheItemOfTheChosenBranchAndLiftsEveryBlock) {
    StartGame();
    auto hero = Hero();
    auto message = Next<ShowDialogueStep>(1);
    message->dialogue->message = {"Welcome."};
    auto taken = Next<ProbeCountStep>(-1);
    auto other = Next<ProbeCountStep>(-1);
    // The indices are message 0, choice 1, taken 2 and other 3, so the choice's first option leads
    // to `taken` and its second to `other`.
    auto event = RunBlocking({message, Choice({2, 3}), taken, other});
    // The blocks must be in force here, or finding them lifted at the end would prove nothing.
    EXPECT_FALSE(AllBlocksLifted());
    Press("Return");
    // The message's box needs frames to close before the choice can open and take the next key.
    Step(30);
    EXPECT_TRUE(event->Executing()) << "the choice waits for its answer";
    Press("Return");
    Step(30);
    EXPECT_FALSE(event->Executing());
    EXPECT_EQ(taken->runs, 1);
    EXPECT_EQ(other->runs, 0);
    EXPECT_TRUE(HasPotions(hero, 3));
    EXPECT_TRUE(AllBlocksLifted());
}

TEST_F(DialogueStepsTest, TheSecondEntryTakesTheBranchOfItsOptionAndGrantsNothing) {
    StartGame();
    auto hero = Hero();
    auto taken = Next<ProbeCountStep>(-1);
    auto other = Next<ProbeCountStep>(-1);
    // The probes stand in the reverse of their declared order: `other` is step 1 and `taken` is
    // step 2. One press of Down moves to the second option, whose target is 2.
    auto event = RunBlocking({Choice({1, 2}), other, taken});
    Press("Down");
    Press("Return");
    Step(30);
    EXPECT_EQ(taken->runs, 1);
    EXPECT_EQ(other->runs, 0);
    EXPECT_FALSE(HasPotions(hero, 1));
}

TEST_F(DialogueStepsTest, StoppedInMidDialogueItGrantsNothingAndEndsWithEveryBlockLifted) {
    StartGame();
    auto hero = Hero();
    auto granted = Next<ProbeCountStep>(-1);
    // Both options lead to the probe at 1, so a branch taken by mistake would show in its count
    // whichever option it came from.
    auto choice = Choice({1, 1});
    auto event = RunBlocking({choice, granted});
    // Without an open box the stop would not come in mid dialogue, so the test ends here if there
    // is none.
    ASSERT_TRUE(Qarn::GUI()->Focus());
    event->StopEvent(/*clearStarter=*/false);
    Step(30);
    EXPECT_FALSE(event->Executing());
    EXPECT_EQ(granted->runs, 0);
    EXPECT_FALSE(HasPotions(hero, 1));
    EXPECT_TRUE(AllBlocksLifted());
    EXPECT_FALSE(Qarn::GUI()->Focus()) << "the box has closed";
}

// A box placed at a child of the speaker follows the speaker itself once that child is gone.
TEST_F(DialogueStepsTest, ABoxAtTheSpeakersChildMovesToTheSpeakerWhenTheChildIsGone) {
    StartGame();
    // The box is placed at an object in the world, for which the scene gets a main camera, found
    // by its tag.
    auto eye = NewObject("Camera", {0, 0, -10});
    eye->SetTag("MainCamera");
    eye->AddComponent<Engine::Camera>();
    auto speaker = NewObject("Speaker");
    auto head = NewObject("Head");
    head->GetTransform()->SetParent(speaker->GetTransform(), /*keepWorldPose=*/false);
    auto message = Next<ShowDialogueStep>(-1);
    message->dialogue->useSpeaker = true;
    message->dialogue->atActorPosition = true;
    message->dialogue->posChildName = "Head";
    auto event = Graph({message});
    // The event's one actor is its starting object, and the dialogue keeps its default speaker
    // index, so the object handed to StartEvent becomes the speaker.
    event->actor.Add(Make<EventActor>(ActorType::StartingObject));
    event->StartEvent(Make<ProbeStarter>(), speaker);
    Step(2);
    auto box = Qarn::GUI()->Focus();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->AtObject(), head);
    // The child goes while the box is still open; the next frames give the box time to look for
    // its object again.
    EngineWrapper::Destroy(head);
    Step(3);
    EXPECT_EQ(box->AtObject(), speaker);
}

// The step's next index is 1 here, which is also the index of an option with a branch of its own: a box that closes
// without a pick must not take it for one.
TEST_F(DialogueStepsTest, AChoiceBoxClosedWithoutAPickGoesOnAtNext) {
    StartGame();
    auto hero = Hero();
    auto after = Next<ProbeCountStep>(-1);
    auto branch = Next<ProbeCountStep>(-1);
    // The choice is step 0, `after` is 1 and `branch` is 2. Both options lead to 2, so a next
    // index mistaken for an option would run `branch` instead of `after`.
    auto choice = Choice({2, 2}, /*next=*/1);
    auto event = RunBlocking({choice, after, branch});
    auto box = Qarn::GUI()->Focus();
    ASSERT_TRUE(box);
    // Closes the box directly, so neither accept nor cancel has been pressed when it goes.
    box->InitOut();
    Step(30);
    EXPECT_EQ(after->runs, 1);
    EXPECT_EQ(branch->runs, 0);
    EXPECT_FALSE(HasPotions(hero, 1));
}

TEST_F(DialogueStepsTest, ACancelledChoiceGoesOnAtItsCancelExitAndGrantsNothing) {
    StartGame();
    auto hero = Hero();
    auto cancelled = Next<ProbeCountStep>(-1);
    auto choice = Choice({2, 2});
    choice->dialogue->allowCancel = true;
    // The step's own next stays -1 and both options lead to 2, so a run of the probe at 1 can come
    // from the cancel exit alone.
    choice->dialogue->cancelNext = 1;
    RunBlocking({choice, cancelled, Next<ProbeCountStep>(-1)});
    Press("RightControl");
    Step(30);
    EXPECT_EQ(cancelled->runs, 1);
    EXPECT_FALSE(HasPotions(hero, 1));
}

TEST_F(DialogueStepsTest, HiddenAndInactiveOptionsKeepTheirOwnExits) {
    StartGame();
    Hero();
    auto choice = Choice({1, 2, 3});
    auto& options = choice->dialogue->choiceOption;
    // Variables of an empty selected-data list do not exist, which fails a condition.
    for (auto option : {options[0], options[2]}) {
        option->useCondition = true;
        option->variableOrigin->origin = VariableOrigin::Selected;
    }
    // Options 0 and 2 both fail their condition, but 2 is still listed as inactive. The box
    // therefore shows option 1 and then option 2, and its first entry must go on at 2. Taking the
    // entry's place in the box for the option's index would lead to step 1 instead.
    options[2]->showInactive = true;
    auto first = Next<ProbeCountStep>(-1);
    auto second = Next<ProbeCountStep>(-1);
    auto third = Next<ProbeCountStep>(-1);
    // Tracing is on just while the dialogue opens, which is when the options are sorted out, so
    // the log is not filled by the answer that follows.
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    RunBlocking({choice, first, second, third});
    PlayTrace::Set(false, false);
    Press("Return");
    Step(30);
    EXPECT_EQ(second->runs, 1) << "the first entry shown is the second option";
    EXPECT_EQ(first->runs + third->runs, 0);
    // The trace tells the designer why an option is missing or cannot be taken.
    List<std::string> told;
    for (const auto& line : TestLog::TakeInfos()) {
        // Other trace lines of the event are passed over. Skipping two characters drops the colon
        // and the space, so the kept text starts at "step 0" and whatever names the event before
        // it is not compared.
        if (line.find(" choice ") != std::string::npos) {
            told.Add(line.substr(line.find(": step ") + 2));
        }
    }
    EXPECT_EQ(told, (List<std::string>{
                        "step 0 (ShowDialogueStep) leaves out choice 0, since its variable condition fails: its "
                        "variableOrigin has no variables",
                        "step 0 (ShowDialogueStep) shows choice 2 inactive, since its variable condition fails: its "
                        "variableOrigin has no variables",
                    }));
}

// Traced, a dialogue that gives the player nothing to read or pick says why, once as it opens.
TEST_F(DialogueStepsTest, TheTraceSaysWhyADialogueShowsNothing) {
    // `setUp` changes a choice of two options with the message "Well met."; `told` is the reason
    // expected in the trace, or empty where no reason may be logged.
    struct Case {
        std::string name;
        std::function<void(Ref<DialogueChoice>)> setUp;
        std::string told;
    };
    // Selected data is empty in these events, so the condition finds no variables and fails.
    auto noVariables = [](Ref<ChoiceOption> option) {
        option->useCondition = true;
        option->variableOrigin->origin = VariableOrigin::Selected;
    };
    StartGame();
    Hero();
    const List<Case> cases = {
        {"every choice left out",
         [&](Ref<DialogueChoice> dialogue) {
             for (auto option : dialogue->choiceOption) {
                 noVariables(option);
             }
         },
         "shows no choice, since all 2 of its choices are left out; the first, choice 0 since its variable "
         "condition fails: its variableOrigin has no variables"},
        {"a choice left inactive is still shown",
         [&](Ref<DialogueChoice> dialogue) {
             noVariables(dialogue->choiceOption[0]);
             // One option left on show, even an inactive one, gives the player something to read,
             // so no reason is traced although the second option is left out.
             dialogue->choiceOption[0]->showInactive = true;
             noVariables(dialogue->choiceOption[1]);
         },
         ""},
        {"no choices", [](Ref<DialogueChoice> dialogue) { dialogue->choiceOption.Clear(); },
         "shows no choice, since it has none"},
        {"an empty message",
         [](Ref<DialogueChoice> dialogue) {
             dialogue->type = DialogueType::Message;
             dialogue->message = {""};
         },
         "shows no line, since its message is empty in the game's language"},
        {"an auto-closing text of no time",
         [](Ref<DialogueChoice> dialogue) {
             dialogue->type = DialogueType::AutoClose;
             dialogue->time = Make<EventFloat>(0.0f);
         },
         "closes at once, since its time is 0"},
        {"auto-closing texts hidden",
         [](Ref<DialogueChoice> dialogue) {
             dialogue->type = DialogueType::AutoClose;
             // With a time above 0 the dialogue would not close at once, which leaves the hiding
             // as the one reason to report.
             dialogue->time = Make<EventFloat>(2.0f);
             // This is a state of the GUI, not of the dialogue, so it outlasts the case; the next
             // case turns it off again.
             Qarn::GUI()->SetHideAutocloseDialogues(true);
         },
         "shows nothing, since auto-closing dialogues are hidden (a HideAutocloseDialoguesStep hid them) and "
         "ignoreHiddenAutoclose is off"},
        {"a message with a line",
         [](Ref<DialogueChoice> dialogue) {
             dialogue->type = DialogueType::Message;
             Qarn::GUI()->SetHideAutocloseDialogues(false);
         },
         ""},
    };
    for (const auto& [name, setUp, told] : cases) {
        auto step = Choice({-1, -1});
        // The message is set before `setUp` runs, so that a case can replace it, as the one with
        // an empty message does.
        step->dialogue->message = {"Well met."};
        setUp(step->dialogue);
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        auto event = RunBlocking({step});
        PlayTrace::Set(false, false);
        // Several cases would wait for an answer. Stopping the event and stepping on lets the box
        // close before the next case opens its own.
        event->StopEvent(/*clearStarter=*/true);
        Step(30);
        List<std::string> shown;
        for (const auto& line : TestLog::TakeInfos()) {
            if (line.find(" shows no") != std::string::npos || line.find(" closes at once") != std::string::npos ||
                line.find(" shows nothing") != std::string::npos) {
                // Cuts after the first closing bracket, the one behind the step's type name. The
                // reason can hold another, as that of the hidden auto-closing text does, and must
                // stay whole.
                shown.Add(line.substr(line.find(") ") + 2));
            }
        }
        // An empty `told` stands for an empty list, not for a list with one empty line.
        EXPECT_EQ(shown, told.empty() ? List<std::string>{} : List<std::string>{told}) << name;
        // A choice without options also logs a warning, which is dropped here so that it does not
        // stay in the log.
        TestLog::TakeWarnings();
    }
}

TEST_F(DialogueStepsTest, TheExitsAreNextThenCancelThenOneForEachOption) {
    auto step = Choice({4, 5});
    step->next = 3;
    // One exit for next and one for each of the two options make 3; without a cancel exit the
    // first option sits at index 1.
    EXPECT_EQ(step->GetNextCount(), 3);
    EXPECT_EQ(step->GetNext(1), 4);
    // The number in the name is the option's index from 0, while the 5 comes from the option's
    // text.
    EXPECT_EQ(step->GetNextName(2), "Choice 1: Option 5");
    step->dialogue->allowCancel = true;
    step->dialogue->cancelNext = 7;
    // The cancel exit takes index 1 and moves the options up to 2 and 3, so the meaning of an
    // index depends on allowCancel.
    EXPECT_EQ(step->GetNextCount(), 4);
    EXPECT_EQ((List<int>{step->GetNext(0), step->GetNext(1), step->GetNext(2), step->GetNext(3)}),
              (List<int>{3, 7, 4, 5}));
    // With cancelling allowed, two exits come before the options, so index 3 writes to option 3 -
    // 2 = 1.
    step->SetNext(3, 9);
    EXPECT_EQ(step->dialogue->choiceOption[1]->next, 9);
    // The four exits have the indices 0 to 3; one past the end answers -1 instead of failing.
    EXPECT_EQ(step->GetNext(4), -1);
}

TEST_F(DialogueStepsTest, AMessageThatDoesNotWaitGoesOnAtOnceAndStaysUntilTheEventClosesIt) {
    StartGame();
    auto message = Next<ShowDialogueStep>(1);
    message->dialogue->waitClose = false;
    message->dialogue->waitCloseNotControlable = true;
    auto after = Next<ProbeCountStep>(-1);
    RunBlocking({message, after});
    // No key has been pressed, so the event passed the open message by itself. With neither button
    // offered below, the player has no means to close it.
    EXPECT_EQ(after->runs, 1);
    EXPECT_FALSE(message->dialogue->ShowOKButton(nullptr));
    EXPECT_FALSE(message->dialogue->ShowCancelButton(nullptr));
}

TEST_F(DialogueStepsTest, OlderDataReadsItsTimeAndQueueAsValues) {
    auto data = Make<DataObject>();
    data->Set("type", static_cast<int>(DialogueType::Notification));
    // Older data holds a bare number, which has to arrive as a value object with 2.5 as its value.
    data->Set("time", 2.5F);
    // The queue was a plain flag in older data; false is read as Replace.
    data->Set("notificationQueue", false);
    // The older key is an object of its own under "queuedKey", and it is read into
    // notificationKey.
    auto key = Make<DataObject>();
    key->Set("value", std::string_view("quest"));
    data->Set("queuedKey", key);
    auto dialogue = Make<DialogueChoice>();
    dialogue->SetData(data);
    ASSERT_TRUE(dialogue->time);
    EXPECT_EQ(dialogue->time->value, 2.5F);
    EXPECT_EQ(dialogue->notificationQueue, NotificationQueueType::Replace);
    ASSERT_TRUE(dialogue->notificationKey);
    EXPECT_EQ(dialogue->notificationKey->value, "quest");
}

// The end of an event that closes its dialogues closed the notification waiting its turn too: opened after the shown
// one, it had lost its time to close by itself and held its queue for good.
TEST_F(DialogueStepsTest, AnEventThatClosesItsDialoguesAsItEndsLeavesNoNotificationWaitingToOpen) {
    StartGame();
    // Both notifications get the same key, so the second has to wait its turn while the first is
    // shown for its second.
    auto notification = [](int next) {
        auto step = Next<ShowDialogueStep>(next);
        step->dialogue->type = DialogueType::Notification;
        step->dialogue->message = {"Found."};
        step->dialogue->time = Make<EventFloat>(1.0F);
        step->dialogue->notificationKey = Make<EventString>();
        step->dialogue->notificationKey->value = "found";
        return step;
    };
    auto event = Graph({notification(1), notification(-1)});
    event->closeAllDialogues = true;
    event->StartEvent(nullptr, nullptr);
    Step(2);
    EXPECT_FALSE(event->Executing()) << "notifications do not wait";
    // Three seconds outlast two notifications of one second each, so a box still open by then
    // would be one that does not close by itself.
    StepSeconds(3);
    EXPECT_TRUE(Qarn::GUI()->ShownBoxes().IsEmpty());

    // A new event with the same key tests the queue itself: were it still held, the notification
    // would wait and no box would be shown.
    auto later = Graph({notification(-1)});
    later->StartEvent(nullptr, nullptr);
    Step(2);
    EXPECT_EQ(Qarn::GUI()->ShownBoxes().Count(), 1) << "the queue of the key takes a new notification at once";
    StepSeconds(2);
    EXPECT_TRUE(Qarn::GUI()->ShownBoxes().IsEmpty());
}

TEST_F(DialogueStepsTest, AChoiceWithoutOptionsWarnsAndGoesOnAtNextWhenAccepted) {
    StartGame();
    auto step = Next<ShowDialogueStep>(1);
    // Built by hand, since the Choice helper needs at least one option.
    step->dialogue->type = DialogueType::Choice;
    auto after = Next<ProbeCountStep>(-1);
    RunBlocking({step, after});
    EXPECT_TRUE(TestLog::TakeWarning("Warning: Choice dialogue without choices."));
    // The box opens in spite of the warning and waits, so the event goes on at next just when the
    // key is pressed.
    Press("Return");
    Step(30);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(DialogueStepsTest, AValueInputDialogueGoesOnAtNextWhenAcceptedAndEndsWithItsStoppedEvent) {
    StartGame();
    auto ask = Next<ShowValueInputs>(1);
    // Makes the first input an accept entry, so that a single Return answers the dialogue.
    ask->dialogue->input[0]->type = ValueInputType::Accept;
    auto after = Next<ProbeCountStep>(-1);
    auto event = RunBlocking({ask, after});
    EXPECT_EQ(after->runs, 0) << "the dialogue waits for its answer";
    ASSERT_TRUE(Qarn::GUI()->Focus());
    Press("Return");
    Step(30);
    EXPECT_EQ(after->runs, 1);
    EXPECT_TRUE(AllBlocksLifted());

    // The first box has to be gone, or the focus tested for the stopped event could still be the
    // old one.
    ASSERT_FALSE(Qarn::GUI()->Focus());
    // The probe is used again at index 1 and keeps its count, so a stopped event that still went
    // on would bring it to 2.
    auto stopped = RunBlocking({Next<ShowValueInputs>(1), after});
    ASSERT_TRUE(Qarn::GUI()->Focus());
    stopped->StopEvent(/*clearStarter=*/false);
    Step(30);
    EXPECT_FALSE(stopped->Executing());
    EXPECT_EQ(after->runs, 1);
    EXPECT_FALSE(Qarn::GUI()->Focus()) << "the box has closed";
}

// A value input without a speaker asks for no actor: the trace said that it used actor -1, which no event has.
TEST_F(DialogueStepsTest, AValueInputWithoutASpeakerAsksTheEventForNoActor) {
    StartGame();
    auto ask = Next<ShowValueInputs>(-1);
    ask->dialogue->input[0]->type = ValueInputType::Accept;
    // Drops what was logged before, so that the lines read below come from the traced run.
    TestLog::TakeInfos();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    RunBlocking({ask});
    PlayTrace::Set(false, false);
    Press("Return");
    Step(30);
    for (const auto& line : TestLog::TakeInfos()) {
        EXPECT_EQ(line.find(" uses actor"), std::string::npos) << line;
    }
}

TEST_F(DialogueStepsTest, AValueInputDialogueHasACancelExitWhileItCanBeCancelledAndReadsItsOlderOrigin) {
    auto step = Next<ShowValueInputs>(3);
    EXPECT_EQ(step->GetNextCount(), 1);
    EXPECT_EQ(step->GetNextName(0), "Next");
    step->dialogue->allowCancel = true;
    // Exit 1 exists because allowCancel is on; the call sets the cancel target and leaves next at
    // 3.
    step->SetNext(1, 6);
    EXPECT_EQ((List<int>{step->GetNextCount(), step->GetNext(0), step->GetNext(1)}), (List<int>{2, 3, 6}));
    EXPECT_EQ(step->GetNextName(1), "Cancel");
    auto data = Make<DataObject>();
    // Older data keeps the origin directly on the step, and it has to arrive inside
    // variableOrigin.
    data->Set("origin", static_cast<int>(VariableOrigin::Local));
    step->SetData(data);
    EXPECT_EQ(step->variableOrigin->origin, VariableOrigin::Local);
}

TEST_F(DialogueStepsTest, AQuestChoiceHasACancelExitWhileItCanBeCancelledAndWithoutAQuestGoesOnAtCancel) {
    StartGame();
    auto step = Next<QuestChoiceStep>(1);
    EXPECT_EQ(step->GetNextCount(), 1);
    EXPECT_EQ(step->GetNextName(0), "Accept");
    step->dialogue->allowCancel = true;
    // The cancel exit is stored in the dialogue, as the check of cancelNext below shows, and not
    // in the step.
    step->SetNext(1, 6);
    EXPECT_EQ((List<int>{step->GetNextCount(), step->GetNext(0), step->GetNext(1)}), (List<int>{2, 1, 6}));
    EXPECT_EQ(step->GetNextName(1), "Cancel");
    EXPECT_EQ(step->dialogue->cancelNext, 6);

    // Selected data that holds no quest opens no box.
    step->dialogue->useSelectedData = true;
    // Points the cancel exit at the probe, since 6 lies outside this graph of two steps.
    step->SetNext(1, 1);
    auto after = Next<ProbeCountStep>(-1);
    RunBlocking({step, after});
    // No key is pressed in this test; the event has to move on by itself and give back the blocks.
    Step(2);
    EXPECT_EQ(after->runs, 1);
    EXPECT_TRUE(AllBlocksLifted());
}

}  // namespace
}  // namespace QarnFramework
