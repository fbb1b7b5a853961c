/*
 * Checks what the bestiary learns about a wolf from meetings, attacks, deaths, single attributes
 * and a scanning item, and how entries are keyed, marked as new and announced. The tests act
 * through the handler or through battle and item code, then read the entry and the announced
 * texts. Reading those texts empties them, so a bare call discards what came before the part under
 * test. Settings are changed before the call that should obey them, and the area is set before an
 * encounter that should record it.
 */
#include "framework/battle/core/battle.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/journal/bestiary/bestiary_test.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {
namespace {

using Status = Ref<BestiaryStatus>;

// Looks at the first attribute group alone and checks no bounds: the list must not be empty and
// `sub` must exist in it.
bool Knows(const List<Ref<BestiaryAttribute>>& attributes, int sub) {
    return attributes[0]->attribute[sub];
}

TEST_F(BestiaryTest, MeetingAWolfTeachesItsValuesEquipmentAndDefenceIDsAndAnnouncesTheEntry) {
    Qarn::Game()->SetArea(2, /*show=*/false);
    // Joining the battle is enough to count as a meeting; the handler is not called directly.
    Qarn::Battle()->Join(wolf);
    auto entry = Bestiary()->GetEntry(wolf);
    ASSERT_TRUE(entry);
    EXPECT_EQ(Bestiary()->CreateKey(wolf), "0");
    EXPECT_TRUE(entry->status->statusValues);
    EXPECT_TRUE(entry->status->equipment);
    EXPECT_EQ(entry->status->defAttrID, List<bool>{true});
    EXPECT_FALSE(Knows(entry->status->attackAttribute, 0));
    EXPECT_FALSE(Knows(entry->status->defenceAttribute, 1));
    EXPECT_EQ(entry->areaIDs, List<int>{2});
    // One meeting gives two texts, the first for the new entry and the second for the parts it
    // taught at once.
    EXPECT_EQ(Announced(), (List<std::string>{"Wolf bestiary entry added.", "Wolf bestiary entry updated."}));

    Bestiary()->Encounter(wolf);
    EXPECT_TRUE(Announced().IsEmpty()) << "nothing new was learned";
    EXPECT_EQ(Bestiary()->Count(), 1);
}

TEST_F(BestiaryTest, AttributesAreLearnedOneAtATimeAndTheLastOneCompletesTheEntry) {
    Bestiary()->Encounter(wolf);
    Announced();
    auto bestiary = Bestiary();
    bestiary->SetAttackAttribute(wolf, 0, 1);
    // A repeat teaches nothing. The calls below name sub-value 2, group 1 and group -1, which the
    // wolf does not have; they are ignored without an announcement.
    bestiary->SetAttackAttribute(wolf, 0, 1);
    bestiary->SetAttackAttribute(wolf, 0, 2);
    bestiary->SetAttackAttribute(wolf, 1, 0);
    bestiary->SetAttackAttribute(wolf, -1, 0);
    auto entry = bestiary->GetEntry(wolf);
    EXPECT_TRUE(Knows(entry->status->attackAttribute, 1));
    EXPECT_FALSE(Knows(entry->status->attackAttribute, 0));
    EXPECT_EQ(Announced(), List<std::string>{"Wolf bestiary entry updated."}) << "only the first call taught";

    // Attack 1 is known already, so attack 0 and defence 0 give an update each, and defence 1, the
    // last gap, gives the completed text in place of an update.
    bestiary->SetAttackAttribute(wolf, 0, 0);
    bestiary->SetDefenceAttribute(wolf, 0, 0);
    EXPECT_FALSE(entry->IsComplete());
    bestiary->SetDefenceAttribute(wolf, 0, 1);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_TRUE(bestiary->IsComplete(wolf));
    EXPECT_EQ(Announced(), (List<std::string>{"Wolf bestiary entry updated.", "Wolf bestiary entry updated.",
                                              "Wolf bestiary entry completed."}));

    Qarn::Game()->SetArea(4, /*show=*/false);
    bestiary->Encounter(wolf);
    bestiary->SetAttackAttribute(wolf, 0, 0);
    // The -1 comes from the first encounter, which took place before an area was set.
    EXPECT_EQ(entry->areaIDs, (List<int>{-1, 4})) << "a complete entry still records where it was met";
    EXPECT_TRUE(Announced().IsEmpty());
}

TEST_F(BestiaryTest, EachPartIsLearnedAtTheMomentThatItsSettingsName) {
    struct Case {
        BestiaryLearnType moment;
        // Expected result of each moment; `values` covers status values, equipment and defence IDs
        // together. Attacking the wolf teaches its defences but not its attacks, being attacked by
        // it does the reverse, and its death teaches everything.
        bool values, attacks, defences;
    };
    auto settings = Settings();
    for (auto [moment, values, attacks, defences] :
         {Case{BestiaryLearnType::Attack, true, false, true}, Case{BestiaryLearnType::AttackedBy, true, true, false},
          Case{BestiaryLearnType::Death, true, true, true}}) {
        // Starts the round without an entry, so nothing learned at the previous moment can satisfy
        // the checks.
        Bestiary()->Clear();
        for (Ref<BestiaryPartSettings> part :
             List<Ref<BestiaryPartSettings>>{settings->statusValue, settings->equipment, settings->attackAttribute,
                                             settings->defenceAttribute, settings->defenceAttributeID}) {
            part->learnOn = moment;
        }
        Bestiary()->Encounter(wolf);
        auto entry = Bestiary()->GetEntry(wolf);
        ASSERT_TRUE(entry);
        // The entry itself is still added by the encounter, because automatic entries are on; its
        // parts now wait for another moment.
        EXPECT_FALSE(entry->status->statusValues) << "an encounter teaches nothing now";
        switch (moment) {
            case BestiaryLearnType::Attack:
                Bestiary()->Attack(wolf);
                break;
            case BestiaryLearnType::AttackedBy:
                Bestiary()->AttackedBy(wolf);
                break;
            default:
                Bestiary()->Killed(wolf);
                break;
        }
        // A complete entry is judged by its flag alone. The blank status merely fills the
        // variable, as the part checks below are skipped then.
        const Status status = entry->IsComplete() ? Make<BestiaryStatus>() : entry->status;
        EXPECT_EQ(entry->IsComplete(), values && attacks && defences) << static_cast<int>(moment);
        if (!entry->IsComplete()) {
            // Both rows that get here, Attack and AttackedBy, expect true, so all three parts must
            // have been learned.
            EXPECT_EQ(status->statusValues && status->equipment && status->defAttrID[0], values);
            EXPECT_EQ(Knows(status->attackAttribute, 0), attacks) << static_cast<int>(moment);
            EXPECT_EQ(Knows(status->defenceAttribute, 0), defences) << static_cast<int>(moment);
        }
        Announced();
    }
}

TEST_F(BestiaryTest, OnlyEnemiesOfThePlayersLeaderThatMayBeKnownAreLearned) {
    auto stranger = At(NewGroup(kStrangers), {20, 0, 0});
    Bestiary()->Encounter(stranger);
    Bestiary()->Encounter(hero);
    EXPECT_TRUE(Bestiary()->IsEmpty()) << "neither is an enemy";

    // Blocks the bulk learning of an encounter as well as the teaching of a single attribute.
    Kind()->noBestiaryEntry = true;
    Bestiary()->Encounter(wolf);
    Bestiary()->SetAttackAttribute(wolf, 0, 0);
    EXPECT_TRUE(Bestiary()->IsEmpty());
    // Put back so that the next check rests on the global switch alone.
    Kind()->noBestiaryEntry = false;

    Settings()->useBestiary = false;
    Bestiary()->Encounter(wolf);
    // Both ignore flags are set, yet the switched-off bestiary takes precedence and no entry
    // appears.
    Bestiary()->SetComplete(wolf, {}, /*ignoreNotScanable=*/true, /*ignoreNoEntry=*/true);
    EXPECT_TRUE(Bestiary()->IsEmpty());
    EXPECT_TRUE(Announced().IsEmpty());
}

TEST_F(BestiaryTest, AnUnscannableKindGetsAnEntryThatLearnsNothing) {
    Kind()->notScanable = true;
    Bestiary()->Encounter(wolf);
    Bestiary()->Killed(wolf);
    Bestiary()->SetAttackAttribute(wolf, 0, 0);
    // Without the ignore flag even a direct completion leaves an unscannable kind as it was.
    Bestiary()->SetComplete(wolf, {3}, /*ignoreNotScanable=*/false, /*ignoreNoEntry=*/false);
    auto entry = Bestiary()->GetEntry(wolf);
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->IsComplete());
    EXPECT_FALSE(entry->status->statusValues);
    EXPECT_FALSE(Knows(entry->status->attackAttribute, 0));
    EXPECT_EQ(Announced(), List<std::string>{"Wolf bestiary entry added."});

