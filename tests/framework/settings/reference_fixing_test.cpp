/*
 * Checks that stored indices keep naming the same entries when a registry is edited. EditedRecord
 * carries the marks that tell how each field follows its registry, and the tests pass such records
 * to DataHelper as if an entry had just been added, removed or moved. These calls take the entry's
 * number and then a sub-entry's number, or -1 where the whole entry is meant; DataAdded takes just
 * the entry that gained a sub-entry, or -1. They do not edit the registry themselves, so a test
 * whose outcome depends on the registry's length sets that with SetCount first. The later fixtures
 * apply the same rules to codes within texts and to what depends on a status value's type.
 */
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/scene/combatant_spawner.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/direct_changes.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_rewards.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/enums.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/qarn.h"
#include "framework/game/state/difficulty.h"
#include "framework/gui/retained/value_display.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/editing/data_helper.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/variables/language.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// A record with one field of every shape that follows a registry's entries.
class EditedRecord : public BaseData {
    QARN_DECLARE(EditedRecord);

public:
    int itemID = 0;
    List<int> itemIDs;
    List<int> perItem;
    int attributeID = 0;
    int subAttributeID = 0;
    int plainNumber = 0;
    ItemDropType dropType = ItemDropType::Item;
    std::string text;
    List<std::string> perLanguage;
    List<Ref<ItemGain>> gains;
    List<Ref<ItemGain>> droppedGains;
    List<Ref<AtkAttrBonus>> bonuses;
    Ref<EditedRecord> nested;
    Ref<Requirements::BaseStatusRequirementType> typed;
    Ref<Managed> anyObject;
};

QARN_CLASS(EditedRecord, BaseData) {
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED_WITH(itemIDs, Id(QarnDataType::Item));
    // The 7 is the value that a new element gets when an item is added, and the 2 is a length
    // below which no removal takes the list: {1, 2, 3} grows to {1, 2, 3, 7}, while {1, 2} keeps
    // both elements.
    QARN_STORED_WITH(perItem, Per(QarnDataType::Item, 7, 2));
    QARN_STORED_WITH(attributeID, Id(QarnDataType::AttackAttributes));
    // The second argument names the field that holds the entry. A change to the sub-entries of
    // attribute 1 reaches this id only while the record's attributeID is 1.
    QARN_STORED_WITH(subAttributeID, SubId(QarnDataType::AttackAttributes, "attributeID"));
    // Without a mark a number is followed by nothing: plainNumber gets the same values as itemID
    // in the tests and must come out unchanged.
    QARN_STORED(plainNumber, dropType, text);
    QARN_STORED_WITH(perLanguage, Per(QarnDataType::Language));
    QARN_STORED(gains);
    // This list holds the same type as gains, and its mark makes the difference: a gain whose
    // entry is removed leaves this list, but stays in gains with its id set to 0. The registry
    // depends on each gain's own type field.
    QARN_STORED_WITH(droppedGains, DropWithBy("type", "id"));
    // Here the registry is fixed, so the mark needs just the field that holds the entry's number.
    QARN_STORED_WITH(bonuses, DropWith(QarnDataType::AttackAttributes, "attributeID"));
    // The walk goes into nested and typed, which are declared as records, but not into anyObject,
    // whose declared type says nothing of a record.
    QARN_STORED(nested, typed, anyObject);
}

namespace {

Ref<ItemGain> Gain(ItemDropType type, int id) {
    auto gain = Make<ItemGain>();
    gain->type = type;
    gain->id = id;
    return gain;
}

List<int> IdsOf(const List<Ref<ItemGain>>& gains) {
    List<int> ids;
    for (auto gain : gains) {
        ids.Add(gain->id);
    }
    return ids;
}

class ReferenceFixingTest : public FrameworkTest {
protected:
    ReferenceFixingTest() { Start(); }

