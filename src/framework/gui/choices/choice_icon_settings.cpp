/*
 * Places, swings and shows the icon beside the selected choice. `IconRect` computes the position
 * for both ways of drawing: `Show` draws the image there at once, while `CreateObject` builds an
 * object one time and `SetObjectPosition` moves it afterwards. `Tick` advances the swing and hands
 * out the shift that both take as `fadePos`. The swing's state belongs to the caller, so one
 * settings record can serve several contents; only the easing functions are kept here.
 */
#include "framework/gui/choices/choice_icon_settings.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/gui/retained/ui_helper.h"

namespace QarnFramework {

QARN_CLASS(ChoiceIconSettings, BaseData) {
    QARN_STORED(useModel, model, icon, anchor, choiceAnchor, showUnfocused, offset, fadePosition, fadeOffset, fadeTime,
                interpolate, interpolateBack);
    QARN_MEANS(useModel,
               "The icon is the object `model` instead of the image `icon`, when boxes are built as objects.");
    QARN_MEANS(model, "The object shown beside the selected choice, with `useModel`.");
    QARN_MEANS(icon, "The image shown beside the selected choice.");
    QARN_MEANS(anchor, "Which point of the icon is placed.");
    QARN_MEANS(choiceAnchor, "The point of the selected choice the icon is placed at, moved by `offset`.");
    QARN_MEANS(showUnfocused, "The icon shows while the box does not have the focus too.");
    QARN_MEANS(offset, "How far the icon stands from the choice's point `choiceAnchor`.");
    QARN_MEANS(fadePosition, "The icon moves back and forth by `fadeOffset`, once each `fadeTime` seconds.");
    QARN_MEANS(fadeOffset, "How far the icon moves, with `fadePosition`.");
    QARN_MEANS(fadeTime, "Seconds the icon takes for each way, with `fadePosition`.");
    QARN_MEANS(interpolate, "The easing of the way out, with `fadePosition`.");
    QARN_MEANS(interpolateBack, "The easing of the way back, with `fadePosition`.");
}

// The upgrade runs after the base has read the fields, so the base's reading cannot overwrite what
// the upgrade sets.
void ChoiceIconSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    icon->Upgrade(data, "icon");
}

// Looks only at the source that `useModel` selects: with it on, a set image does not count, and
// with it off, a set model does not.
bool ChoiceIconSettings::HasIcon() {
    return useModel ? static_cast<bool>(model->Get()) : static_cast<bool>(icon->Get());
}

Vector2 ChoiceIconSettings::ImageSize() {
    const auto image = icon->Get();
    return image ? Vector2(static_cast<float>(image->Width()), static_cast<float>(image->Height())) : Vector2();
}

// With a choice at (100, 50) sized 200 by 40, `choiceAnchor` MiddleLeft gives the point (100, 70),
// and an offset of (-10, 0) moves it to (90, 70). A 32 by 32 icon anchored at MiddleCenter is then
// shifted back by half its size, to (74, 54).
Rect ChoiceIconSettings::IconRect(Rect choiceRect, Vector2 fadePos, Vector2 size) const {
    const Vector2 point = GUIHelper::GetRectAnchor(choiceRect, choiceAnchor) + offset + fadePos;
    Rect area(point.x, point.y, size.x, size.y);
    GUIHelper::GetRectAnchor(area, -size.x, -size.y, anchor);
    return area;
}

// Draws the image whatever `useModel` says, since the model is used only when boxes are built as
// objects.
void ChoiceIconSettings::Show(Rect choiceRect, Vector2 fadePos) {
    const auto image = icon->Get();
    if (!image) {
        return;
    }
    ImmediateGUI::DrawImage(IconRect(choiceRect, fadePos, ImageSize()), image);
}

