/*
 * Carries the settings for one direction of a box's appearance change, either opening or closing,
 * so a box template holds two of these objects. Sound, fade, move and scale sit side by side; the
 * last three each have their own switch and delay, so they can be combined or offset in time.
 */
#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/fade_color_settings.h"

namespace QarnFramework {

/// The sound, fade, move and scaling with which a box opens or closes.
class GUIBoxFade : public BaseData {
    QARN_DECLARE(GUIBoxFade);

public:
    Ref<AssetSource<AudioClip>> audioClip = MakeDefault();
    int channel = 0;
    float audioVolume = 1;

    bool useFade = false;
    float fadeDelay = 0;
    // Allocated by both constructors, which is why ReadFlatBehaviour can call SetData on it
    // without a null check.
    Ref<FadeColorSettings> fade;

    bool useMove = false;
    bool moveRelative = false;
    float moveDelay = 0;
    bool useMoveCurve = false;
    AnimationCurve moveCurveX;
    AnimationCurve moveCurveY;
    float moveTime = 0.3f;
    Vector2 movePosition;  ///< Where an opening box comes from, or a closing one goes.
    EaseType moveInterpolation = EaseType::Linear;

    bool useScale = false;
    AnchorPoint scaleAnchor = AnchorPoint::MiddleCenter;
    float scaleDelay = 0;
    bool useScaleCurve = false;
    AnimationCurve scaleCurveX;
    AnimationCurve scaleCurveY;
    float scaleTime = 0.3f;
    Vector2 scale{0.5f, 0.5f};
    EaseType scaleInterpolation = EaseType::Linear;

    // Fades from 0 to 1, which suits opening; a closing box must pass 1 and 0.
    GUIBoxFade() : GUIBoxFade(0, 1) {}
    GUIBoxFade(float startAlpha, float endAlpha) : fade(Make<FadeColorSettings>(0.3f, startAlpha, endAlpha)) {}

    void SetData(Ref<DataObject> data) override;
    void PlayAudioClip();
};

}  // namespace QarnFramework
