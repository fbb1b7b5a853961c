/*
 * Feeds hand-built data objects to GameControlsSettings and checks what loading makes of them,
 * both for values that are absent and for values stored under an older layout. Read makes fresh
 * settings from the data, so two reads of one data object share no loaded state. The last test
 * loads nothing: it sets the component names directly, then adds those components to objects of a
 * started framework and removes them again.
 */
#include "framework/game/control/game_controls_settings.h"

#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/game/control/custom_control_settings.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/game/scenes/spawn_point.h"
#include "framework/gui/boxes/menu_controls.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

using GameControlsSettingsTest = FrameworkTest;

Ref<GameControlsSettings> Read(Ref<DataObject> data) {
    auto settings = Make<GameControlsSettings>();
    settings->SetData(data);
    return settings;
}

TEST_F(GameControlsSettingsTest, MissingValuesFollowTheCursorTimeoutAndTheAcceptKey) {
    Start();
    auto data = Make<DataObject>();
    data->Set("cursorTimeout", 0.4f);
    auto interaction = Make<DataObject>();
    // An interactKey of -1 counts as not set, so the accept key of the menu controls takes its
    // place.
    interaction->Set("interactKey", -1);
    data->Set("interaction", interaction);
    auto settings = Read(data);
    EXPECT_EQ(settings->cursorHoldTimeout, 0.4f);
    EXPECT_EQ(settings->interaction->interactKey, settings->menuControls->acceptKeyID);

    // The data still holds cursorTimeout 0.4, so reading 0.1 shows that the value's own entry wins
    // over the fallback.
    data->Set("cursorHoldTimeout", 0.1f);
    EXPECT_EQ(Read(data)->cursorHoldTimeout, 0.1f);
}

TEST_F(GameControlsSettingsTest, OlderProjectsKeepMenuKeysAndBehavioursElsewhere) {
    Start();
    auto data = Make<DataObject>();
    // Four different numbers, so that two menu keys swapped while loading would show.
    data->Set("acceptKey", 7);
    data->Set("cancelKey", 8);
    data->Set("verticalAxis", 9);
    data->Set("horizontalAxis", 10);
    const auto withBehaviours = [](const std::string& name) {
        auto behaviour = Make<DataObject>();
        behaviour->Set("name", name);
        auto control = Make<DataObject>();
        control->Set("behaviours", List<Ref<DataObject>>{behaviour});
        return control;
    };
    data->Set("addIC", true);
    data->Set("interactKey", 12);
    // The two lists end up in one, player before camera, and each entry takes its type from the
    // control it came from.
    data->Set("playerControl", withBehaviours("Walker"));
    data->Set("cameraControl", withBehaviours("Orbit"));

    auto settings = Read(data);
    auto menu = settings->menuControls;
    EXPECT_EQ(List<int>({menu->acceptKeyID, menu->cancelKeyID, menu->verticalAxisID, menu->horizontalAxisID}),
              List<int>({7, 8, 9, 10}));
    EXPECT_TRUE(settings->interaction->addIC);
    EXPECT_EQ(settings->interaction->interactKey, 12);
    auto behaviours = settings->customControl->behaviours;
    ASSERT_EQ(behaviours.Count(), 2);
    EXPECT_EQ(behaviours[0]->name, "Walker");
    EXPECT_EQ(behaviours[0]->objectType, CustomControlType::Player);
    EXPECT_EQ(behaviours[1]->name, "Orbit");
    EXPECT_EQ(behaviours[1]->blockType, CustomControlType::Camera);
    EXPECT_EQ(behaviours[1]->objectType, CustomControlType::Camera);
}

TEST_F(GameControlsSettingsTest, PlayerComponentsAreAddedOnceAndRemovedAgain) {
    Start();
    auto settings = Make<GameControlsSettings>();
    settings->playerComponent = {"SpawnPoint"};
    auto player = NewObject("Player");
    // The component is there before the call, so adding must find it by its class name and leave
    // this very instance in place.
    auto present = player->AddComponent<SpawnPoint>();
    settings->AddPlayerComponents(player);
    EXPECT_EQ(player->GetComponents<SpawnPoint>().Count(), 1);
    EXPECT_EQ(player->GetComponent<SpawnPoint>(), present);

    auto other = NewObject("Other");
    settings->AddPlayerComponents(other);
    EXPECT_TRUE(other->GetComponent<SpawnPoint>());
    settings->RemovePlayerComponents(other);
    // Gives the removal a frame to take effect before the component is looked for.
    Step();
    EXPECT_FALSE(other->GetComponent<SpawnPoint>());
    TestLog::TakeWarnings();
}

}  // namespace
}  // namespace QarnFramework
