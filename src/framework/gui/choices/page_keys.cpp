#include "framework/gui/choices/page_keys.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(PageKeys, BaseData) {
    QARN_STORED_WITH(nextPageKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(prevPageKey, Id(QarnDataType::InputKey));
    QARN_STORED(acceptNext, usePageKeys, pageAudioType);
}

}  // namespace QarnFramework
