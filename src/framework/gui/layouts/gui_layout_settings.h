#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/fwd.h"

namespace QarnFramework::UI {

/// One kind of arrangement, and how boxes travel to their places in it.
class GUIBaseLayoutSettings : public BaseTypeData {
    QARN_DECLARE(GUIBaseLayoutSettings);

public:
    bool useMove = false;
    float moveTime = 0.3f;
    EaseType moveInterpolation = EaseType::Linear;

    std::string GetTypeNamespace() override { return "UI."; }
    virtual Ref<GUIBaseLayout> Create(Rect bounds) = 0;
};

/// Boxes on a circle or an arc.
class GUICircleLayoutSettings : public GUIBaseLayoutSettings {
    QARN_DECLARE(GUICircleLayoutSettings);

public:
    AnchorPoint anchor = AnchorPoint::UpperLeft;
    Vector4 padding;
    float radius = 100;
    float degree = 360;
    float firstOffset = 0;
    bool useFixedOffset = false;
    float fixedOffset = 30;
    AnchorPoint contentAnchor = AnchorPoint::MiddleCenter;
    bool invert = false;

    Ref<GUIBaseLayout> Create(Rect bounds) override;
};

/// What the layouts that sort boxes into rows or columns have in common.
class GUIGroupLayoutSettings : public GUIBaseLayoutSettings {
    QARN_DECLARE(GUIGroupLayoutSettings);

public:
    AnchorPoint anchor = AnchorPoint::UpperLeft;
    Vector4 padding;
    Vector2 spacing;
    ColumnFill filling = ColumnFill::Horizontal;
    int fillCount = 10;
    bool invertHorizontal = false;
    bool invertVertical = false;
    AnchorPoint contentAnchor = AnchorPoint::UpperLeft;
};

/// Boxes in columns.
class GUIColumnLayoutSettings : public GUIGroupLayoutSettings {
    QARN_DECLARE(GUIColumnLayoutSettings);

public:
    VerticalTextAlignment columnAlignment = VerticalTextAlignment::Top;
    bool alignRowHeight = false;
    bool alignColumnWidth = false;

    GUIColumnLayoutSettings() { filling = ColumnFill::Vertical; }
    Ref<GUIBaseLayout> Create(Rect bounds) override;
};

/// Boxes in rows.
class GUIRowLayoutSettings : public GUIGroupLayoutSettings {
    QARN_DECLARE(GUIRowLayoutSettings);

public:
    HorizontalTextAlignment rowAlignment = HorizontalTextAlignment::Left;
    bool alignRowHeight = false;
    bool alignColumnWidth = false;

    Ref<GUIBaseLayout> Create(Rect bounds) override;
};

/// Boxes in cells of one size.
class GUIGridLayoutSettings : public GUIGroupLayoutSettings {
    QARN_DECLARE(GUIGridLayoutSettings);

public:
    Ref<GUIBaseLayout> Create(Rect bounds) override;
};

/// Boxes in a single line.
class GUIListLayoutSettings : public GUIBaseLayoutSettings {
    QARN_DECLARE(GUIListLayoutSettings);

public:
    AnchorPoint anchor = AnchorPoint::UpperLeft;
    Vector4 padding;
    float spacing = 0;
    ColumnFill fill = ColumnFill::Horizontal;
    AnchorPoint fillAnchor = AnchorPoint::UpperLeft;
    bool alignSize = false;
    bool invert = false;

    Ref<GUIBaseLayout> Create(Rect bounds) override;
};

/// Each box at an offset from the one before.
class GUIOffsetLayoutSettings : public GUIBaseLayoutSettings {
    QARN_DECLARE(GUIOffsetLayoutSettings);

public:
    AnchorPoint anchor = AnchorPoint::UpperLeft;
    Vector4 padding;
    Vector2 offset;
    AnchorPoint relativeTo = AnchorPoint::UpperLeft;
    bool invert = false;

    Ref<GUIBaseLayout> Create(Rect bounds) override;
};

}  // namespace QarnFramework::UI
