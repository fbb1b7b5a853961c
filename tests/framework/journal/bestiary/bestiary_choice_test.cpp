/*
 * Drives the bestiary box with scripted key presses and checks which page it shows, what it
 * answers and when it closes. The fixture makes the wolf known beforehand, a page log records the
 * index of a page whenever it is built or refreshed, and a bound callback collects the yes or no
 * answers. A box gets its pages before it is shown, and frames are stepped before its state is
 * read, since opening and closing take time. The last test puts the box into an event and counts
 * the runs of the step behind it.
 */
#include "framework/journal/bestiary/bestiary_choice.h"

#include "framework/events/core/event_step.h"
#include "framework/events/core/game_event.h"
#include "framework/gui/choices/page_keys.h"
#include "framework/hud/bestiary/bestiary_hud_content.h"
#include "framework/journal/bestiary/bestiary_test.h"
#include "framework/menu/core/combatant_information_display.h"

namespace QarnFramework {
namespace {

/// Pages that write down which of them is shown.
class PageLog : public BaseCombatantInformationDisplay {
    QARN_DECLARE(PageLog);

public:
    List<int> shown;

    Ref<BestiaryHUDContent> GetBestiaryPage(Ref<IChoice> parent, Ref<Combatant> combatant, int portraitType, int index,
                                            bool showOkCancel) override {
        // Logged before the base call, in the same list as refreshes, so the list keeps the order
        // in which pages came up.
        shown.Add(index);
        return BaseCombatantInformationDisplay::GetBestiaryPage(parent, combatant, portraitType, index, showOkCancel);
    }
    void UpdateBestiaryPage(Ref<BestiaryHUDContent> content, Ref<IChoice> parent, Ref<Combatant> combatant,
                            int portraitType, int index) override {
        shown.Add(index);
        BaseCombatantInformationDisplay::UpdateBestiaryPage(content, parent, combatant, portraitType, index);
    }
};

/// Counts its runs: the step after the bestiary box.
class AfterBestiaryStep : public Events::Steps::BaseEventStep {
    QARN_DECLARE(AfterBestiaryStep);

public:
    int runs = 0;

    void Execute(Ref<BaseEvent> event) override {
        ++runs;
        event->StepFinished(next);
    }
};

/// Shows the bestiary box as the dialogue step does.
class ShowBestiaryStep : public Events::Steps::BaseEventStep {
    QARN_DECLARE(ShowBestiaryStep);

public:
    Ref<BestiaryEventChoice> choice = Make<BestiaryEventChoice>();

    // Does not finish itself: the choice receives the event and the next index, and the event goes
    // on from there.
    void Execute(Ref<BaseEvent> event) override { choice->Show(event, next); }
};

}  // namespace

QARN_CLASS(PageLog, BaseCombatantInformationDisplay) {}

QARN_CLASS(AfterBestiaryStep, Events::Steps::BaseEventStep) {}

QARN_CLASS(ShowBestiaryStep, Events::Steps::BaseEventStep) {
    QARN_HOLDS(choice);
}

namespace {

class BestiaryChoiceTest : public BestiaryTest {
protected:
    void SetUp() override {
        BestiaryTest::SetUp();
        Bestiary()->Encounter(wolf);
        // Reading the announcements also empties them, so the texts of this first encounter do not
        // leak into a test.
        Announced();
    }

    /// Pages that `acceptNext` turns with the accept key.
    Ref<PageLog> Pages(int count, bool acceptNext) {
        auto pages = Make<PageLog>();
        // Drops whatever pages the display starts with, so exactly `count` remain.
        pages->page.Clear();
        for (int i = 0; i < count; ++i) {
            pages->page.Add(Make<CombatantPage>());
        }
        pages->pageKeys->acceptNext = acceptNext;
        return pages;
    }

    NotifyBool Recording() {
        // The lambda keeps a plain pointer to the fixture, so it must not be called once the test
        // has ended.
        return Bind(hero, [this](bool accepted) { answers.Add(accepted); });
    }

    void Press(const std::string& key) { PlayInput("0 press " + key + "\n5 move 0 0"); }

