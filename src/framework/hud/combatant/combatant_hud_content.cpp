/*
 * Keeps the content of a HUD box in step with one combatant: it subscribes to what its elements
 * show and lays them out again after a change. The constructor works out which sources matter, and
 * `Subscribe` uses that one record both to add and to remove, so it must not change while
 * subscribed. A new combatant means dropping the old subscriptions, making new ones and marking
 * the content as new, after which `Init` sets the title, layout and portrait again. `Closed` ends
 * the subscriptions.
 */
#include "framework/hud/combatant/combatant_hud_content.h"

#include "engine/render/texture.h"
#include "engine/runtime/application.h"
#include "engine/scene/time.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/contents/portrait_position.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/journal/research/research_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(CombatantHUDContent, HUDContent) {
    QARN_HOLDS(element, combatant, image, turnOrderSource, content, setPortraitPosition, portrait, portraitPosition);
}

Ref<TurnBasedBattle> TurnOrderSource() {
    return As<TurnBasedBattle>(Qarn::Battle()->System());
}

namespace {

// Adding and removing share one path, so that `Subscribe` can list each event once and the two
// directions cannot drift apart.
void Change(Notify& event, const Notify& callback, bool add) {
    if (add) {
        event += callback;
    } else {
        event -= callback;
    }
}

}  // namespace

CombatantHUDContent::CombatantHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::CombatantHUDSetting> setting)
    : CombatantHUDContent(hudSetting, Options::Of(*setting)) {}

CombatantHUDContent::CombatantHUDContent(Ref<HUDSetting> hudSetting, const Options& options)
    : HUDContent(hudSetting),
      element(options.element),
      keepOnClose(options.keepOnClose),
      doFlash(!options.noFlash),
      enableDrop(options.enableDrop),
      image(options.image) {
    minUpdateTimeout = options.minUpdateTimeout;
    emptyElements = options.emptyElements;
    hideEmptyHUD = options.hideEmptyHUD;
    // With portraits off, `portraitTypeID` keeps its default of -1, which `InitPortrait` reads as
    // no portrait.
    if (options.showPortrait) {
        portraitTypeID = options.portraitTypeID;
        if (options.ownPortraitPosition) {
            setPortraitPosition = options.portraitPosition;
        }
    }
    CheckElementUpdates();
    SetNewContent(true);
}

void CombatantHUDContent::CheckElementUpdates() {
    updates = HUDUpdateKinds();
    elementDisplayed = List<bool>();
    // One entry per element, because `LayOutContent` writes to this list by the element's index.
    elementDisplayed.Resize(element.Count());
    HUDStatus::CheckUpdate(updates, element);
}

void CombatantHUDContent::SetCombatant(Ref<QarnFramework::Combatant> value) {
    if (combatant == value) {
        return;
    }
    // The order matters: `Subscribe` works on the `combatant` field, so the old one must still be
    // there when its events are let go.
    UnregisterChanges();
    combatant = value;
    RegisterChanges();
    portrait = Ref<IPortrait>();
    portraitPosition = Ref<PortraitPosition>();
    SetNewContent(true);
}

// Subscriptions.

void CombatantHUDContent::RegisterChanges() {
    // `isRegistered` keeps a second call from subscribing twice. Outside play mode nothing is
    // subscribed and the flag stays off, so the matching unregister call does nothing either.
    if (!combatant || isRegistered || !Engine::Application::IsPlaying()) {
        return;
    }
    Subscribe(/*add=*/true);
    isRegistered = true;
}

void CombatantHUDContent::UnregisterChanges() {
    if (!combatant || !isRegistered) {
        return;
    }
    Subscribe(/*add=*/false);
    isRegistered = false;
}

void CombatantHUDContent::Subscribe(bool add) {
    // Bound anew on each call, so removal relies on two bindings of the same object and method
    // comparing equal.
    const Notify recalculate = QARN_BIND(this, Recalculate);
    Change(combatant->UI()->Changed(), recalculate, add);
    if (updates.turnOrder) {
        if (add) {
            turnOrderSource = TurnOrderSource();
        }
        if (turnOrderSource) {
            Change(turnOrderSource->UpdateHUD(), recalculate, add);
        }
        // Let go only after the removal above, which has to reach the battle that was subscribed
        // to, not the one running now.
        if (!add) {
            turnOrderSource = {};
        }
    }
    auto tooltip = Qarn::GUI()->Tooltip();
    if (updates.preview) {
        Change(tooltip->PreviewChanged(), recalculate, add);
    }
    if (updates.previewBlink) {
        Change(tooltip->PreviewBlink(), recalculate, add);
    }
    if (updates.research) {
        Change(combatant->Research()->StateChanged(), recalculate, add);
    }
    if (updates.globalVariables) {
        Change(Qarn::Game()->Variables()->Changed(), recalculate, add);
    }
    if (updates.objectVariables) {
        Change(combatant->Variables()->Changed(), recalculate, add);
    }
    // Elements may listen to the combatant's targets, so their subscriptions are taken off before
    // a target change and put back after it.
    if (updates.target) {
        Change(combatant->UI()->BeforeTargetChange(), QARN_BIND(this, BeforeTargetChange), add);
        Change(combatant->UI()->AfterTargetChange(), QARN_BIND(this, AfterTargetChange), add);
    }
    if (add) {
        HUDStatus::RegisterChanges(element, combatant, recalculate);
    } else {
        HUDStatus::UnregisterChanges(element, combatant, recalculate);
    }
}

