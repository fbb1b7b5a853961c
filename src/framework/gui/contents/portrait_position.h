#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/contents/contents_enums.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Where and how large a portrait is shown.
class PortraitPosition : public BaseData {
    QARN_DECLARE(PortraitPosition);

public:
    Vector2 position;
    AnchorPoint anchor = AnchorPoint::UpperLeft;
    PortraitBoxPosition boxPosition = PortraitBoxPosition::Behind;
    bool isRelative = false;
    AnchorPoint relativeTo = AnchorPoint::UpperLeft;
    PortraitScaleType scaleType = PortraitScaleType::None;
    bool setSize = false;
    Vector2 imageSize{100, 100};

    void SetData(Ref<DataObject> data) override;
    void Show(Ref<IPortrait> portrait, Rect box) const;
    Ref<ImageWidget> CreateObject(Ref<IPortrait> portrait, Rect box, Ref<WorldObject> parent) const;

private:
    /// The portrait's rectangle at `position`, before it is placed at the box and anchored.
    Rect SizedRect(Ref<Texture> image) const;
};

}  // namespace QarnFramework
