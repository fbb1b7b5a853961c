/*
 * Checks how GameSettings reads older data, corrects unusable values and answers small queries
 * about the screen and chances. Reading can reach beyond the settings themselves: SetData moves
 * older interaction keys into the shared Qarn::GameControls(). Each test calls Start before it
 * touches any settings.
 */
#include "framework/settings/game_settings.h"

#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/settings/editor_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {

// Lies outside the unnamed namespace, since the settings look it up by the name
// "QarnFramework.NamedAccessHandler".
class NamedAccessHandler : public AccessHandler {
    QARN_DECLARE(NamedAccessHandler);
};

QARN_CLASS(NamedAccessHandler, AccessHandler) {}

namespace {

class GameSettingsTest : public FrameworkTest {};

TEST_F(GameSettingsTest, AQueueStoredAsABoolReadsAsQueueOrReplace) {
    Start();
    struct Case {
        std::optional<bool> stored;
        NotificationQueueType expected;
    };
    for (auto [stored, expected] :
         {Case{true, NotificationQueueType::Queue}, Case{false, NotificationQueueType::Replace},
          Case{std::nullopt, NotificationQueueType::Add}}) {
        auto settings = Make<GameSettings>();
        auto data = Make<DataObject>();
        if (stored) {
            data->Set("queueAreaNotifications", *stored);
        } else {
            // Here the enum value itself is stored, which has to be read as it is.
            data->Set("queueAreaNotifications", NotificationQueueType::Add);
        }
        settings->SetData(data);
        EXPECT_EQ(settings->queueAreaNotifications, expected);
    }
}

TEST_F(GameSettingsTest, OlderInteractionKeysMoveToTheGameControlsOnlyWithTheirStepCount) {
    Start();
    auto interaction = Qarn::GameControls()->interaction;
    const float distance = interaction->maxClickDistance;

    auto onlyDistance = Make<DataObject>();
    onlyDistance->Set("maxClickDistance", 9.0f);
    // Without maxSteps in the data the stored 9 is ignored. The three reads below change the same
    // interaction object, so each starts from what the last one left.
    Qarn::GameSettings()->SetData(onlyDistance);
    EXPECT_EQ(interaction->maxClickDistance, distance);

    auto onlySteps = Make<DataObject>();
    onlySteps->Set("maxSteps", 7);
    Qarn::GameSettings()->SetData(onlySteps);
    EXPECT_EQ(interaction->maxSteps, 7);
    EXPECT_EQ(interaction->maxClickDistance, distance);

    auto both = Make<DataObject>();
    both->Set("maxSteps", 8);
    both->Set("maxClickDistance", 9.0f);
    Qarn::GameSettings()->SetData(both);
    EXPECT_EQ(interaction->maxSteps, 8);
    EXPECT_EQ(interaction->maxClickDistance, 9.0f);
}

TEST_F(GameSettingsTest, WindowsArePushedBackOntoTheReferenceScreen) {
    Start();
    auto settings = Qarn::GameSettings();
    struct Case {
        Rect window, expected;
    };
    // The reference screen is 1920 by 1080. A window 100 wide at 1900 moves to 1920 - 100 = 1820,
    // and its height of 50 moves it from 1070 to 1080 - 50 = 1030. A window wider than the screen
    // keeps its right edge on it and starts at 1920 - 2000 = -80.
    for (auto [window, expected] :
         {Case{{-10, 20, 100, 50}, {0, 20, 100, 50}}, Case{{1900, 1070, 100, 50}, {1820, 1030, 100, 50}},
          Case{{5, 5, 2000, 50}, {-80, 5, 2000, 50}}}) {
        settings->CheckDragWindowPosition(window);
        EXPECT_EQ(window, expected);
    }
    EXPECT_EQ(settings->GetScreenCenter(), Vector3(960, 540, 0));
}

TEST_F(GameSettingsTest, AChanceSucceedsForDrawsAboveTheLowestUpToTheChance) {
    Start();
    auto settings = Qarn::GameSettings();
    struct Case {
        float draw, chance;
        bool success;
    };
    // Draws run from 0 to 1, chances from 0 to 100. A draw of 0.5 just meets a chance of 50 and
    // 0.51 misses it. A draw of 0 fails even at 100, which also keeps a chance of 0 from
    // succeeding.
    for (auto [draw, chance, success] : {Case{0, 100, false}, Case{0.5f, 50, true}, Case{0.51f, 50, false},
                                         Case{1, 100, true}, Case{0.01f, 0, false}}) {
        Draws({draw});
        EXPECT_EQ(settings->CheckRandom(chance), success) << draw << " against " << chance;
    }
}

TEST_F(GameSettingsTest, SingleSettingsFilesHaveNoEntries) {
    Start();
    for (Ref<BaseSettings> settings : {Ref<BaseSettings>(Qarn::GameSettings()), Ref<BaseSettings>(Qarn::Backups()),
                                       Ref<BaseSettings>(Qarn::EditorSettings())}) {
        // These settings hold one set of values and no list, so Add and Copy create nothing and
        // return -1 instead of an index.
        EXPECT_EQ(settings->Count(), 0);
        EXPECT_EQ(settings->GetName(0), "");
        EXPECT_TRUE(settings->GetNames(true).IsEmpty());
        EXPECT_EQ(settings->Add(), -1);
        EXPECT_EQ(settings->Copy(0), -1);
    }
    EXPECT_EQ(Qarn::Backups()->numberOfBackups, 10);
    EXPECT_TRUE(BackupSettings::GetBackupList().IsEmpty());
    EXPECT_FALSE(Qarn::EditorSettings()->GroupsByType(QarnDataType::Item));
}

TEST_F(GameSettingsTest, TheAccessHandlerFollowsItsNamedTypeOrFallsBackToTheDefault) {
    Start();
    auto settings = Make<GameSettings>();
    const auto unchanged = settings->accessHandler;
    settings->EditorAutoSetup("");
    EXPECT_EQ(settings->accessHandler, unchanged);

    settings->accessHandlerType = "QarnFramework.NamedAccessHandler";
    settings->EditorAutoSetup("");
    EXPECT_TRUE(Is<NamedAccessHandler>(settings->accessHandler));
    EXPECT_EQ(settings->accessHandlerType, "QarnFramework.NamedAccessHandler");

    // The first name belongs to no class, the second to a class that exists but isn't an access
    // handler.
    for (const char* named : {"QarnFramework.NoSuchHandler", "QarnFramework.GameSettings"}) {
        settings->accessHandlerType = named;
        settings->EditorAutoSetup("");
        // Comparing the class info asks for exactly AccessHandler, so the NamedAccessHandler from
        // the step before wouldn't pass.
        EXPECT_EQ(&settings->accessHandler->GetClassInfo(), &AccessHandler::classInfo) << named;
        EXPECT_EQ(settings->accessHandlerType, "QarnFramework.AccessHandler") << named;
    }
}

}  // namespace
}  // namespace QarnFramework
