/*
 * Checks what the settings registries reached through Qarn return for an empty project, for
 * indexes out of range, after edits and for data in an older form. The fixture's tests begin with
 * Start(). A test that changes entries through a registry's own methods mostly calls Edit() before
 * it, and stored data is handed over with SetData() ahead of Start() so that it is there when the
 * project loads. Edits can log warnings, so several tests end by taking them from TestLog. The
 * last test needs no project and walks ParentChain over plain lists of numbers.
 */
#include "engine/storage/preferences.h"
#include "framework/battle/actions/action_registries.h"
#include "framework/battle/actions/damage_type.h"
#include "framework/combatants/abilities/ability_tree.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/music_clip.h"
#include "framework/game/control/input_key.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/area.h"
#include "framework/game/scenes/teleport.h"
#include "framework/game/state/difficulty.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/definitions/loot.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/journal/logs/log.h"
#include "framework/settings/editing/data_helper.h"
#include "framework/settings/parent_chain.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/settings/registries/log_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/variables/color_setting.h"
#include "framework/values/variables/language.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class SettingsRegistryTest : public FrameworkTest {};

TEST_F(SettingsRegistryTest, AnEmptyProjectHasEachRegistrysOwnDefaults) {
    Start();
    struct Case {
        List<std::string> names, expected;
    };
    // The flag of GetNames puts the index before the name: Items passes true and gets "0:
    // Default", while the others pass false and get the bare names.
    for (const auto& [names, expected] : {
             Case{Qarn::Colors()->GetNames(false), {"Default Text", "Default Shadow"}},
             Case{Qarn::Factions()->GetNames(false), {"Player", "Enemies", "Allies"}},
             Case{Qarn::Languages()->GetNames(false), {"English"}},
             Case{Qarn::Items()->GetNames(true), {"0: Default"}},
             Case{Qarn::InputKeys()->GetNames(false), {"None", "Horizontal", "Vertical", "Accept", "Cancel"}},
             Case{Qarn::PortraitTypes()->GetNames(false), {"Normal", "Happy", "Sad", "Angry", "Baffled"}},
             Case{Qarn::Requirements()->GetNames(false), {"No Requirement"}},
         }) {
        EXPECT_EQ(names, expected);
    }
    EXPECT_EQ(Qarn::Colors()->Get(0)->color, Color(1, 1, 1, 1));
    EXPECT_EQ(Qarn::Colors()->Get(1)->color, Color(0, 0, 0, 1));
    // The list of rates has one entry, for the one default currency, and its rate is the neutral
    // 1.
    EXPECT_EQ(Qarn::Currencies()->exchangeRate, List<float>({1}));
    EXPECT_EQ(Qarn::AnimationTypes()->Count(), 13);
    // The death type is an index into the 13 types counted above, so it has to stay below 13.
    EXPECT_EQ(Qarn::AnimationTypes()->deathID, 9);
    // Index 2 is "Allies" in the list above. An entry's RealID has to equal its position, because
    // other data refers to entries by that number.
    EXPECT_EQ(Qarn::Factions()->Get(2)->RealID(), 2);
    EXPECT_EQ(Qarn::Languages()->GetInitialLanguage(), 0);
}

TEST_F(SettingsRegistryTest, AnIndexOutOfRangeGivesEntryZeroOrTheRegistrysOwnText) {
    Start();
    struct Case {
        std::string text, expected;
    };
    // The wording differs between registries, and even between two methods of one: Languages
    // writes "Language(-1)" for the name and "Language -1" for the short name. The last row is the
    // counterpart within range, where the short name of language 0 is its name.
    for (const auto& [text, expected] : {
             Case{Qarn::Colors()->GetName(2), "ColorSetting(2) not found"},
             Case{Qarn::Animations()->GetName(3), "AnimationSetting(3) not found"},
             Case{Qarn::FormulaTypes()->GetName(1), "Formula Type(1) not found"},
             Case{Qarn::Items()->GetName(-1), "Item -1 not found"},
             Case{Qarn::Items()->GetDescription(12), "Item 12 not found"},
             Case{Qarn::Languages()->GetName(-1), "Language(-1) not found"},
             Case{Qarn::Languages()->GetShortName(-1), "Language -1 not found"},
             Case{Qarn::Languages()->GetShortName(0), "English"},
         }) {
        EXPECT_EQ(text, expected);
    }
    // An empty project has two colors, so 2 is the first index past the end. It has to fall back
    // to entry 0 just as -1 and 99 do, which lets callers use the result of Get without a check
    // for null.
    for (int outside : {-1, 2, 99}) {
        EXPECT_EQ(Qarn::Colors()->Get(outside), Qarn::Colors()->Get(0)) << outside;
    }
    EXPECT_EQ(Qarn::InputKeys()->Get(99)->name, "None");
    EXPECT_FALSE(Qarn::Items()->GetIcon(-1));
    EXPECT_TRUE(Qarn::Items()->Get(-1));
    // Create does not share the fallback of Get. An index out of range yields nothing, both below
    // zero and at Count(), the first index past the end, so callers have to check the result.
    EXPECT_FALSE(Qarn::StatusValues()->Create(-1, nullptr));
    EXPECT_FALSE(Qarn::Combatants()->Create(Qarn::Combatants()->Count(), nullptr, false, false));
}