    Bestiary()->SetComplete(wolf, {3}, /*ignoreNotScanable=*/true, /*ignoreNoEntry=*/false);
    // `entry` was fetched before the completion, so this also shows that the existing object is
    // changed rather than replaced.
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(entry->areaIDs, (List<int>{-1, 3}));
    EXPECT_TRUE(Announced().IsEmpty()) << "completing directly announces nothing";
}

TEST_F(BestiaryTest, WithoutAutomaticEntriesOnlyAMomentThatTeachesAddsOne) {
    Settings()->autoAddEntry = false;
    // Moves the parts that an encounter would teach to other moments, so that neither the
    // encounter nor the attack below has anything to teach and no entry is added.
    Settings()->statusValue->learnOn = BestiaryLearnType::Death;
    Settings()->equipment->learnOn = BestiaryLearnType::Death;
    Settings()->defenceAttributeID->learnOn = BestiaryLearnType::None;
    Bestiary()->Encounter(wolf);
    Bestiary()->Attack(wolf);
    EXPECT_TRUE(Bestiary()->IsEmpty());
    // Teaching a single attribute does not depend on these moments, so it creates the entry and
    // fills in the attribute.
    Bestiary()->SetAttackAttribute(wolf, 0, 0);
    EXPECT_TRUE(Bestiary()->IsKnown(wolf));
    // Killed must start without an entry to show that it can add one itself.
    Bestiary()->Remove(wolf);
    Bestiary()->Killed(wolf);
    EXPECT_TRUE(Bestiary()->GetEntry(wolf)->status->statusValues);
    // The attribute gives added and updated, Remove gives removed, and the kill gives added and
    // updated again.
    EXPECT_EQ(Announced(), (List<std::string>{"Wolf bestiary entry added.", "Wolf bestiary entry updated.",
                                              "Wolf bestiary entry removed.", "Wolf bestiary entry added.",
                                              "Wolf bestiary entry updated."}));
}

