#include "framework/gui/choices/content_layout.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ContentLayout, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED(type, removeEmptyLines, infoType, hideEmptyInfo, infoRemoveEmptyLines, customSkin);
}

QARN_CLASS(TitleContentLayout, ContentLayout) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(titleType);
}

}  // namespace QarnFramework