    List<bool> answers;
};

TEST_F(BestiaryChoiceTest, WithoutACombatantNothingOpensAndTheAnswerIsNo) {
    auto choice = Make<BestiaryChoice>();
    // No frame is stepped before the check, so the answer has to arrive during this very call.
    choice->Show(nullptr, /*asAcceptDialogue=*/true, /*cancellable=*/true, Recording(), {});
    EXPECT_EQ(answers, List<bool>{false});
    EXPECT_FALSE(choice->IsOpen());
}

TEST_F(BestiaryChoiceTest, AnAcceptDialogueTurnsThePagesAndAcceptsOnTheLast) {
    auto choice = Make<BestiaryChoice>();
    auto pages = Pages(2, /*acceptNext=*/true);
    choice->entryInfo = pages;
    choice->Show(wolf, /*asAcceptDialogue=*/true, /*cancellable=*/true, Recording(), {});
    Step();
    ASSERT_TRUE(choice->IsOpen());
    EXPECT_EQ(wolf->Bestiary(), Bestiary()->GetEntry(wolf)) << "the wolf shows what is known of it";
    EXPECT_TRUE(choice->IsOKButtonActive({}));
    // With two pages the first accept moves from page 0 to page 1 and gives no answer; the second,
    // on the last page, answers true and closes.
    Press("Return");
    EXPECT_EQ(pages->shown, (List<int>{0, 1}));
    EXPECT_TRUE(answers.IsEmpty());
    Press("Return");
    // Gives the box time to close; its combatant is checked to be gone after that.
    StepSeconds(1);
    EXPECT_EQ(answers, List<bool>{true});
    EXPECT_FALSE(choice->IsOpen());
    EXPECT_FALSE(choice->Combatant());
}

TEST_F(BestiaryChoiceTest, CancelClosesOnlyWhatMayBeCancelled) {
    for (const bool cancellable : {false, true}) {
        answers.Clear();
        auto choice = Make<BestiaryChoice>();
        choice->Show(wolf, /*asAcceptDialogue=*/true, cancellable, Recording(), {});
        Step();
        Press("RightControl");
        StepSeconds(1);
        EXPECT_EQ(choice->IsOpen(), !cancellable);
        EXPECT_EQ(answers, cancellable ? List<bool>{false} : List<bool>()) << cancellable;
        // In the round that may not be cancelled the box is still open here and must go before the
        // next round shows its own.
        choice->Close();
        StepSeconds(1);
    }
}

TEST_F(BestiaryChoiceTest, AnInformationBoxGoesRoundItsPagesInBothDirections) {
    auto choice = Make<BestiaryChoice>();
    auto pages = Pages(3, /*acceptNext=*/true);
    pages->pageKeys->usePageKeys = true;
    pages->pageKeys->prevPageKey = 2;  // the vertical axis, down
    pages->pageKeys->nextPageKey = 0;
    choice->entryInfo = pages;
    choice->Show(wolf, /*asAcceptDialogue=*/false, /*cancellable=*/true, Recording(), {});
    Step();
    // Starting on page 0, three accepts lead to 1, 2 and round to 0, so the log holds four
    // indices. An information box gives no answer on its last page.
    for (int press = 0; press < 3; ++press) {
        Press("Return");
    }
    EXPECT_EQ(pages->shown, (List<int>{0, 1, 2, 0}));
    Press("Down");
    EXPECT_EQ(pages->shown.Last(), 2) << "back from the first page to the last";
    EXPECT_TRUE(choice->IsOpen());
    EXPECT_TRUE(answers.IsEmpty());
    choice->Close();
    StepSeconds(1);
}

TEST_F(BestiaryChoiceTest, TheDialogueStepGoesOnWhenItsBoxHasClosedOrAtOnceWithoutAnEntry) {
    for (const bool known : {false, true}) {
        if (!known) {
            // The fixture has already met the wolf, so the entry must be removed for the first
            // round and learned again for the second.
            Bestiary()->Remove(wolf);
            Announced();
        } else {
            Bestiary()->Encounter(wolf);
            Announced();
        }
        auto show = Make<ShowBestiaryStep>();
        // Index of the counting step in the event's list below; that step's own -1 points to no
        // further step.
        show->next = 1;
        show->choice->entry->combatantID = 0;
        auto after = Make<AfterBestiaryStep>();
        after->next = -1;
        auto event = Make<GameEvent>();
        event->step = {show, after};
        event->startIndex = 0;
        event->StartEvent(nullptr, nullptr);
        Step();
        // Without an entry the event has passed the box within one frame; with one it waits until
        // the box is cancelled and closed.
        EXPECT_EQ(after->runs, known ? 0 : 1) << known;
        if (known) {
            Press("RightControl");
            StepSeconds(1);
            EXPECT_EQ(after->runs, 1);
        }
    }
}

}  // namespace
}  // namespace QarnFramework
