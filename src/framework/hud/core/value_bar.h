#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/contents/base_image.h"
#include "framework/hud/core/hud_enums.h"

namespace QarnFramework {

/// A texture or colour from which a part of a bar is drawn.
class BarImage : public BaseImage {
    QARN_DECLARE(BarImage);

public:
    bool cropImage = false;  ///< A partial bar shows that part of the texture instead of squeezing it.

    /// A colour of -1 blends with nothing.
    Ref<ImageLabel> Create(Rect bounds, int interpolationColorID, float interpolate);
    Ref<ImageLabel> Create(Rect bounds, HUDBarFilling filling, float percentStart, float percentEnd,
                           int interpolationColorID, float interpolate);
};

/// The look of a bar that is filled up to `percent`.
class ValueBarImage : public BaseData {
    QARN_DECLARE(ValueBarImage);

public:
    float percent = 100;
    Ref<BarImage> image = MakeDefault();
    bool useEmpty = false;
    Ref<BarImage> emptyImage;
    bool usePositiveChanges = false;
    Ref<BarImage> positiveChangesImage;
    bool usePositiveRange = false;
    Ref<BarImage> positiveRangeImage;
    bool useNegativeChanges = false;
    Ref<BarImage> negativeChangesImage;
    bool useNegativeRange = false;
    Ref<BarImage> negativeRangeImage;
};

/// Shows a value, and how it is changing, as a bar or a row of icons.
class ValueBar : public BaseData {
    QARN_DECLARE(ValueBar);

public:
    HUDBarFilling filling = HUDBarFilling::LeftToRight;
    bool hideEmpty = false;
    bool interpolateColors = false;
    bool interpolateEmptyColors = false;
    bool interpolatePositiveColors = false;
    bool interpolatePositiveRangeColors = false;
    bool interpolateNegativeColors = false;
    bool interpolateNegativeRangeColors = false;

    bool useIcons = false;
    Vector2 icSize{30, 30};
    float icOff = 0;
    float iconValue = 1;
    bool iconFromZero = false;
    ValueSetter iconSetter = ValueSetter::Value;
    bool imagesPerIcon = false;

    List<Ref<ValueBarImage>> image{Make<ValueBarImage>()};  ///< The fullest first.

    void Create(List<Ref<BaseLabel>>& labels, Rect bounds, float realValue, float displayedValue, float minValue,
                float maxValue) const;
    /// In a preview, the two displayed values are the least and the greatest outcome.
    void Create(List<Ref<BaseLabel>>& labels, Rect bounds, float realValue, float displayedValue,
                float displayedValueMax, float minValue, float maxValue, bool isPreview) const;
    /// Makes the percents start at 100 and never rise.
    void CheckImages();

private:
    void CreateIcons(List<Ref<BaseLabel>>& labels, Rect bounds, float real, float shown, float other, float min,
                     float max, bool isPreview) const;
    /// What one icon stands for, of a range of `span`: past `InputLimits::barIcons` icons, a larger share, so that the
    /// bar shows no more of them, with a warning once.
    float IconUnit(float span) const;

    mutable bool warnedOfIcons = false;
};

}  // namespace QarnFramework
