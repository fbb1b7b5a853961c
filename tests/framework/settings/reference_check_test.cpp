#include "engine/storage/input_limits.h"
#include "framework/core/data/unread_keys.h"
#include "framework/core/project/files_read_ahead.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/settings/editing/data_helper.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/requirements/status_requirement.h"
#include "support/framework_test.h"
#include "support/growth.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

/// A game's data that refers to what is not there is named as it loads: the file, the record and the field.
class ReferenceCheckTest : public FrameworkTest {
protected:
    /// Opens a game whose project lists these files under their keys.
    void OpenGame(const List<std::pair<std::string, std::string>>& files) {
        WriteGameFile("game.json", R"({"title": "Test", "scenes": ["scenes/first.scene"]})");
        WriteGameFile("scenes/first.scene", R"({"objects": [{"name": "Game", "components": [
            {"class": "GameStarter", "project": "data/project.asset"}]}]})");
        std::string keys;
        std::string paths;
        for (const auto& [key, text] : files) {
            keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
            paths += (paths.empty() ? "\"data/" : ", \"data/") + key + ".xml\"";
            WriteGameFile("data/" + key + ".xml", text);
        }
        WriteGameFile("data/project.asset",
                      R"({"class": "QarnProjectAsset", "keys": [)" + keys + R"(], "data": [)" + paths + "]}");
        OpenGameAnew();
        runtime.Start();
        Step();
    }
};

/// A shop of three offers, and a potion that heals the status value `statusID`.
const std::string kShops =
    "<shops>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0>\n\t\t\t\t<_subarrays>\n\t\t\t\t\t<item>\n"
    "\t\t\t\t\t\t<0 itemID=\"99999\" >\n\t\t\t\t\t\t</0>\n\t\t\t\t\t\t<1 itemID=\"-1\" >\n\t\t\t\t\t\t</1>\n"
    "\t\t\t\t\t\t<2 itemID=\"0\" >\n\t\t\t\t\t\t</2>\n\t\t\t\t\t</item>\n"
    "\t\t\t\t\t<languageInfo>\n\t\t\t\t\t\t<0>\n\t\t\t\t\t\t\t<_string>\n"
    "\t\t\t\t\t\t\t\t<name><![CDATA[General store]]></name>\n\t\t\t\t\t\t\t</_string>\n\t\t\t\t\t\t</0>\n"
    "\t\t\t\t\t</languageInfo>\n\t\t\t\t</_subarrays>\n\t\t\t</0>\n\t\t</data>\n\t</_subarrays>\n</shops>\n";

/// Items named "Potion 0", "Potion 1" and so on, each healing the status value that its entry of `statusIDs` names.
std::string Items(const List<int>& statusIDs) {
    std::string items;
    for (int i = 0; i < statusIDs.Count(); ++i) {
        items += "<" + ToString(i) + ">\n<_subarrays>\n<targetChange>\n<0>\n<_subarrays>\n<consume>\n<0 statusID=\"" +
                 ToString(statusIDs[i]) +
                 "\" >\n</0>\n</consume>\n</_subarrays>\n</0>\n</targetChange>\n<languageInfo>\n<0>\n<_string>\n"
                 "<name><![CDATA[Potion " +
                 ToString(i) + "]]></name>\n</_string>\n</0>\n</languageInfo>\n</_subarrays>\n</" + ToString(i) + ">\n";
    }
    return "<items>\n<_subarrays>\n<data>\n" + items + "</data>\n</_subarrays>\n</items>\n";
}

std::string Items(int statusID) {
    return Items(List<int>{statusID});
}