void CombatantHUDContent::BeforeTargetChange() {
    HUDStatus::UnregisterChanges(element, combatant, QARN_BIND(this, Recalculate));
}

void CombatantHUDContent::AfterTargetChange() {
    HUDStatus::RegisterChanges(element, combatant, QARN_BIND(this, Recalculate));
    // Subscribing to the new target reports nothing by itself, so the update is asked for here.
    markUpdate = true;
}

// The life cycle.

void CombatantHUDContent::Tick() {
    GUIBoxContent::Tick();
    if (!box) {
        return;
    }
    // Compares the elements' requirements with the results noted at the last layout. The check is
    // skipped when an update is already due.
    if (updates.checkTick && !markUpdate && HUDStatus::ShownChanged(element, elementDisplayed, combatant)) {
        markUpdate = true;
    }
    CheckMarkedUpdate();
    IsInterfaceTick();
    // Set again in each tick, so the flash ends once the fading stops or the combatant is gone.
    // With `doFlash` off, the box's own flash state is left alone.
    if (doFlash) {
        if (combatant && combatant->UI()->IsFading()) {
            box->flashColor = combatant->UI()->Color();
            box->doFlash = true;
        } else {
            box->doFlash = false;
        }
    }
}

void CombatantHUDContent::Init(Ref<GUIBox> owner) {
    // Without new content the title, layout and portrait stay as they are; the constructor and
    // `SetCombatant` ask for new content.
    if (!NewContent()) {
        return;
    }
    BeginNewContent(owner);
    if (hudSetting) {
        SetName(hudSetting->settings->GetTitle(combatant));
    }
    CalculateContent();
    InitPortrait();
}

void CombatantHUDContent::InitPortrait() {
    if (portraitTypeID < 0 || !combatant) {
        return;
    }
    portrait = combatant->UI()->GetPortrait(portraitTypeID);
    if (!portrait) {
        return;
    }
    InitializePortrait(portrait);
    auto shown = portrait->Image();
    if (!shown) {
        return;
    }
    // Clamping keeps pixels of the opposite edge from bleeding in where the image is sampled at
    // its border.
    shown->wrap = TextureWrap::Clamp;
    // The first position found wins: this HUD's own, then the portrait's, then the box's, then the
    // menu settings'.
    if (setPortraitPosition) {
        portraitPosition = setPortraitPosition;
    } else if (portrait->OwnPortraitPosition()) {
        portraitPosition = portrait->PortraitPosition();
    } else if (box->Settings()->ownPortraitPosition) {
        portraitPosition = box->Settings()->portraitPosition;
    } else {
        portraitPosition = Qarn::MenuSettings()->portraitPosition;
    }
}

float CombatantHUDContent::LayOutContent(Rect frame, bool& shown) {
    // The laid-out parts are kept between layouts and made again only when their number no longer
    // matches the elements.
    if (content.Count() != element.Count()) {
        content = List<Ref<MultiHUDContent>>();
        for (auto status : element) {
            content.Add(Make<MultiHUDContent>(status));
        }
    }
    const float height = MultiHUDContent::LayOut(
        content, frame, emptyElements,
        [&](MultiHUDContent& laid, Rect area, Rect previous) { laid.UpdateCombatant(box, combatant, area, previous); });
    if (updates.checkTick) {
        for (int i = 0; i < element.Count(); i++) {
            elementDisplayed[i] = element[i]->CheckRequirementsOrigin(combatant);
        }
    }
    laidOut = content;
    // One element that takes part is enough to show the content. If none does, the height is 0
    // even when empty elements were given room.
    shown = false;
    for (auto laid : content) {
        shown = shown || TakesPart(laid);
    }
    return shown ? height : 0;
}

void CombatantHUDContent::Closed() {
    // Must come before the combatant is cleared, since unsubscribing needs it. With `keepOnClose`
    // the combatant stays but is no longer listened to, until `RegisterChanges` is called again.
    UnregisterChanges();
    if (!keepOnClose) {
        combatant = Ref<QarnFramework::Combatant>();
    }
    GUIBoxContent::Closed();
}

// Drawing and the pointer.

void CombatantHUDContent::ShowPortrait(PortraitBoxPosition where) {
    // Three drawing hooks call this, each with its own place, so the portrait is drawn only in the
    // hook that matches its position.
    if (portrait && portraitPosition && portraitPosition->boxPosition == where) {
        portraitPosition->Show(portrait, box->windowRect);
    }
}

void CombatantHUDContent::ShowBefore() {
    HUDContent::ShowBefore();
    ShowPortrait(PortraitBoxPosition::Behind);
}

void CombatantHUDContent::ShowContentBefore() {
    ShowPortrait(PortraitBoxPosition::Within);
}

void CombatantHUDContent::ShowAfter() {
    HUDContent::ShowAfter();
    ShowPortrait(PortraitBoxPosition::InFront);
}

void CombatantHUDContent::CreateContentObjects(Ref<WorldObject> /*panel*/) {
    CreatePortraitObject(portrait, portraitPosition);
}

bool CombatantHUDContent::CheckContentDrop(Ref<DragInfo> drag, Vector2 /*position*/) {
    // The drop is decided by the menu part the drag came from, and its answer is returned. With
    // `enableDrop` off the drop is not taken.
    if (enableDrop && drag && drag->Origin()) {
        return drag->Origin()->DroppedOnCombatant(combatant, drag);
    }
    return false;
}

}  // namespace QarnFramework
