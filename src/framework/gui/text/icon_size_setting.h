#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/gui/text/text_enums.h"

namespace QarnFramework {

/// How large icons are drawn in texts and choices.
class IconSizeSetting : public BaseData {
    QARN_DECLARE(IconSizeSetting);

public:
    IconSizeType type = IconSizeType::OriginalSize;
    int width = 100;
    int height = 100;

    /// -1 for a side that is not fixed.
    int Width() const;
    int Height() const;
    Ref<MultiContentIcon> GetIcon(Ref<Texture> texture) const;
};

}  // namespace QarnFramework
