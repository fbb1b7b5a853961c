#include "framework/gui/contents/quantity_content.h"

namespace QarnFramework {

QARN_CLASS(QuantityContent, GUIBoxContent) {
    QARN_HOLDS(quantitySelection, topContent, quantityContent, bottomContent, horizontal, vertical);
}

}  // namespace QarnFramework
