#include "framework/gui/boxes/vector2_fader.h"

namespace QarnFramework {

QARN_CLASS(Vector2Fader, Managed) {}

}  // namespace QarnFramework
