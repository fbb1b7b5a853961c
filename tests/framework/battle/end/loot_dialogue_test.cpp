/*
 * Runs the collection of battle gains from start to finish and checks what the player sees, what
 * the combatants receive and when the waiting event goes on. A test fills the battle's loot, calls
 * Collect and then accepts, closes or waits out the boxes. The event polls in its first step and
 * counts in its second, so the counter tells how often a collection let it continue. The first
 * half covers the simple dialogue, which shows one text box after another, and the last three
 * tests cover the layout screen, which opens groups of boxes together or in steps. One test in
 * between checks how older saved settings are read.
 */
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/end/combatant_box_settings.h"
#include "framework/battle/end/gains_texts.h"
#include "framework/battle/end/layout_screen_loot_dialogue.h"
#include "framework/battle/end/loot_test.h"
#include "framework/battle/end/simple_loot_dialogue.h"
#include "framework/events/core/game_event.h"
#include "framework/events/event_probes.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/item.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {
namespace {

using Events::Steps::ProbeCountStep;
using Events::Steps::ProbePollStep;

// Opens a project with one simple dialogue, a leader named Ann and an event that is already
// waiting. Collect starts the dialogue, and AcceptShown and AcceptAll then walk through its boxes,
// returning the texts for comparison.
class LootDialogueTest : public LootTest {
protected:
    void SetUp() override {
        StartLoot();
        Qarn::Items()->Get(0)->SetLanguageName("Potion");
        Qarn::Items()->Get(1)->SetLanguageName("Ether");
        Qarn::Currencies()->Get(0)->SetLanguageName("Gold");
        Qarn::Currencies()->Get(1)->SetLanguageName("Gems");
        Qarn::StatusValues()->Get(kExperience)->SetLanguageName("EXP");
        Qarn::StatusValues()->Get(kStrength)->SetLanguageName("STR");
        leader = Hero();
        leader->SetRenameableName("Ann");
        // The default settings already hold one loot entry of the simple kind, so the tests change
        // that one instead of adding their own.
        simple = As<UI::SimpleLootDialogueSettings>(Qarn::BattleEnd()->loot[0]->settings);
        after = Make<ProbeCountStep>();
        event = Make<GameEvent>();
        // The polling step holds the event at index 0. The counting step at index 1 is reached
        // when the collection sends the event on, so after->runs is the number of times that
        // happened.
        event->step = {Make<ProbePollStep>(), after};
        event->startIndex = 0;
        event->StartEvent(nullptr, nullptr);
    }

    /// Collects as the immediate collection does, with the waiting event to go on at its second step.
    void Collect(float autoClose = -1, bool collectLoot = true, bool collectExp = true) {
        // The 1 after the event is the index of the step to go on at, which is the counting step.
        Qarn::BattleEnd()->CollectGains(collectLoot, collectExp, /*showGains=*/true, autoClose,
                                        /*autoCloseControlable=*/false, /*useItemBox=*/false, false, "", event, 1,
                                        /*immediateCollection=*/true);
    }

    Ref<GUIBox> ShownBox() const {
        // There is no dialogue instance before a dialogue starts or after it has ended, and an
        // empty box stands for both.
        auto instance = simple->DialogueInstance();
        return instance ? instance->box : Ref<GUIBox>();
    }

    std::string ShownText() const {
        auto box = ShownBox();
        auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
        // The placeholder keeps a missing box apart from a box whose text is empty.
        return content ? content->Message() : std::string("(none)");
    }

    /// Accepts the shown box and lets it close; gives what it showed.
    std::string AcceptShown() {
        const std::string text = ShownText();
        auto box = ShownBox();
        if (box) {
            // Choice 0 accepts the box, but closing takes time. The box is held in a local
            // reference so that its closing can still be watched after the dialogue has moved on.
            // The extra step then gives the dialogue a chance to open the next text before the
            // caller looks for it.
            simple->DialogueInstance()->ChoiceSelected(0, box);
            EXPECT_TRUE(StepUntil([box] { return box->IsClosed(); }, 5));
            Step();
        }
        return text;
    }

