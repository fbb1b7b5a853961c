/*
 * Stores how icons are sized and applies that to a texture. `Width` and `Height` report a side
 * only where `type` fixes it and -1 otherwise. `GetIcon` gives the new icon the same pairs, so
 * both places have to change together when a type is added.
 */
#include "framework/gui/text/icon_size_setting.h"

#include "framework/gui/text/multi_content.h"

namespace QarnFramework {

QARN_CLASS(IconSizeSetting, BaseData) {
    QARN_STORED(type, width, height);
    QARN_MEANS(type,
               "How icons are sized: as their images, `width` wide keeping their shape, `height` high keeping their "
               "shape, or `width` by `height`.");
    QARN_MEANS(width, "The icons' width, where `type` sets it.");
    QARN_MEANS(height, "The icons' height, where `type` sets it.");
}

int IconSizeSetting::Width() const {
    return type == IconSizeType::WidthScale || type == IconSizeType::WidthAndHeight ? width : -1;
}

int IconSizeSetting::Height() const {
    return type == IconSizeType::HeightScale || type == IconSizeType::WidthAndHeight ? height : -1;
}

// With a `width` of 100, `WidthScale` sets (100, -1). `OriginalSize` sets nothing, so the icon
// stays as it was made.
Ref<MultiContentIcon> IconSizeSetting::GetIcon(Ref<Texture> texture) const {
    auto icon = Make<MultiContentIcon>(texture);
    switch (type) {
        case IconSizeType::WidthAndHeight:
            icon->SetSize(static_cast<float>(width), static_cast<float>(height));
            break;
        case IconSizeType::HeightScale:
            icon->SetSize(-1, static_cast<float>(height));
            break;
        case IconSizeType::WidthScale:
            icon->SetSize(static_cast<float>(width), -1);
            break;
        case IconSizeType::OriginalSize:
            break;
    }
    return icon;
}

}  // namespace QarnFramework
