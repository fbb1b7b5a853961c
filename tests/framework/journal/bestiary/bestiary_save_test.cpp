/*
 * Takes a bestiary through its text form and back, loads hand-built saves, converts settings with
 * flat keys, and asks for the lists that a menu shows. The entries live in the running game and
 * the rules in the shared game settings, so each test changes both in place. The separation rule
 * decides which keys are written and which are understood on loading, so its value at the moment
 * of a call matters as much as the call. Loading replaces the entries that were there.
 */
#include "framework/core/data/data_file.h"
#include "framework/game/scenes/area.h"
#include "framework/journal/bestiary/bestiary_test.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {
namespace {

/// The save child as it comes back from its text.
Ref<DataObject> ThroughText(Ref<DataObject> data) {
    // Writing a data file and parsing it again means the tests load just what the text form can
    // hold, not the live objects that SaveGame built.
    return data->GetDataFile("bestiary")->ToDataObject();
}

TEST_F(BestiaryTest, ASavedBestiaryComesBackWithItsAreasMarksAndKnowledge) {
    // The area has to be set before the encounter, which records the current area in the entry;
    // the 3 is looked for again after loading.
    Qarn::Game()->SetArea(3, /*show=*/false);
    Bestiary()->Encounter(wolf);
    // This is attribute 0, "Element", and its second value, "Ice", so after loading the flags read
    // {false, true}.
    Bestiary()->SetAttackAttribute(wolf, 0, 1);
    // With separation off the key is the combatant's number alone, "5"; the three numbers after it
    // leave no trace in the key. Areas 7 and 8 are saved as new ones.
    Bestiary()->AddBlank(5, 0, 1, 1, {7, 8}, /*ignoreNoEntry=*/false);
    // From here a key is built from all four numbers, so the next call makes an entry of its own,
    // "0-0-2-1", instead of completing the wolf's entry "0".
    Settings()->separation = true;
    Bestiary()->SetComplete(0, 0, 2, 1, {}, /*ignoreNotScanable=*/false, /*ignoreNoEntry=*/false);
    Settings()->separation = false;
    auto saved = ThroughText(Bestiary()->SaveGame());
    // The keys stand in the order in which the entries were made, and both forms of key can share
    // one save.
    EXPECT_EQ(saved->Keys(DataKind::Object), (List<std::string>{"0", "5", "0-0-2-1"}));
    EXPECT_TRUE(saved->GetFile("0-0-2-1")->GetOr("complete", false));
    EXPECT_EQ(saved->GetFile("5")->GetOr("newAreaIDs", List<int>()), (List<int>{7, 8}));

    Bestiary()->LoadGame(saved);
    EXPECT_EQ(Bestiary()->Count(), 1) << "the project has no combatant 5, and the separated key "
                                         "names nothing now";
    auto entry = Bestiary()->GetEntry(wolf);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->areaIDs, List<int>{3});
    EXPECT_EQ(entry->NewAreaIDs(), List<int>{3});
    EXPECT_TRUE(entry->StatusChanged());
    // No call above sets the status values or the defence attribute directly; they became known
    // under the default rules, and the loaded entry has to keep them.
    EXPECT_TRUE(entry->status->statusValues);
    EXPECT_EQ(entry->status->attackAttribute[0]->attribute, (List<bool>{false, true}));
    EXPECT_EQ(entry->status->defAttrID, List<bool>{true});

    Settings()->separation = true;
    // The same save is read with separation on. Now the four-part key is the one that counts, and
    // the wolf's plain "0" and the "5" give no entry, so the count is 1 again but for another
    // entry.
    Bestiary()->LoadGame(saved);
    EXPECT_EQ(Bestiary()->Count(), 1);
    EXPECT_TRUE(Bestiary()->IsComplete(0, 0, 2, 1));
    // The texts are not compared here; the call reads and closes the notification boxes that are
    // still waiting, up to ten of them.
    Announced();
}

