#include "framework/battle/core/use_block.h"

namespace QarnFramework {

QARN_CLASS(UseBlock, Managed) {}

}  // namespace QarnFramework
