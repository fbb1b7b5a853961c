#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The title and text of a box that is about some content.
class ChoiceMessage : public BaseData {
    QARN_DECLARE(ChoiceMessage);

public:
    bool useTitle = false;
    List<std::string> title;
    List<std::string> message = PerLanguage("");

    std::string GetMessage(std::string& titleText, const std::string& name, const std::string& shortName,
                           const std::string& description, const std::string& iconTextCode) const;
};

}  // namespace QarnFramework
