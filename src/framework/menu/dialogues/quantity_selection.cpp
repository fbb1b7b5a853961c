#include "framework/menu/dialogues/quantity_selection.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(QuantityDefault, BaseData) {
    QARN_STORED_WITH(quantitySelection, Id(QarnDataType::QuantitySelection));
    QARN_STORED(minimum);
}

QARN_CLASS(QuantityCall, BaseData) {
    QARN_STORED(type, selection);
}

QARN_CLASS(QuantityButtons, BaseData) {
    QARN_STORED(change, loop, hideButtons, isButton, increase, decrease);
}

QARN_CLASS(QuantitySelection, BaseIndexData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(topMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(quantityMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(bottomMessage, Per(QarnDataType::Language));
    QARN_STORED(name, useTitle, type, horizontal, vertical);
    QARN_HOLDS(data, box);
}

}  // namespace QarnFramework
