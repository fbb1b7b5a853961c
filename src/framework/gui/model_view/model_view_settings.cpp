#include "framework/gui/model_view/model_view_settings.h"

namespace QarnFramework {

QARN_CLASS(ModelViewCameraSettings, BaseData) {
    QARN_STORED(model, offset, localSpace, lookAt, childName, renderTexture);
}

QARN_CLASS(ModelViewModelSettings, BaseData) {
    QARN_STORED(position, offset, viewLayer, setChildLayers, disableColliders, rigidbodiesKinematic);
}

QARN_CLASS(ModelViewBackgroundSettings, BaseData) {
    QARN_STORED(model, offset, localSpace, rotation);
}

QARN_CLASS(ModelViewSettings, BaseData) {
    QARN_STORED(camera, model, background);
    QARN_HOLDS(parent, renderTextures);
}

}  // namespace QarnFramework
