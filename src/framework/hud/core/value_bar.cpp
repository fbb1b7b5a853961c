/*
 * Builds the labels of a value bar: its filled part, its empty part and the gain or loss between
 * two values. ValueBar::Create puts the values in order, turns them into shares of the range and
 * has GetInterpolatedColors choose an image set and its colour blends. Each part then becomes at
 * most one BarImage label, or CreateIcons gives each icon of a row one of the same parts. The
 * choice relies on sets that run from the fullest down, an order that CheckImages enforces. Labels
 * are appended to the caller's list, and a part without an image or texture is left out.
 */
#include "framework/hud/core/value_bar.h"

#include "engine/render/texture.h"
#include "engine/storage/input_limits.h"
#include "framework/core/qarn.h"
#include "framework/gui/text/labels.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/variables/color_setting.h"

namespace QarnFramework {

QARN_CLASS(BarImage, BaseImage) {
    QARN_STORED(cropImage);
    QARN_MEANS(cropImage, "A partly filled bar shows that part of its image instead of squeezing the whole image.");
}

QARN_CLASS(ValueBarImage, BaseData) {
    QARN_STORED(percent, image, useEmpty, emptyImage, usePositiveChanges, positiveChangesImage, usePositiveRange,
                positiveRangeImage, useNegativeChanges, negativeChangesImage, useNegativeRange, negativeRangeImage);
    QARN_MEANS(percent,
               "The fullest share, in percent, at which this set of images is used; the bar takes the last set whose "
               "share it does not exceed.");
    QARN_MEANS(image, "The image of the filled part.");
    QARN_MEANS(useEmpty, "The empty part of the bar shows `emptyImage`.");
    QARN_MEANS(emptyImage, "The image of the empty part, with `useEmpty`.");
    QARN_MEANS(usePositiveChanges, "What a preview would add shows as `positiveChangesImage`.");
    QARN_MEANS(positiveChangesImage, "The image of a previewed gain, with `usePositiveChanges`.");
    QARN_MEANS(
        usePositiveRange,
        "With `usePositiveChanges`, the uncertain part of a gain that lies in a range shows as `positiveRangeImage`.");
    QARN_MEANS(positiveRangeImage, "The image of the uncertain part of a gain, with `usePositiveRange`.");
    QARN_MEANS(useNegativeChanges, "What a preview would take away shows as `negativeChangesImage`.");
    QARN_MEANS(negativeChangesImage, "The image of a previewed loss, with `useNegativeChanges`.");
    QARN_MEANS(
        useNegativeRange,
        "With `useNegativeChanges`, the uncertain part of a loss that lies in a range shows as `negativeRangeImage`.");
    QARN_MEANS(negativeRangeImage, "The image of the uncertain part of a loss, with `useNegativeRange`.");
}

QARN_CLASS(ValueBar, BaseData) {
    QARN_STORED(filling, hideEmpty, interpolateColors, interpolateEmptyColors, interpolatePositiveColors,
                interpolatePositiveRangeColors, interpolateNegativeColors, interpolateNegativeRangeColors, useIcons,
                icSize, icOff, iconValue, iconFromZero, iconSetter, imagesPerIcon, image);
    QARN_MEANS(filling, "Which way the bar fills: left to right, right to left, top to bottom or bottom to top.");
    QARN_MEANS(hideEmpty, "Nothing is drawn while the value is at its least.");
    QARN_MEANS(interpolateColors, "The filled part's colour blends towards the next set of images as the value falls.");
    QARN_MEANS(interpolateEmptyColors,
               "The empty part's colour blends towards the next set of images as the value falls.");
    QARN_MEANS(interpolatePositiveColors, "A previewed gain's colour blends towards the next set of images.");
    QARN_MEANS(interpolatePositiveRangeColors, "The uncertain part of a gain blends towards the next set of images.");
    QARN_MEANS(interpolateNegativeColors, "A previewed loss's colour blends towards the next set of images.");
    QARN_MEANS(interpolateNegativeRangeColors, "The uncertain part of a loss blends towards the next set of images.");
    QARN_MEANS(useIcons, "The value is drawn as a row of icons, one for each `iconValue`, instead of one bar.");
    QARN_MEANS(icSize, "The size of each icon, with `useIcons`.");
    QARN_MEANS(icOff, "The space between two icons, with `useIcons`.");
    QARN_MEANS(iconValue, "How much of the value one icon stands for: a value or a percentage by `iconSetter`.");
    QARN_MEANS(iconFromZero, "The icons count from 0 instead of from the value's least.");
    QARN_MEANS(iconSetter, "Whether `iconValue` is a value or a percentage of the range.");
    QARN_MEANS(
        imagesPerIcon,
        "Each icon picks its own set of images by how full it is; off, all icons use the set of the whole value.");
    QARN_MEANS(image, "The sets of images, the fullest first; the bar uses the set for how full it is.");
}

namespace {

/// The parts of a bar, which each may blend into the colour of the next image set.
enum class BarPart : int { Fill, Empty, Positive, PositiveRange, Negative, NegativeRange, Count };

/// The image set of a bar and the blend of each part's colour.
struct BarLook {
    int index = 0;
    // -1 stands for no blend, and a factor of 1 for the part's own colour alone. Both lists need
    // one entry for each BarPart: a missing one would be 0, which BlendedTexture takes as a full
    // blend into colour 0.
    int blendColor[static_cast<int>(BarPart::Count)] = {-1, -1, -1, -1, -1, -1};
    float blend[static_cast<int>(BarPart::Count)] = {1, 1, 1, 1, 1, 1};

