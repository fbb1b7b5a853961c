#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/game/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/base_settings.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The options that hold for the whole game.
class GameSettings : public BaseSettings {
    QARN_DECLARE(GameSettings);

public:
    HorizontalPlaneType horizontalPlane = HorizontalPlaneType::XZ;
    std::string accessHandlerType = "QarnFramework.AccessHandler";
    Ref<AccessHandler> accessHandler = MakeDefault();

    /// The reference screen in which the interface is laid out.
    Vector2 defaultScreen{1920, 1080};
    Vector4 guiPadding;
    GUIScaleMode guiScaleMode = GUIScaleMode::StretchToFill;
    AnchorPoint guiAnchor = AnchorPoint::UpperLeft;
    bool secureWindowDrag = true;

    float startGlobalVolume = 1;
    float startMusicVolume = 1;
    float startSoundVolume = 1;
    int initialMusicChannels = 1;
    int initialSoundChannels = 1;

    /// The range in which chances are rolled.
    float minRandomRange = 0;
    float maxRandomRange = 100;

    RaycastType raycastType = RaycastType::Only3D;
    Ref<VisibilityCheck> visibilityCheck = MakeDefault();
    bool encryptData = false;

    bool showAreasOnce = false;
    bool useNewAreaNotification = false;
    NotificationQueueType queueAreaNotifications = NotificationQueueType::Queue;
    bool closeAreaNotificationSceneChange = false;
    Ref<AreaNotificationLayout> areaNotificationLayout = MakeDefault();
    Ref<AreaNotificationLayout> newAreaNotificationLayout = MakeDefault();

    Ref<PlayerGroupSettings> playerGroup = MakeDefault();
    Ref<GameStatistic> statistic = MakeDefault();
    Ref<BestiarySettings> bestiary = MakeDefault();
    Ref<GameOverChoice> gameOver = MakeDefault();
    Ref<VariableSetter> initialVariables = MakeDefault();
    Ref<AssetSettings> assetSettings = MakeDefault();
    Ref<EngineWrapper> engineWrapper = MakeDefault();

    std::string FILENAME() override { return "gameSettings"; }
    void SetData(Ref<DataObject> data) override;
    /// Makes `accessHandler` an object of the class that `accessHandlerType` names.
    void EditorAutoSetup(const std::string& fieldName) override;

    /// Pushes a window back onto the reference screen.
    void CheckDragWindowPosition(Rect& window) const;
    Vector3 GetScreenCenter() const { return {defaultScreen.x * 0.5f, defaultScreen.y * 0.5f, 0}; }

    float GetRandom() const;
    bool CheckRandom(float chance) const;

private:
    void UpgradeOlderKeys(Ref<DataObject> older);
};

/// Older data stored a queue type as a bool under `key`: queue, or else replace.
void UpgradeQueueType(Ref<DataObject> data, std::string_view key, NotificationQueueType& type);

}  // namespace QarnFramework
