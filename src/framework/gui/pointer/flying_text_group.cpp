#include "framework/gui/pointer/flying_text_group.h"

namespace QarnFramework {

QARN_CLASS(BaseFlyingTextGroup, BaseData) {
    QARN_STORED(player, ally, enemy);
}

}  // namespace QarnFramework