    /// Brings a registry to `count` entries, so that the walks see the count that an edit leaves.
    static void SetCount(QarnDataType type, int count) {
        auto registry = Qarn::RegistryOf(type);
        while (registry->Count() < count) {
            registry->Add();
        }
        // Taking entries from the end leaves the numbers of those before them as they are.
        while (registry->Count() > count) {
            registry->Remove(registry->Count() - 1);
        }
    }
};

TEST_F(ReferenceFixingTest, ARemovedEntryFallsBackToEntryZeroAndLaterOnesMoveDown) {
    struct Case {
        int removed;
        List<int> before, after, listAfter;
    };
    // With 2 removed, a single id of 2 becomes 0, and 3 and 4 become 2 and 3. In a list the 2 is
    // taken out instead, so {0, 1, 3, 4} remains and becomes {0, 1, 2, 3}. With 0 removed, the ids
    // 0 and 1 both end at 0, the first by falling back and the second by moving down.
    for (const auto& [removed, before, after, listAfter] :
         {Case{2, {0, 1, 2, 3, 4}, {0, 1, 0, 2, 3}, {0, 1, 2, 3}}, Case{0, {0, 1, 2}, {0, 0, 1}, {0, 1}}}) {
        for (int i = 0; i < before.Count(); ++i) {
            auto record = Make<EditedRecord>();
            record->itemID = before[i];
            record->plainNumber = before[i];
            DataHelper::DataRemoved(record, QarnDataType::Item, removed, -1);
            EXPECT_EQ(record->itemID, after[i]) << "removing " << removed << " from " << before[i];
            EXPECT_EQ(record->plainNumber, before[i]);
        }
        // A list of ids loses the removed entry's ids instead.
        auto record = Make<EditedRecord>();
        record->itemIDs = before;
        DataHelper::DataRemoved(record, QarnDataType::Item, removed, -1);
        EXPECT_EQ(record->itemIDs, listAfter) << "removing " << removed;
    }
}

TEST_F(ReferenceFixingTest, AMovedEntryTradesPlacesWithItsNeighbour) {
    struct Case {
        bool down;
        List<int> after;
    };
    for (const auto& [down, after] : {Case{true, {0, 2, 1, 3}}, Case{false, {1, 0, 2, 3}}}) {
        auto record = Make<EditedRecord>();
        record->itemIDs = {0, 1, 2, 3};
        record->perItem = {10, 11, 12, 13};
        DataHelper::DataMoved(record, QarnDataType::Item, down, 1, -1);
        EXPECT_EQ(record->itemIDs, after);
        // Ids are exchanged by value and parallel elements by position. As each id started out
        // equal to its position, both lists end in the same order: moving 1 down gives {0, 2, 1,
        // 3} and {10, 12, 11, 13}.
        EXPECT_EQ(record->perItem, List<int>({10 + after[0], 10 + after[1], 10 + after[2], 10 + after[3]}));
    }
    // A parallel list too short for the neighbour stays as it is.
    auto record = Make<EditedRecord>();
    record->perItem = {10, 11};
    // Element 2 is missing both times, first as the neighbour below entry 1, then as the moved
    // entry itself.
    DataHelper::DataMoved(record, QarnDataType::Item, /*down=*/true, 1, -1);
    DataHelper::DataMoved(record, QarnDataType::Item, /*down=*/false, 2, -1);
    EXPECT_EQ(record->perItem, List<int>({10, 11}));
}

TEST_F(ReferenceFixingTest, ASubEntryChangeReachesOnlyTheIdsOfThatEntry) {
    auto inEntry = Make<EditedRecord>();
    inEntry->attributeID = 1;
    inEntry->subAttributeID = 2;
    auto elsewhere = Make<EditedRecord>();
    elsewhere->attributeID = 0;
    elsewhere->subAttributeID = 2;
    for (auto record : {inEntry, elsewhere}) {
        // Sub-entry 0 of attribute 1 goes, so the sub-entry id 2 becomes 1 where attributeID is 1.
        // The attributeID keeps its 1, although that is the number of the entry named in the call.
        DataHelper::DataRemoved(record, QarnDataType::AttackAttributes, 1, 0);
    }
    EXPECT_EQ(inEntry->subAttributeID, 1);
    EXPECT_EQ(inEntry->attributeID, 1);
    EXPECT_EQ(elsewhere->subAttributeID, 2);

    // A whole-entry change leaves the sub-entry ids alone.
    DataHelper::DataRemoved(inEntry, QarnDataType::AttackAttributes, 0, -1);
    EXPECT_EQ(inEntry->attributeID, 0);
    EXPECT_EQ(inEntry->subAttributeID, 1);
    // The record names attribute 0 by now, so a move of that attribute's sub-entry 1 reaches it.
    // The entry is read from the record as it stands, not as it was at first.
    DataHelper::DataMoved(inEntry, QarnDataType::AttackAttributes, /*down=*/true, 0, 1);
    EXPECT_EQ(inEntry->subAttributeID, 2);
}

// A slider's attribute is of the attack or the defence attributes, as its origin says, and of neither for a status
// value; its sub-attribute is of the attribute that it names.
TEST_F(ReferenceFixingTest, ASlidersAttributeFollowsTheAttributesThatItsOriginNames) {
    const auto slider = [&](UINumberOrigin origin) {
        auto made = NewObject("Bar")->AddComponent<UpdateUISlider>();
        made->valueOrigin = origin;
        made->attributeID = 1;
        made->subAttributeID = 2;
        return made;
    };
    const auto attack = slider(UINumberOrigin::AttackAttribute);
    const auto defence = slider(UINumberOrigin::DefenceAttribute);
    const auto status = slider(UINumberOrigin::StatusValue);
    for (const auto& each : {attack, defence, status}) {
        // Each slider is told of both changes and may follow only its own kind. The attack slider
        // goes from (1, 2) to (1, 1) with the lost sub-entry, the defence slider to (2, 2) with
        // the moved attribute, and the third stays at (1, 2).
        DataHelper::DataRemoved(each, QarnDataType::AttackAttributes, 1, 0);
        DataHelper::DataMoved(each, QarnDataType::DefenceAttributes, /*down=*/true, 1, -1);
    }
    EXPECT_EQ((std::pair{attack->attributeID, attack->subAttributeID}), (std::pair{1, 1}));
    EXPECT_EQ((std::pair{defence->attributeID, defence->subAttributeID}), (std::pair{2, 2}));
    EXPECT_EQ((std::pair{status->attributeID, status->subAttributeID}), (std::pair{1, 2}));
}

// A spawner's move AIs are one for each of its entries: they follow the move AIs' registry, and the list keeps its
// length, so that each entry keeps its own.
TEST_F(ReferenceFixingTest, ASpawnersMoveAIsKeepTheirPlacesAsTheMoveAIsChange) {
    auto spawner = NewObject("Spawner")->AddComponent<CombatantSpawner>();
    spawner->moveAIID = {2, 1, 3};
    DataHelper::DataAdded(spawner, QarnDataType::MoveAI, -1);
    EXPECT_EQ(spawner->moveAIID, (List<int>{2, 1, 3}));
    // The id 1 falls back to 0 in its place and is not taken out, while 2 and 3 become 1 and 2.
    // Taking it out, as happens to EditedRecord's itemIDs, would hand the third entry's move AI to
    // the second.
    DataHelper::DataRemoved(spawner, QarnDataType::MoveAI, 1, -1);
    EXPECT_EQ(spawner->moveAIID, (List<int>{1, 0, 2}));
    DataHelper::DataMoved(spawner, QarnDataType::MoveAI, /*down=*/true, 1, -1);
    EXPECT_EQ(spawner->moveAIID, (List<int>{2, 0, 1}));
}

TEST_F(ReferenceFixingTest, ParallelListsGrowShrinkAndFitTheRegistry) {
    auto record = Make<EditedRecord>();
    record->perItem = {1, 2, 3};
    record->itemIDs = {1};
    record->itemID = 1;
    // One added item has three effects: the parallel list gets the mark's 7, the list of ids gets
    // a 0, and the single id stays as it is.
    DataHelper::DataAdded(record, QarnDataType::Item, -1);
    EXPECT_EQ(record->perItem, List<int>({1, 2, 3, 7}));
    EXPECT_EQ(record->itemIDs, List<int>({1, 0}));
    EXPECT_EQ(record->itemID, 1);
    // An entry number in place of -1 means that item 0 gained a sub-entry. The number of items is
    // the same, so a list with one element per item must not grow.
    DataHelper::DataAdded(record, QarnDataType::Item, 0);
    EXPECT_EQ(record->perItem.Count(), 4);

    // Parallel elements go by position: the 2 at position 1 is lost from {1, 2, 3, 7}, whatever
    // its value.
    DataHelper::DataRemoved(record, QarnDataType::Item, 1, -1);
    EXPECT_EQ(record->perItem, List<int>({1, 3, 7}));
    // No longer than it must stay (two): it keeps every element.
    record->perItem = {1, 2};
    DataHelper::DataRemoved(record, QarnDataType::Item, 1, -1);
    EXPECT_EQ(record->perItem, List<int>({1, 2}));

    // No settings object holds this record, so adding items to the registry leaves its list at two
    // elements. DataLoaded then fits the list to the registry's count of 4, filling up with 0 and
    // not with the mark's 7, and cuts a longer list at its end.
    SetCount(QarnDataType::Item, 4);
    DataHelper::DataLoaded(record);
    EXPECT_EQ(record->perItem, List<int>({1, 2, 0, 0}));
    record->perItem = {1, 2, 3, 4, 5};
    DataHelper::DataLoaded(record);
    EXPECT_EQ(record->perItem, List<int>({1, 2, 3, 4}));
}

TEST_F(ReferenceFixingTest, GainsFollowTheirEntryAndGoWithItOnlyFromMarkedLists) {
    auto record = Make<EditedRecord>();
    record->gains = {Gain(ItemDropType::Item, 1), Gain(ItemDropType::Item, 2), Gain(ItemDropType::Weapon, 1)};
    // The second list gets gains of its own. If both lists held the same objects, one edit could
    // renumber a gain once for each list.
    record->droppedGains = record->gains.Map([](const Ref<ItemGain>& gain) { return Gain(gain->type, gain->id); });

    // Items 1 and 2 trade numbers, while the weapon's 1 belongs to another registry and stays.
    DataHelper::DataMoved(record, QarnDataType::Item, /*down=*/true, 1, -1);
    EXPECT_EQ(IdsOf(record->gains), List<int>({2, 1, 1}));
    EXPECT_EQ(IdsOf(record->droppedGains), List<int>({2, 1, 1}));

    DataHelper::DataRemoved(record, QarnDataType::Item, 1, -1);
    EXPECT_EQ(IdsOf(record->gains), List<int>({1, 0, 1}));
    EXPECT_EQ(IdsOf(record->droppedGains), List<int>({1, 1}));
    // The ids left are 1 and 1, which do not show which gain went, so the type confirms that the
    // weapon's is still there.
    EXPECT_EQ(record->droppedGains[1]->type, ItemDropType::Weapon);
}

TEST_F(ReferenceFixingTest, AttributeValuesFollowTheirSubAttributes) {
    auto record = Make<EditedRecord>();
    auto bonus = Make<AtkAttrBonus>();
    bonus->attributeID = 1;
    bonus->bonus = {10, 20, 30};
    auto other = Make<AtkAttrBonus>();
    other->attributeID = 0;
    other->bonus = {5};
    record->bonuses = {other, bonus};

    // A value's position in the bonus list is the number of its sub-attribute. An added
    // sub-attribute appends a 0, a moved one exchanges two values, and a removed one takes its
    // value along: {10, 20, 30, 0}, then {20, 10, 30, 0}, then {20, 10, 0}. The bonus of attribute
    // 0 sees none of this.
    DataHelper::DataAdded(record, QarnDataType::AttackAttributes, 1);
    EXPECT_EQ(bonus->bonus, List<float>({10, 20, 30, 0}));
    DataHelper::DataMoved(record, QarnDataType::AttackAttributes, /*down=*/true, 1, 0);
    EXPECT_EQ(bonus->bonus, List<float>({20, 10, 30, 0}));
    DataHelper::DataRemoved(record, QarnDataType::AttackAttributes, 1, 2);
    EXPECT_EQ(bonus->bonus, List<float>({20, 10, 0}));
    EXPECT_EQ(other->bonus, List<float>({5}));

    // The whole attribute going takes its bonuses with it; the others' attribute moves down.
    auto later = Make<AtkAttrBonus>();
    later->attributeID = 2;
    record->bonuses.Add(later);
    DataHelper::DataRemoved(record, QarnDataType::AttackAttributes, 1, -1);
    EXPECT_EQ(record->bonuses, List<Ref<AtkAttrBonus>>({other, later}));
    EXPECT_EQ(later->attributeID, 1);
}

TEST_F(ReferenceFixingTest, OnlyRecordsHeldAsRecordsAreWalked) {
    auto record = Make<EditedRecord>();
    record->nested = Make<EditedRecord>();
    record->nested->itemID = 3;
    auto hidden = Make<EditedRecord>();
    hidden->itemID = 3;
    record->anyObject = hidden;
    record->dropType = ItemDropType::Weapon;
    // A record that stores its own class name is a record too.
    auto typed = Make<Requirements::AbilityRequirementType>();
    typed->abilityID = 3;
    record->typed = typed;

    // Both nested and hidden hold the id 3, above the removed 1, so a walk that reached hidden
    // would turn its 3 into 2 as well.
    DataHelper::DataRemoved(record, QarnDataType::Item, 1, -1);
    EXPECT_EQ(record->nested->itemID, 2);
    EXPECT_EQ(hidden->itemID, 3);
    EXPECT_EQ(record->dropType, ItemDropType::Weapon);
    DataHelper::DataRemoved(record, QarnDataType::Ability, 1, -1);
    EXPECT_EQ(typed->abilityID, 2);
}

TEST_F(ReferenceFixingTest, EditingTheLanguagesReshapesEveryPerLanguageListAndItsCodes) {
    auto item = Qarn::Items()->Get(0);
    const int languages = item->languageInfo.Count();
    // This edits the registry itself, and the item is reached through the project's settings. The
    // record made below belongs to none of them and has to be passed to DataHelper by hand.
    Qarn::Languages()->Add();
    EXPECT_EQ(item->languageInfo.Count(), languages + 1);
    EXPECT_FALSE(item->languageInfo[languages].IsNull());

    auto record = Make<EditedRecord>();
    record->perLanguage = {"a #language.name1#", "b", "c #language.name2#"};
    DataHelper::DataAdded(record, QarnDataType::Language, -1);
    EXPECT_EQ(record->perLanguage.Count(), 4);
    // Three is the number of languages left after the removal, for a list that had grown to four.
    // The string of language 1 goes with its position, the codes 1 and 2 become 0 and 1, and the
    // empty string added before ends up last.
    SetCount(QarnDataType::Language, 3);
    DataHelper::DataRemoved(record, QarnDataType::Language, 1, -1);
    EXPECT_EQ(record->perLanguage, List<std::string>({"a #language.name0#", "c #language.name1#", ""}));
}

TEST_F(ReferenceFixingTest, EveryKindIsAddedToItsOwnRegistryAndEditedWithoutAMistake) {
    // These two kinds have no registry to add to, which Add reports with -1 in place of a new
    // entry's number.
    EXPECT_EQ(DataHelper::Add(QarnDataType::None), -1);
    EXPECT_EQ(DataHelper::Add(QarnDataType::Locked), -1);
    for (int kind = static_cast<int>(QarnDataType::Plugin); kind <= static_cast<int>(QarnDataType::GUILayout); ++kind) {
        const auto type = static_cast<QarnDataType>(kind);
        auto registry = Qarn::RegistryOf(type);
        ASSERT_FALSE(registry.IsNull()) << DataTypeName(type);
        const int count = registry->Count();
        const int added = DataHelper::Add(type);
        EXPECT_EQ(added, count) << DataTypeName(type);
        EXPECT_EQ(registry->Count(), count + 1) << DataTypeName(type);
        // Every settings object follows each edit, and fits its lists to the registries again afterwards.
        registry->Copy(added);
        // The copy stands right behind the added entry, so the two calls swap them and swap them
        // back. The higher number is removed first, because removing the lower one would shift the
        // other.
        registry->Move(added, /*down=*/true);
        registry->Move(added + 1, /*down=*/false);
        registry->Remove(added + 1);
        registry->Remove(added);
        EXPECT_EQ(registry->Count(), count) << DataTypeName(type);
        for (auto settings : Qarn::Data()->All()) {
            settings->DataLoaded();
        }
    }
}

class TextCodeRewriteTest : public ReferenceFixingTest {};

TEST_F(TextCodeRewriteTest, RemovalPointsTheRemovedEntryAtZeroAndMovesLaterOnesDown) {
    SetCount(QarnDataType::StatusValue, 4);
    struct Case {
        int removed;
        std::string before, after;
    };
    for (const auto& [removed, before, after] : {
             // Four values are left after the removal, so the highest code from before is 4, and
             // it becomes 3. The code 12 lies beyond the registry and stays; it must not be taken
             // for a 1 followed by a 2 either.
             Case{2, "#statusvalue.name2# #statusvalue.desc4# #statusvalue.name1#",
                  "#statusvalue.name0# #statusvalue.desc3# #statusvalue.name1#"},
             Case{0, "#statusvalue.name1# #statusvalue.name0#", "#statusvalue.name0# #statusvalue.name0#"},
             Case{1, "#statusvalue.name12# stays", "#statusvalue.name12# stays"},
         }) {
        std::string text = before;
        DataHelper::RemoveFromString(text, QarnDataType::StatusValue, removed, -1);
        EXPECT_EQ(text, after);
    }
}

TEST_F(TextCodeRewriteTest, EachKindRewritesOnlyItsOwnCodes) {
    SetCount(QarnDataType::Item, 6);
    std::string moved = "#item.name3# #item.name4# #item.inventory3# #itemtype.name3#";
    // The two numbers have to change as one step: turning 3 into 4 and then 4 into 3 would leave
    // both codes at 3. The itemtype code begins with the same letters as the item codes but
    // belongs to another registry.
    DataHelper::SwapInString(moved, QarnDataType::Item, /*down=*/true, 3, -1);
    EXPECT_EQ(moved, "#item.name4# #item.name3# #item.inventory4# #itemtype.name3#");

    std::string areaType = "#areatype.name1#";
    // A code of the area registry would go from 1 to 0 here, so the unchanged text shows that
    // areatype is not mistaken for area.
    DataHelper::RemoveFromString(areaType, QarnDataType::Area, 0, -1);
    EXPECT_EQ(areaType, "#areatype.name1#");
    std::string noQuest = "#log.name1#";
    DataHelper::RemoveFromString(noQuest, QarnDataType::Quest, 0, -1);
    EXPECT_EQ(noQuest, "#log.name1#");

    // Text that reads like a placeholder is the designer's own and stays as written.
    std::string held = "#TMP# #item.name1# #item.name2#";
    DataHelper::SwapInString(held, QarnDataType::Item, /*down=*/true, 1, -1);
    EXPECT_EQ(held, "#TMP# #item.name2# #item.name1#");
}

TEST_F(TextCodeRewriteTest, SubEntryAndPairCodesCarryTheirSecondIndex) {
    SetCount(QarnDataType::AttackAttributes, 2);
    std::string whole = "#atkattr.subname1#2# #atkattr.name1#";
    // The first number is the attribute and falls back from 1 to 0; the second is the
    // sub-attribute and is carried over unchanged.
    DataHelper::RemoveFromString(whole, QarnDataType::AttackAttributes, 1, -1);
    EXPECT_EQ(whole, "#atkattr.subname0#2# #atkattr.name0#");

    std::string sub = "#atkattr.subname1#0# #atkattr.subname1#1#";
    // The code passed in already contains attribute 1, so just the number behind it is rewritten,
    // and the 1 in front stays.
    DataHelper::DoRemoveFromString(sub, {"#atkattr.subname1#"}, 0, 1);
    EXPECT_EQ(sub, "#atkattr.subname1#0# #atkattr.subname1#0#");

    SetCount(QarnDataType::Faction, 2);
    std::string pair = "#faction.sympathy2#1# #faction.name2#";
    // Both numbers of a sympathy code are factions, so each follows the removal by itself: 2 moves
    // down to 1, and the removed 1 falls back to 0.
    DataHelper::RemoveFromString(pair, QarnDataType::Faction, 1, -1);
    EXPECT_EQ(pair, "#faction.sympathy1#0# #faction.name1#");
}

class StatusValueUpkeepTest : public ReferenceFixingTest {
protected:
    StatusValueUpkeepTest() {
        // The counts come before the lists below, since adding entries makes the settings follow
        // and could reshape lists that are already filled. Each list then gets one element for
        // each of the four status values.
        SetCount(QarnDataType::StatusValue, 4);
        SetCount(QarnDataType::Difficulty, 1);
        auto faction = Make<DifficultyFaction>();
        faction->statusMultiplier = {2, 2, 2, 2};
        Qarn::Difficulties()->Get(0)->faction = {faction};
        development = Qarn::StatusDevelopments()->Get(0);
        development->statusValue = {Make<LearnStatusValue>(), Make<LearnStatusValue>(), Make<LearnStatusValue>(),
                                    Make<LearnStatusValue>()};
        auto leaf = Make<StatusValueLeaf>();
        // The upgrade names status value 3, the one whose type the first two tests change, so they
        // can see it go.
        leaf->statusID = 3;
        development->upgrade = {leaf};
    }

