#include "framework/gui/text/header_texts.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(HeaderTexts, BaseData) {
    QARN_STORED_WITH(content, Per(QarnDataType::Language));
    QARN_STORED_WITH(info, Per(QarnDataType::Language));
    QARN_STORED(useHeaders, setIconSize, iconSize);
}

QARN_CLASS(TitleHeaderTexts, HeaderTexts) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
}

}  // namespace QarnFramework
