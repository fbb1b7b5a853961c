#include "framework/battle/ai/ai_next_node.h"

namespace QarnFramework {

QARN_CLASS(ChanceAINextNode, BaseData) {
    QARN_STORED(minimum, maximum, next);
}

QARN_CLASS(CheckVariableAINextNode, CheckVariableBase) {
    QARN_STORED(next);
}

}  // namespace QarnFramework
