#include "framework/events/steps/interface/screen_steps.h"

#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/game/scenes/navigation_marker.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/image_fader.h"
#include "framework/gui/contents/base_image.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(BlockHUDStep, InstantStep) {
    QARN_STORED(block, all, id);
}

QARN_CLASS(NavigationMarkerStep, InstantStep) {
    QARN_STORED(removeAll, name, remove, marker);
}

QARN_CLASS(ImageStep, BaseEventStep) {
    QARN_STORED(layerID, id);
}

QARN_CLASS(ShowImageStep, ImageStep) {
    QARN_STORED(bounds, color, image);
}

QARN_CLASS(ChangeImagePositionStep, ImageStep) {
    QARN_STORED(bounds, fadePosition, time, wait, interpolation);
}

QARN_CLASS(ChangeImageColorStep, ImageStep) {
    QARN_STORED(fadeColor, fadeSettings, wait, color);
}

QARN_CLASS(RemoveImageStep, ImageStep) {}

void BlockHUDStep::Apply(Ref<BaseEvent> /*event*/) {
    auto huds = Qarn::HUDs();
    if (all) {
        for (auto hud : huds->data) {
            hud->SetBlocked(block);
        }
    } else if (auto hud = huds->Get(id)) {
        hud->SetBlocked(block);
    }
}

void NavigationMarkerStep::Apply(Ref<BaseEvent> /*event*/) {
    auto scene = Qarn::Game()->Scene();
    if (removeAll) {
        scene->ClearNavigationMarkers();
    } else if (remove) {
        scene->RemoveNavigationMarker(name);
    } else if (marker) {
        scene->SetNavigationMarker(name, marker);
    }
}

// Images

Ref<ImageFader> ImageStep::Image() const {
    return Qarn::GUI()->GetImage(layerID, id);
}

void ShowImageStep::Execute(Ref<BaseEvent> event) {
    // The image registers itself on its layer, in place of one of the same number.
    Make<ImageFader>(layerID, id, image, bounds, color);
    event->StepFinished(next);
}

void ChangeImagePositionStep::SetData(Ref<DataObject> data) {
    ImageStep::SetData(data);
    UpgradeConstant(data, "time", time);
}

void ChangeImagePositionStep::Execute(Ref<BaseEvent> event) {
    const float seconds = time ? time->GetValue(event) : 0.0F;
    if (auto fader = Image()) {
        if (fadePosition) {
            fader->FadeToPosition(bounds, interpolation, seconds);
        } else {
            fader->SetPosition(bounds);
        }
    }
    if (wait && fadePosition) {
        event->StartTime(seconds, next);
    } else {
        event->StepFinished(next);
    }
}

void ChangeImageColorStep::Execute(Ref<BaseEvent> event) {
    auto fade = OrDefault(fadeSettings);
    if (auto fader = Image()) {
        if (fadeColor) {
            fader->FadeToColor(fade);
        } else {
            fader->SetColor(color);
        }
    }
    if (wait && fadeColor) {
        event->StartTime(fade->time, next);
    } else {
        event->StepFinished(next);
    }
}

void RemoveImageStep::Execute(Ref<BaseEvent> event) {
    Qarn::GUI()->RemoveImage(layerID, id);
    event->StepFinished(next);
}

}  // namespace QarnFramework::Events::Steps
