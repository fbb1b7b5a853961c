#include "framework/gui/choices/choice_icon_settings.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/core/helpers/gui_helper.h"

namespace QarnFramework {

QARN_CLASS(ChoiceIconSettings, BaseData) {
    QARN_STORED(useModel, model, icon, anchor, choiceAnchor, showUnfocused, offset, fadePosition, fadeOffset, fadeTime,
                interpolate, interpolateBack);
}

void ChoiceIconSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    icon->Upgrade(data, "icon");
}

bool ChoiceIconSettings::HasIcon() {
    return useModel ? static_cast<bool>(model->Get()) : static_cast<bool>(icon->Get());
}

Vector2 ChoiceIconSettings::ImageSize() {
    const auto image = icon->Get();
    return image ? Vector2(static_cast<float>(image->Width()), static_cast<float>(image->Height())) : Vector2();
}

Rect ChoiceIconSettings::IconRect(Rect choiceRect, Vector2 fadePos, Vector2 size) const {
    const Vector2 point = GUIHelper::GetRectAnchor(choiceRect, choiceAnchor) + offset + fadePos;
    Rect area(point.x, point.y, size.x, size.y);
    GUIHelper::GetRectAnchor(area, -size.x, -size.y, anchor);
    return area;
}

void ChoiceIconSettings::Show(Rect choiceRect, Vector2 fadePos) {
    const auto image = icon->Get();
    if (!image) {
        return;
    }
    ImmediateGUI::DrawImage(IconRect(choiceRect, fadePos, ImageSize()), image);
}

void ChoiceIconSettings::Tick(float t, bool& fadingBack, Vector2& fadePos, float& time) const {
    if (!fadePosition) {
        return;
    }
    time += t;
    if (!fadingBack) {
        if (!fade) {
            fade = Interpolate::Ease(interpolate);
        }
        fadePos = fade ? Interpolate::Ease(fade, Vector2(), fadeOffset, time, fadeTime) : fadeOffset;
    } else {
        if (!fadeBack) {
            fadeBack = Interpolate::Ease(interpolateBack);
        }
        fadePos = fadeBack ? Interpolate::Ease(fadeBack, fadeOffset, -fadeOffset, time, fadeTime) : Vector2();
    }
    if (time >= fadeTime) {
        time = 0;
        fadingBack = !fadingBack;
    }
}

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
