/*
 * Exercises entries that stand for something other than an item stack: AI behaviours, crafting
 * recipes, custom loot, quests and combatants. StartKnowledge registers two behaviours and two
 * recipes, and a test picks the rule it wants by id: 0 has the counting or consuming flag set, 1
 * has it clear. The first suite checks how that flag governs the stored quantity through creation,
 * change, split, save and copy. The second checks entries that each have their own idea of
 * equality and of what a copy keeps.
 */
#include "framework/items/shortcuts/knowledge_shortcut.h"

#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/loot.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {
namespace {

/// An AI behaviour that counts copies and one that does not, and a consumed recipe and one that is not.
class KnowledgeShortcutTest : public ItemsTest {
protected:
    // Both settings are in place before StartItems runs. Ids follow the order of adding, so the
    // loops give id 0 to the definition with the flag on and id 1 to the one with it off. Taking
    // the warnings last empties the log, so what a test reads later was logged by the test itself.
    void StartKnowledge() {
        auto behaviours = Make<AIBehavioursSettings>();
        for (bool counted : {true, false}) {
            auto behaviour = Make<AIBehaviour>();
            behaviour->useQuantity = counted;
            behaviours->data.Add(behaviour);
        }
        SetData(SettingsKind::AIBehavioursSettings, behaviours);
        auto recipes = Make<CraftingRecipesSettings>();
        for (bool consumed : {true, false}) {
            auto recipe = Make<CraftingRecipe>();
            recipe->consume = consumed;
            recipes->data.Add(recipe);
        }
        SetData(SettingsKind::CraftingRecipesSettings, recipes);
        AddCurrency();
        StartItems();
        TestLog::TakeWarnings();
    }
};

// An entry that counts nothing holds one whatever it is given: a behaviour made as (1, 3) stores 1
// and still has 1 after SetQuantity(5). A counting behaviour asked for 0 is raised to 1, while a
// consumed recipe may stay at 0.
TEST_F(KnowledgeShortcutTest, OnlyACountingDefinitionKeepsAQuantityAndAConsumedRecipeMayHoldNone) {
    StartKnowledge();
    struct Case {
        Ref<KnowledgeShortcut> entry;
        int stored, afterSet;
    };
    List<Case> cases = {
        Case{Make<AIBehaviourShortcut>(0, 0), 1, 5},    Case{Make<AIBehaviourShortcut>(0, 3), 3, 5},
        Case{Make<AIBehaviourShortcut>(1, 3), 1, 1},    Case{Make<CraftingRecipeShortcut>(0, 0), 0, 5},
        Case{Make<CraftingRecipeShortcut>(1, 4), 1, 1},
    };
    for (int i = 0; i < cases.Count(); ++i) {
        auto [entry, stored, afterSet] = cases[i];
        EXPECT_EQ(entry->Quantity(), stored) << i;
        int fired = 0;
        entry->QuantityChanged() += Bind(entry, [&fired](Ref<IShortcut>) { ++fired; });
        entry->SetQuantity(5);
        EXPECT_EQ(entry->Quantity(), afterSet) << i;
        // The event follows a real change only, so the entries that stay at their fixed 1 must not
        // fire it.
        EXPECT_EQ(fired, afterSet == 5 && stored != 5 ? 1 : 0) << i;
    }
    EXPECT_EQ(Make<AIBehaviourShortcut>(1, 3)->GetInfo({}), "");
}

TEST_F(KnowledgeShortcutTest, EntriesAreEqualByKindIdQuantityAndOwnTextsAndSaveEverythingButTheDefinition) {
    StartKnowledge();
    auto two = Make<AIBehaviourShortcut>(0, 2);
    EXPECT_FALSE(two->IsEqual(Make<AIBehaviourShortcut>(0, 3)));
    EXPECT_TRUE(two->IsEqual(Make<AIBehaviourShortcut>(0, 2)));
    // Both entries have id 0 and quantity 2, so the kind alone sets them apart.
    EXPECT_FALSE(Make<CraftingRecipeShortcut>(0, 2)->IsEqual(two)) << "another kind of the same id";

    two->SetGUID("g-1");
    two->SetRenameableName("Berserk");
    // Load has just the saved data to go by. The definition is found again by id, whereas the
    // GUID, the quantity and the new name have to come from the save.
    auto loaded = As<AIBehaviourShortcut>(ShortcutHelper::Load(two->SaveGame()));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GUID(), "g-1");
    EXPECT_EQ(loaded->Quantity(), 2);
    EXPECT_EQ(loaded->GetName(), "Berserk");
    EXPECT_TRUE(loaded->IsEqual(two));

    auto split = As<AIBehaviourShortcut>(two->Split(1));
    EXPECT_EQ(split->Quantity(), 1);
    EXPECT_EQ(two->Quantity(), 1);
    // Splitting the one unit off a counting entry would leave it with none; this one has no count
    // to lower.
    auto single = Make<AIBehaviourShortcut>(1, 1);
    single->Split(1);
    EXPECT_EQ(single->Quantity(), 1) << "an entry that counts nothing keeps its one";
}

