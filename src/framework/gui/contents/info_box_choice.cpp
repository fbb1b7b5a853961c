#include "framework/gui/contents/info_box_choice.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(InfoBoxChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED(uiHidesBox, useTitle);
    QARN_HOLDS(box, callback);
}

}  // namespace QarnFramework
