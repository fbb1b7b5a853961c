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
    /// A first scene that holds nothing but a starter, set up by `configure(starter, values...)`.
    template <class... Values>
    static Ref<GameStarter> OpenScene(const std::string& name,
                                      std::type_identity_t<void (*)(GameStarter&, Values...)> configure,
                                      Values... values) {
        using Configure = void (*)(GameStarter&, Values...);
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
        Application::SetSetting("cipher.projectKey", std::string(64, '1'));
        Application::SetSetting("cipher.projectIV", std::string(64, '2'));
        WriteGameFile("streaming/project.zip", Files::Read(SourcePath("tests/framework/core/project_bundle.zip")));
    }

    static void UseProject(GameStarter& starter, Ref<QarnProjectAsset> project) { starter.project = project; }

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
    OpenScene("First", FromBundle, /*async=*/false);
    EXPECT_TRUE(Qarn::Initialized());
    EXPECT_EQ(Qarn::GameSettings()->defaultScreen, Vector2(1280, 720));
}

TEST_F(GameStarterTest, WithoutAProjectNothingStarts) {
    struct Case {
        bool useBundle, async;
    };
    for (auto [useBundle, async] : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        const auto starter = OpenScene(
            "First",
            [](GameStarter& it, bool useBundle, bool async) {
                it.useAssetBundle = useBundle;
                it.assetBundle->assetBundleName = "missing.zip";
                it.assetBundle->loadAsync = async;
            },
            useBundle, async);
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
    OpenScene("First", UseProject, first);
    ASSERT_EQ(Qarn::LoadedVersion(), "1");

    auto second = Make<QarnProjectAsset>();
    second->version = "2";
    OpenScene("Second", UseProject, second);
    EXPECT_EQ(Qarn::LoadedVersion(), "1");
}

}  // namespace
}  // namespace QarnFramework
