#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {

QARN_CLASS(TextImageContent, BaseData) {
    QARN_STORED(name, icon);
}

QARN_CLASS(TextImageDescriptionContent, BaseData) {
    QARN_STORED(name, description, icon);
}

}  // namespace QarnFramework
