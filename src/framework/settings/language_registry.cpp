#include "framework/settings/language_registry.h"

namespace QarnFramework {

QARN_CLASS(BaseLanguageSettings, BaseRegistry) {}

}  // namespace QarnFramework
