#include "framework/gui/layouts/gui_layout_selection.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GUILayoutSelection, BaseData) {
    QARN_STORED_WITH(layoutID, Id(QarnDataType::GUILayout));
    QARN_STORED(sharedLayout);
}

}  // namespace QarnFramework
