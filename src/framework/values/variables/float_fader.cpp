#include "framework/values/variables/float_fader.h"

namespace QarnFramework {

QARN_CLASS(FloatFader, Managed) {}

}  // namespace QarnFramework
