#include "framework/settings/base_language_data.h"

namespace QarnFramework {

QARN_CLASS(BaseLanguageData, BaseIndexData) {
    QARN_STORED(languageInfo);
}

}  // namespace QarnFramework
