#include "framework/menu/dialogues/choice_message.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ChoiceMessage, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(useTitle);
}

}  // namespace QarnFramework