    List<std::string> AcceptAll() {
        List<std::string> shown;
        // The guard ends the loop after 20 boxes, so a dialogue that keeps opening boxes fails the
        // comparison instead of hanging the test.
        for (int guard = 0; ShownBox() && guard < 20; guard++) {
            shown.Add(AcceptShown());
        }
        return shown;
    }

    Ref<Combatant> leader;
    Ref<UI::SimpleLootDialogueSettings> simple;
    Ref<ProbeCountStep> after;
    Ref<GameEvent> event;
};

TEST_F(LootDialogueTest, TheSummaryTellsOfEachEntryThatReachedTheLeaderAndMoneyByCurrency) {
    Qarn::InventorySettings()->limitQuantity = true;
    // With room for 3, the first entry of 5 potions is cut down to 3 and that number is reported.
    // The later entry of 2 finds no room and adds nothing.
    Qarn::InventorySettings()->quantityLimit = 3;
    simple->showBattleGains = true;
    auto& loot = Loot()->Loot();
    loot.Add(Make<MoneyShortcut>(1, 5));
    loot.Add(Make<ItemShortcut>(0, 5));
    loot.Add(Make<MoneyShortcut>(0, 20));
    loot.Add(Make<ItemShortcut>(0, 2));  // no room left: refused, and told of nowhere
    loot.Add(Make<MoneyShortcut>(0, 30));
    Collect();
    // The money entries of 20 and 30 are joined into one line of 50 Gold. Currency 0 is named
    // before currency 1, although the gems were added to the loot first.
    EXPECT_EQ(AcceptAll(), List<std::string>{"Victory gains:\nYou got 50 Gold!\nYou got 5 Gems!\n\n"
                                             "You found 3 Potion!\n\n\n"});
    EXPECT_EQ(leader->Inventory()->GetMoney(0), 50);
    EXPECT_EQ(leader->Inventory()->GetCount(Make<ItemShortcut>(0, 1)), 3);
    EXPECT_TRUE(Loot()->Loot().IsEmpty()) << "what the inventory refused is not put back";
    // One run shows that the event waited for the box and was sent on once, and the released focus
    // shows that the dialogue cleaned up after itself.
    EXPECT_EQ(after->runs, 1);
    EXPECT_FALSE(Qarn::GUI()->FocusBlocked());
}

TEST_F(LootDialogueTest, ReceiversGetTheirGainsAndOnlyShownOnesAreNamed) {
    Qarn::BattleEnd()->wholePartyExp = true;  // every member receives, whoever fights
    simple->showCombatantGains = true;
    auto hidden = Hero();
    hidden->SetRenameableName("Ben");
    // Hiding takes Ben out of the texts but not out of the receivers, which the value check
    // further down confirms.
    Qarn::Game()->ActiveGroup()->HideMember(hidden, true);
    auto dead = Hero();
    dead->SetRenameableName("Cid");
    dead->Status()->SetDeathState(CombatantDeathState::Dead);
    Loot()->AddExperience(kExperience, 10, 1, 1, {});
    Loot()->AddNormalStatusValue(kStrength, 2);
    // A gain of 0 is put in on purpose: it must not produce a line of its own in the expected
    // texts.
    Loot()->AddNormalStatusValue(kHealthMax, 0);
    // All three heroes are of the same kind and start with equal values, so the leader's values
    // before collecting serve as the baseline for the other two as well.
    const int experience = Value(leader, kExperience);
    const int strength = Value(leader, kStrength);

    Collect();
    // Cid is visible, so he gets a box, but being dead he receives nothing and the box holds only
    // his name. Ben has no box at all.
    EXPECT_EQ(AcceptAll(), (List<std::string>{"Ann:\nReceived 10 EXP!\n\nReceived 2 STR!\n", "Cid:\n\n"}));
    EXPECT_EQ(Value(leader, kExperience), experience + 10);
    EXPECT_EQ(Value(hidden, kExperience), experience + 10) << "a hidden member gains all the same";
    EXPECT_EQ(Value(dead, kExperience), experience) << "the dead get nothing";
    EXPECT_EQ(Value(dead, kStrength), strength);
    EXPECT_EQ(Value(leader, kStrength), strength + 2);
    // The base value is checked next to the current one, since a gain has to be permanent and not
    // just a change to the value in play.
    EXPECT_EQ(leader->Status()->Get(kStrength)->GetBaseValue(), strength + 2);
    EXPECT_FALSE(Loot()->Has());
    EXPECT_EQ(after->runs, 1);

    // With their flags the dead receive too.
    Qarn::BattleEnd()->deadExp = true;
    Qarn::BattleEnd()->deadNormalSV = true;
    // The event ran to its end after the first collection, so it must be started again to have
    // something waiting at the polling step.
    event->StartEvent(nullptr, nullptr);
    Loot()->AddExperience(kExperience, 1, 1, 1, {});
    Loot()->AddNormalStatusValue(kStrength, 1);
    Collect();
    // Ann's box comes first, and only the last one, Cid's, is of interest here.
    EXPECT_EQ(AcceptAll().Last(), "Cid:\nReceived 1 EXP!\n\nReceived 1 STR!\n");
    EXPECT_EQ(Value(dead, kExperience), experience + 1);

    // Only a hidden receiver: nothing is shown and the event goes on at once.
    Qarn::Game()->ActiveGroup()->Remove(leader, true, false, false, false);
    Qarn::Game()->ActiveGroup()->Remove(dead, true, false, false, false);
    event->StartEvent(nullptr, nullptr);
    Loot()->AddExperience(kExperience, 10, 1, 1, {});
    Collect();
    EXPECT_FALSE(ShownBox());
    // Three collections have been made by now, and each sent the event on once, this last one
    // without a box.
    EXPECT_EQ(after->runs, 3);
    // Ben took part in all three collections: 10 + 1 + 10 = 21.
    EXPECT_EQ(Value(hidden, kExperience), experience + 21);
}

TEST_F(LootDialogueTest, TheSummaryComesFirstOrLast) {
    simple->showBattleGains = true;
    simple->showCombatantGains = true;
    // Short formats replace the default ones, so the two kinds of box can be told apart by their
    // prefix. "%e" is where the gained entries go.
    simple->battleGains->gainText = PerLanguage("All:%e");
    simple->combatantGains->gainText = PerLanguage("%cn:%e");
    for (bool first : {true, false}) {
        simple->battleGainsFirst = first;
        event->StartEvent(nullptr, nullptr);
        Loot()->AddExperience(kExperience, 1, 1, 1, {});
        Collect();
        // The same experience is worded differently in the two places: the summary has to name the
        // receiver, while Ann's own box leaves the name to "%cn".
        const auto expected = first ? List<std::string>{"All:Ann received 1 EXP!\n", "Ann:Received 1 EXP!\n"}
                                    : List<std::string>{"Ann:Received 1 EXP!\n", "All:Ann received 1 EXP!\n"};
        EXPECT_EQ(AcceptAll(), expected) << first;
    }
    EXPECT_EQ(after->runs, 2);
}

TEST_F(LootDialogueTest, ASelfClosingDialogueGivesEachPageItsOwnBox) {
    simple->showCombatantGains = true;
    // "#>" splits a text into pages. The empty page between B and C must be skipped and not shown
    // as a blank box.
    simple->combatantGains->gainText = PerLanguage("A#>B#>#>C");
    Loot()->AddExperience(kExperience, 1, 1, 1, {});
    Collect(/*autoClose=*/2);
    List<std::string> shown;
    // Looks at the box every half second, well below the 2 seconds of the auto close, so no page
    // slips by unseen. A text is noted only when it differs from the last one. The limit of 40
    // steps covers 20 seconds and ends the loop if the dialogue never closes.
    for (int step = 0; step < 40 && ShownBox(); step++) {
        if (shown.IsEmpty() || shown.Last() != ShownText()) {
            shown.Add(ShownText());
        }
        StepSeconds(0.5f);
    }
    EXPECT_EQ(shown, (List<std::string>{"A", "B", "C"}));
    EXPECT_EQ(after->runs, 1);
}

TEST_F(LootDialogueTest, ClosingDropsTheQueuedTextsAndTheEventGoesOn) {
    simple->showBattleGains = true;
    simple->showCombatantGains = true;
    Loot()->AddExperience(kExperience, 1, 1, 1, {});
    Collect();
    ASSERT_TRUE(ShownBox());
    // Ann's text has to be waiting behind the summary, or the test would not show that closing
    // drops queued texts.
    ASSERT_FALSE(simple->DialogueInstance()->NextTexts().IsEmpty());
    Qarn::BattleEnd()->CloseLootDialogues();
    // Gives the box time to close. If the queue were still alive, the next text would open within
    // this time and the check below would find it.
    StepSeconds(1);
    EXPECT_FALSE(ShownBox());
    EXPECT_EQ(after->runs, 1);
    Qarn::BattleEnd()->CloseLootDialogues();  // nothing left to close
    // The count stays at 1: closing again must not send the event on a second time.
    EXPECT_EQ(after->runs, 1);
}

TEST_F(LootDialogueTest, TheFirstDialogueThatFitsIsUsedAndWithoutOneTheEventGoesOnAndTheGainsStay) {
    auto second = Make<LootDialogueSettings>();
    auto other = Make<UI::SimpleLootDialogueSettings>();
    other->showBattleGains = true;
    second->settings = other;
    // The first entry no longer applies to immediate collections, so the search has to pass over
    // it and take the second, although both would show battle gains.
    Qarn::BattleEnd()->loot[0]->onImmediateCollection = false;
    Qarn::BattleEnd()->loot.Add(second);
    simple->showBattleGains = true;
    Loot()->Loot().Add(Make<ItemShortcut>(0, 1));
    Collect();
    // ShownBox looks at the first dialogue only, so this proves that it was passed over. The
    // second is checked through its own instance.
    EXPECT_FALSE(ShownBox());
    ASSERT_TRUE(other->DialogueInstance());
    other->DialogueInstance()->Close();
    StepSeconds(1);
    EXPECT_EQ(after->runs, 1);

    // Now neither entry accepts an immediate collection.
    second->onImmediateCollection = false;
    event->StartEvent(nullptr, nullptr);
    Loot()->Loot().Add(Make<ItemShortcut>(1, 1));
    Collect();
    EXPECT_EQ(after->runs, 2) << "no dialogue fits: the event must not wait for one";
    // The Ether added for this collection is still in the loot and can be collected later. The
    // Potion from before has already been handed out.
    EXPECT_EQ(Loot()->Loot().Count(), 1);
}

TEST_F(LootDialogueTest, OlderProjectsGetOneDialogueOfTheKindTheyNamed) {
    struct Case {
        std::string xml;
        std::string kind;
    };
    const std::string layout = "QarnFramework.UI.LayoutScreenLootDialogueSettings";
    const std::string simpleKind = "QarnFramework.UI.SimpleLootDialogueSettings";
    // Builds settings from hand-made data the way loading a project does. The callback fills in
    // just the old keys that matter for its case.
    auto upgraded = [](std::function<void(Ref<DataObject>)> fill) {
        auto data = Make<DataObject>();
        fill(data);
        auto settings = Make<BattleEndSettings>();
        settings->SetData(data);
        return settings;
    };
    auto byType = upgraded([&](Ref<DataObject> data) {
        // The middle generation of data: one dialogue, with its kind and its settings stored under
        // separate keys. Both have to end up in the first entry of the list, the flag included.
        data->Set("lootDialogueType", layout);
        auto dialogue = Make<DataObject>();
        dialogue->Set("showLootNotification", true);
        data->Set("lootDialogue", dialogue);
    });
    ASSERT_EQ(byType->loot.Count(), 1);
    EXPECT_EQ(byType->loot[0]->type, layout);
    auto screen = As<UI::LayoutScreenLootDialogueSettings>(byType->loot[0]->settings);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->showLootNotification);

