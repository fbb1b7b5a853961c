#include "framework/gui/contents/image_content.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BackgroundImage, BaseData) {
    QARN_STORED_WITH(boxID, Id(QarnDataType::GUIBox));
    QARN_STORED(image);
}

QARN_CLASS(ImageContent, GUIBoxContent) {
    QARN_HOLDS(image);
}

}  // namespace QarnFramework
