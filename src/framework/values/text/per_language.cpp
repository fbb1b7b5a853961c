#include "framework/values/text/per_language.h"

#include "framework/core/qarn.h"
#include "framework/settings/registries/languages_settings.h"

namespace QarnFramework {

List<std::string> PerLanguage(const std::string& text) {
    return List<std::string>::Filled(Qarn::Languages()->Count(), text);
}

}  // namespace QarnFramework
