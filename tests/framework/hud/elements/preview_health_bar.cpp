/*
 * Builds a ready status element whose bar follows the preview of an action without blinking, for
 * tests that need one. The colours are looked up when it is called, so the caller must have added
 * its four colours last, and before the call.
 */
#include "framework/hud/elements/preview_health_bar.h"

#include "framework/core/qarn.h"
#include "framework/hud/core/value_bar.h"
#include "framework/hud/elements/status_value_hud.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/value_registries.h"

namespace QarnFramework {

namespace {

Ref<BarImage> PlainBarImage(int color) {
    auto image = Make<BarImage>();
    image->color = color;
    return image;
}

}  // namespace

Ref<HUDStatus> PreviewHealthBar() {
    auto health = Make<StatusValueHUD>();
    health->listValues = StatusValueListType::No;
    health->statusID = 1;
    health->useBar = true;
    health->overrideBar = true;
    health->origin = HUDStatusOrigin::Preview;
    health->usePreviewBlink = false;
    auto bar = Make<ValueBar>();
    // With ten colours the parts take 6, 7, 8 and 9. The registry must hold at least four.
    const int first = Qarn::Colors()->Count() - 4;
    // A new bar already has one image set; changing it through this reference changes the bar.
    auto set = bar->image[0];
    set->image = PlainBarImage(first);
    set->useEmpty = true;
    set->emptyImage = PlainBarImage(first + 1);
    set->useNegativeChanges = true;
    set->negativeChangesImage = PlainBarImage(first + 2);
    set->useNegativeRange = true;
    set->negativeRangeImage = PlainBarImage(first + 3);
    health->bar = bar;
    auto element = Make<HUDStatus>();
    element->type = HUDStatusType::StatusValue;
    element->status = health;
    element->bounds->height = 60;
    element->bounds->adjustWidth = false;
    element->bounds->adjustHeight = false;
    return element;
}

}  // namespace QarnFramework
