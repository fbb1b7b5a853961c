/*
 * Declares the console category that lines refer to by ID, with the per-language texts placed
 * before and after them, empty by default.
 */
#pragma once

#include "framework/settings/base_language_data.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// A category of console lines.
class ConsoleType : public BaseLanguageData {
    QARN_DECLARE(ConsoleType);

public:
    List<std::string> beforeLineText = PerLanguage("");
    List<std::string> afterLineText = PerLanguage("");

    using BaseLanguageData::BaseLanguageData;
    std::string GetIconTextCode() override;
};

}  // namespace QarnFramework
