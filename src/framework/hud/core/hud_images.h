#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/contents/base_image.h"

namespace QarnFramework {

/// An image with a place and a size.
class DisplayImage : public BaseImage {
    QARN_DECLARE(DisplayImage);

public:
    Rect bounds{0, 0, 1920, 1080};

    void SetData(Ref<DataObject> data) override;
    void Show(float x = 0, float y = 0);
    Ref<ImageLabel> Create(float x, float y);
};

/// An image that can be placed from a point of a box.
class RelativeImage : public DisplayImage {
    QARN_DECLARE(RelativeImage);

public:
    bool isRelative = true;
    AnchorPoint relativeTo = AnchorPoint::UpperLeft;

    void ShowRelative(Rect windowRect);
    Ref<WorldObject> CreateRelative(Ref<GUIBox> box, int siblingOffset);
};

/// The images behind and in front of a HUD's box.
class HUDImageSettings : public BaseData {
    QARN_DECLARE(HUDImageSettings);

public:
    List<Ref<RelativeImage>> backgroundImage;
    List<Ref<RelativeImage>> foregroundImage;

    void SetData(Ref<DataObject> data) override;
    /// Older data kept one background and one foreground image in flat keys, also in the records of HUD kinds.
    void ReadOlderImages(Ref<DataObject> data);
    void ShowBackground(Rect windowRect);
    void ShowForeground(Rect windowRect);
    List<Ref<WorldObject>> CreateBackground(Ref<GUIBox> box);
    List<Ref<WorldObject>> CreateForeground(Ref<GUIBox> box);
};

}  // namespace QarnFramework