// Both ways take `fadeTime`, so a full swing takes twice as long. With a time of 1, an offset of
// (10, 0) and linear easing, the icon stands at (5, 0) after 0.5 seconds, at (10, 0) after 1, and
// is back at zero after 2.
void ChoiceIconSettings::Tick(float t, bool& fadingBack, Vector2& fadePos, float& time) const {
    if (!fadePosition) {
        return;
    }
    time += t;
    if (!fadingBack) {
        // The function is looked up once and kept, so a change of `interpolate` after the first
        // tick has no effect on this record.
        if (!fade) {
            fade = Interpolate::Ease(interpolate);
        }
        fadePos = fade ? Interpolate::Ease(fade, Vector2(), fadeOffset, time, fadeTime) : fadeOffset;
    } else {
        if (!fadeBack) {
            fadeBack = Interpolate::Ease(interpolateBack);
        }
        // The way back starts at `fadeOffset` and covers the negative distance, which ends at
        // zero. Without an easing function the icon jumps to the end of the way.
        fadePos = fadeBack ? Interpolate::Ease(fadeBack, fadeOffset, -fadeOffset, time, fadeTime) : Vector2();
    }
    // Time past the end is dropped, not carried over: at 1.02 of 1 second the next way still
    // starts at 0.
    if (time >= fadeTime) {
        time = 0;
        fadingBack = !fadingBack;
    }
}

Ref<RectangleTransform> ChoiceIconSettings::CreateObject(Ref<WorldObject> parent) {
    constexpr std::string_view kName = "Choice Icon";
    if (useModel) {
        const auto source = model->Get();
        if (!source) {
            return nullptr;
        }
        auto instance = EngineWrapper::Instantiate(source);
        instance->SetName(std::string(kName));
        if (parent) {
            instance->GetTransform()->SetParent(parent->GetTransform(), /*keepWorldPose=*/false);
        }
        auto rectangle = instance->GetOrAddComponent<RectangleTransform>();
        // Anchored to the parent's top left corner, because `SetObjectPosition` gives positions
        // counted from there.
        rectangle->anchorMin = rectangle->anchorMax = Vector2(0, 1);
        // The position is computed from the unscaled `sizeDelta`, so the instance must not keep a
        // scale of its own.
        instance->GetTransform()->SetLocalScale(Vector3(1, 1, 1));
        return rectangle;
    }
    const Vector2 size = ImageSize();
    auto image = UIHelper::CreateImageForce(icon->Get(), nullptr, Rect(0, 0, size.x, size.y), parent);
    if (!image) {
        return nullptr;
    }
    image->Object()->SetName(std::string(kName));
    UIHelper::AddNonRaycast(image->Object());
    return image->Object()->GetComponent<RectangleTransform>();
}

// `buttonBounds` is relative to the content area, hence the added origin of `contentBounds`. An
// icon at y 120 with a scroll of 30 gets the anchored y -90, which is 90 below the top.
void ChoiceIconSettings::SetObjectPosition(Ref<RectangleTransform> iconObject, Vector2 fadePos, Rect buttonBounds,
                                           Rect contentBounds, float scroll, bool isFocused) {
    if (!iconObject) {
        return;
    }
    const Vector2 size = useModel ? iconObject->sizeDelta : ImageSize();
    Rect area = IconRect(buttonBounds, fadePos, size);
    area.x += contentBounds.x;
    area.y += contentBounds.y;
    // The retained interface counts y upwards from the top left corner.
    iconObject->anchoredPosition = Vector2(area.x, scroll - area.y);
    // An icon is hidden only once it is wholly outside the content area. For an area from y 100 to
    // 300 and an icon 20 high, a top of 70 hides it (bottom 90), 90 still shows it in part, and
    // 300 hides it again.
    bool visible = showUnfocused || isFocused;
    if (visible) {
        const float top = -iconObject->anchoredPosition.y;
        const float bottom = top + area.height;
        const bool aboveArea = contentBounds.y > top && bottom < contentBounds.y;
        const bool belowArea = top >= contentBounds.y + contentBounds.height;
        visible = !aboveArea && !belowArea;
    }
    iconObject->Object()->SetActive(visible);
}

}  // namespace QarnFramework
