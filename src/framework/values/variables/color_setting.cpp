#include "framework/values/variables/color_setting.h"

#include "engine/render/texture.h"

namespace QarnFramework {

QARN_CLASS(ColorSetting, BaseIndexData) {
    QARN_STORED(name, color);
    QARN_HOLDS(texture);
}

Ref<Texture> ColorSetting::GetTexture() {
    if (!texture) {
        texture = Make<Texture>(2, 2, color);
    }
    return texture;
}

}  // namespace QarnFramework
