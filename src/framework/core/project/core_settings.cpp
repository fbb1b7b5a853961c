#include "framework/core/project/core_settings.h"

namespace QarnFramework {

QARN_CLASS(CoreSettings, BaseData) {}

}  // namespace QarnFramework