    void ChangeType(int index, StatusValueType type) {
        // The type is stored before the upkeep runs, so that the registry and the argument agree
        // while it does.
        Qarn::StatusValues()->Get(index)->type = type;
        DataHelper::SetStatusValueType(index, type);
    }

    Ref<StatusDevelopment> development;
};

TEST_F(StatusValueUpkeepTest, AConsumableValueIsNeitherScaledNorDeveloped) {
    ChangeType(3, StatusValueType::Consumable);
    // The factor of the changed value goes back to 1, which scales nothing, and the list keeps its
    // length so that the other factors stay with their values.
    EXPECT_EQ(Qarn::Difficulties()->Get(0)->faction[0]->statusMultiplier, List<float>({2, 2, 2, 1}));
    EXPECT_TRUE(development->statusValue[3].IsNull());
    EXPECT_TRUE(development->upgrade.IsEmpty());
}

TEST_F(StatusValueUpkeepTest, AnExperienceValueGetsAFreshDevelopmentAndLosesItsUpgrades) {
    // Kept from before the change, because a check for null alone would also pass if the old
    // development had been left in place.
    auto old = development->statusValue[3];
    ChangeType(3, StatusValueType::Experience);
    EXPECT_EQ(Qarn::Difficulties()->Get(0)->faction[0]->statusMultiplier, List<float>({2, 2, 2, 2}));
    EXPECT_FALSE(development->statusValue[3].IsNull());
    EXPECT_NE(development->statusValue[3], old);
    EXPECT_TRUE(development->upgrade.IsEmpty());
}

TEST_F(StatusValueUpkeepTest, CombatantsDropWhatNamesAChangedValue) {
    auto setting = Qarn::Combatants()->Get(0);
    // Two rewards for the same value stand side by side, which catches a removal that skips the
    // element after the one it took out.
    for (int i = 0; i < 2; ++i) {
        auto reward = Make<CombatantExperienceReward>();
        reward->statusID = 2;
        setting->expReward.Add(reward);
    }
    auto kept = Make<CombatantExperienceReward>();
    kept->statusID = 1;
    setting->expReward.Add(kept);
    setting->noStatusDevelopment = true;
    setting->startValue = {5, 5, 5, 5};
    ChangeType(2, StatusValueType::Normal);
    EXPECT_EQ(setting->expReward, List<Ref<CombatantExperienceReward>>({kept}));
    // The start value is set to 0 and not taken out, as its position tells which status value it
    // belongs to.
    EXPECT_EQ(setting->startValue, List<int>({5, 5, 0, 5}));
}

TEST_F(StatusValueUpkeepTest, NarrowedBoundsAndLevelRangesHoldStoredLevels) {
    development->statusValue[0]->levelValue = {80, -5, 20};
    // The bounds of status value 0 become 0 to 50: 80 is lowered to 50, -5 is raised to 0, and 20
    // lies within them and stays.
    DataHelper::StatusValueMinMaxChanged(0, 0, 50);
    EXPECT_EQ(development->statusValue[0]->levelValue, List<int>({50, 0, 20}));

    auto setting = Qarn::Combatants()->Get(0);
    setting->statusDevelopmentID = 0;
    setting->startLevel = 40;
    // The new limit has to be stored before the call, which gets just the development's number.
    // The combatant that uses this development then starts at 30 instead of 40.
    development->maxLevel = 30;
    DataHelper::StatusDevelopmentLevels(0);
    EXPECT_EQ(setting->startLevel, 30);
}

}  // namespace
}  // namespace QarnFramework