TEST_F(ReferenceCheckTest, AnIndexOfNoEntryIsNamedWithItsFileItsRecordAndItsField) {
    OpenGame({{"items", Items(99999)}, {"shops", kShops}});
    ASSERT_TRUE(Qarn::Initialized());
    EXPECT_EQ(
        TestLog::TakeWarnings(),
        List<std::string>({"data/items.xml:10:4: item 0 (Potion 0), targetChange[0].consume[0].statusID 99999 is out "
                           "of range (1 status value)",
                           "data/shops.xml:7:10: shop 0 (General store), item[0].itemID 99999 is out of range (1 item)",
                           "data/shops.xml:9:10: shop 0 (General store), item[1].itemID -1 is out of range (1 item)"}));
}

/// Loot of one table whose drops name an entry of the registry that each drop's type selects.
std::string Loot(const List<std::pair<int, int>>& drops) {
    std::string items;
    for (int i = 0; i < drops.Count(); ++i) {
        items += "<" + ToString(i) + " type=\"" + ToString(drops[i].first) + "\" id=\"" + ToString(drops[i].second) +
                 "\" >\n</" + ToString(i) + ">\n";
    }
    return "<loot>\n<_subarrays>\n<data>\n<0>\n<_subarrays>\n<table>\n<0>\n<_subarrays>\n<itemDrop>\n" + items +
           "</itemDrop>\n</_subarrays>\n</0>\n</table>\n</_subarrays>\n<_string>\n<name><![CDATA[Rats]]></name>\n"
           "</_string>\n</0>\n</data>\n</_subarrays>\n</loot>\n";
}

TEST_F(ReferenceCheckTest, AnIndexIsCheckedAgainstTheRegistryThatItsRecordsTypeSelects) {
    // An item, a weapon, an item beyond the one there is, a currency, a weapon beyond the one there is.
    OpenGame({{"items", Items(0)}, {"loot", Loot({{0, 0}, {1, 0}, {0, 1}, {3, 0}, {1, 4}})}});
    ASSERT_TRUE(Qarn::Initialized());
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>(
                  {"data/loot.xml:14:13: loot 0 (Rats), table[0].itemDrop[2].id 1 is out of range (1 item)",
                   "data/loot.xml:18:13: loot 0 (Rats), table[0].itemDrop[4].id 4 is out of range (1 weapon)"}));
}

TEST_F(ReferenceCheckTest, EachEntryOfARegistryIsNamedByItsOwnPlace) {
    OpenGame({{"items", Items({0, 5, 0, -3})}});
    ASSERT_TRUE(Qarn::Initialized());
    EXPECT_EQ(
        TestLog::TakeWarnings(),
        List<std::string>({"data/items.xml:31:4: item 1 (Potion 1), targetChange[0].consume[0].statusID 5 is out "
                           "of range (1 status value)",
                           "data/items.xml:73:4: item 3 (Potion 3), targetChange[0].consume[0].statusID -3 is out "
                           "of range (1 status value)"}));
}

// The entries of a long registry are looked at by several threads: each warning still comes once, in the entries'
// order, as when one thread looks at them all.
TEST_F(ReferenceCheckTest, EntriesLookedAtSideBySideAreNamedInTheirOrder) {
    List<int> statusIDs;
    statusIDs.Resize(400, 0);
    List<std::string> expected;
    for (const auto& [entry, statusID] : List<std::pair<int, int>>{{0, 7}, {1, -3}, {17, 1}, {200, 99999}, {399, 2}}) {
        statusIDs[entry] = statusID;
        // Each item of the fixture takes 21 lines, after 9 before the first.
        expected.Add("data/items.xml:" + ToString(10 + 21 * entry) + ":4: item " + ToString(entry) + " (Potion " +
                     ToString(entry) + "), targetChange[0].consume[0].statusID " + ToString(statusID) +
                     " is out of range (1 status value)");
    }
    expected.Add("data/loot.xml:12:13: loot 0 (Rats), table[0].itemDrop[1].id 400 is out of range (400 items)");
    if (FilesReadAhead::Threads() < 1) {
        GTEST_SKIP() << "the machine has one thread";
    }
    OpenGame({{"items", Items(statusIDs)}, {"loot", Loot({{0, 399}, {0, 400}})}});
    ASSERT_TRUE(Qarn::Initialized());
    EXPECT_EQ(TestLog::TakeWarnings(), expected);
}

