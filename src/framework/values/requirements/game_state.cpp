#include "framework/values/requirements/game_state.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GameState, BaseData) {
    QARN_STORED_WITH(screenID, Id(QarnDataType::MenuScreen));
    QARN_STORED(inControl, inShop, inEvent, inSceneChange, inPause, inBattle, targetSelection, performingAction,
                battleSystemCheck, inMenu);
}

}  // namespace QarnFramework