    // A kind that cannot be found falls back to the simple dialogue, so the entry still has usable
    // settings.
    auto unknown = upgraded([](Ref<DataObject> data) { data->Set("lootDialogueType", std::string("Nothing")); });
    EXPECT_EQ(unknown->loot[0]->type, simpleKind);
    EXPECT_TRUE(Is<UI::SimpleLootDialogueSettings>(unknown->loot[0]->settings));

    // The oldest data names no dialogue kind and spreads the settings over several keys. They are
    // gathered into one simple dialogue.
    auto oldest = upgraded([](Ref<DataObject> data) {
        data->Set("showGains", true);
        auto victory = Make<DataObject>();
        victory->Set("showGains", true);
        data->Set("victoryGains", victory);
        auto end = Make<DataObject>();
        // Box 2 goes to the battle gains. As useLevelUpBox is set, box 4 goes to both the
        // combatant gains and the level up notification. The different numbers show which box
        // ended up where.
        end->Set("guiBoxID", 2);
        end->Set("useLevelUpBox", true);
        end->Set("levelUpBoxID", 4);
        data->Set("end", end);
        data->Set("levelText", List<std::string>{"Up!"});
    });
    ASSERT_EQ(oldest->loot.Count(), 1);
    auto old = As<UI::SimpleLootDialogueSettings>(oldest->loot[0]->settings);
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->showBattleGains);
    EXPECT_EQ(old->battleGains->guiBoxID, 2);
    EXPECT_EQ(old->combatantGains->box->guiBoxID, 4);
    EXPECT_EQ(old->levelUpNotification->guiBoxID, 4);
    EXPECT_EQ(oldest->levelUp->levelText, List<std::string>{"Up!"});
}