// An entry's copy is the entry saved and loaded again, of the same kind, with its GUID, texts, mark and stored
// quantity.
TEST_F(KnowledgeShortcutTest, ACopyIsWhatTheEntrysSaveAndLoadGive) {
    StartKnowledge();
    // Turns an entry into one text, so that a single comparison covers its saved fields, new mark,
    // GUID and quantity, and a failure prints both sides in full.
    const auto state = [](Ref<IShortcut> entry) {
        auto known = As<KnowledgeShortcut>(entry);
        return entry->SaveGame()->ToXML("entry") + " new " + std::to_string(known->IsNewContent()) + " " +
               known->GUID() + " holds " + std::to_string(known->Quantity());
    };
    struct Case {
        const char* what;
        Ref<KnowledgeShortcut> entry;
        int quantity;
        bool own;  ///< Its own GUID, texts, time and mark.
    };
    // A quantity of -1 copies the whole entry. Id 7 is beyond the two recipes, which shows that a
    // copy does not need a definition.
    for (auto [what, entry, quantity, own] :
         List<Case>{{"counted", Make<AIBehaviourShortcut>(0, 3), 2, true},
                    {"counted, all of it", Make<AIBehaviourShortcut>(0, 3), -1, false},
                    {"not counted", Make<AIBehaviourShortcut>(1, 3), 2, true},
                    {"a consumed recipe, none of it", Make<CraftingRecipeShortcut>(0, 2), 0, true},
                    {"a recipe", Make<CraftingRecipeShortcut>(1, 1), -1, false},
                    {"of no definition", Make<CraftingRecipeShortcut>(7, 1), 1, true}}) {
        if (own) {
            entry->SetGUID("0123456789abcdef0123456789abcdef");
            entry->SetTimestamp(3.5f);
            entry->SetRenameableName("Learnt");
            entry->SetRenameableDescription("Kept in the margin");
            entry->SetIsNewContent(true);
        }
        // The qualified call bypasses virtual dispatch and runs the base class's GetCopy, whose
        // result serves as the reference for the entry's own version.
        auto reference = entry->StackShortcut::GetCopy(quantity);
        auto copy = entry->GetCopy(quantity);
        ASSERT_TRUE(copy) << what;
        EXPECT_NE(copy, Ref<IShortcut>(entry)) << what;
        EXPECT_EQ(state(copy), state(reference)) << what;
    }
}

TEST_F(KnowledgeShortcutTest, AnAIBehaviourIsUsedOnlyOnAFirstTarget) {
    StartKnowledge();
    auto behaviour = Make<AIBehaviourShortcut>(0, 1);
    EXPECT_TRUE(behaviour->IsUseable(UseableIn::None));
    EXPECT_FALSE(behaviour->IsDropable());
    EXPECT_FALSE(behaviour->Stealable());
    List<Ref<Combatant>> nobody;
    // A list of one null reference is not an empty list: it has a first element, but no combatant
    // in it. Use must refuse both.
    List<Ref<Combatant>> empty = {Ref<Combatant>()};
    EXPECT_FALSE(behaviour->Use({}, nobody, false));
    EXPECT_FALSE(behaviour->Use({}, empty, false));
}

// Adds nothing to the fixture; it gives the tests below a suite name of their own.
class DisplayShortcutTest : public KnowledgeShortcutTest {};

// A custom loot entry is not even equal to itself, so code that looks for one by equality finds
// nothing. GetCopy ignores the quantity asked for: 5 requested from an entry of 2 gives 2.
TEST_F(DisplayShortcutTest, ACustomLootEntryShowsItsQuantityCopiesItAndCannotBeLoaded) {
    StartKnowledge();
    auto settings = Make<CustomLootSettings>();
    auto none = Make<CustomLootShortcut>(settings, 0);
    EXPECT_EQ(none->GetInfo({}), "");
    EXPECT_FALSE(none->IsEqual(none));
    auto two = Make<CustomLootShortcut>(settings, 2);
    EXPECT_EQ(two->GetInfo({}), "2");
    EXPECT_EQ(two->GetCopy(5)->Quantity(), 2);
    EXPECT_FALSE(ShortcutHelper::Load(two->SaveGame()));
    TestLog::TakeWarnings();
}

// Equality looks at the quest id alone: neither the quantities 1 and 4 nor the ignore flag matter.
// The flag lets the check pass for the offered entry, but it is not handed on to a copy.
TEST_F(DisplayShortcutTest, AQuestEntryIsEqualByQuestAndItsCopyChecksTheRequirementsAgain) {
    StartKnowledge();
    auto offered = Make<QuestShortcut>(0, /*ignoreRequirements=*/true, 1);
    EXPECT_TRUE(offered->IsEqual(Make<QuestShortcut>(0, false, 4)));
    EXPECT_FALSE(offered->IsEqual(Make<QuestShortcut>(1, false, 1)));
    EXPECT_TRUE(offered->CheckRequirements({}));
    auto copy = As<QuestShortcut>(offered->GetCopy(3));
    EXPECT_EQ(copy->Quantity(), 3);
    EXPECT_FALSE(copy->IgnoreRequirements());
}

TEST_F(DisplayShortcutTest, ACopyOfACombatantEntryHoldsANewCombatant) {
    StartKnowledge();
    // A handler is installed only if the game has none, so one set up earlier stays in use.
    if (!Qarn::Game()->Combatants()) {
        Qarn::Game()->SetCombatants(Make<CombatantHandler>());
    }
    auto member = Qarn::Combatants()->Create(0, Make<Group>(), false, false);
    auto entry = Make<CombatantShortcut>(member, 2);
    // Quantities 2 and 7 do not matter here; the entries are equal because they share one
    // combatant instance. The copy below holds a new instance, which is why it is unequal to its
    // source although name and quantity agree.
    EXPECT_TRUE(entry->IsEqual(Make<CombatantShortcut>(member, 7)));
    auto copy = As<CombatantShortcut>(entry->GetCopy(-1));
    ASSERT_TRUE(copy->Combatant());
    EXPECT_NE(copy->Combatant(), member);
    EXPECT_FALSE(copy->IsEqual(entry));
    EXPECT_EQ(copy->Quantity(), 2);
    EXPECT_EQ(copy->GetName(), member->GetName());
    TestLog::TakeWarnings();
}

}  // namespace
}  // namespace QarnFramework
