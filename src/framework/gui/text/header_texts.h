#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// The texts of a header over a content and an info column.
class HeaderTexts : public BaseData {
    QARN_DECLARE(HeaderTexts);

public:
    bool useHeaders = false;
    List<std::string> content;
    List<std::string> info;
    bool setIconSize = false;
    Ref<IconSizeSetting> iconSize;

    virtual Ref<HeaderContent> GetContent();

protected:
    /// Gives the header this record's own icon size, where it has one.
    Ref<HeaderContent> WithIconSize(Ref<HeaderContent> header);
};

/// The texts of a header that also has a title column.
class TitleHeaderTexts : public HeaderTexts {
    QARN_DECLARE(TitleHeaderTexts);

public:
    List<std::string> title;

    Ref<HeaderContent> GetContent() override;
};

}  // namespace QarnFramework