/// A layout screen with its outcome box; HUD 0 is a tooltip HUD.
class LayoutScreenTest : public LootDialogueTest {
protected:
    // Builds on the simple dialogue's setup and then swaps in a screen that shows outcome, loot
    // and combatant gains. The loot is filled here as well, so a test can collect right away.
    void SetUp() override {
        LootDialogueTest::SetUp();
        screen = Make<UI::LayoutScreenLootDialogueSettings>();
        screen->showOutcomeNotification = true;
        screen->outcomeNotification->text = PerLanguage("Won!");
        screen->showLootNotification = true;
        screen->showCombatantGains = true;
        // From here on the simple settings are no longer in use, so ShownBox and AcceptAll find
        // nothing. These tests look at the screen through Running instead.
        Qarn::BattleEnd()->loot[0]->settings = screen;
        Qarn::HUDs()->Get(0)->type = HUDType::Tooltip;
        // Two kinds of item and one currency make three loot boxes, and the experience gives Ann a
        // box of her own.
        Loot()->Loot().Add(Make<ItemShortcut>(0, 2));
        Loot()->Loot().Add(Make<ItemShortcut>(1, 1));
        Loot()->Loot().Add(Make<MoneyShortcut>(0, 5));
        Loot()->AddExperience(kExperience, 3, 1, 1, {});
    }

