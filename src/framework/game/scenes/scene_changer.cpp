#include "framework/game/scenes/scene_changer.h"

namespace QarnFramework {

QARN_CLASS(SceneChanger, BaseInteraction) {
    QARN_STORED(target, audioClip, volume, waitForAudio, clear, clearDrops, clearCollects, clearBattles, clearPosition,
                clearSpawner, useFadeOut, fadeOut, waitFaidIn, useFadeIn, fadeIn, delayLoaded);
    QARN_HOLDS(saveGameData, eventStarter);
}

}  // namespace QarnFramework
