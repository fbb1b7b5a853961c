#include "framework/battle/move_ai/simple_move.h"

namespace QarnFramework {

QARN_CLASS(SimpleMove, Component) {
    QARN_STORED(ignoreHeightDistance, smooth, speedSmoothing, rotationDamping);
    QARN_HOLDS(controller);
}

}  // namespace QarnFramework
