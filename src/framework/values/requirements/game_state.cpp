#include "framework/values/requirements/game_state.h"

namespace QarnFramework {

QARN_CLASS(GameState, BaseData) {
    QARN_STORED_WITH(screenID, Id(QarnDataType::MenuScreen));
}

}  // namespace QarnFramework