    // Empty once the screen has closed. Keep the result in a local reference to go on using the
    // boxes while the screen closes.
    Ref<UI::LayoutScreenLootDialogueChoice> Running() const { return screen->DialogueInstance(); }

    /// Closes the screen as the player does, and lets its boxes close.
    void Accept() {
        auto running = Running();
        // A failed ASSERT leaves only this helper, not the test that called it, but the test is
        // still marked as failed.
        ASSERT_TRUE(running);
        running->Accepted();
        StepSeconds(1);
        TestLog::TakeWarnings();
    }

    Ref<UI::LayoutScreenLootDialogueSettings> screen;
};

TEST_F(LayoutScreenTest, TheGroupsOpenAfterTheirDelaysAndTheScreenClosesOnAccept) {
    // The three loot boxes wait 0.5, 0.7 and 0.9 seconds: the delay, plus 0.2 for each box before
    // them.
    screen->lootNotification->delay = 0.5f;
    screen->lootNotification->timeBetween = 0.2f;
    Collect(/*autoClose=*/3);
    TestLog::TakeWarnings();
    auto running = Running();
    ASSERT_TRUE(running);
    ASSERT_EQ(running->lootBoxes.Count(), 3) << "two items and one currency";
    EXPECT_EQ(running->combatantBoxes.Count(), 1) << "all groups open in the same frame";
    EXPECT_TRUE(running->outcomeBox);
    // The auto close counts from the last box to appear: 0.9 seconds of waiting plus the 3 seconds
    // asked for make 3.9.
    EXPECT_NEAR(running->autoCloseTime, 3.9f, 0.001f);
    EXPECT_EQ(leader->Inventory()->GetMoney(0), 5);
    EXPECT_FALSE(running->ShowOKButton(running->outcomeBox)) << "self-closing and no OK button wanted";

    // While boxes are still waiting, accepting only brings them in. It takes a second accept to
    // close the screen.
    running->Accepted();
    Step();
    EXPECT_TRUE(Running()) << "the first accept opens the waiting boxes at once";
    // The call gives false when there was no delay left to cancel, so it serves as a check that
    // the last box, the one with the longest delay, has opened.
    EXPECT_FALSE(running->lootBoxes.Last()->CancelDelayInitIn()) << "none waits any more";
    EXPECT_FALSE(running->outcomeBox->IsClosing());
    Accept();
    EXPECT_FALSE(Running());
    EXPECT_EQ(after->runs, 1);
    EXPECT_FALSE(Qarn::GUI()->FocusBlocked());
}

