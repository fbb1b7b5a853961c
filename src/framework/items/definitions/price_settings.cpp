#include "framework/items/definitions/price_settings.h"

namespace QarnFramework {

QARN_CLASS(PriceSettings, BaseData) {
    QARN_STORED(buyPriceValue, sellable, sellPriceValue, sellSetter, rounding);
}

}  // namespace QarnFramework
