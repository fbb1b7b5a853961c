/*
 * Loads small sympathy tables into the faction handler, changes them and reads them back, also
 * through a save. A row belongs to the faction that feels, a column to the one it feels for. The
 * handler is a shared instance, so each test first loads a table of its own.
 */
#include "framework/journal/factions/faction_handler.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// Builds the data that LoadGame expects: a "faction" list with one object for each row, whose
// "sympathy" holds the values. Rows may be shorter than the number of factions.
Ref<DataObject> Table(std::initializer_list<List<float>> rows) {
    List<Ref<DataObject>> saved;
    for (const auto& row : rows) {
        auto entry = Make<DataObject>();
        entry->Set("sympathy", row);
        saved.Add(entry);
    }
    auto data = Make<DataObject>();
    data->Set("faction", saved);
    return data;
}

class FactionHandlerTest : public FrameworkTest {
protected:
    // The factions are set before Start. A failed assertion here keeps the test body from running,
    // so the bodies can use factions 0 and 1 unchecked.
    void SetUp() override {
        auto factions = Make<FactionsSettings>();
        factions->data = {Make<FactionSetting>("Wolves"), Make<FactionSetting>("Crows")};
        SetData(SettingsKind::FactionsSettings, factions);
        Start();
        ASSERT_GE(Qarn::Factions()->Count(), 2);
    }
};

TEST_F(FactionHandlerTest, EnmityGoesOneWayAndChangesGoBothWays) {
    const auto handler = FactionHandler::Instance();
    // Faction 0 dislikes 1 with -50 while 1 likes 0 with 200, so just one direction is hostile.
    // Adding 50 moves both, to 0 and 250, and 0 is no longer enmity; Set then writes 7 in both
    // directions.
    handler->LoadGame(Table({{0, -50}, {200, 0}}));
    EXPECT_TRUE(handler->IsEnemy(0, 1));
    EXPECT_FALSE(handler->IsEnemy(1, 0));
    handler->ChangeSympathy(0, 1, 50, SimpleOperator::Add);
    EXPECT_FLOAT_EQ(handler->GetSympathy(0, 1), 0.0F);
    EXPECT_FLOAT_EQ(handler->GetSympathy(1, 0), 250.0F);
    EXPECT_FALSE(handler->IsEnemy(0, 1));
    handler->ChangeSympathy(0, 1, 7, SimpleOperator::Set);
    EXPECT_FLOAT_EQ(handler->GetSympathy(1, 0), 7.0F);
    // A faction of -1 is accepted: it gives neutral sympathy and no benefit.
    EXPECT_FLOAT_EQ(handler->GetSympathy(-1, 0), 0.0F);
    EXPECT_EQ(handler->GetCurrentBenefit(-1, 0), -1);
}

TEST_F(FactionHandlerTest, ASaveWithFewerFactionsFillsItsShortRowsWithZero) {
    const auto handler = FactionHandler::Instance();
    const int count = Qarn::Factions()->Count();
    handler->LoadGame(Table({List<float>::Filled(count, 0.0F), List<float>::Filled(count, 0.0F)}));
    // Leaves -30 in both directions, so that what the next load overwrites can be told from what
    // it leaves.
    handler->ChangeSympathy(1, 0, -30, SimpleOperator::Set);

    // The save has one row with one value. Row 0 is filled up with zeros, which clears its -30,
    // while faction 1 has no row and keeps the -30 from before.
    handler->LoadGame(Table({{0}}));
    EXPECT_FALSE(handler->IsEnemy(0, 1));
    EXPECT_FLOAT_EQ(handler->GetSympathy(0, 1), 0.0F);
    EXPECT_FLOAT_EQ(handler->GetSympathy(1, 0), -30.0F);
    const auto rows = handler->SaveGame()->GetFileArray("faction");
    ASSERT_EQ(rows.Count(), count);
    EXPECT_EQ(rows[0]->GetOr("sympathy", List<float>()), List<float>::Filled(count, 0.0F));
}

}  // namespace
}  // namespace QarnFramework
