/*
 * Holds the values that menus, pausing, member switching and the player's controls are set up
 * with, together with the nested settings for interaction, player, camera and custom controls.
 * Loading fills in missing values from others, and the two component calls frame the time an
 * object is controlled.
 */
#pragma once

#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/settings/base_settings.h"

namespace QarnFramework {

/// The project's general keys and timeouts, and its player, camera and interaction controls.
class GameControlsSettings : public BaseSettings {
    QARN_DECLARE(GameControlsSettings);

public:
    float cursorTimeout = 0.25f;
    // Loading data that lacks this value sets it to `cursorTimeout`, so the default here lasts
    // only until then.
    float cursorHoldTimeout = 0.25f;
    float clickTimeout = 0.2f;
    Ref<MenuControls> menuControls = MakeDefault();

    int pauseKey = 0;
    bool pauseTime = false;
    bool freezePause = false;

    // Switching between members, and between their battle menus
    int memberPlusKey = 0;
    int memberMinusKey = 0;
    bool switchOnlyBattle = false;
    bool switchNotDead = false;
    bool switchPlayer = false;
    bool switchField = true;
    bool switchTurnBased = false;
    bool switchActiveTime = false;
    bool switchRealTime = true;
    bool switchPhase = false;
    bool switchMenuUser = false;
    bool switchMenuActiveTime = false;
    bool switchMenuRealTime = true;

    int abilityPlusKey = 0;
    int abilityMinusKey = 0;
    bool loopAbilityLevels = false;

    Ref<InteractionSettings> interaction = MakeDefault();
    List<std::string> playerComponent;  ///< Class names.
    Ref<PlayerControlSettings> playerControl = MakeDefault();
    Ref<CameraControlSettings> cameraControl = MakeDefault();
    Ref<CustomControlSettings> customControl = MakeDefault();

    std::string FILENAME() override { return "gameControls"; }
    void SetData(Ref<DataObject> data) override;

    // Pair this with `RemovePlayerComponents` on the same object; neither remembers the object,
    // and both do nothing for a null one.
    void AddPlayerComponents(Ref<WorldObject> object);
    void RemovePlayerComponents(Ref<WorldObject> object);

private:
    void UpgradeOlderControls(Ref<DataObject> data);
};

}  // namespace QarnFramework
