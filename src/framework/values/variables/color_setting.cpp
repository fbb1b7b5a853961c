/*
 * Describes a named colour and makes a texture of it when one is first asked for.
 */
#include "framework/values/variables/color_setting.h"

#include "engine/render/texture.h"

namespace QarnFramework {

QARN_CLASS(ColorSetting, BaseIndexData) {
    QARN_STORED(name, color);
    QARN_HOLDS(texture);
    QARN_MEANS(name, "The colour's name in lists.");
    QARN_MEANS(color, "The colour that text formats, bars and the like refer to by this entry's id.");
}

Ref<Texture> ColorSetting::GetTexture() {
    // The texture takes the colour held at the first call; later calls return that same object.
    if (!texture) {
        texture = Make<Texture>(2, 2, color);
    }
    return texture;
}

}  // namespace QarnFramework
