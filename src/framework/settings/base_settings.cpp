#include "framework/settings/base_settings.h"

namespace QarnFramework {

QARN_CLASS(BaseSettings, CoreSettings) {}

}  // namespace QarnFramework
