/*
 * Shows one numbered image on a GUI layer and changes its place and colour over time. `Tick`
 * advances the two fades, which run independently, and then writes the result to the retained
 * widget if there is one. Without a widget, `ShowGUI` draws the same bounds and colour in
 * immediate mode. The current `bounds` and `color` are therefore the state that both ways of
 * drawing share.
 */
#include "framework/gui/boxes/image_fader.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/transform.h"
#include "framework/core/helpers/interpolate.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/gui_layer.h"
#include "framework/gui/contents/base_image.h"
#include "framework/gui/text/labels.h"

namespace QarnFramework {

QARN_CLASS(ImageFader, Managed) {
    QARN_HOLDS(guiLayer, image, imageComp, fadeColorSettings);
}

ImageFader::ImageFader(int layerID, int id, Ref<BaseImage> image, Rect bounds, Color color)
    : guiLayer(Qarn::GUILayers()->Get(layerID)), id(id), image(std::move(image)), bounds(bounds), color(color) {
    auto gui = Qarn::GUI();
    gui->AddImage(layerID, id, this);
    // Only the retained GUI needs an object; without one `imageComp` stays null and `Tick` only
    // advances the values.
    if (gui->IsNewUI()) {
        CreateObject(gui->GetLayerImageObject(layerID));
    }
}

void ImageFader::SetPosition(Rect value) {
    bounds = value;
    // Ends a running fade, or the next `Tick` would overwrite the position just set.
    isFadingPosition = false;
}

void ImageFader::FadeToPosition(Rect targetBounds, EaseType easeType, float time) {
    boundsStart = bounds;
    interpolation = easeType;
    // Kept as differences, for width and height too: from x 100 to x 40 the distance is -60.
    boundsDistance = Rect(targetBounds.x - bounds.x, targetBounds.y - bounds.y, targetBounds.width - bounds.width,
                          targetBounds.height - bounds.height);
    // `timePosition` is the time passed and `timePosition2` the whole duration.
    timePosition = 0;
    timePosition2 = time;
    isFadingPosition = true;
}

void ImageFader::SetColor(Color value) {
    color = value;
    isFadingColor = false;
}

void ImageFader::FadeToColor(Ref<FadeColorSettings> fade) {
    fadeColorSettings = fade;
    colorStart = color;
    fade->GetStart(colorStart);
    // `GetStart` may have put another colour in place of the current one, so it is taken over at
    // once and not only at the next `Tick`.
    color = colorStart;
    timeColor = 0;
    isFadingColor = true;
}

void ImageFader::Tick(float t) {
    if (isFadingColor) {
        timeColor += t;
        if (fadeColorSettings->Fade(color, colorStart, timeColor)) {
            isFadingColor = false;
        }
    }
    if (isFadingPosition) {
        FadePosition(t);
    }
    if (imageComp) {
        PlaceObject();
    }
}

void ImageFader::FadePosition(float t) {
    timePosition += t;
    const auto ease = Interpolate::Ease(interpolation);
    auto component = [&](float& value, float start, float distance) {
        // A side that does not move is left alone.
        if (distance != 0) {
            value = Interpolate::Ease(ease, start, distance, timePosition, timePosition2);
        }
    };
    component(bounds.x, boundsStart.x, boundsDistance.x);
    component(bounds.y, boundsStart.y, boundsDistance.y);
    component(bounds.width, boundsStart.width, boundsDistance.width);
    component(bounds.height, boundsStart.height, boundsDistance.height);
    if (timePosition >= timePosition2) {
        isFadingPosition = false;
    }
}

void ImageFader::PlaceObject() {
    const Matrix4 matrix =
        guiLayer->useFullScreen ? Qarn::Core()->FullScreenMatrix() : guiLayer->UIMatrix()->NewUIMatrix();
    auto rectangle = imageComp->Object()->GetComponent<RectangleTransform>();
    // Bounds count y downwards and the canvas upwards, hence the sign: a y of 40 goes in as -40.
    rectangle->anchoredPosition = matrix.MultiplyPoint(Vector2(bounds.x, -bounds.y));
    // The size stays in layer units, since the local scale below enlarges it: a width of 100 at a
    // scale of 2 covers 200.
    rectangle->sizeDelta = bounds.Size();
    imageComp->Object()->GetTransform()->SetLocalScale(guiLayer->GetScale());
    // A colour set at once shows here too, not only a fading one.
    imageComp->color = color;
}

void ImageFader::ShowGUI() {
    if (!image) {
        return;
    }
    // The tint is shared by everything drawn in immediate mode, so it is put back afterwards.
    const Color previous = Engine::ImmediateGUI::Tint();
    Engine::ImmediateGUI::SetTint(color);
    image->Show(bounds);
    Engine::ImmediateGUI::SetTint(previous);
}

// Does nothing without a parent or an image. It does not destroy an earlier object; `ClearObject`
// does.
void ImageFader::CreateObject(Ref<WorldObject> parent) {
    if (!parent || !image) {
        return;
    }
    auto label = image->Create(bounds);
    imageComp = label ? label->CreateObjectForce(parent) : Ref<ImageWidget>();
    if (!imageComp) {
        return;
    }
    imageComp->Object()->SetName("Image " + ToString(id));
    imageComp->color = color;
}

void ImageFader::ClearObject() {
    if (imageComp) {
        Engine::Destroy(imageComp->Object());
        // Forgotten along with the object, so that `Tick` stops placing it and a second call does
        // nothing.
        imageComp = {};
    }
}

}  // namespace QarnFramework
