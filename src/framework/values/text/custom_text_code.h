#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// A text of the project's own that stands for another in each language.
class CustomTextCode : public BaseData {
    QARN_DECLARE(CustomTextCode);

public:
    std::string textCode;
    List<std::string> value = PerLanguage();

    /// A replacement that would make the text longer than the limit is not made; the first such is warned of, with
    /// `place`, where the code is kept.
    void Replace(std::string& text, std::string_view place);

private:
    bool warnedTooLong = false;
};

/// A custom code of a scene object. Scenes load before the languages are known, so it is told how many there are.
class SceneObjectTextCode : public BaseData {
    QARN_DECLARE(SceneObjectTextCode);

public:
    std::string textCode;
    List<std::string> value;

    SceneObjectTextCode() = default;
    explicit SceneObjectTextCode(int languageCount);

    /// As `CustomTextCode::Replace`.
    void Replace(std::string& text, std::string_view place);

private:
    bool warnedTooLong = false;
};

}  // namespace QarnFramework