// The two default colors must not be merged with the five stored ones or fill up the list: the
// names are exactly A to E.
TEST_F(SettingsRegistryTest, AStoredListReplacesTheDefaultsWhole) {
    auto stored = Make<ColorsSettings>();
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        stored->data.Add(Make<ColorSetting>(name));
    }
    SetData(SettingsKind::ColorsSettings, stored);
    Start();
    EXPECT_EQ(Qarn::Colors()->GetNames(false), List<std::string>({"A", "B", "C", "D", "E"}));
    // Nothing here gives the five colors an ID, so the 4 has to come from the numbering that the
    // registry does itself.
    EXPECT_EQ(Qarn::Colors()->Get(4)->RealID(), 4);
}

// Reads the IDs in list order straight from the data. A result of 0, 1, 2 and so on therefore
// means that each entry's ID matches its position.
List<int> RealIDs(Ref<LootSettings> loot) {
    return loot->data.Map([](const Ref<Loot>& entry) { return entry->RealID(); });
}

TEST_F(SettingsRegistryTest, EditsRenumberTheEntriesOfEveryRegistry) {
    Edit();
    Start();
    auto loot = Qarn::Loot();
    // The registry starts with one default entry, so the added one gets index 1. Add and Copy both
    // return the index of the entry they append.
    EXPECT_EQ(loot->Add(), 1);
    EXPECT_EQ(loot->GetName(1), "New");
    loot->Get(0)->name = "First";
    EXPECT_EQ(loot->Copy(0), 2);
    // Copying an index that does not exist still appends an entry, but a blank one: it is the
    // empty name at the end of the list below.
    EXPECT_EQ(loot->Copy(99), 3);
    EXPECT_EQ(loot->GetNames(false), List<std::string>({"First", "New", "First", ""}));
    EXPECT_EQ(RealIDs(loot), List<int>({0, 1, 2, 3}));

    // Moving 1 down swaps "New" with the copy of "First", which gives First, First, New and the
    // blank one. Removing 0 then leaves First, New and the blank one, and the IDs have to close up
    // to 0, 1, 2 again.
    loot->Move(1, /*down=*/true);
    loot->Remove(0);
    EXPECT_EQ(loot->GetNames(false), List<std::string>({"First", "New", ""}));
    EXPECT_EQ(RealIDs(loot), List<int>({0, 1, 2}));
    // The removal is also recorded among the changes of the project data, once for the one entry
    // removed; the move adds nothing to that list.
    EXPECT_EQ(Qarn::Data()->Changes().removeList.Count(), 1);

    // Three entries are left, so entry 0 has nowhere to go upwards and 3 is one past the end.
    // Unlike the lookups, edits with a bad position throw instead of falling back to entry 0.
    EXPECT_THROW(loot->Move(0, /*down=*/false), Error);
    EXPECT_THROW(loot->Remove(3), Error);
    EXPECT_EQ(DataHelper::Add(QarnDataType::None), -1);
    TestLog::TakeWarnings();
}

// The copies are taken of index 1, because a copy of index 0 would have the ID 0 whether it kept
// its source index or not. Loot gives a copy with ID 0, while music clips and items keep the 1.
TEST_F(SettingsRegistryTest, ACopyKeepsItsSourceIndexOnlyInLanguageRegistriesAndMusicClips) {
    Edit();
    Start();
    Qarn::Loot()->Add();
    EXPECT_EQ(Qarn::Loot()->GetCopy(1)->RealID(), 0);
    Qarn::MusicClips()->Add();
    EXPECT_EQ(Qarn::MusicClips()->GetCopy(1)->RealID(), 1);

    auto items = Qarn::Items();
    items->Add();
    EXPECT_EQ(items->GetName(1), "New");
    EXPECT_EQ(items->GetCopy(1)->RealID(), 1);
    // Only items 0 and 1 exist, so 7 falls back to entry 0 and the copy carries its name,
    // "Default".
    EXPECT_EQ(items->GetCopy(7)->GetName(), "Default");
    TestLog::TakeWarnings();
}