TEST_F(BestiaryTest, WithoutAutomaticEntriesAMomentThatTeachesNothingLeavesAKnownEntryAlone) {
    Settings()->autoAddEntry = false;
    Bestiary()->Encounter(wolf);
    // The entry exists despite the setting because an encounter teaches several parts by default.
    ASSERT_TRUE(Bestiary()->IsKnown(wolf));
    Announced();
    auto bestiary = Bestiary();
    int raised = 0;
    // The lambda refers to the local `raised`, so it has to be unsubscribed before this function
    // returns.
    Notify counter = Bind(bestiary, [&raised] { raised++; });
    bestiary->Changed() += counter;
    // By default none of these moments teaches anything in bulk.
    const List<void (BestiaryHandler::*)(Ref<Combatant>)> moments = {
        &BestiaryHandler::Attack, &BestiaryHandler::AttackedBy, &BestiaryHandler::Killed};
    for (int i = 0; i < moments.Count(); ++i) {
        // FireChanged passes on a change that is still pending. Calling it before the counter is
        // reset uses up older changes, so the count after the moment belongs to that moment alone.
        bestiary->FireChanged();
        raised = 0;
        ((*bestiary).*moments[i])(wolf);
        bestiary->FireChanged();
        EXPECT_EQ(raised, 0) << "moment " << i;
    }
    Settings()->autoAddEntry = true;
    raised = 0;
    bestiary->Attack(wolf);
    bestiary->FireChanged();
    EXPECT_EQ(raised, 1) << "an automatic entry takes part in the moment";
    bestiary->Changed() -= counter;
    // The attack with automatic entries raised the change signal although it taught nothing, and
    // so produced no text.
    EXPECT_TRUE(Announced().IsEmpty());
}

TEST_F(BestiaryTest, AScrollUsedOnAWolfCompletesItsEntry) {
    auto scroll = Make<Item>();
    scroll->scanTarget = true;
    // Replaces the whole item list, which makes the scroll item 0.
    Qarn::Items()->data = {scroll};
    Qarn::Game()->SetArea(5, /*show=*/false);
    auto stack = Make<ItemShortcut>(0, 1);
    hero->Inventory()->Items()->Add(stack, false, false, false);
    scroll->Use(stack, hero, {wolf}, {}, /*fromAction=*/false, /*animate=*/false, /*doUseCosts=*/true, 1, 1, {}, {}, {},
                {});
    auto entry = Bestiary()->GetEntry(wolf);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(entry->areaIDs, List<int>{5});
    // The entry is new and complete in one go, and neither an updated nor a completed text
    // follows.
    EXPECT_EQ(Announced(), List<std::string>{"Wolf bestiary entry added."});
}

