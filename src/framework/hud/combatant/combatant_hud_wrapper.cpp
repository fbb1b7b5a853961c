/*
 * Shows the status elements of one combatant and keeps them up to date. Registering first finds
 * out which kinds of change the elements depend on, then subscribes the given callback to just
 * those sources, and unregistering uses the same record to undo it. Layout turns the elements into
 * contents, which clicks, drops and tooltips are then passed to. Requirements that have to be
 * polled are remembered at layout and compared again on each tick check. Clicks and drops are
 * refused until a layout has taken place.
 */
#include "framework/hud/combatant/combatant_hud_wrapper.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/journal/research/research_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(CombatantHUDWrapper, HUDWrapper) {
    QARN_HOLDS(combatant, turnOrderSource, beforeTargetChange, afterTargetChange);
}

namespace {

// The base class keeps its elements as plain HUD elements, while the calls here need status
// elements. The cast fits because the constructor fills the list from status elements only; code
// that puts another kind into `hudElement` would break it.
List<Ref<HUDStatus>> StatusElements(const List<Ref<HUDElement>>& elements) {
    List<Ref<HUDStatus>> result;
    for (auto element : elements) {
        result.Add(As<HUDStatus>(element));
    }
    return result;
}

List<Ref<HUDElement>> PlainElements(const List<Ref<HUDStatus>>& elements) {
    List<Ref<HUDElement>> result;
    for (auto element : elements) {
        result.Add(element);
    }
    return result;
}

}  // namespace

CombatantHUDWrapper::CombatantHUDWrapper(Ref<QarnFramework::Combatant> combatant, const List<Ref<HUDStatus>>& elements,
                                         bool isBestiary)
    : combatant(combatant), isBestiary(isBestiary) {
    hudElement = PlainElements(elements);
    // One flag for each element, under the same index as in `hudElement`, so the two lists must
    // keep the same length.
    elementDisplayed.Resize(elements.Count());
}

// The copy shares the combatant and the elements and takes over the placement, but starts without
// subscriptions or laid out content. It has to be registered and laid out on its own.
Ref<HUDWrapper> CombatantHUDWrapper::GetCopy() {
    auto copy = Make<CombatantHUDWrapper>(combatant, StatusElements(hudElement), isBestiary);
    copy->placement = placement;
    return copy;
}

// Subscriptions.

bool CombatantHUDWrapper::RegisterDisplayUpdate(Notify notify) {
    bool any = false;
    const auto elements = StatusElements(hudElement);
    if (!elements.IsEmpty()) {
        // Records in `updates` what the elements depend on. `UnregisterDisplayUpdate` reads the
        // same flags to know what to undo, so they must not be changed in between.
        HUDStatus::CheckUpdate(updates, elements);
        auto tooltip = Qarn::GUI()->Tooltip();
        if (updates.turnOrder) {
            // The battle is kept in a field so that the callback is later removed from the very
            // object it was added to, whatever a new lookup would give by then. There may be none,
            // and then nothing is subscribed.
            turnOrderSource = TurnOrderSource();
            if (turnOrderSource) {
                turnOrderSource->UpdateHUD() += notify;
                any = true;
            }
        }
        if (updates.preview) {
            tooltip->PreviewChanged() += notify;
            any = true;
        }
        if (updates.previewBlink) {
            tooltip->PreviewBlink() += notify;
            any = true;
        }
        if (updates.globalVariables) {
            Qarn::Game()->Variables()->Changed() += notify;
            any = true;
        }
    }
    // Without a combatant only the shared sources above can be followed, and the result tells
    // whether there was one. With a combatant the result is true, as its UI is always followed.
    if (!combatant) {
        return any;
    }
    combatant->UI()->Changed() += notify;
    if (updates.research) {
        combatant->Research()->StateChanged() += notify;
    }
    if (updates.objectVariables) {
        combatant->Variables()->Changed() += notify;
    }
    if (updates.target) {
        auto ui = combatant->UI();
        // Handlers of an earlier registration go first. The fields are about to be overwritten,
        // and after that the old handlers could no longer be named for removal.
        ui->BeforeTargetChange() -= beforeTargetChange;
        ui->AfterTargetChange() -= afterTargetChange;
        beforeTargetChange = Bind(
            this, [this](Notify inner) { BeforeTargetChange(inner); }, notify);
        afterTargetChange = Bind(
            this, [this](Notify inner) { AfterTargetChange(inner); }, notify);
        ui->BeforeTargetChange() += beforeTargetChange;
        ui->AfterTargetChange() += afterTargetChange;
    }
    HUDStatus::RegisterChanges(elements, combatant, notify);
    return true;
}