TEST_F(ReferenceCheckTest, ManyIndexesOfNoEntryAreNamedInTimeInProportionToTheirNumber) {
    std::string items;
    int count = 0;
    const double growth = Growth(
        300, 8,
        [&](int size) {
            List<int> statusIDs;
            statusIDs.Resize(size, 7);
            items = Items(statusIDs);
            count = size;
        },
        [&] {
            OpenGame({{"items", items}});
            TestLog::TakeWarnings();
        });
    OpenGame({{"items", items}});
    const auto warnings = TestLog::TakeWarnings();
    ASSERT_EQ(warnings.Count(), count);
    EXPECT_EQ(warnings.Last(), "data/items.xml:" + ToString(10 + 21 * (count - 1)) + ":4: item " + ToString(count - 1) +
                                   " (Potion " + ToString(count - 1) +
                                   "), targetChange[0].consume[0].statusID 7 is out of range (1 status value)");
    EXPECT_LT(growth, 24) << "8 times the entries";
}

TEST_F(ReferenceCheckTest, IndexesOfEntriesThatAreThereAreNotWarnedOf) {
    OpenGame({{"items", Items(0)}});
    ASSERT_TRUE(Qarn::Initialized());
    EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty());
}

TEST_F(ReferenceCheckTest, AListedFileWithNothingInItIsNamed) {
    OpenGame({{"items", Items(0)}, {"currencies", ""}, {"shops", "  \n"}});
    ASSERT_TRUE(Qarn::Initialized());
    List<std::string> warnings = TestLog::TakeWarnings();
    warnings.Sort([](const std::string& a, const std::string& b) { return a < b; });
    EXPECT_EQ(warnings,
              List<std::string>({"data/currencies.xml: the file is empty, so the currencies settings are the "
                                 "defaults",
                                 "data/shops.xml: the file is empty, so the shops settings are the defaults"}));
}

TEST_F(ReferenceCheckTest, AnAssetIndexThatTheFilesLookUpDoesNotHaveIsNamedWithItsPlace) {
    WriteGameFile("models/hero.model", "{}");
    WriteGameFile("data/items.xml.json", R"({"lookUp": {"worldObjects": ["models/hero.model"]}})");
    OpenGame(
        {{"items",
          "<items>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0>\n\t\t\t\t<_worldobject prefab=\"0\" />\n\t\t\t</0>\n"
          "\t\t\t<1>\n\t\t\t\t<_worldobject prefab=\"99\" />\n\t\t\t</1>\n\t\t</data>\n\t</_subarrays>\n</items>\n"}});
    ASSERT_TRUE(Qarn::Initialized());
    // No item reads a key of that name, which is told too; the look-up is checked all the same.
    EXPECT_EQ(TestLog::TakeWarnings(),
              (List<std::string>{"data/items.xml:8:19: <_worldobject prefab=\"99\"> names no asset: the file's look-up "
                                 "holds 1 of that kind",
                                 "data/items.xml:5:19: no class reads the key prefab",
                                 "data/items.xml:8:19: no class reads the key prefab"}));
}

/// A field declared with a class that has no index of its own still holds indices where its record is of a class that
/// derives from that one: a status requirement's settings are of a type chosen by name.
TEST_F(ReferenceCheckTest, AnIndexInARecordOfADerivedClassIsChecked) {
    auto status = Make<Requirements::StatusRequirementSelection>();
    auto type = As<Requirements::StatusValueRequirementType>(status->settings);
    ASSERT_TRUE(type);
    type->statusValueID = 7;
    auto condition = Make<StatusRequirement>();
    condition->status = status;
    auto item = Make<Item>();
    item->requirement = Make<SimpleCombatantRequirement>();
    item->requirement->req.Add(condition);
    auto items = Make<ItemsSettings>();
    items->data.Add(item);
    SetData(SettingsKind::ItemsSettings, items);
    Start();
    ASSERT_TRUE(Qarn::Initialized());
    // Settings made in memory have no text, and so no line to name.
    EXPECT_THAT(Text::Join(TestLog::TakeWarnings(), "\n"),
                testing::HasSubstr("item 0 (Default), requirement.req[0].status.settings.statusValueID 7 is out of "
                                   "range (1 status value)"));
}

