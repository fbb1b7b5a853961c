#include "framework/combatants/status/status_value_fader.h"

namespace QarnFramework {

QARN_CLASS(StatusValueFader, FloatFader) {}

}  // namespace QarnFramework