TEST_F(BestiaryTest, SeparatedEntriesKeepEachClassAndLevelApart) {
    auto bestiary = Bestiary();
    // Without separation the combatant ID is the whole key, so levels 5 and 9 share "12". With it
    // the key runs combatant, class, level, class level, and the two levels get "12-3-5-1" and
    // "12-3-9-1".
    EXPECT_EQ(bestiary->CreateKey(12, 3, 5, 1), "12");
    EXPECT_EQ(bestiary->CreateKey(12, 3, 9, 1), "12");
    Settings()->separation = true;
    EXPECT_EQ(bestiary->CreateKey(12, 3, 5, 1), "12-3-5-1");
    EXPECT_EQ(bestiary->CreateKey(12, 3, 9, 1), "12-3-9-1");
    EXPECT_EQ(bestiary->CreateKey(wolf), "0-0-1-1");

    struct Case {
        const char* key;
        int combatant, classID, level, classLevel;
    };
    // Differs from the fallback level 1, so a rejected key that took its level from the kind would
    // be noticed.
    Kind()->startLevel = 7;
    // A key is taken whole or not at all: "12-3-x-1" has three good numbers but still gives
    // combatant -1 with class 0 and levels 1. A missing part or a key without separation is
    // rejected in the same way.
    for (auto [key, combatant, classID, level, classLevel] :
         {Case{"12-3-5-1", 12, 3, 5, 1}, Case{"12-3-x-1", -1, 0, 1, 1}, Case{"12-3-5", -1, 0, 1, 1},
          Case{"12", -1, 0, 1, 1}}) {
        auto entry = Make<BestiaryEntry>(key);
        EXPECT_EQ((List<int>{entry->CombatantID(), entry->ClassID(), entry->Level(), entry->ClassLevel()}),
                  (List<int>{combatant, classID, level, classLevel}))
            << key;
    }
    Settings()->separation = false;
    auto entry = Make<BestiaryEntry>("0");
    EXPECT_EQ((List<int>{entry->CombatantID(), entry->Level()}), (List<int>{0, 7})) << "the kind's start level";
    // The form has to match the current setting, so a four-part key is not understood once
    // separation is off.
    EXPECT_EQ(Make<BestiaryEntry>("0-0-1-1")->CombatantID(), -1);
}

TEST_F(BestiaryTest, MarksOfNewEntriesFollowTheRuleAndTheMenusClearThem) {
    Qarn::InventorySettings()->markNewContent->markNewContent->markType = MarkNewContentType::EachChange;
    Qarn::Game()->SetArea(1, /*show=*/false);
    Bestiary()->Encounter(wolf);
    auto entry = Bestiary()->GetEntry(wolf);
    EXPECT_TRUE(entry->IsNewContent());
    EXPECT_TRUE(entry->StatusChanged());
    EXPECT_TRUE(Bestiary()->HasCombatantType(false, 0, /*checkNewContent=*/true));
    EXPECT_TRUE(Bestiary()->HasNewArea(1));

    // Clears the mark of the changed status but not that of the new area. Area 1 must be unmarked
    // by its ID first; after that the same call leaves the entry without a mark.
    entry->SetIsNewContent(false);
    EXPECT_TRUE(entry->IsNewContent()) << "a new area keeps the mark";
    EXPECT_FALSE(entry->StatusChanged());
    // The type check follows the status mark, so it is already false while the entry still counts
    // as new through its area.
    EXPECT_FALSE(Bestiary()->HasCombatantType(false, 0, /*checkNewContent=*/true));
    entry->UnmarkID(1);
    entry->SetIsNewContent(false);
    EXPECT_FALSE(entry->IsNewContent());
    EXPECT_FALSE(Bestiary()->HasNewAreaTypes(false, {0}));
    EXPECT_FALSE(Bestiary()->HasNewArea(1));
    Announced();
}

}  // namespace
}  // namespace QarnFramework

namespace QarnFramework {
namespace {

TEST_F(BestiaryTest, TheNotificationShowsTheStandInOfTheEntryWithItsLevel) {
    Settings()->separation = true;
    // Built straight from its key and not added to the bestiary; the key stands for combatant 0,
    // class 0, level 4 and class level 1.
    auto entry = Make<BestiaryEntry>("0-0-4-1");
    auto shown = entry->GetCombatant();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Bestiary(), entry);
    EXPECT_EQ(shown->Status()->Level(), 4);
    EXPECT_NE(entry->GetCombatant(), shown) << "a new stand-in on each call";
    const std::string className = Qarn::Classes()->Get(0)->GetName();
    // Here %n and %sn both give "Wolf", %lvl gives 4 and %clvl gives 1 from the key, %cn gives the
    // name of class 0, and %ft0% leaves nothing behind.
    EXPECT_EQ(BestiaryNotification::GetText(shown, "%n (%sn) lvl %lvl, %cn %clvl%ft0%"),
              "Wolf (Wolf) lvl 4, " + className + " 1");

    auto notification = Settings()->entryUpdatedNotification;
    // Without a combatant no text is announced.
    notification->Show(nullptr);
    EXPECT_TRUE(Announced().IsEmpty());
    notification->text = {"%n, level %lvl"};
    notification->Show(shown);
    // Show is called once before and once after this, and the single text expected below comes
    // from the first call.
    notification->show = false;
    notification->Show(shown);
    EXPECT_EQ(Announced(), List<std::string>{"Wolf, level 4"});
    EXPECT_TRUE(Make<BestiaryEntry>("x")->GetCombatant().IsNull());
}

}  // namespace
}  // namespace QarnFramework
