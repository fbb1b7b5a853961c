#include "framework/values/text/custom_text_code.h"

namespace QarnFramework {

QARN_CLASS(CustomTextCode, BaseData) {
    QARN_STORED_WITH(value, Per(QarnDataType::Language));
}

}  // namespace QarnFramework