TEST_F(BestiaryTest, AttributesThatTheSaveLacksStartUnknownAndExtraOnesAreIgnored) {
    auto attribute = [](List<bool> flags) {
        auto data = Make<DataObject>();
        data->Set("attribute", flags);
        return data;
    };
    auto status = Make<DataObject>();
    status->Set("statusValues", true);
    // The project has a single attack attribute, so the second element has no counterpart and is
    // dropped on loading, while the first makes "Element" complete.
    status->Set("attackAttribute", List<Ref<DataObject>>{attribute({true, true}), attribute({true})});
    auto stored = Make<DataObject>();
    stored->Set("status", status);
    auto data = Make<DataObject>();
    data->Set("0", stored);
    // The same stored entry under a number the project lacks shows that the combatant decides
    // whether it is loaded, not the content.
    data->Set("99", stored);

    Bestiary()->LoadGame(data);
    EXPECT_EQ(Bestiary()->Count(), 1) << "combatant 99 is not in the project";
    auto entry = Bestiary()->GetEntry(wolf);
    EXPECT_EQ(entry->status->attackAttribute.Count(), 1);
    EXPECT_TRUE(entry->status->attackAttribute[0]->IsComplete());
    // The save says nothing about defence, so the flags are made in the project's size, two for
    // "Hide", and all start as unknown.
    EXPECT_EQ(entry->status->defenceAttribute[0]->attribute, (List<bool>{false, false}));
    EXPECT_EQ(entry->status->defAttrID, List<bool>{false});
    // Without a stored mark a loaded entry does not count as new.
    EXPECT_FALSE(entry->IsNewContent());
}

// Each old flat key has to land in the right nested rule, as "noStatusValueBars" does in
// statusValue->noValueBars. Enum values are stored as numbers, hence the casts.
TEST_F(BestiaryTest, OlderProjectsKeepTheirRulesInFlatKeys) {
    auto data = Make<DataObject>();
    data->Set("useBestiary", true);
    data->Set("statusValues", static_cast<int>(BestiaryLearnType::Death));
    data->Set("noStatusValueBars", true);
    data->Set("statusValueText", List<std::string>{"?"});
    data->Set("equipment", static_cast<int>(BestiaryLearnType::None));
    data->Set("attackAttributes", static_cast<int>(BestiaryLearnType::Encounter));
    data->Set("defenceAttributeIDText", List<std::string>{"-"});
    // The old value is a plain bool: false has to become Replace in the enum that now holds the
    // setting.
    data->Set("queueNotifications", false);
    auto settings = Make<BestiarySettings>();
    settings->SetData(data);
    EXPECT_TRUE(settings->useBestiary);
    EXPECT_EQ(settings->statusValue->learnOn, BestiaryLearnType::Death);
    EXPECT_TRUE(settings->statusValue->noValueBars);
    EXPECT_EQ(settings->statusValue->unknownText, List<std::string>{"?"});
    EXPECT_EQ(settings->equipment->learnOn, BestiaryLearnType::None);
    EXPECT_EQ(settings->attackAttribute->learnOn, BestiaryLearnType::Encounter);
    // A rule whose flat key is absent keeps the value it was constructed with.
    EXPECT_EQ(settings->defenceAttribute->learnOn, BestiaryLearnType::AttackedBy) << "not in the data";
    EXPECT_EQ(settings->defenceAttributeID->unknownText, List<std::string>{"-"});
    EXPECT_EQ(settings->queueNotifications, NotificationQueueType::Replace);

    // Data written by GetData passes through the same SetData, so reading the flat keys must not
    // disturb the nested form: the queue type and the notification text survive the round trip.
    auto today = Make<BestiarySettings>();
    today->SetData(Make<BestiarySettings>()->GetData());
    EXPECT_EQ(today->queueNotifications, NotificationQueueType::Queue);
    EXPECT_EQ(today->entryAddedNotification->text[0], "%n bestiary entry added.");
}

}  // namespace
}  // namespace QarnFramework

