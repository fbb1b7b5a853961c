/*
 * Checks that the sympathy matrix keeps one row and one column per faction while factions are
 * added, removed and moved. These edits go through Qarn::Factions() and the result is read with
 * Matrix(), so the tests also cover that the faction list passes its changes on to the matrix.
 */
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/faction_sympathy_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// The sympathy matrix of a new project, which has the factions "Player", "Enemies" and "Allies", as the faction list
/// is edited.
class FactionSympathyTest : public FrameworkTest {
protected:
    FactionSympathyTest() { Start(); }

    static List<List<float>> Matrix() {
        List<List<float>> rows;
        for (auto row : Qarn::FactionSympathy()->data) {
            rows.Add(row->sympathy);
        }
        return rows;
    }
};

TEST_F(FactionSympathyTest, ANewFactionGetsARowAndAColumnOfZeroes) {
    Qarn::Factions()->Add();
    EXPECT_EQ(Matrix(),
              List<List<float>>({{0, -1000, 1000, 0}, {-1000, 0, -1000, 0}, {1000, -1000, 0, 0}, {0, 0, 0, 0}}));
}

TEST_F(FactionSympathyTest, RemovingAFactionTakesItsRowAndColumn) {
    // Takes out the enemies, which leaves the 1000 between the player and the allies.
    Qarn::Factions()->Remove(1);
    EXPECT_EQ(Matrix(), List<List<float>>({{0, 1000}, {1000, 0}}));
}

TEST_F(FactionSympathyTest, MovingAFactionMovesItsRowAndColumn) {
    Qarn::Factions()->Move(0, /*down=*/true);
    EXPECT_EQ(Matrix(), List<List<float>>({{0, -1000, -1000}, {-1000, 0, 1000}, {-1000, 1000, 0}}));
    Qarn::FactionSympathy()->DataMoved(QarnDataType::Faction, /*down=*/true, 2, -1);
    EXPECT_EQ(Matrix().Count(), 3) << "the last faction has nowhere further to go";
}

TEST_F(FactionSympathyTest, TheMatrixTakesThePartAboveTheDiagonalWithinItsLimits) {
    const auto settings = Qarn::FactionSympathy();
    settings->data = {Make<FactionSympathy>(List<float>{7, 5000, -20}), Make<FactionSympathy>(List<float>{3, 9, 40}),
                      Make<FactionSympathy>(List<float>{1, 2, 3})};
    // The values above the diagonal are mirrored below it: 5000 is cut to 1000 and replaces the 3.
    // The diagonal becomes 0 whatever was stored there.
    settings->CheckMatrix();
    EXPECT_EQ(Matrix(), List<List<float>>({{0, 1000, -20}, {1000, 0, 40}, {-20, 40, 0}}));
}

}  // namespace
}  // namespace QarnFramework
