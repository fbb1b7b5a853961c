#include "framework/events/values/event_item_gain.h"

namespace QarnFramework {

QARN_CLASS(EventItemGain, BaseData) {
    QARN_STORED(type, id, level, quantityValue, chanceValue, next);
}

}  // namespace QarnFramework
