/*
 * Checks that edits of registries still hold after the settings are written as data files and read
 * back. The test sets up references between items, factions and languages, then removes, moves and
 * adds entries, and looks at the fresh copies that Reopened returns. The edits go through the
 * registries of the running project, so the records that point at the edited entries change along
 * with them.
 */
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/difficulty.h"
#include "framework/items/definitions/item.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/faction_sympathy_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/variables/language.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// Writes a settings object as its data file and reads it into a fresh one, as saving and reopening a project does.
template <class Settings>
Ref<Settings> Reopened(Ref<Settings> settings) {
    auto file = settings->GetData()->GetDataFile(settings->FILENAME());
    auto reopened = Make<Settings>();
    reopened->SetData(file->ToDataObject());
    return reopened;
}

class ProjectEditTest : public FrameworkTest {
protected:
    ProjectEditTest() {
        Edit();
        Start();
    }
};

TEST_F(ProjectEditTest, EditedReferencesCodesAndParallelListsSurviveWritingAndReading) {
    auto items = Qarn::Items();
    // Four items make #item.name3# the code of an entry that exists. Once item 1 is removed, the
    // codes 2, 1 and 3 become 1, 0 and 2.
    while (items->Count() < 4) {
        items->Add();
    }
    items->Get(0)->languageInfo[0]->description = "Like #item.name2#, not #item.name1# or #item.name3#.";
    auto scaled = Make<DifficultyFaction>();
    scaled->factionID = 1;
    scaled->statusMultiplier = {2};
    Qarn::Difficulties()->Get(0)->faction = {scaled};
    // Counted before the language is added, since the items' lists are to grow by one from here.
    const int languages = Qarn::Languages()->Count();

    items->Remove(1);
    // Factions 0 and 1 change places, so the factionID 1 stored above must read 0 afterwards.
    Qarn::Factions()->Move(0, /*down=*/true);
    Qarn::Languages()->Add();

    auto reopenedItems = Reopened(items);
    EXPECT_EQ(reopenedItems->Count(), 3);
    EXPECT_EQ(reopenedItems->Get(0)->languageInfo[0]->description,
              "Like #item.name1#, not #item.name0# or #item.name2#.");
    EXPECT_EQ(reopenedItems->Get(2)->languageInfo.Count(), languages + 1);
    EXPECT_EQ(Reopened(Qarn::Difficulties())->Get(0)->faction[0]->factionID, 0);

    // The sympathies moved with the factions: the first two traded their rows and columns.
    auto sympathy = Reopened(Qarn::FactionSympathy());
    ASSERT_EQ(sympathy->data.Count(), 3);
    EXPECT_EQ(sympathy->data[0]->sympathy, List<float>({0, -1000, -1000}));
    EXPECT_EQ(sympathy->data[2]->sympathy, List<float>({-1000, 1000, 0}));
}

}  // namespace
}  // namespace QarnFramework
