#include "framework/settings/registry.h"

namespace QarnFramework {

QARN_CLASS(BaseRegistry, BaseSettings) {}

}  // namespace QarnFramework
