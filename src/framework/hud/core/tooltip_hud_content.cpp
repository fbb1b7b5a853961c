/*
 * Turns the tooltip handler's current content, or a fixed override, into laid-out HUD elements and
 * rebuilds them when something visible changes. OnConstructed reads the setting, binds to the
 * handler and asks for a first layout. After that, Tick watches the running quantity and the time
 * texts and asks for new content or an update, while Init goes on to a rebuild only when new
 * content is due. ResolveContent settles for Init and LayOutContent alike what is shown and for
 * whom, and `user` keeps that combatant for the elements.
 */
#include "framework/hud/core/tooltip_hud_content.h"

#include "engine/scene/time.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/tooltip/hud_tooltip.h"
#include "framework/hud/tooltip/tooltip_hud_setting.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/values/variables/float_fader.h"

namespace QarnFramework {

QARN_CLASS(TooltipHUDContent, HUDContent) {
    QARN_HOLDS(setting, overrideTooltip, content, user, quantityFader, quantityShortcut);
}

TooltipHUDContent::TooltipHUDContent(Ref<HUDSetting> hudSetting, Ref<BaseHUDSetting> setting)
    : HUDContent(hudSetting), setting(As<UI::TooltipHUDSetting>(setting)), followsHandler(true) {}

TooltipHUDContent::TooltipHUDContent(Ref<HUDSetting> hudSetting, Ref<BaseHUDSetting> setting,
                                     Ref<IContentSimple> overrideTooltip, bool showTooltip,
                                     Ref<FloatFader> quantityFader)
    : HUDContent(hudSetting),
      setting(As<UI::TooltipHUDSetting>(setting)),
      overrideTooltip(overrideTooltip),
      showTooltip(showTooltip) {
    auto shortcut = As<IShortcut>(overrideTooltip);
    // The count-up needs a fader and a shortcut with a quantity above 0. The fader takes its end
    // value before the shortcut is set to 1; the other way round it would run from 1 to 1. A stack
    // of 5 thus starts at 1, and Tick raises it towards 5 in the shortcut itself.
    if (quantityFader && shortcut && shortcut->Quantity() > 0) {
        this->quantityFader = quantityFader;
        quantityShortcut = shortcut;
        quantity = 1;
        quantityFader->Start(1, static_cast<float>(shortcut->Quantity()));
        shortcut->SetQuantity(1);
    }
}

void TooltipHUDContent::OnConstructed() {
    HUDContent::OnConstructed();
    if (setting) {
        minUpdateTimeout = setting->minUpdateTimeout;
        emptyElements = setting->emptyElements;
        hideEmptyHUD = setting->hideEmptyHUD;
    }
    RegisterChanges();
    // The time flags are worked out once, here; elements added to the setting later do not change
    // them.
    CheckTimeUpdate();
    SetNewContent(true);
}

void TooltipHUDContent::SetOverrideTooltip(Ref<IContentSimple> value) {
    // An empty value hands the choice back to the tooltip handler in ResolveContent.
    if (overrideTooltip != value) {
        overrideTooltip = value;
        SetNewContent(true);
    }
}

// The HUD's content listens to the tooltip handler from its creation until its instance drops it.

void TooltipHUDContent::RegisterChanges() {
    // The flag keeps a second call from binding Recalculate twice. A content built with the longer
    // constructor leaves `followsHandler` false and binds nothing.
    if (followsHandler && !isRegistered) {
        Qarn::GUI()->Tooltip()->Changed() += QARN_BIND(this, Recalculate);
        isRegistered = true;
    }
}

void TooltipHUDContent::UnregisterChanges() {
    if (isRegistered) {
        Qarn::GUI()->Tooltip()->Changed() -= QARN_BIND(this, Recalculate);
        isRegistered = false;
    }
}

void TooltipHUDContent::CheckTimeUpdate() {
    // Without a setting both flags stay false, and Tick and Init then skip the time texts.
    timeUpdateStatusEffect = false;
    timeUpdateReuse = false;
    if (!setting) {
        return;
    }
    for (auto element : setting->element) {
        element->CheckTimeUpdate(timeUpdateStatusEffect, timeUpdateReuse);
    }
}

// A PreviewSelection is a wrapper: its content and its own user replace the wrapper and the
// group's leader, so that step has to come last. Without an active group or a preview the user is
// empty.
void TooltipHUDContent::ResolveContent(Ref<IContentSimple>& shown, Ref<Combatant>& forUser) const {
    shown = overrideTooltip ? overrideTooltip : Qarn::GUI()->Tooltip()->TooltipContent();
    auto group = Qarn::Game()->ActiveGroup();
    forUser = group ? group->Leader() : Ref<Combatant>();
    if (auto preview = As<PreviewSelection>(shown)) {
        shown = As<IContentSimple>(preview->Content());
        forUser = preview->User();
    }
}

bool TooltipHUDContent::CheckTimeTexts(Ref<IContentSimple> shown, Ref<Combatant> forUser) {
    // Starting from the stored text makes a content with neither kind of time count as unchanged.
    // If both kinds apply, the reuse time wins because it is set last.
    std::string text = timeUpdateText;
    if (timeUpdateStatusEffect) {
        if (auto effect = As<StatusEffect>(shown)) {
            text = effect->RemainingTimeHUD(2, "");
        }
    }
    if (timeUpdateReuse) {
        if (auto reuse = As<IReuseTime>(shown)) {
            text = reuse->GetReuseTimeText(forUser, 2);
        }
    }
    if (text == timeUpdateText) {
        return false;
    }
    timeUpdateText = text;
    return true;
}

void TooltipHUDContent::Tick() {
    GUIBoxContent::Tick();
    if (quantityFader) {
        if (quantityFader->Fading()) {
            // The count waits until the box is open. An update is marked only when the whole
            // number changes, not at each step of the fader.
            if (box && box->IsOpened()) {
                quantityFader->Fade(quantity, Qarn::Game()->DeltaTime());
                const int counted = ToInt(quantity);
                if (counted != quantityShortcut->Quantity()) {
                    quantityShortcut->SetQuantity(counted);
                    markUpdate = true;
                }
            }
        } else {
            quantityFader = Ref<FloatFader>();
        }
    }
    if (!box) {
        return;
    }
    if (timeUpdateStatusEffect || timeUpdateReuse) {
        auto group = Qarn::Game()->ActiveGroup();
        auto leader = group ? group->Leader() : Ref<Combatant>();
        auto shown = overrideTooltip ? overrideTooltip : Qarn::GUI()->Tooltip()->TooltipContent();
        if (CheckTimeTexts(shown, leader)) {
            SetNewContent(true);
        }
    }
    CheckMarkedUpdate();
}

void TooltipHUDContent::Init(Ref<GUIBox> owner) {
    Ref<IContentSimple> shown;
    ResolveContent(shown, user);
    // A changed time text has to ask for new content before NewContent is tested, or this call
    // would return without a rebuild.
    if ((timeUpdateStatusEffect || timeUpdateReuse) && CheckTimeTexts(shown, user)) {
        SetNewContent(true);
    }
    if (!NewContent()) {
        return;
    }
    BeginNewContent(owner);
    if (setting) {
        SetName(setting->GetTitle(shown));
    }
    CalculateContent();
}

float TooltipHUDContent::LayOutContent(Rect frame, bool& shown) {
    const int count = setting ? setting->element.Count() : 0;
    // The element contents are kept between layouts and rebuilt only when their number differs.
    // Without a setting the count is 0, which the list, empty from the start, already matches, so
    // the loop does not reach the missing setting.
    if (content.Count() != count) {
        content = List<Ref<MultiHUDContent>>();
        for (auto element : setting->element) {
            content.Add(Make<MultiHUDContent>(element));
        }
    }
    Ref<IContentSimple> subject;
    ResolveContent(subject, user);
    const float height =
        MultiHUDContent::LayOut(content, frame, emptyElements, [&](MultiHUDContent& laid, Rect area, Rect previous) {
            laid.UpdateTooltip(box, subject, user, area, previous);
        });
    laidOut = content;
    shown = false;
    for (auto laid : content) {
        shown = shown || TakesPart(laid);
    }
    return height;
}

Ref<HUDImageSettings> TooltipHUDContent::Images() {
    return setting ? setting->image : Ref<HUDImageSettings>();
}

bool TooltipHUDContent::CheckDrop(Ref<DragInfo> /*drag*/, Vector2 /*position*/, GUIBoxAudioType& /*playDropAudio*/) {
    return false;
}

// A content that follows the handler answers with nothing, since its `showTooltip` stays false.
Ref<IContentSimple> TooltipHUDContent::GetTooltip(Vector2 /*position*/) {
    if (box && !box->IsClosing() && showTooltip) {
        return overrideTooltip;
    }
    return {};
}

bool TooltipHUDContent::CheckClick(Vector2 /*position*/, float /*releasedAfter*/, bool& /*clickConsumed*/,
                                   bool& toForeground) {
    toForeground = hudSetting && hudSetting->clickToForeground;
    return true;
}

}  // namespace QarnFramework