namespace QarnFramework {
namespace {

/// Areas of a world (0) and, below it, a forest (1): a town of the world, and a glade and a thicket of the forest.
class BestiaryMenuTest : public BestiaryTest {
protected:
    // The constructor runs before SetUp starts the scene, so the area types and areas are in place
    // by then. Their position in the lists is their ID: Town 0, Glade 1, Thicket 2.
    BestiaryMenuTest() {
        auto world = Make<AreaType>();
        world->SetLanguageName("World");
        auto forest = Make<AreaType>();
        forest->SetLanguageName("Forest");
        forest->isSubType = true;
        forest->parentTypeID = 0;
        SetEntries(SettingsKind::AreaTypesSettings, {world->GetData(), forest->GetData()});
        List<Ref<DataObject>> areas;
        for (auto [name, type] : {std::pair{"Town", 0}, std::pair{"Glade", 1}, std::pair{"Thicket", 1}}) {
            auto area = Make<Area>(name);
            area->typeID = type;
            areas.Add(area->GetData());
        }
        SetEntries(SettingsKind::AreasSettings, areas);
    }

    // The order of the areas is kept, so comparing the names also checks the order in which they
    // are listed.
    static List<std::string> Names(const List<Ref<Area>>& areas) {
        List<std::string> names;
        for (auto area : areas) {
            names.Add(area->GetName());
        }
        return names;
    }
};

TEST_F(BestiaryMenuTest, EntriesAreListedByTheAreasAndTypesInWhichTheyWereMet) {
    // Meeting the same wolf in two areas extends one entry instead of adding a second.
    for (int area : {1, 2}) {
        Qarn::Game()->SetArea(area, /*show=*/false);
        Bestiary()->Encounter(wolf);
    }
    // With separation on, the blank entry for the same combatant gets the key "0-0-3-1" and stands
    // beside "0".
    Settings()->separation = true;
    Bestiary()->AddBlank(0, 0, 3, 1, {0}, /*ignoreNoEntry=*/false);
    auto bestiary = Bestiary();
    auto wolves = bestiary->GetEntry("0");
    auto blank = bestiary->GetEntry("0-0-3-1");
    ASSERT_TRUE(wolves && blank);

    EXPECT_EQ(bestiary->GetEntriesByArea(1), List<Ref<BestiaryEntry>>{wolves});
    EXPECT_EQ(bestiary->GetEntriesByArea(0), List<Ref<BestiaryEntry>>{blank});
    // -1 stands for every area, and an entry met in several areas, like the wolf's, is still
    // listed once.
    EXPECT_EQ(bestiary->GetEntriesByArea(-1), (List<Ref<BestiaryEntry>>{wolves, blank}));
    EXPECT_TRUE(bestiary->GetEntriesByArea(5).IsEmpty());
    EXPECT_EQ(bestiary->GetEntriesByType(false, 0).Count(), 2);
    EXPECT_TRUE(bestiary->GetEntriesByType(false, 3).IsEmpty());

    // The areas follow the entries, not their IDs: 1 and 2 come from the wolf's entry, then 0 from
    // the blank one.
    EXPECT_EQ(bestiary->GetAreas(), (List<int>{1, 2, 0}));
    EXPECT_EQ(Names(bestiary->GetAreasByType(false, 1)), (List<std::string>{"Glade", "Thicket"}));
    // With true the areas of sub-types count as well, so asking for the world also gives the two
    // areas of the forest; with false just the type itself matches.
    EXPECT_EQ(Names(bestiary->GetAreasByType(true, 0)), (List<std::string>{"Glade", "Thicket", "Town"}));
    EXPECT_TRUE(bestiary->GetAreasByType(false, 7).IsEmpty());
    // -1 asks for the top types, and the forest is left out because it is a sub-type. -2 gives the
    // types of the listed areas without regard to the tree.
    EXPECT_EQ(bestiary->GetAreaTypes(-1), List<int>{0});
    EXPECT_EQ(bestiary->GetAreaTypes(0), (List<int>{1, 0})) << "the children and the type itself";
    EXPECT_EQ(bestiary->GetAreaTypes(-2), (List<int>{1, 0}));
    EXPECT_TRUE(bestiary->HasAreaType(true, 0, /*checkNewContent=*/false));
    EXPECT_FALSE(bestiary->HasAreaType(false, 5, /*checkNewContent=*/false));

    // Areas 1 and 2 were known through this entry alone, so they have to vanish from lists that
    // were already asked for above.
    bestiary->Remove("0");
    EXPECT_EQ(bestiary->GetAreas(), List<int>{0}) << "the lists follow a change";
    Announced();
}

}  // namespace
}  // namespace QarnFramework
