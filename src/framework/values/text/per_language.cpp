#include "framework/values/text/per_language.h"

#include "framework/core/qarn.h"
#include "framework/settings/registries/languages_settings.h"

namespace QarnFramework {

List<std::string> PerLanguage(const std::string& text) {
    // Before the project is loaded there is the one language of an empty project.
    auto languages = Qarn::Languages();
    return List<std::string>::Filled(languages ? languages->Count() : 1, text);
}

}  // namespace QarnFramework
