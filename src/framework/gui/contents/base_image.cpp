#include "framework/gui/contents/base_image.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BaseImage, BaseData) {
    QARN_STORED_WITH(color, Id(QarnDataType::Color));
    QARN_STORED(useImage, image, useAlphaMask, useMaterial, maskMaterial, scaleMode, alphaBlend, imageAspect);
    QARN_HOLDS(material);
}

}  // namespace QarnFramework
