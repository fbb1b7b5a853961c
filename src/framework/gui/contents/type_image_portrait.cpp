#include "framework/gui/contents/type_image_portrait.h"

#include "framework/core/data_type.h"
#include "framework/gui/model_view/model_view_instance.h"
#include "framework/gui/model_view/model_view_settings.h"

namespace QarnFramework {

QARN_CLASS(TypeImagePortrait, ImagePortrait) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::PortraitType));
}

}  // namespace QarnFramework
