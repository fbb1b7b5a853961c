#include "framework/battle/grid/commands/grid_examine_bestiary_choice.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GridExamineBestiaryChoice, BestiaryChoice) {
    QARN_STORED(showForPlayer, showForAllies, showForEnemies, autoShow, useCallKey, callCursorOver, closeOn2nd,
                closeOn2ndSameCombatant, blockPlayerControl, blockCameraControl, channel, openAudio, openVolume,
                closeAudio, closeVolume, useUser, hideForUser);
    QARN_STORED_WITH(callKey, Id(QarnDataType::InputKey));
}

}  // namespace QarnFramework
