/*
 * Opens small scenes that hold a game starter and watches how the project comes up from there. A
 * starter is configured inside the scene's builder, either with a project reference or with the
 * name of a zip bundle, so its settings are in place by the time the scene has been loaded. Tests
 * then look at the shared Qarn state and the platform's quit flags, stepping frames when the
 * bundle is read over several of them. Failures are read from the test log, which is emptied as it
 * is read, so one case does not see the messages of another.
 */
#include "framework/core/startup/game_starter.h"

#include <sys/stat.h>

#include "engine/platform/platform.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/startup/project_bundle_loader.h"
#include "framework/game/interactions/interaction_handler.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/trade/item_collector.h"
#include "framework/settings/game_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class GameStarterTest : public FrameworkTest {
protected:
    /// A first scene that holds nothing but a starter, set up by `configure(starter, values...)`.
    template <class... Values>
    static Ref<GameStarter> OpenScene(const std::string& name,
                                      std::type_identity_t<void (*)(GameStarter&, Values...)> configure,
                                      Values... values) {
        using Configure = void (*)(GameStarter&, Values...);
        // `Values` is deduced from the trailing arguments alone, because `std::type_identity_t`
        // keeps `configure` out of deduction. That lets a lambda without captures convert to the
        // function pointer. The values are handed to Define beside the builder, so a configuring
        // function needs no captures to receive them.
        Scenes::Define(
            name,
            [](const Configure& configure, const Values&... values) {
                configure(*NewObject("Starter")->AddComponent<GameStarter>(), values...);
            },
            configure, values...);
        Scenes::LoadNow(name);
        return Scenes::FindComponent<GameStarter>();
    }

    /// The project of the bundle, whose game settings are enciphered and set the reference screen to 1280 by 720.
    void PutBundle() {
        // The cipher settings and the zip have to be there before a scene opens, since a starter
        // that does not load over frames has read the project by the time LoadNow returns.
        Application::SetSetting("cipher.projectKey", std::string(64, '1'));
        Application::SetSetting("cipher.projectIV", std::string(64, '2'));
        WriteGameFile("streaming/project.zip", Files::Read(SourcePath("tests/framework/core/project_bundle.zip")));
    }

    // Leaves the bundle settings alone, so the project is taken from the reference; a null
    // reference is the case of a starter without a project.
    static void UseProject(GameStarter& starter, Ref<QarnProjectAsset> project) { starter.project = project; }

    // Only `async` differs between callers that use the result unchanged; the failure cases call
    // this first and then overwrite the bundle and asset names.
    static void FromBundle(GameStarter& starter, bool async) {
        starter.useAssetBundle = true;
        starter.assetBundle->assetName = "game";
        starter.assetBundle->assetBundleName = "project.zip";
        starter.assetBundle->pathOrigin = ApplicationPathType::StreamingAssetsPath;
        starter.assetBundle->loadAsync = async;
    }
};

TEST_F(GameStarterTest, AnEncipheredProjectInABundleStartsOverSeveralFrames) {
    PutBundle();
    const auto starter = OpenScene("First", FromBundle, /*async=*/true);
    EXPECT_FALSE(Qarn::Initialized());

    // The condition given to StepUntil also does the checking: whenever it is evaluated, progress
    // may stand still or rise but not fall below the last value seen.
    float lastProgress = 0;
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_GE(starter->AsyncProgress(), lastProgress);
        lastProgress = starter->AsyncProgress();
        return Qarn::Initialized();
    }));
    // Progress has to end at exactly 1, not merely close to it, once the project is there.
    EXPECT_EQ(starter->AsyncProgress(), 1);
    EXPECT_EQ(Qarn::LoadedVersion(), "7");
    EXPECT_EQ(Qarn::GameSettings()->defaultScreen, Vector2(1280, 720));
}

// The scene's interactions wait for the project; before they did, each of them followed the empty game handler in
// every frame that the bundle took.
TEST_F(GameStarterTest, TheScenesInteractionsStartOnceTheProjectReadOverSeveralFramesIsThere) {
    PutBundle();
    Scenes::Define("First", [] {
        FromBundle(*NewObject("Starter")->AddComponent<GameStarter>(), /*async=*/true);
        const auto chest = NewObject("Chest")->AddComponent<ItemCollector>();
        chest->collectionType = CollectionType::Box;
        chest->boxID = "chest";
    });
    Scenes::LoadNow("First");
    const auto chest = Scenes::FindComponent<ItemCollector>();
    // One frame passes with the project still being read, so the chest has had a chance to start
    // too early before the checks below.
    Step();
    ASSERT_FALSE(Qarn::Initialized());
    ASSERT_TRUE(StepUntil([] { return Qarn::Initialized(); }));
    // In the frame that finishes the project the chest is not registered yet; it joins in the
    // following one, which is why a single further Step is needed before it is found.
    EXPECT_FALSE(Qarn::Game()->Interactions()->GetAll().Contains(Ref<BaseInteraction>(chest)));
    Step();
    EXPECT_TRUE(Qarn::Game()->Interactions()->GetAll().Contains(Ref<BaseInteraction>(chest)));
    // Starting the collector also has to leave an item box in the scene data under its `boxID`.
    EXPECT_TRUE(Qarn::Game()->Scene()->GetItemBox("chest"));
}