// A typed name has the form "type/index: name". The three items cover a type with a name, a type
// that does not exist and a type whose name is empty.
TEST_F(SettingsRegistryTest, TypedNamesLeadWithTheNameOfTheEntrysType) {
    Edit();
    Start();
    Qarn::ItemTypes()->Add();
    Qarn::ItemTypes()->Get(1)->SetLanguageName("Potions");
    Qarn::ItemTypes()->Add();
    Qarn::ItemTypes()->Get(2)->SetLanguageName("");
    for (int added = 0; added < 3; ++added) {
        Qarn::Items()->Add();
    }
    Qarn::Items()->Get(3)->SetLanguageName("Elixir");
    Qarn::Items()->Get(3)->itemType = 1;
    // No item type 5 exists. The text for the missing type takes the place of its name, so the
    // item stays in the list and shows what is wrong with it.
    Qarn::Items()->Get(2)->itemType = 5;
    Qarn::Items()->Get(1)->itemType = 2;

    const auto names = Qarn::Items()->GetTypedNames(true);
    EXPECT_EQ(names[3], "Potions/3: Elixir");
    EXPECT_EQ(names[2], "ItemType 5 not found/2: New");
    // The empty name of type 2 still leaves the slash, so the text can be split at the slash in
    // the same way as the others.
    EXPECT_EQ(names[1], "/1: New");
    // Without the index the type is left out too, and just the plain name remains.
    EXPECT_EQ(Qarn::Items()->GetTypedNames(false)[3], "Elixir");

    // Every registry that groups by type finds the type of its entries.
    for (Ref<BaseRegistry> typed :
         {Ref<BaseRegistry>(Qarn::Weapons()), Ref<BaseRegistry>(Qarn::Armors()), Ref<BaseRegistry>(Qarn::Currencies()),
          Ref<BaseRegistry>(Qarn::CraftingRecipes()), Ref<BaseRegistry>(Qarn::Areas()),
          Ref<BaseRegistry>(Qarn::Abilities()), Ref<BaseRegistry>(Qarn::SceneObjects()),
          Ref<BaseRegistry>(Qarn::StatusValues()), Ref<BaseRegistry>(Qarn::Logs()), Ref<BaseRegistry>(Qarn::Formulas()),
          Ref<BaseRegistry>(Qarn::GUIBoxes()), Ref<BaseRegistry>(Qarn::Combatants()),
          Ref<BaseRegistry>(Qarn::StatusEffects()), Ref<BaseRegistry>(Qarn::Teleports()),
          Ref<BaseRegistry>(Qarn::LogTexts())}) {
        const auto typedNames = typed->GetTypedNames(true);
        // An assertion and not an expectation, because the next line reads element 0, which an
        // empty list does not have.
        ASSERT_FALSE(typedNames.IsEmpty()) << typed->FILENAME();
        EXPECT_NE(typedNames[0].find("/0: "), std::string::npos) << typed->FILENAME() << ": " << typedNames[0];
    }
    TestLog::TakeWarnings();
}

// The order of preference is the stored language, if the option is on and the index exists, and
// then the first language flagged as initial.
TEST_F(SettingsRegistryTest, TheInitialLanguageIsTheStoredOneOnlyWhileItNamesALanguage) {
    Edit();
    Start();
    auto languages = Qarn::Languages();
    languages->Add();
    languages->Add();
    languages->Get(2)->initialLanguage = true;
    EXPECT_EQ(languages->GetInitialLanguage(), 2);
    // Language 2 keeps its flag, so two are flagged now and the lower index answers.
    languages->Get(1)->initialLanguage = true;
    EXPECT_EQ(languages->GetInitialLanguage(), 1);

    Preferences::SetInt("languageID", 0);
    EXPECT_EQ(languages->GetInitialLanguage(), 1);  // stored, but the option is off
    Qarn::SaveGameMenu()->storeOptionLanguage = true;
    EXPECT_EQ(languages->GetInitialLanguage(), 0);
    // With three languages, 3 is the first index past the end. A stale value leads back to the
    // flagged language 1 and not to language 0.
    for (int stale : {3, -1}) {
        Preferences::SetInt("languageID", stale);
        EXPECT_EQ(languages->GetInitialLanguage(), 1) << stale;
    }
    TestLog::TakeWarnings();
}

