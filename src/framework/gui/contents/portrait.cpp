#include "framework/gui/contents/portrait.h"

namespace QarnFramework {

QARN_CLASS(BasePortrait, BaseData) {
    QARN_STORED(useAlphaMask, useMaterial, maskMaterial, ownPortraitPosition, portraitPosition);
    QARN_HOLDS(material);
}

}  // namespace QarnFramework
