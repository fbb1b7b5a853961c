#include "framework/items/definitions/item_gain.h"

namespace QarnFramework {

QARN_CLASS(ContentReference, BaseData) {
    QARN_STORED_WITH(id, IdBy("type"));
    QARN_STORED(type, level);
}

QARN_CLASS(ItemGainSimple, ContentReference) {
    QARN_STORED(quantity, chance);
}

QARN_CLASS(ItemGain, ContentReference) {
    QARN_STORED(quantityValue, chanceValue);
}

QARN_CLASS(ItemCost, ContentReference) {
    QARN_STORED(quantityValue, chanceValue);
}

}  // namespace QarnFramework