TEST_F(SettingsRegistryTest, ANewStatusDevelopmentLearnsEveryStatusValueButTheConsumableOnes) {
    Edit();
    Start();
    // A development holds one flag per status value, in the same order, so the two counts have to
    // agree.
    EXPECT_EQ(Qarn::StatusDevelopments()->Get(0)->statusValue.Count(), Qarn::StatusValues()->Count());
    Qarn::StatusValues()->Add();
    // The type has to be set before the development is added below, since the flags are filled in
    // at that moment from the types as they are then.
    Qarn::StatusValues()->Get(1)->type = StatusValueType::Consumable;
    TestLog::TakeWarnings();

    const int added = Qarn::StatusDevelopments()->Add();
    const auto development = Qarn::StatusDevelopments()->Get(added);
    EXPECT_EQ(development->name, "New Development");
    ASSERT_EQ(development->statusValue.Count(), 2);
    EXPECT_TRUE(development->statusValue[0]);
    EXPECT_FALSE(development->statusValue[1]);
    TestLog::TakeWarnings();
}

// Changing status value 0 has to remove a cost only if both its type and its ID match. Of the four
// costs the first and the last do, so the removal has to catch more than one match and handle both
// ends of the list.
TEST_F(SettingsRegistryTest, ChangingAStatusValueTypeDropsOnlyTheCostsInThatStatusValue) {
    Start();
    auto leaf = Make<AbilityLeaf>();
    // A cost in items leaves its status field at 0, which must not make it a cost in status value 0.
    for (auto [type, statusID] : {std::pair{LearnCostType::StatusValue, 0}, std::pair{LearnCostType::Item, 0},
                                  std::pair{LearnCostType::StatusValue, 1}, std::pair{LearnCostType::StatusValue, 0}}) {
        auto cost = Make<LearnCost>();
        cost->type = type;
        cost->statusID = statusID;
        leaf->learnCost.Add(cost);
    }
    // The tree holds a reference to the same leaf, so the costs that are left can be read through
    // the local variable afterwards.
    Qarn::AbilityTrees()->Get(0)->ability.Add(leaf);

    Qarn::AbilityTrees()->SetStatusValueType(0, StatusValueType::Consumable);
    const auto left = leaf->learnCost.Map([](const Ref<LearnCost>& cost) {
        return std::pair{cost->type, cost->statusID};
    });
    EXPECT_EQ(left, (List<std::pair<LearnCostType, int>>{{LearnCostType::Item, 0}, {LearnCostType::StatusValue, 1}}));
}

// In the older form the animation types themselves held the damage and evade animations. Loading
// such data has to pass them on to damage type 0, which is why the test makes sure that one
// exists.
TEST_F(SettingsRegistryTest, OlderAnimationTypesNameTheDamageAnimationsOfTheFirstDamageType) {
    Edit();
    Start();
    if (Qarn::DamageTypes()->Count() == 0) {
        Qarn::DamageTypes()->Add();
    }
    auto damageType = Qarn::DamageTypes()->Get(0);
    // Starting from 0 shows that the 7 and 8 below come from the loaded data. The critical
    // animation has no key in that data and has to keep its 3.
    damageType->damageAnimationTypeID = 0;
    damageType->evadeAnimationTypeID = 0;
    damageType->criticalDamageAnimationTypeID = 3;
    auto older = Make<DataObject>();
    older->Set("damageID", 7);
    older->Set("evadeID", 8);
    Qarn::AnimationTypes()->SetData(older);
    EXPECT_EQ(damageType->damageAnimationTypeID, 7);
    EXPECT_EQ(damageType->evadeAnimationTypeID, 8);
    EXPECT_EQ(damageType->criticalDamageAnimationTypeID, 3);
}

