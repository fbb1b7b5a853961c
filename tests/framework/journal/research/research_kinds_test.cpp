/*
 * These tests check what the different kinds of research item grant, and how items present
 * themselves in names, icons, tooltips, notifications and questions. Granting wraps a kind in an
 * item, which then goes the usual way: into a tree, through StartResearchProject and onto a
 * researcher. The recording notifications and the probe question stand in for the ordinary ones
 * and keep the texts or answers that reach them, so the tests can compare whole lists in order.
 * Recorders are set on the loaded tree, after the project has started.
 */
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/tooltip/tooltip_displays.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/journal/research/research_question.h"
#include "framework/journal/research/research_test.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {
namespace {

/// Keeps the texts of the boxes that it makes.
template <class Base>
class Recording : public Base {
public:
    // Both constructors switch show on, so that recording does not depend on the default of the
    // base. The member is reached through this because the base depends on the template parameter.
    Recording() : Base("%un finished researching %n.") { this->show = true; }
    explicit Recording(const std::string& text) : Base(text) { this->show = true; }
    Ref<GUIBox> CreateBox(const std::string& message, const std::string& name, Ref<IPortrait> portrait,
                          Ref<WorldObject> atObject, Vector2 offset) override {
        // The text arrives with its placeholders already filled in, so the tests compare what a
        // player would read. The call still goes on to the base, which makes the real box.
        messages.Add(message);
        return Base::CreateBox(message, name, portrait, atObject, offset);
    }

    List<std::string> messages;
};

// Gives this instance of the template a class of its own for the declaring macros. The inherited
// constructors let it be made with the default text or with one of its own.
class RecordingItemNotification : public Recording<ResearchItemNotification> {
    QARN_DECLARE(RecordingItemNotification);

public:
    using Recording::Recording;
};

class RecordingTreeNotification : public Recording<ResearchTreeNotification> {
    QARN_DECLARE(RecordingTreeNotification);

public:
    using Recording::Recording;
};

/// Shows its box to the test, and keeps the answers that it gives.
class ProbeQuestion : public ResearchItemQuestionChoice {
    QARN_DECLARE(ProbeQuestion);

public:
    // Opens the inherited box to the tests, which read its content while the question is showing.
    Ref<GUIBox> Box() const { return box; }
    // Bound as the callback of the question. It appends and does not overwrite, so an answer given
    // twice or not at all shows up in the list.
    void Answered(bool accepted) { answers.Add(accepted); }

