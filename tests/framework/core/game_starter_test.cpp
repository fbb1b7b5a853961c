#include "framework/core/startup/game_starter.h"

#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/startup/project_bundle_loader.h"
#include "framework/settings/game_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class GameStarterTest : public FrameworkTest {
protected:
    /// A first scene that holds nothing but a starter.
    Ref<GameStarter> OpenScene(const std::string& name, FunctionRef<void(GameStarter&)> configure) {
        Ref<GameStarter> starter;
        Scenes::Define(name, [&] {
            starter = NewObject("Starter")->AddComponent<GameStarter>();
            configure(*starter);
        });
        Scenes::LoadNow(name);
        return starter;
    }

    /// The project of the bundle, whose game settings are enciphered and set the reference screen to 1280 by 720.
    void PutBundle() {
        Application::SetSetting("cipher.projectKey", std::string(64, '1'));
        Application::SetSetting("cipher.projectIV", std::string(64, '2'));
        WriteGameFile("streaming/project.zip", Files::Read(SourcePath("tests/framework/core/project_bundle.zip")));
    }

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
    const auto starter = OpenScene("First", [](GameStarter& it) { FromBundle(it, /*async=*/true); });
    EXPECT_FALSE(Qarn::Initialized());

    float lastProgress = 0;
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_GE(starter->AsyncProgress(), lastProgress);
        lastProgress = starter->AsyncProgress();
        return Qarn::Initialized();
    }));
    EXPECT_EQ(starter->AsyncProgress(), 1);
    EXPECT_EQ(Qarn::LoadedVersion(), "7");
    EXPECT_EQ(Qarn::GameSettings()->defaultScreen, Vector2(1280, 720));
}

TEST_F(GameStarterTest, ABundleCanAlsoBeReadAtOnce) {
    PutBundle();
    OpenScene("First", [](GameStarter& it) { FromBundle(it, /*async=*/false); });
    EXPECT_TRUE(Qarn::Initialized());
    EXPECT_EQ(Qarn::GameSettings()->defaultScreen, Vector2(1280, 720));
}

TEST_F(GameStarterTest, WithoutAProjectNothingStarts) {
    struct Case {
        bool useBundle, async;
    };
    for (auto [useBundle, async] : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        const auto starter = OpenScene("First", [&](GameStarter& it) {
            it.useAssetBundle = useBundle;
            it.assetBundle->assetBundleName = "missing.zip";
            it.assetBundle->loadAsync = async;
        });
        Step(3);
        EXPECT_TRUE(TestLog::TakeError("Qarn Project Asset not found!")) << useBundle << async;
        EXPECT_FALSE(Qarn::Initialized());
        if (!async) {
            EXPECT_EQ(starter->AsyncProgress(), 0);
        }
        TestLog::TakeWarnings();
        TestLog::TakeErrors();
    }
}

TEST_F(GameStarterTest, AStarterInALaterSceneLeavesTheRunningProjectAlone) {
    auto first = Make<QarnProjectAsset>();
    first->version = "1";
    OpenScene("First", [&](GameStarter& it) { it.project = first; });
    ASSERT_EQ(Qarn::LoadedVersion(), "1");

    auto second = Make<QarnProjectAsset>();
    second->version = "2";
    OpenScene("Second", [&](GameStarter& it) { it.project = second; });
    EXPECT_EQ(Qarn::LoadedVersion(), "1");
}

}  // namespace
}  // namespace QarnFramework