// Runs before the target changes, while the elements can still reach the one they listen to.
// Afterwards they would look up the new target, and the subscriptions on the old one would remain.
void CombatantHUDWrapper::BeforeTargetChange(Notify notify) {
    HUDStatus::UnregisterChanges(StatusElements(hudElement), combatant, notify);
}

void CombatantHUDWrapper::AfterTargetChange(Notify notify) {
    HUDStatus::RegisterChanges(StatusElements(hudElement), combatant, notify);
    // Comes last, so that the redraw it asks for already finds the elements listening to the new
    // target.
    notify();
}

// Mirrors the registration source by source. Each subscription flag is cleared as it is undone, so
// a repeated call skips those sources. The result tells whether there was a combatant or a shared
// source to leave.
bool CombatantHUDWrapper::UnregisterDisplayUpdate(Notify notify) {
    bool any = false;
    if (combatant) {
        combatant->UI()->Changed() -= notify;
        if (updates.research) {
            combatant->Research()->StateChanged() -= notify;
            updates.research = false;
        }
        if (updates.objectVariables) {
            combatant->Variables()->Changed() -= notify;
            updates.objectVariables = false;
        }
        if (updates.target) {
            auto ui = combatant->UI();
            ui->BeforeTargetChange() -= beforeTargetChange;
            ui->AfterTargetChange() -= afterTargetChange;
            beforeTargetChange = {};
            afterTargetChange = {};
            updates.target = false;
        }
        HUDStatus::UnregisterChanges(StatusElements(hudElement), combatant, notify);
        any = true;
    }
    auto tooltip = Qarn::GUI()->Tooltip();
    if (updates.turnOrder) {
        updates.turnOrder = false;
        if (turnOrderSource) {
            turnOrderSource->UpdateHUD() -= notify;
            turnOrderSource = {};
        }
        any = true;
    }
    if (updates.preview) {
        updates.preview = false;
        tooltip->PreviewChanged() -= notify;
        any = true;
    }
    if (updates.previewBlink) {
        updates.previewBlink = false;
        tooltip->PreviewBlink() -= notify;
        any = true;
    }
    if (updates.globalVariables) {
        updates.globalVariables = false;
        Qarn::Game()->Variables()->Changed() -= notify;
        any = true;
    }
    return any;
}

// Layout and the pointer.

void CombatantHUDWrapper::CreateHUDContent(Ref<GUIBox> box, bool adjustWidth, bool adjustHeight, Rect& bounds) {
    if (!combatant || hudElement.IsEmpty()) {
        return;
    }
    // Remembers which elements meet their requirements at this layout, as the state that
    // `CheckTickUpdate` compares with.
    if (updates.checkTick) {
        for (int i = 0; i < hudElement.Count(); i++) {
            elementDisplayed[i] = As<HUDStatus>(hudElement[i])->CheckRequirementsOrigin(combatant);
        }
    }
    laidOutOnce = true;
    hudContent = MultiHUDContent::LayOut(box, hudElement, HUDSubject::Of(combatant, isBestiary), bounds, adjustWidth,
                                         adjustHeight);
}

bool CombatantHUDWrapper::CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed) {
    if (!laidOutOnce) {
        return false;
    }
    MultiHUDContent::PassClick(hudContent, combatant, position, releasedAfter, clickConsumed);
    // True says only that the wrapper has been laid out. Whether something took the click is told
    // by `clickConsumed`.
    return true;
}

Ref<IContentSimple> CombatantHUDWrapper::GetTooltip(Vector2 position) {
    for (auto content : hudContent) {
        if (auto tooltip = content->GetTooltip(position)) {
            return tooltip;
        }
    }
    return {};
}

bool CombatantHUDWrapper::CheckTickUpdate() {
    if (!updates.checkTick) {
        return false;
    }
    // Only compares and stores nothing, so a difference is reported again on each call until the
    // next layout. With true, false stored and true, true found now, the second element gives the
    // answer.
    for (int i = 0; i < hudElement.Count(); i++) {
        if (elementDisplayed[i] != As<HUDStatus>(hudElement[i])->CheckRequirementsOrigin(combatant)) {
            return true;
        }
    }
    return false;
}

bool CombatantHUDWrapper::CheckDrop(Ref<DragInfo> drag, Vector2 position) {
    if (!laidOutOnce) {
        return false;
    }
    // A wrapper that is laid out but shows nothing still takes the drop. With contents, one of
    // them has to accept it.
    if (hudContent.IsEmpty()) {
        return true;
    }
    // Every element under the pointer is asked, the topmost first, as with clicks: a drop on any but the last one
    // would be lost otherwise.
    for (int i = hudContent.Count() - 1; i >= 0; i--) {
        if (hudContent[i]->CheckDrop(combatant, drag, position)) {
            return true;
        }
    }
    return false;
}

}  // namespace QarnFramework
