/*
 * Holds the choice of how boxes follow each other, with `type` deciding which of the other fields
 * count.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_enums.h"

namespace QarnFramework {

/// How a row of boxes is placed.
class HUDLayoutSettings : public BaseData {
    QARN_DECLARE(HUDLayoutSettings);

public:
    HUDLayoutType type = HUDLayoutType::Offset;
    Vector2 offset{0, 50};
    AnchorPoint relativeTo = AnchorPoint::UpperLeft;
    // Filled by the constructor that is given `GUILayout`; the default constructor leaves it
    // unset, so check it before use.
    Ref<GUILayoutSelection> layout;

    HUDLayoutSettings() = default;
    explicit HUDLayoutSettings(HUDLayoutType type);

    Ref<GUIBaseLayout> GetLayout() const;
    void SetBoxOffset(int index, Ref<GUIBox> box, Ref<GUIBox> previous) const;
};

}  // namespace QarnFramework