    int Color(BarPart part) const { return blendColor[static_cast<int>(part)]; }
    float Factor(BarPart part) const { return blend[static_cast<int>(part)]; }
};

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The share of the range, 0 for an empty range.
float Percent(float value, float minimum, float maximum) {
    // The test for an empty range avoids a division by zero. 30 in a range of 20 to 120 gives 0.1,
    // and values outside the range end at 0 or 1.
    return maximum - minimum == 0 ? 0.0f : Clamp01((value - minimum) / (maximum - minimum));
}

Ref<BarImage> ImageOf(const ValueBarImage& set, BarPart part) {
    switch (part) {
        case BarPart::Fill:
            return set.image;
        case BarPart::Empty:
            return set.emptyImage;
        case BarPart::Positive:
            return set.positiveChangesImage;
        case BarPart::PositiveRange:
            return set.positiveRangeImage;
        case BarPart::Negative:
            return set.negativeChangesImage;
        case BarPart::NegativeRange:
            return set.negativeRangeImage;
        case BarPart::Count:
            break;
    }
    return {};
}

// A range part counts only together with the change it belongs to, so `usePositiveRange` alone has
// no effect.
bool Uses(const ValueBarImage& set, BarPart part) {
    switch (part) {
        case BarPart::Fill:
            return true;
        case BarPart::Empty:
            return set.useEmpty;
        case BarPart::Positive:
            return set.usePositiveChanges;
        case BarPart::PositiveRange:
            return set.usePositiveChanges && set.usePositiveRange;
        case BarPart::Negative:
            return set.useNegativeChanges;
        case BarPart::NegativeRange:
            return set.useNegativeChanges && set.useNegativeRange;
        case BarPart::Count:
            break;
    }
    return false;
}

/// The colour texture of a plain image, blended towards another colour.
Ref<Texture> BlendedTexture(int ownColor, int blendColor, float factor) {
    auto colors = Qarn::Colors();
    // The factor is the weight of the own colour: 0.25 gives a quarter of it and three quarters of
    // the other. GetInterpolatedColors does not clamp its factors, so values past 0 or 1 end here
    // as one of the two plain colours.
    if (blendColor < 0 || factor >= 1) {
        return colors->Get(ownColor)->GetTexture();
    }
    if (factor <= 0) {
        return colors->Get(blendColor)->GetTexture();
    }
    const Color own = colors->Get(ownColor)->color;
    const Color other = colors->Get(blendColor)->color;
    // Bars are built only when their HUD is laid out again, so a texture for each blend costs little.
    return Make<Texture>(2, 2, Color::Lerp(other, own, factor));
}

}  // namespace

// Images.

Ref<ImageLabel> BarImage::Create(Rect bounds, int interpolationColorID, float interpolate) {
    if (useImage) {
        // The blend applies to plain colours only; a textured image ignores both blend arguments.
        auto texture = AssetOf(image);
        if (!texture) {
            return {};
        }
        if (useAlphaMask) {
            CreateMaterial();
            return Make<ImageLabel>(texture, bounds, material);
        }
        return Make<ImageLabel>(texture, bounds, scaleMode, alphaBlend, imageAspect);
    }
    auto texture = BlendedTexture(color, interpolationColorID, interpolate);
    if (useAlphaMask) {
        CreateMaterial();
        return Make<ImageLabel>(texture, bounds, material);
    }
    return Make<ImageLabel>(texture, bounds, ImageScaleMode::StretchToFill, /*blend=*/true, /*aspect=*/0.0f);
}

Ref<ImageLabel> BarImage::Create(Rect bounds, HUDBarFilling filling, float percentStart, float percentEnd,
                                 int interpolationColorID, float interpolate) {
    // `area` is the piece of the bounds that the label covers, and `part` the matching piece of
    // the texture in shares of 0 to 1. Filling left to right from 0.25 to 0.75, bounds at x 10
    // with width 200 give an area at x 60 with width 100, and a part at 0.25 with width 0.5.
    const float share = percentEnd - percentStart;
    Rect area;
    Rect part;
    switch (filling) {
        case HUDBarFilling::LeftToRight:
            area = Rect(bounds.x + percentStart * bounds.width, bounds.y, share * bounds.width, bounds.height);
            part = Rect(percentStart, 0, share, 1);
            break;
        case HUDBarFilling::RightToLeft:
            area = Rect(bounds.x + (1 - percentEnd) * bounds.width, bounds.y, share * bounds.width, bounds.height);
            part = Rect(1 - percentEnd, 0, share, 1);
            break;
        // Screen positions count down from the top but texture shares count up from the bottom, so
        // the vertical cases flip one of the two. A top to bottom fill from 0 to 0.25 covers the
        // top quarter and takes the texture from 0.75 to 1.
        case HUDBarFilling::TopToBottom:
            area = Rect(bounds.x, bounds.y + percentStart * bounds.height, bounds.width, share * bounds.height);
            part = Rect(0, 1 - percentEnd, 1, share);
            break;
        case HUDBarFilling::BottomToTop:
            area = Rect(bounds.x, bounds.y + (1 - percentEnd) * bounds.height, bounds.width, share * bounds.height);
            part = Rect(0, percentStart, 1, share);
            break;
    }
    if (useImage) {
        auto texture = AssetOf(image);
        if (!texture) {
            return {};
        }
        if (useAlphaMask) {
            CreateMaterial();
            return cropImage ? Make<ImageLabel>(texture, area, part, material)
                             : Make<ImageLabel>(texture, area, material);
        }
        return cropImage ? Make<ImageLabel>(texture, area, part, alphaBlend)
                         : Make<ImageLabel>(texture, area, scaleMode, alphaBlend, imageAspect);
    }
    auto texture = BlendedTexture(color, interpolationColorID, interpolate);
    if (useAlphaMask) {
        CreateMaterial();
        return cropImage ? Make<ImageLabel>(texture, area, part, material) : Make<ImageLabel>(texture, area, material);
    }
    return Make<ImageLabel>(texture, area, ImageScaleMode::StretchToFill, /*blend=*/true, /*aspect=*/0.0f);
}

// Bars.

namespace {

/// Chooses the image set for the fill share `fill` and the range share `range`, and how each part blends.
BarLook GetInterpolatedColors(const ValueBar& bar, float fill, float range) {
    BarLook look;
    // The search runs from the least full set upwards and stops at the first that reaches the
    // fill. With sets of 100, 50 and 25, a fill of 0.4 passes over 25 and takes 50, index 1. Of
    // two sets with equal percent the later one wins.
    for (int i = bar.image.Count() - 1; i >= 0; i--) {
        if (bar.image[i]->percent >= fill * 100) {
            look.index = i;
            break;
        }
    }
    // The flags are read by part number, so their order has to match BarPart.
    const bool flags[] = {bar.interpolateColors,         bar.interpolateEmptyColors,
                          bar.interpolatePositiveColors, bar.interpolatePositiveRangeColors,
                          bar.interpolateNegativeColors, bar.interpolateNegativeRangeColors};
    // The last set has no next one to blend towards.
    if (look.index >= bar.image.Count() - 1) {
        return look;
    }
    const auto& set = *bar.image[look.index];
    const auto& next = *bar.image[look.index + 1];
    for (int p = 0; p < static_cast<int>(BarPart::Count); p++) {
        const auto part = static_cast<BarPart>(p);
        auto nextImage = ImageOf(next, part);
        // A part keeps its own colour if the next set does not use it or shows it as a texture,
        // which has no colour to blend with.
        if (!flags[p] || !Uses(next, part) || !nextImage || nextImage->useImage) {
            continue;
        }
        const float x = (part == BarPart::PositiveRange || part == BarPart::NegativeRange ? range : fill) * 100;
        const float span = set.percent - next.percent;
        look.blendColor[p] = nextImage->color;
        // The factor says how far the share lies above the next set's percent. A share of 40
        // between sets of 50 and 25 gives (40 - 25) / 25 = 0.6, so 60 percent of the own colour
        // remains.
        look.blend[p] = span == 0 ? 1.0f : (x - next.percent) / span;
    }
    return look;
}

}  // namespace

void ValueBar::Create(List<Ref<BaseLabel>>& labels, Rect bounds, float realValue, float displayedValue, float minValue,
                      float maxValue) const {
    Create(labels, bounds, realValue, displayedValue, displayedValue, minValue, maxValue, /*isPreview=*/false);
}

void ValueBar::Create(List<Ref<BaseLabel>>& labels, Rect bounds, float realValue, float displayedValue,
                      float displayedValueMax, float minValue, float maxValue, bool isPreview) const {
    if (image.IsEmpty()) {
        return;
    }
    const float min = useIcons && iconFromZero ? 0.0f : minValue;
    // The real value is tested, not the displayed one, so with `hideEmpty` the bar is gone as soon
    // as the value reaches its least, even if the display is still falling.
    if (realValue <= min && hideEmpty) {
        return;
    }
    // In a preview the value ends at `real`, is certain up to `shown` and may reach `other`.
    float real = realValue;
    float shown = displayedValue;
    float other = displayedValueMax;
    if (isPreview) {
        // A preview with one outcome: from 50 to 70, `real` becomes 70 and the other two 50, so
        // the bar fills to 50 and shows the gain up to 70.
        if (displayedValue == displayedValueMax) {
            real = displayedValue;
            shown = realValue;
            other = realValue;
        } else if (realValue > displayedValue) {
            // A loss within a range: from 80 to somewhere between 30 and 50, the fill ends at 30,
            // the uncertain part runs to 50 and the sure loss from there to 80.
            real = displayedValue;
            shown = displayedValueMax;
            other = realValue;
        } else if (realValue < displayedValue) {
            // A gain within a range: from 40 to somewhere between 60 and 70, the fill ends at 40,
            // the sure gain at 60 and the uncertain part at 70.
            real = displayedValueMax;
            shown = realValue;
            other = displayedValue;
        }
    }
    if (useIcons) {
        CreateIcons(labels, bounds, real, shown, other, min, maxValue, isPreview);
        return;
    }
    const float p = Percent(real, min, maxValue);
    const float d = Percent(shown, min, maxValue);
    const float m = Percent(other, min, maxValue);
    const BarLook look = GetInterpolatedColors(*this, d, m);
    const auto& set = *image[look.index];
    auto add = [&](BarPart part, float start, float end) {
        auto partImage = ImageOf(set, part);
        if (!partImage) {
            return;
        }
        if (auto label = partImage->Create(bounds, filling, start, end, look.Color(part), look.Factor(part))) {
            labels.Add(label);
        }
    };
    // This runs without a preview too: while the displayed value trails the real one, the
    // difference shows as a gain. The empty part starts at `d` and so spans the gain as well,
    // whose label is added after it.
    if (real > shown && set.usePositiveChanges) {
        if (set.useEmpty) {
            add(BarPart::Empty, d, 1);
        }
        add(BarPart::Fill, 0, d);
        if (shown != other && set.usePositiveRange) {
            add(BarPart::Positive, d, m);
            add(BarPart::PositiveRange, m, p);
        } else {
            add(BarPart::Positive, d, p);
        }
    } else if (real < shown && set.useNegativeChanges) {
        if (set.useEmpty) {
            add(BarPart::Empty, d, 1);
        }
        add(BarPart::Fill, 0, p);
        if (shown != other && set.useNegativeRange) {
            add(BarPart::NegativeRange, p, d);
            add(BarPart::Negative, d, m);
        } else {
            add(BarPart::Negative, p, m);
        }
    } else {
        // With no image for the change, a preview fills up to its outcome, while an ordinary bar
        // fills up to the displayed value.
        const float end = isPreview && real != shown ? p : d;
        if (set.useEmpty) {
            add(BarPart::Empty, end, 1);
        }
        add(BarPart::Fill, 0, end);
    }
}

void ValueBar::CreateIcons(List<Ref<BaseLabel>>& labels, Rect bounds, float real, float shown, float other, float min,
                           float max, bool isPreview) const {
    BarLook look;
    if (!imagesPerIcon) {
        look = GetInterpolatedColors(*this, Percent(shown, min, max), Percent(other, min, max));
    }
    // From here on the values are counted in icons: with a range of 0 to 10 and a unit of 2, the
    // row has 5 icons and a value of 7 lies at 3.5.
    const float unit = IconUnit(max - min);
    const float r = (real - min) / unit;
    const float d = (shown - min) / unit;
    const float dm = (other - min) / unit;
    // Dividing before subtracting keeps `n` a number when finite limits lie so far apart that `max
    // - min` becomes infinite. The unit is then infinite too, and infinity divided by infinity
    // would give no number.
    const float n = max / unit - min / unit;
    const bool reversed = filling == HUDBarFilling::RightToLeft || filling == HUDBarFilling::BottomToTop;
    const bool vertical = filling == HUDBarFilling::TopToBottom || filling == HUDBarFilling::BottomToTop;
    // Reversed fillings show whole icons only, the others also one that is started.
    const int count = std::min(reversed ? ToInt(n) : ToInt(std::ceil(n)), Engine::Limits().barIcons);
    for (int k = 0; k < count; k++) {
        // `k` is the place in the row and `i` the icon's rank in the value. In a reversed row of
        // 5, place 0 holds icon 4, so the filling starts at the far end.
        const int i = reversed ? count - 1 - k : k;
        const Rect rect = vertical ? Rect(bounds.x, bounds.y + (icSize.y + icOff) * k, icSize.x, icSize.y)
                                   : Rect(bounds.x + (icSize.x + icOff) * k, bounds.y, icSize.x, icSize.y);
        // Each icon's own fill is what the value leaves after the icons before it: at 3.5, icon 2
        // has 1, icon 3 has 0.5 and icon 4 has 0.
        const BarLook iconLook = imagesPerIcon ? GetInterpolatedColors(*this, Clamp01(d - i), Clamp01(dm - i)) : look;
        const auto& set = *image[iconLook.index];
        std::optional<BarPart> part;
        // An icon takes one part as a whole, by where it starts. For a gain from 4 icons to
        // between 6 and 7, icons 0 to 3 are filled, 4 and 5 show the gain, 6 the uncertain part
        // and the rest are empty.
        if (r > d && set.usePositiveChanges) {
            if (i < d) {
                part = BarPart::Fill;
            } else if (i < dm) {
                part = BarPart::Positive;
            } else if (i >= r) {
                part = set.useEmpty ? std::optional(BarPart::Empty) : std::nullopt;
            } else {
                part = d != dm && set.usePositiveRange ? BarPart::PositiveRange : BarPart::Positive;
            }
        } else if (r < d && set.useNegativeChanges) {
            // For a loss from 8 icons to between 3 and 5, icons 0 to 2 stay filled, 3 and 4 are
            // uncertain and 5 to 7 are lost. Without a range image, 3 to 7 all show as lost.
            if (i < r) {
                part = BarPart::Fill;
            } else if (i < d && d != dm && set.useNegativeRange) {
                part = BarPart::NegativeRange;
            } else if (i < dm) {
                part = BarPart::Negative;
            } else if (set.useEmpty) {
                part = BarPart::Empty;
            }
        } else if (i < (isPreview && r != d ? r : d)) {
            part = BarPart::Fill;
        } else if (set.useEmpty) {
            part = BarPart::Empty;
        }
        // An icon without a part leaves its place free; the others do not close up.
        if (!part) {
            continue;
        }
        if (auto partImage = ImageOf(set, *part)) {
            if (auto label = partImage->Create(rect, iconLook.Color(*part), iconLook.Factor(*part))) {
                labels.Add(label);
            }
        }
    }
}

// As a percentage, an `iconValue` of 10 in a range of 200 makes one icon worth 20. The lower limit
// of 1 keeps the unit from being zero or negative, which the divisions in CreateIcons rely on.
float ValueBar::IconUnit(float span) const {
    const float unit = std::max(iconSetter == ValueSetter::Percent ? span / 100 * iconValue : iconValue, 1.0f);
    const int most = Engine::Limits().barIcons;
    if (span / unit <= static_cast<float>(most)) {
        return unit;
    }
    // The flag is kept in the bar, so that the warning does not come back each time the icons are
    // built.
    if (!std::exchange(warnedOfIcons, true)) {
        // A range of floats may be past any whole number, or infinite.
        LogWarning("A value bar of " + FormatNumber(std::ceil(span / unit), "0") + " icons shows " + ToString(most) +
                   ", the most that one bar shows (barIcons), each standing for a larger share.");
    }
    // The unit grows until the whole range fits the limit: if that were 100 icons, a range of 1000
    // would make each worth 10.
    return span / static_cast<float>(most);
}

void ValueBar::CheckImages() {
    if (image.IsEmpty()) {
        return;
    }
    // The first set has to reach 100 so that a full bar finds one. The others are then capped from
    // front to back, each by its already corrected predecessor: 80, 40, 70 becomes 100, 40, 40.
    image[0]->percent = 100;
    for (int i = 1; i < image.Count(); i++) {
        image[i]->percent = std::min(image[i]->percent, image[i - 1]->percent);
    }
}

}  // namespace QarnFramework