/// ".req[0]" for each level of nested status requirements below the first.
std::string RequirementPath(int levels) {
    std::string text;
    for (int level = 0; level < levels; ++level) {
        text += ".req[0]";
    }
    return text;
}

/// An item whose requirement holds status requirements nested `levels` deep, the deepest naming status value 7.
Ref<Item> ItemOfNestedRequirements(int levels) {
    auto status = Make<Requirements::StatusRequirementSelection>();
    As<Requirements::StatusValueRequirementType>(status->settings)->statusValueID = 7;
    auto condition = Make<StatusRequirement>();
    condition->status = status;
    for (int level = 1; level < levels; ++level) {
        auto outer = Make<StatusRequirement>();
        outer->requirementType = StatusRequirementType::Requirements;
        outer->req.Add(condition);
        condition = outer;
    }
    auto item = Make<Item>();
    item->requirement = Make<SimpleCombatantRequirement>();
    item->requirement->req.Add(condition);
    return item;
}

// A file may hold records nested as deep as its reader allows, and the check looks at the indices of the deepest.
TEST_F(ReferenceCheckTest, AnIndexNestedDeepInAFileIsChecked) {
    constexpr int kLevels = 90;
    auto items = Make<ItemsSettings>();
    items->data.Add(ItemOfNestedRequirements(kLevels));
    SetData(SettingsKind::ItemsSettings, items);
    Start();
    ASSERT_TRUE(Qarn::Initialized());
    // The warning is named with its line and column, which the writer of the file chose.
    EXPECT_THAT(Text::Join(TestLog::TakeWarnings(), "\n"),
                testing::HasSubstr(": item 0 (Default), requirement" + RequirementPath(kLevels) +
                                   ".status.settings.statusValueID 7 is out of range (1 status value)"));
}

// Records made in memory may go deeper than a file holds them: the walk goes as deep as the setting `dataDepth`, and
// tells where it stopped.
TEST_F(ReferenceCheckTest, RecordsNestedDeeperThanDataMayBeAreToldWhereTheWalkStops) {
    const Engine::InputLimits before = Engine::Limits();
    for (const int setting : {10, 200}) {
        SCOPED_TRACE(setting);
        Engine::Limits().dataDepth = setting;
        // The item is at the walk's depth 0, its requirement at 1, the status requirements below, and under the
        // deepest its selection, the selection's settings, which hold the index, and two levels of records below.
        for (const int levels : {setting - 5, setting + 5}) {
            List<std::string> found;
            DataHelper::CheckReferencesIn(*ItemOfNestedRequirements(levels),
                                          [&](const List<DataPathStep>& path, const std::string& says) {
                                              std::string text;
                                              for (const DataPathStep& step : path) {
                                                  text += "." + step.key;
                                                  text += step.index >= 0 ? "[" + ToString(step.index) + "]" : "";
                                              }
                                              found.Add(text + " " + says);
                                          });
            EXPECT_EQ(found, List<std::string>({levels < setting
                                                    ? ".requirement" + RequirementPath(levels) +
                                                          ".status.settings.statusValueID 7 is out of range (1 status "
                                                          "value)"
                                                    : ".requirement" + RequirementPath(setting) +
                                                          " holds records nested more than " + ToString(setting) +
                                                          " deep (the setting dataDepth); the indices within them "
                                                          "are not checked"}));
        }
    }
    Engine::Limits() = before;
}
}  // namespace
}  // namespace QarnFramework
