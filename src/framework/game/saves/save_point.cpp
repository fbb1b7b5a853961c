#include "framework/game/saves/save_point.h"

namespace QarnFramework {

QARN_CLASS(SavePoint, BaseInteraction) {
    QARN_STORED(savePointType, destroyAfter);
}

}  // namespace QarnFramework