    List<bool> answers;
};

QARN_CLASS(RecordingItemNotification, ResearchItemNotification) {}
QARN_CLASS(RecordingTreeNotification, ResearchTreeNotification) {}
QARN_CLASS(ProbeQuestion, ResearchItemQuestionChoice) {}

class ResearchKindsTest : public ResearchTest {
protected:
    // Puts the kind into an otherwise plain item. The settings object and the type name are set
    // together because they have to agree on the kind when the item is kept as data.
    template <class Kind>
    Ref<ResearchItemSetting> Granting(Ref<Kind> kind) {
        auto item = Topic("");
        item->settings = kind;
        item->type = kind->GetGenericTypeName();
        return item;
    }
};

TEST_F(ResearchKindsTest, FinishingAResearchGrantsWhatItsKindSays) {
    auto spell = Make<AbilityResearchItem>();
    spell->ability->abilityID = kSpell;
    spell->showNotification = false;
    spell->showConsole = false;
    auto health = Make<StatusValueResearchItem>();
    health->statusID = kHealthMax;
    health->change = 5;
    health->showFlyingText = false;
    health->showConsole = false;
    auto lenses = Make<ItemResearchItem>();
    // The fraction shows how a quantity becomes a count: 2.9 grants 2 items, cut off and not
    // rounded to 3.
    lenses->quantityValue = Make<FloatValue>(2.9f);
    lenses->showNotification = false;
    lenses->showConsole = false;
    auto quest = Make<QuestResearchItem>();
    quest->showNotification = false;
    quest->showConsole = false;
    auto unlimited = Granting(spell);
    unlimited->limitResearchTimes = false;
    AddTree("Crafts", kScience, {unlimited, Granting(health), Granting(lenses), Granting(quest)});
    StartResearchProject();
    auto hero = Researcher({0});
    // Read before any research, so that the gain of 5 is checked against the hero's own start
    // value.
    const int maximum = Value(hero, kHealthMax);
    for (int i = 0; i < 4; i++) {
        // Each item finishes within its start, so no tick is needed and none of them holds up the
        // next.
        ItemOf(hero, 0, i)->StartResearch();
    }
    EXPECT_TRUE(hero->Abilities()->Has(kSpell, 1));
    EXPECT_EQ(Value(hero, kHealthMax), maximum + 5);
    // The base value is checked as well as the current one, so the gain has to be part of the
    // value itself.
    EXPECT_EQ(hero->Status()->Get(kHealthMax)->GetBaseValue(), maximum + 5);
    EXPECT_EQ(hero->Inventory()->Items()->GetCount(0), 2);
    EXPECT_TRUE(Qarn::Game()->Quests()->HasQuest(0));

    // Abilities and quests are researched once, whatever the limit says; the others as often as it allows.
    struct Case {
        int item;
        ResearchItemState state;
        int researchTimes;
    };
    for (auto [item, state, researchTimes] :
         {Case{0, ResearchItemState::Complete, 1}, Case{1, ResearchItemState::Complete, 1},
          Case{3, ResearchItemState::Complete, 1}}) {
        EXPECT_EQ(ItemOf(hero, 0, item)->State(), state) << item;
        EXPECT_EQ(ItemOf(hero, 0, item)->Setting()->ResearchTimes(), researchTimes) << item;
    }

    // What a combatant has already needs no research.
    auto second = Researcher({0});
    EXPECT_EQ(ItemOf(second, 0, 3)->State(), ResearchItemState::Complete);
    EXPECT_EQ(ItemOf(second, 0, 1)->State(), ResearchItemState::Unresearched);
}

TEST_F(ResearchKindsTest, ATooltipCountsAnAbilityAsResearchedOnceWhateverItsLimitSays) {
    auto spell = Make<AbilityResearchItem>();
    spell->ability->abilityID = kSpell;
    auto unlimited = Granting(spell);
    unlimited->limitResearchTimes = false;
    auto twice = Topic("Lenses");
    twice->researchTimes = 2;
    AddTree("Crafts", kScience, {unlimited, twice, Topic("Mirrors")});
    StartResearchProject();
    // Lifts the limit on the loaded item. With no maximum to show, %cm writes nothing and the text
    // ends after the slash.
    Qarn::ResearchTrees()->Get(0)->item[2]->limitResearchTimes = false;
    auto hero = Researcher({0});
    // The ability shows a maximum of 1 although its limit is off, while the plain item shows the 2
    // that was set for it.
    for (auto [item, shown] : {std::pair{0, "0/1"}, std::pair{1, "0/2"}, std::pair{2, "0/"}}) {
        auto display = Make<InformationTooltipHUD>();
        display->infoText->text = PerLanguage("%c/%cm");
        List<Ref<BaseLabel>> labels;
        display->CreateLabels({}, labels, ItemOf(hero, 0, item), hero, Rect(0, 0, 400, 40));
        std::string laid;
        // The layout may spread one text over several labels, so the pieces are joined before
        // comparing, and labels that hold no text are passed over.
        for (auto label : labels) {
            if (auto line = As<TextLabel>(label)) {
                laid += line->text;
            }
        }
        EXPECT_EQ(laid, shown) << item;
    }
}

TEST_F(ResearchKindsTest, AnItemWithoutAnIconOfItsOwnIsShownByItsResearchCode) {
    auto named = Topic("Lenses");
    named->overrideContent = Make<OverrideLanguageContent>();
    named->overrideContent->ownName = true;
    named->overrideContent->name = {"%name of %quantity"};
    auto lens = Make<ItemResearchItem>();
    lens->quantityValue = Make<FloatValue>(3.0f);
    auto lensItem = Granting(lens);
    lensItem->overrideContent = named->overrideContent;
    AddTree("Optics", kOptics, {named, lensItem});
    StartResearchProject();
    auto hero = Researcher({0});
    EXPECT_EQ(ItemOf(hero, 0, 0)->GetIconTextCode(), "#researchitem.icon0#0#");
    // A plain item has no quantity, so that placeholder becomes empty and the space before it
    // stays. The item that grants a lens takes the name, the icon and the quantity of 3 from what
    // it grants.
    EXPECT_EQ(ItemOf(hero, 0, 0)->GetName(), "Lenses of ");
    EXPECT_EQ(ItemOf(hero, 0, 1)->GetName(), "Lens of 3");
    EXPECT_EQ(ItemOf(hero, 0, 1)->GetIconTextCode(), "#item.icon0#");
    auto registry = Qarn::ResearchTrees();
    EXPECT_EQ(registry->GetName(0, 5), "ResearchTree 0, ResearchItem 5 not found");
    // An index below zero gets the same message as one past the end.
    EXPECT_EQ(registry->GetDescription(0, -1), "ResearchTree 0, ResearchItem -1 not found");
    EXPECT_EQ(registry->GetSubNames(0, /*addIndex=*/true), (List<std::string>{"0: Lenses of ", "1: Lens of 3"}));
}

TEST_F(ResearchKindsTest, CancellingGivesBackOnlyTheCostThatWasTakenAndMayKeepTheProgress) {
    auto lenses = Topic("Lenses", 4);
    auto check = Points(1);
    // This cost is only checked: the hero must have the point, but it is not taken.
    check->consume = false;
    lenses->learnCost = {check, Points(4), Points(6)};
    // One cost is enough, and the 4 points are the one that is taken: 15 - 4 = 11. Cancelling must
    // return just those 4; giving back every listed cost would lift the hero above the 15 it began
    // with.
    lenses->costsNeeded = Needed::One;
    lenses->cancelable = true;
    lenses->cancelRefundCosts = true;
    lenses->cancelKeepProgress = true;
    AddTree("Optics", kOptics, {lenses});
    StartResearchProject();
    auto hero = Researcher({0});
    auto item = ItemOf(hero, 0, 0);
    item->StartResearch();
    EXPECT_EQ(Experience(hero), 11);
    hero->Research()->Tick(3);
    item->CancelResearch();
    EXPECT_EQ(Experience(hero), 15);
    EXPECT_EQ(item->State(), ResearchItemState::Unresearched);
    EXPECT_FLOAT_EQ(item->ProgressValue(), 3);

    // The kept progress carries on at the next start, which pays again.
    item->StartResearch();
    EXPECT_EQ(Experience(hero), 11);
    // One second is enough because 3 of the 4 were kept; from zero the item would still be
    // running.
    hero->Research()->Tick(1);
    EXPECT_EQ(item->State(), ResearchItemState::Complete);
}

TEST_F(ResearchKindsTest, NotificationsNameTheResearcherAndTheItem) {
    auto finished = Make<RecordingItemNotification>();
    auto started = Make<RecordingItemNotification>("%un started %n (%pm s)");
    auto added = Make<RecordingTreeNotification>("%un learned %n of %tn");
    auto removed = Make<RecordingTreeNotification>("%un forgot %n");
    AddTree("Optics", kOptics, {Topic("Lenses"), Topic("Mirrors", 2)});
    StartResearchProject();
    auto tree = Qarn::ResearchTrees()->Get(0);
    // Makes the tree use the notifications set below, each of which records into its own list.
    tree->ownNotifications = true;
    tree->researchFinished = finished;
    tree->researchStarted = started;
    tree->researchCanceled = Make<RecordingItemNotification>();
    tree->researchTreeAdded = added;
    tree->researchTreeRemoved = removed;
    tree->autoRemove = true;
    auto hero = Hero();
    hero->Research()->AddTree(0, /*multiAdd=*/false, /*showNotification=*/true, /*showConsole=*/false);
    const std::string name = hero->GetName();
    EXPECT_EQ(added->messages, (List<std::string>{name + " learned Optics of Optics"}));

    // What finishes at once is not announced as started.
    ItemOf(hero, 0, 0)->StartResearch();
    ItemOf(hero, 0, 1)->StartResearch();
    EXPECT_EQ(started->messages, (List<std::string>{name + " started Mirrors (2 s)"}));
    // The tick finishes the last open item, which completes the tree, and autoRemove then takes it
    // away. The "forgot" message thus comes without a call to RemoveTree.
    hero->Research()->Tick(2);
    EXPECT_EQ(finished->messages,
              (List<std::string>{name + " finished researching Lenses.", name + " finished researching Mirrors."}));
    EXPECT_EQ(removed->messages, (List<std::string>{name + " forgot Optics"}));
    EXPECT_FALSE(hero->Research()->HasTree(0));
}

TEST_F(ResearchKindsTest, TheQuestionAnswersYesOnlyForTheFirstButton) {
    AddTree("Optics", kOptics, {Topic("Lenses", 0, /*cost=*/4)});
    StartResearchProject();
    auto hero = Researcher({0});
    auto question = Make<ProbeQuestion>();
    question->choiceSettings->useChoice = true;
    question->choiceSettings->yesButton = Make<ContentButton>("Yes");
    question->choiceSettings->noButton = Make<ContentButton>("No");
    // A bare % stands for the cost wherever it appears. The one after 100 is replaced too, so the
    // text ends in "100Experience 4".
    question->message = {"Research %n for %? 100%"};
    const QuestionClosed answer = QARN_BIND(question, Answered);
    question->Show(ItemOf(hero, 0, 0), answer, hero);
    ASSERT_TRUE(question->Box());
    auto content = As<DialogueContent>(question->Box()->Content());
    EXPECT_EQ(content->Message(), "Research Lenses for Experience 4? 100Experience 4");
    // Return accepts the button selected at first, which is Yes. The next round moves down to No
    // before accepting, and the third leaves with the cancel key, which answers false just as No
    // does.
    PlayInput("0 press Return\n+3 move 0 0");
    question->Show(ItemOf(hero, 0, 0), answer, hero);
    PlayInput("10 press Down\n+0.3s press Return\n+3 move 0 0");
    question->Show(ItemOf(hero, 0, 0), answer, hero);
    PlayInput("10 press RightControl\n+3 move 0 0");
    EXPECT_EQ(question->answers, (List<bool>{true, false, false}));

    PlayInput("10 press RightControl\n+3 move 0 0");
    // A message without placeholders must come through unchanged, with no cost added to it.
    question->message = {"Plain"};
    question->Show(ItemOf(hero, 0, 0), answer, hero);
    EXPECT_EQ(As<DialogueContent>(question->Box()->Content())->Message(), "Plain");
}

}  // namespace
}  // namespace QarnFramework