TEST_F(SettingsRegistryTest, AreaTypesWhoseParentsLoopStillAnswer) {
    Edit();
    Start();
    auto types = Qarn::AreaTypes();
    types->Add();
    types->Add();
    types->Add();
    // 1 lies below 2 and 2 below 1; 3 lies below 1.
    for (auto [id, parent] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 1}}) {
        types->Get(id)->isSubType = true;
        types->Get(id)->parentTypeID = parent;
    }
    // From 3 the walk goes to 1 and 2 and would then reach 1 again, where it has to stop. The
    // question about type 0, which is not on the way, is the one that would never end if it did
    // not.
    EXPECT_TRUE(types->Get(3)->IsSubTypeOf(2));
    EXPECT_FALSE(types->Get(3)->IsSubTypeOf(0));
    // The path runs from the topmost type down to the type itself. In a loop the topmost is the
    // last one reached before a repeat, here 2.
    EXPECT_EQ(types->Get(3)->GetTypePath(), List<int>({2, 1, 3}));

    auto teleports = Qarn::Teleports();
    teleports->Get(0)->typeID = 3;
    // The teleport's own type is 3, so type 2 is found through the parents alone.
    EXPECT_TRUE(teleports->HasAreaType(/*checkParent=*/true, 2, /*ignoreConditions=*/true));
    EXPECT_FALSE(teleports->HasAreaType(/*checkParent=*/true, 0, /*ignoreConditions=*/true));
    EXPECT_TRUE(teleports->HasAreaType(/*checkParent=*/false, TeleportsSettings::kAnyAreaType, true));
    EXPECT_EQ(teleports->GetTeleports(/*checkParent=*/true, 1, true).Count(), 1);
    // Parents are not checked here and the teleport's type is 3, yet -1 finds it: the value does
    // not restrict the type.
    EXPECT_EQ(teleports->GetTeleports(/*checkParent=*/false, -1, true).Count(), 1);
    TestLog::TakeWarnings();
}

TEST_F(SettingsRegistryTest, SubAttributesFallBackToTheFirstAndNameWhatIsMissing) {
    Start();
    auto attack = Qarn::AttackAttributes();
    ASSERT_EQ(attack->AttributeCount(0), 1);
    // A bad second index falls back to the first sub-attribute of the same attribute, and a bad
    // first index to attribute 0. The names do not fall back: they give both numbers, so that a
    // broken reference can be traced.
    EXPECT_EQ(attack->Get(0, 99), attack->Get(0, 0));
    EXPECT_EQ(attack->Get(5, 0), attack->Get(0, 0));
    EXPECT_EQ(attack->GetName(0, 3), "AttackAttribute 0, 3 not found");
    EXPECT_EQ(Qarn::DefenceAttributes()->GetDescription(0, -1), "DefenceAttribute 0, -1 not found");
    EXPECT_EQ(attack->GetNames(0, /*addIndex=*/true).Count(), 1);
    EXPECT_FALSE(attack->GetIcon(0, 3));
}

TEST_F(SettingsRegistryTest, WithoutADifficultyEveryFactorIsOne) {
    Start();
    auto difficulties = Qarn::Difficulties();
    for (float factor : {difficulties->GetTimeFactor(), difficulties->GetMovementFactor(),
                         difficulties->GetBattleFactor(), difficulties->GetAnimationFactor()}) {
        // A factor of 1 leaves whatever it is multiplied with unchanged, so a game without
        // difficulties runs at its plain speed.
        EXPECT_EQ(factor, 1);
    }
    // Asking for something that no entry belongs to gives an empty list and not entry 0, unlike a
    // lookup by index.
    EXPECT_TRUE(Qarn::LogTexts()->GetLogTexts(3).IsEmpty());
    EXPECT_EQ(Qarn::LogTexts()->GetLogTexts(0), List<int>({0}));
    EXPECT_TRUE(Qarn::Logs()->GetLogs(4).IsEmpty());
}

// The ancestors are listed from the nearest up, without the start. For parents {-1, 0, 1} and
// start 2 the walk gives 1, then 0, and ends at the -1. In the case {-1, 3, 3, 2} from 1 it goes
// to 3 and 2 and meets 3 again. The start never comes back there, so a walk that compared with the
// start alone would not end.
TEST(ParentChainTest, WalksEndAtTheTopAndWhereAChainClosesOnItself) {
    struct Case {
        List<int> parents;  // of entries 0, 1, 2, ...; -1 for the top
        int start;
        List<int> ancestors;
    };
    for (const auto& [parents, start, ancestors] : {
             Case{{-1, 0, 1}, 2, {1, 0}}, Case{{-1, 0, 1}, 0, {}},
             Case{{1, 2, 0}, 0, {1, 2}},      // a loop through the start
             Case{{-1, 2, 1}, 1, {2}},        // a loop of two
             Case{{-1, 3, 3, 2}, 1, {3, 2}},  // a loop that the start only leads into
             Case{{0}, 0, {}},                // its own parent
         }) {
        // An ID outside the list counts as having no parent, so the walk ends there too.
        const auto parentOf = [&parents](int id) { return parents.GetOr(id, -1); };
        EXPECT_EQ(ParentChain(start, parentOf), ancestors) << start;
    }
}

}  // namespace
}  // namespace QarnFramework