// No Step is called here: the project must be complete when the scene has loaded.
TEST_F(GameStarterTest, ABundleCanAlsoBeReadAtOnce) {
    PutBundle();
    OpenScene("First", FromBundle, /*async=*/false);
    EXPECT_TRUE(Qarn::Initialized());
    EXPECT_EQ(Qarn::GameSettings()->defaultScreen, Vector2(1280, 720));
}

TEST_F(GameStarterTest, AProjectThatCannotBeHadStopsTheGameWithOneMessageThatSaysWhy) {
    // Nothing writes project.zip in this test, so the first case meets a missing file and the full
    // path must appear in the message.
    const std::string bundle = GameFolder() + "/streaming/project.zip";
    WriteGameFile("streaming/damaged.zip", "no zip");
    WriteGameFile("streaming/other.zip", Files::Read(SourcePath("tests/framework/core/project_bundle.zip")));
    // Opening a named pipe for reading normally blocks until something opens it for writing, so a
    // reader that simply opened this path could hang the game instead of failing.
    ASSERT_EQ(mkfifo((GameFolder() + "/streaming/pipe.zip").c_str(), 0600), 0);
    // Only what takes reading the bundle is said after frames, when the bundle is read over several.
    struct Case {
        std::string bundle, asset, reason;
        // True where the failure shows before the bundle is read, so the quit is requested during
        // the scene load even when loading over frames.
        bool atOnce;
    };
    for (const auto& [name, asset, reason, atOnce] : {
             Case{"project.zip", "game", "\"" + bundle + "\": No such file or directory", true},
             Case{"damaged.zip", "game", "damaged.zip\": ", false},
             Case{"pipe.zip", "game", "pipe.zip\": a pipe stands in the place of the file", true},
             Case{"../../outside.zip", "game", "outside.zip\": the path leads out of its folder", true},
             Case{"other.zip", "lost", "other.zip\": the bundle holds no project of that name", false},
         }) {
        for (const bool async : {false, true}) {
            // Clears the quit request of the previous round; otherwise the check right after the
            // scene opens would see the old one.
            Engine::Platform::Reset();
            const auto starter = OpenScene(
                "First",
                [](GameStarter& it, std::string name, std::string asset, bool async) {
                    FromBundle(it, async);
                    it.assetBundle->assetBundleName = name;
                    it.assetBundle->assetName = asset;
                },
                name, asset, async);
            // For example, damaged.zip has not asked to quit yet when `async` is true, but has
            // when it is false; pipe.zip has in both.
            EXPECT_EQ(Engine::Platform::QuitRequested(), atOnce || !async) << name << async;
            // Returns without waiting for the cases that have already quit, and lets the others
            // run until they do.
            ASSERT_TRUE(StepUntil([] { return Engine::Platform::QuitRequested(); })) << name << async;
            // Exactly one error and no warnings may come from a failure, whichever way the bundle
            // is loaded.
            const auto errors = TestLog::TakeErrors();
            ASSERT_EQ(errors.Count(), 1) << name << async;
            EXPECT_THAT(errors[0], StartsWith("Qarn Project Asset not found! The project \"" + asset +
                                              "\" cannot be read from the bundle \""));
            EXPECT_THAT(errors[0], HasSubstr(reason)) << async;
            EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty()) << name << async;
            EXPECT_TRUE(Engine::Platform::QuitAfterFailureRequested());
            EXPECT_FALSE(Qarn::Initialized());
        }
    }

    // Without a bundle there is no path to report, so the message names the object that carries
    // the starter.
    Engine::Platform::Reset();
    OpenScene("First", UseProject, Ref<QarnProjectAsset>());
    EXPECT_TRUE(TestLog::TakeError(R"(Qarn Project Asset not found! The game starter of "Starter" names no project.)"));
    EXPECT_TRUE(Engine::Platform::QuitAfterFailureRequested());
}

TEST_F(GameStarterTest, AStarterInALaterSceneLeavesTheRunningProjectAlone) {
    auto first = Make<QarnProjectAsset>();
    first->version = "1";
    OpenScene("First", UseProject, first);
    ASSERT_EQ(Qarn::LoadedVersion(), "1");

    // The second project differs in its version, so the version still being "1" shows that the
    // later starter did not replace the first project.
    auto second = Make<QarnProjectAsset>();
    second->version = "2";
    OpenScene("Second", UseProject, second);
    EXPECT_EQ(Qarn::LoadedVersion(), "1");
}

}  // namespace
}  // namespace QarnFramework
