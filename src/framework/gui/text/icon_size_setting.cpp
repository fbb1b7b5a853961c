#include "framework/gui/text/icon_size_setting.h"

#include "framework/gui/text/multi_content.h"

namespace QarnFramework {

QARN_CLASS(IconSizeSetting, BaseData) {
    QARN_STORED(type, width, height);
}

int IconSizeSetting::Width() const {
    return type == IconSizeType::WidthScale || type == IconSizeType::WidthAndHeight ? width : -1;
}

int IconSizeSetting::Height() const {
    return type == IconSizeType::HeightScale || type == IconSizeType::WidthAndHeight ? height : -1;
}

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
