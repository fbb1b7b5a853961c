#pragma once

#include "engine/scene/component.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Brings the framework up when its scene is the first one, and does nothing in later scenes.
class GameStarter : public Component {
    QARN_DECLARE(GameStarter);

public:
    bool useAssetBundle = false;
    Ref<QarnProjectAsset> project;
    Ref<QarnProjectAssetBundleLoader> assetBundle = MakeDefault();

    // The first of these three that is set decides what follows the start-up.
    bool loadMainMenuScene = false;
    bool callMainMenu = false;
    /// Seconds before `callMainMenu` shows the menu.
    float callAfter = 0;
    bool startGame = false;

    void OnWake() override;
    virtual void LoadProject(Ref<QarnProjectAsset> asset);
    virtual Routine CallMainMenu();
    /// From 0 to 1 while a bundle loads over several frames.
    virtual float AsyncProgress();
};

}  // namespace QarnFramework
