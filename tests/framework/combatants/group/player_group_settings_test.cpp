/*
 * Checks how PlayerGroupSettings reads a data object, once with the keys of an older layout and
 * once with today's. Read makes fresh settings for each data object, so a value that a key does
 * not set is the default.
 */
#include "framework/combatants/group/player_group_settings.h"

#include "framework/core/data/data_object.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class PlayerGroupSettingsTest : public FrameworkTest {
protected:
    void SetUp() override { Start(); }
};

Ref<PlayerGroupSettings> Read(Ref<DataObject> data) {
    auto settings = Make<PlayerGroupSettings>();
    settings->SetData(data);
    return settings;
}

TEST_F(PlayerGroupSettingsTest, OlderKeysAreReadOnlyBesideTheOlderFactionKey) {
    struct Case {
        bool olderLayout;
        std::optional<bool> queued;
        NotificationQueueType expected;
    };
    for (auto [olderLayout, queued, expected] :
         {Case{true, false, NotificationQueueType::Replace}, Case{true, true, NotificationQueueType::Queue},
          Case{false, false, NotificationQueueType::Queue}}) {
        // The third case has the older notification key without the older faction key. Its false
        // would give Replace if it were read, so the default Queue shows that it was passed over.
        auto data = Make<DataObject>();
        if (olderLayout) {
            data->Set("playerFactionID", 4);
            data->Set("groupShortcutListCount", 3);
        }
        if (queued) {
            data->Set("queuePlayerGroupNotifications", *queued);
        }
        const auto settings = Read(data);
        EXPECT_EQ(settings->queueNotifications, expected) << olderLayout;
        // Without the older keys the faction is 0 and there is one shortcut list.
        EXPECT_EQ(settings->factionID, olderLayout ? 4 : 0);
        EXPECT_EQ(settings->shortcutListCount, olderLayout ? 3 : 1);
    }
}

TEST_F(PlayerGroupSettingsTest, TodaysKeysKeepTheirValuesAndDefaults) {
    auto data = Make<DataObject>();
    data->Set("queueNotifications", NotificationQueueType::Add);
    data->Set("maxBattleGroup", 4);
    const auto settings = Read(data);
    EXPECT_EQ(settings->queueNotifications, NotificationQueueType::Add);
    EXPECT_EQ(settings->maxBattleGroup, 4);
    // Nothing sets this or the two values below, so they are the defaults beside keys that were
    // read.
    EXPECT_EQ(settings->maxBattleReserve, 3);
    EXPECT_FLOAT_EQ(settings->spawnDistance, 3.0F);
    EXPECT_FALSE(settings->useBattleReserve);
}

}  // namespace
}  // namespace QarnFramework