TEST_F(LayoutScreenTest, AWaitingGroupHoldsBackTheNextStep) {
    // Without the outcome box the loot group comes first, and its wait flag is what keeps the
    // combatant boxes from opening beside it.
    screen->showOutcomeNotification = false;
    screen->lootNotification->wait = true;
    Collect();
    TestLog::TakeWarnings();
    auto running = Running();
    ASSERT_TRUE(running);
    EXPECT_EQ(running->lootBoxes.Count(), 3);
    EXPECT_TRUE(running->combatantBoxes.IsEmpty());
    // Closes the loot boxes directly, without accepting the screen, so it is their disappearance
    // that starts the next group.
    GUIBox::Close(running->lootBoxes);
    StepSeconds(1);
    TestLog::TakeWarnings();
    EXPECT_EQ(running->combatantBoxes.Count(), 1) << "the receivers follow once the loot has gone";
    Accept();
    EXPECT_EQ(after->runs, 1);
}

TEST_F(LayoutScreenTest, WhatNoStepCanShowNeverKeepsTheEventWaiting) {
    // No box can be shown at all: the event goes on at once, and the gains were handed out all the same.
    Qarn::HUDs()->Get(0)->type = HUDType::Information;
    screen->showOutcomeNotification = false;
    screen->showCombatantGains = false;
    Collect();
    EXPECT_FALSE(Running());
    EXPECT_EQ(after->runs, 1);
    // Handing out the gains does not depend on a box: the 5 from the setup have arrived.
    EXPECT_EQ(leader->Inventory()->GetMoney(0), 5);

    // Loot in a step that never comes: the outcome box closes on accept and the event goes on.
    Qarn::HUDs()->Get(0)->type = HUDType::Tooltip;
    screen->showOutcomeNotification = true;
    screen->lootNotification->displayIndex = 4;
    // The event has already finished once, so it is started again to wait for the second
    // collection.
    event->StartEvent(nullptr, nullptr);
    Loot()->Loot().Add(Make<ItemShortcut>(0, 1));
    Collect();
    ASSERT_TRUE(Running());
    // The outcome box alone keeps the screen open. The loot group is still pending, and accepting
    // must not wait for it.
    EXPECT_TRUE(Running()->lootBoxes.IsEmpty());
    Accept();
    EXPECT_FALSE(Running());
    EXPECT_EQ(after->runs, 2);
}

}  // namespace
}  // namespace QarnFramework
