#include "framework/values/text/custom_text_code.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CustomTextCode, BaseData) {
    QARN_STORED_WITH(value, Per(QarnDataType::Language));
    QARN_STORED(textCode);
}

QARN_CLASS(SceneObjectTextCode, BaseData) {
    QARN_STORED(textCode, value);
}

}  // namespace QarnFramework
