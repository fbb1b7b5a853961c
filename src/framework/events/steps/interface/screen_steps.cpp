/*
 * Carries out the event steps that act on the screen: blocking HUDs, setting navigation markers
 * and handling numbered images. The HUD and marker steps do their work in Apply and never finish
 * the step themselves, while the image steps implement Execute and so must call StepFinished or
 * StartTime on each path for the event to go on. Image steps keep no image between them. They
 * share only the pair of layerID and id, under which one step shows an image and later ones look
 * it up again through the GUI handler.
 */
#include "framework/events/steps/interface/screen_steps.h"

#include "framework/core/data_type.h"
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
    QARN_STORED(block, all);
    QARN_STORED_WITH(id, Id(QarnDataType::HUD));
    QARN_MEANS(block, "Blocks the HUD, which is then not shown; off, frees it.");
    QARN_MEANS(all, "Blocks or frees every HUD, in place of `id`.");
    QARN_MEANS(id, "Without `all`, the HUD blocked or freed.");
}

QARN_CLASS(NavigationMarkerStep, InstantStep) {
    QARN_STORED(removeAll, name, remove, marker);
    QARN_MEANS(removeAll, "Removes every navigation marker of the scene.");
    QARN_MEANS(name, "The name the marker goes by, which a later step removes it by.");
    QARN_MEANS(remove, "Without `removeAll`, removes the marker `name`; off, sets it as `marker` says.");
    QARN_MEANS(marker, "Where the marker points and how it is shown, set under `name` in place of one of that name.");
}

QARN_CLASS(ImageStep, BaseEventStep) {
    QARN_STORED_WITH(layerID, Id(QarnDataType::GUILayer));
    QARN_STORED_WITH(id, Plain);
    QARN_MEANS(layerID, "The GUI layer the image is drawn on.");
    QARN_MEANS(id, "The image's number on its layer, which the other image steps name it by.");
}

QARN_CLASS(ShowImageStep, ImageStep) {
    QARN_STORED(bounds, color, image);
    QARN_MEANS(bounds, "Where on the screen the image is drawn and how large.");
    QARN_MEANS(color, "The colour the image is tinted with.");
    QARN_MEANS(image, "The picture shown, in place of one of the same number on the layer.");
}

QARN_CLASS(ChangeImagePositionStep, ImageStep) {
    QARN_STORED(bounds, fadePosition, time, wait, interpolation);
    QARN_MEANS(bounds, "The place and size the image moves to.");
    QARN_MEANS(fadePosition, "The image moves there over `time` seconds; off, it is there at once.");
    QARN_MEANS(time, "With `fadePosition`, the seconds the move takes.");
    QARN_MEANS(wait, "With `fadePosition`, the event waits until the move has ended before `next`.");
    QARN_MEANS(interpolation, "With `fadePosition`, how the move eases between start and end.");
}

QARN_CLASS(ChangeImageColorStep, ImageStep) {
    QARN_STORED(fadeColor, fadeSettings, wait, color);
    QARN_MEANS(fadeColor, "The image's colour fades as `fadeSettings` says; off, it becomes `color` at once.");
    QARN_MEANS(fadeSettings,
               "With `fadeColor`, the colours faded from and to, which of their parts change, and the fade's time.");
    QARN_MEANS(wait, "With `fadeColor`, the event waits until the fade has ended before `next`.");
    QARN_MEANS(color, "Without `fadeColor`, the colour the image gets.");
}

QARN_CLASS(RemoveImageStep, ImageStep) {}

void BlockHUDStep::Apply(Ref<BaseEvent> /*event*/) {
    auto huds = Qarn::HUDs();
    // `all` wins over `id`, which is then not read. An `id` without a HUD changes nothing.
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
    // The flags are tried in a fixed order: removeAll hides remove, and remove hides marker. With
    // none of them set and no marker given, the scene keeps its markers as they are.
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
    // The base call comes first, so that the upgrade of `time` has the last word over what the
    // base loads.
    ImageStep::SetData(data);
    UpgradeConstant(data, "time", time);
}

void ChangeImagePositionStep::Execute(Ref<BaseEvent> event) {
    // Read once, so that the move and the wait below use the same length. Without a `time` it is
    // 0.
    const float seconds = time ? time->GetValue(event) : 0.0F;
    // A missing image is passed over, but the event still goes on below.
    if (auto fader = Image()) {
        if (fadePosition) {
            fader->FadeToPosition(bounds, interpolation, seconds);
        } else {
            fader->SetPosition(bounds);
        }
    }
    // Waiting needs both flags. With `time` at 2 and both on, the fader gets 2 seconds and `next`
    // follows after the same 2 seconds, even if no image was found; with fadePosition off, `next`
    // follows at once.
    if (wait && fadePosition) {
        event->StartTime(seconds, next);
    } else {
        event->StepFinished(next);
    }
}

void ChangeImageColorStep::Execute(Ref<BaseEvent> event) {
    // OrDefault stands in for settings that were never set, since fade->time is read below whether
    // or not there is an image.
    auto fade = OrDefault(fadeSettings);
    if (auto fader = Image()) {
        if (fadeColor) {
            fader->FadeToColor(fade);
        } else {
            fader->SetColor(color);
        }
    }
    // The wait lasts as long as the fade's own time. A colour set at once leaves nothing to wait
    // for, so `wait` alone has no effect.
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
