/*
 * Boots a small game from files written to a folder and checks what the combatants registry then
 * holds. Each test writes its data file, with or without a look-up beside it, and then calls
 * OpenGame, which adds the remaining files and starts the runtime.
 */
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// A game folder whose project gives its data files as paths of their texts, one of them with a look-up beside it.
class DataFileFolderTest : public FrameworkTest {
protected:
    // Call this after writing the data files, since it opens and starts the game at once.
    // game.json names the scene, the scene's GameStarter names the project, and the project pairs
    // the key "combatants" with its data file.
    void OpenGame() {
        WriteGameFile("game.json", R"({"title": "Test", "scenes": ["scenes/first.scene"]})");
        WriteGameFile("scenes/first.scene", R"({"objects": [{"name": "Game", "components": [
            {"class": "GameStarter", "project": "data/project.asset"}]}]})");
        WriteGameFile("data/project.asset", R"({"class": "QarnProjectAsset",
            "keys": ["combatants"], "data": ["data/combatants.xml"]})");
        // Written for both tests, so a missing model can only come from the missing look-up.
        WriteGameFile("models/body.model", R"({"name": "Body"})");
        OpenGameAnew();
        runtime.Start();
        Step();
    }

    // Entry 0 refers to its model by number, asset="0", and entry 1 is empty but still counts as a
    // combatant.
    static constexpr std::string_view kCombatants = R"(<combatants>
	<_subarrays>
		<data>
			<0>
				<model>
					<model>
						<settings>
							<_string>
								<_type><![CDATA[ReferenceAssetSource`1]]></_type>
							</_string>
							<_worldobject asset="0" />
						</settings>
					</model>
				</model>
			</0>
			<1>
			</1>
		</data>
	</_subarrays>
</combatants>
)";
};

TEST_F(DataFileFolderTest, ADataFileIsReadFromItsTextAndTheLookUpBesideIt) {
    WriteGameFile("data/combatants.xml", kCombatants);
    // The number in the data is a place in this list: 0 gives models/body.model, whose name is
    // "Body".
    WriteGameFile("data/combatants.xml.json", R"({"lookUp": {"worldObjects": ["models/body.model"]}})");
    OpenGame();
    ASSERT_TRUE(Qarn::Initialized());
    EXPECT_EQ(Qarn::Combatants()->Count(), 2);
    const auto model = Qarn::Combatants()->Get(0)->model->model->Get();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Name(), "Body");
}

TEST_F(DataFileFolderTest, WithoutALookUpAnAssetReferenceIsNone) {
    WriteGameFile("data/combatants.xml", kCombatants);
    OpenGame();
    // Both entries are still read; only the reference is lost.
    EXPECT_EQ(Qarn::Combatants()->Count(), 2);
    EXPECT_FALSE(Qarn::Combatants()->Get(0)->model->model->Get());
}

}  // namespace
}  // namespace QarnFramework
