#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/helpers/interpolate.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// The icon that points at the selected choice. Each content keeps the state of its swing.
class ChoiceIconSettings : public BaseData {
    QARN_DECLARE(ChoiceIconSettings);

public:
    bool useModel = false;
    Ref<AssetSource<WorldObject>> model = MakeDefault();
    Ref<AssetSource<Texture>> icon = MakeDefault();
    AnchorPoint anchor = AnchorPoint::MiddleCenter;
    AnchorPoint choiceAnchor = AnchorPoint::MiddleLeft;
    bool showUnfocused = false;
    Vector2 offset;
    bool fadePosition = false;
    Vector2 fadeOffset;
    float fadeTime = 1;
    EaseType interpolate = EaseType::Linear;
    EaseType interpolateBack = EaseType::Linear;

    void SetData(Ref<DataObject> data) override;
    bool HasIcon();
    void Show(Rect choiceRect, Vector2 fadePos);
    void Tick(float t, bool& fadingBack, Vector2& fadePos, float& time) const;
    Ref<RectangleTransform> CreateObject(Ref<WorldObject> parent);
    void SetObjectPosition(Ref<RectangleTransform> iconObject, Vector2 fadePos, Rect buttonBounds, Rect contentBounds,
                           float scroll, bool isFocused);

private:
    /// The image's size; zero without one.
    Vector2 ImageSize();
    /// Where the icon's rectangle goes for a choice at `choiceRect`.
    Rect IconRect(Rect choiceRect, Vector2 fadePos, Vector2 size) const;

    // Made on first use from the easing types.
    mutable Interpolate::Function fade = nullptr;
    mutable Interpolate::Function fadeBack = nullptr;
};

}  // namespace QarnFramework
