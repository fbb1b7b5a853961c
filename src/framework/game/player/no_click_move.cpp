#include "framework/game/player/no_click_move.h"

namespace QarnFramework {

QARN_CLASS(NoClickMove, BaseColliderZone) {}

}  // namespace QarnFramework
