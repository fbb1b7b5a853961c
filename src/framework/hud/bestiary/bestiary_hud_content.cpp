/*
 * Lays out one page of status elements about a combatant and keeps it current. Subscribe ties the
 * page to the notifications its elements need and records them in `subscribed`, from which
 * Unsubscribe later releases them. A notification calls Recalculate, while conditions without one
 * are polled in Tick. Init then rebuilds the elements, buttons and portrait, but only when new
 * content has been flagged. Tick also passes the accept and cancel keys to the choice that
 * controls the page.
 */
#include "framework/hud/bestiary/bestiary_hud_content.h"

#include "engine/render/texture.h"
#include "engine/runtime/application.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/contents/portrait_position.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/journal/research/research_handler.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(BestiaryHUDContent, HUDContent) {
    QARN_HOLDS(combatant, element, subscribed, content, setPortrait, setPortraitPosition, portrait, portraitPosition);
}

namespace {

void ChangeSubscription(Notify& event, const Notify& callback, bool add) {
    if (add) {
        event += callback;
    } else {
        event -= callback;
    }
}

/// A stick counts once it is pushed past a third of its way.
bool Pushed(float axis) {
    // The comparison is made in double, where an axis of 0.3f is about 0.300000012 and so counts
    // as pushed, while 0.29f does not.
    const double value = axis;
    return value < -0.3 || value > 0.3;
}

// A control without a key assigned counts as not pressed.
bool Pressed(Ref<InputKey> key) {
    return key && key->GetButton();
}

}  // namespace

BestiaryHUDContent::BestiaryHUDContent(Ref<QarnFramework::Combatant> shown, const std::string& name,
                                       int shownPortraitType, Ref<IChoice> choice,
                                       const List<Ref<HUDStatus>>& shownElement, float timeout, bool showOkCancel)
    : HUDContent(Ref<HUDSetting>()) {
    // An element whose requirements fail still draws its frame and background, though it takes no place.
    emptyElements = true;
    // This may already subscribe, while `element` is still empty. CheckElementUpdates below
    // repeats the subscription once Assign has set the real elements, so it has to come after
    // Assign.
    SetCombatant(shown);
    Assign(name, shownPortraitType, choice, shownElement, timeout);
    showOkCancelButtons = showOkCancel;
    CheckElementUpdates();
    SetNewContent(true);
}

void BestiaryHUDContent::Update(Ref<QarnFramework::Combatant> shown, const std::string& name, int shownPortraitType,
                                Ref<IChoice> choice, const List<Ref<HUDStatus>>& shownElement, float timeout) {
    SetCombatant(shown);
    Assign(name, shownPortraitType, choice, shownElement, timeout);
    // LayOutContent rebuilds this list only when its length differs from that of `element`.
    // Without clearing it, going from one page of three elements to another page of three would
    // keep showing the old ones.
    content.Clear();
    laidOut.Clear();
    // UpdatePortrait leaves setPortrait alone when the portrait type is -1, so the previous page's
    // portrait would otherwise stay on a page that wants none.
    setPortrait = nullptr;
    StorePortraitsUpdate();
    CheckElementUpdates();
    SetNewContent(true);
}

void BestiaryHUDContent::Assign(const std::string& name, int shownPortraitType, Ref<IChoice> choice,
                                const List<Ref<HUDStatus>>& shownElement, float timeout) {
    SetName(name);
    portraitType = shownPortraitType;
    controlInterface = choice;
    element = shownElement;
    minUpdateTimeout = timeout;
}

void BestiaryHUDContent::CheckElementUpdates() {
    updates.turnOrder = false;
    updates.checkTick = false;
    updates.research = false;
    // One entry for each element, because LayOutContent writes and Tick compares this list by
    // element index.
    elementDisplayed = List<bool>::Filled(element.Count(), false);
    HUDStatus::CheckUpdate(updates, element);
    // The subscriptions follow the page that is now shown.
    if (isRegistered) {
        // The new page's elements and flags are already in place here; Unsubscribe still releases
        // the old ones because it works from the recorded subscription.
        Unsubscribe();
        Subscribe();
    }
}

// Setting the same combatant again changes nothing. Null is allowed: the old subscriptions are
// released and none are taken.
void BestiaryHUDContent::SetCombatant(Ref<QarnFramework::Combatant> value) {
    if (combatant == value) {
        return;
    }
    // Has to run before the combatant is replaced, since UnregisterChanges does nothing without a
    // combatant, and the old one would remain subscribed.
    UnregisterChanges();
    combatant = value;
    RegisterChanges();
    // Forgetting the portrait makes UpdatePortrait see a difference and create the portrait object
    // for the new combatant.
    portrait = nullptr;
    portraitPosition = nullptr;
    SetNewContent(true);
}

// Subscriptions

void BestiaryHUDContent::RegisterChanges() {
    // isRegistered keeps a second call from adding each callback twice. Outside play mode nothing
    // is subscribed.
    if (!combatant || isRegistered || !Engine::Application::IsPlaying()) {
        return;
    }
    Subscribe();
    isRegistered = true;
}

void BestiaryHUDContent::UnregisterChanges() {
    if (!combatant || !isRegistered || !Engine::Application::IsPlaying()) {
        return;
    }
    Unsubscribe();
    isRegistered = false;
}

void BestiaryHUDContent::Subscribe() {
    // Records the combatant, elements and flags in use at this moment; the turn order source is
    // added below once it is known.
    subscribed = {.combatant = combatant, .element = element, .updates = updates};
    const Notify recalculate = QARN_BIND(this, Recalculate);
    combatant->UI()->Changed() += recalculate;
    if (updates.turnOrder) {
        subscribed.turnOrderSource = TurnOrderSource();
        // There may be no source for the turn order, in which case the page simply does not follow
        // it.
        if (subscribed.turnOrderSource) {
            subscribed.turnOrderSource->UpdateHUD() += recalculate;
        }
    }
    if (updates.research) {
        combatant->Research()->StateChanged() += recalculate;
    }
    if (updates.globalVariables) {
        Qarn::Game()->Variables()->Changed() += recalculate;
    }
    if (updates.objectVariables) {
        combatant->Variables()->Changed() += recalculate;
    }
    if (updates.target) {
        combatant->UI()->BeforeTargetChange() += QARN_BIND(this, BeforeTargetChange);
        combatant->UI()->AfterTargetChange() += QARN_BIND(this, AfterTargetChange);
    }
    HUDStatus::RegisterChanges(element, combatant, recalculate);
}

// Takes its conditions from the recorded flags, not from `updates`. If the last page followed
// research and the new one does not, `updates.research` is already false, yet the callback on the
// old research must still be removed.
void BestiaryHUDContent::Unsubscribe() {
    const Subscription taken = subscribed;
    auto was = taken.combatant;
    auto turnOrderSource = taken.turnOrderSource;
    const HUDUpdateKinds kinds = taken.updates;
    // No recorded combatant means nothing is subscribed. The reset at the end restores this state,
    // so a repeated call has no effect.
    if (!was) {
        return;
    }
    const Notify recalculate = QARN_BIND(this, Recalculate);
    ChangeSubscription(was->UI()->Changed(), recalculate, false);
    if (turnOrderSource) {
        ChangeSubscription(turnOrderSource->UpdateHUD(), recalculate, false);
    }
    if (kinds.research) {
        ChangeSubscription(was->Research()->StateChanged(), recalculate, false);
    }
    if (kinds.globalVariables) {
        ChangeSubscription(Qarn::Game()->Variables()->Changed(), recalculate, false);
    }
    if (kinds.objectVariables) {
        ChangeSubscription(was->Variables()->Changed(), recalculate, false);
    }
    if (kinds.target) {
        ChangeSubscription(was->UI()->BeforeTargetChange(), QARN_BIND(this, BeforeTargetChange), false);
        ChangeSubscription(was->UI()->AfterTargetChange(), QARN_BIND(this, AfterTargetChange), false);
    }
    HUDStatus::UnregisterChanges(taken.element, was, recalculate);
    subscribed = {};
}

// Releases the elements' callbacks while the old target is still set. AfterTargetChange registers
// them again once the new one is in place and marks the page for a new layout.
void BestiaryHUDContent::BeforeTargetChange() {
    HUDStatus::UnregisterChanges(element, combatant, QARN_BIND(this, Recalculate));
}

void BestiaryHUDContent::AfterTargetChange() {
    HUDStatus::RegisterChanges(element, combatant, QARN_BIND(this, Recalculate));
    markUpdate = true;
}

// The life cycle

void BestiaryHUDContent::Tick() {
    GUIBoxContent::Tick();
    if (!box) {
        return;
    }
    // Compares the elements' requirements with the results stored at the last layout. It is
    // skipped when an update is already marked, and it runs before CheckMarkedUpdate so that a
    // change found now is considered in the same tick.
    if (updates.checkTick && !markUpdate && HUDStatus::ShownChanged(element, elementDisplayed, combatant)) {
        markUpdate = true;
    }
    CheckMarkedUpdate();
    if (IsInterfaceTick()) {
        return;
    }
    auto controls = box->Controls();
    if (!box->disableChoice && Pressed(controls->AcceptKey())) {
        OkPressed(/*fireOnClick=*/true);
    }
    if (Pressed(controls->CancelKey())) {
        // Cancelling ends the tick, so no scrolling happens after the controller has been told.
        CancelPressed(/*fireOnClick=*/true);
        return;
    }
    if (!controls->useScrollAxis) {
        auto vertical = controls->VerticalKey();
        const float axis = vertical ? vertical->GetAxis() : 0;
        if (Pushed(axis)) {
            // A positive axis lowers scroll.y: an axis of 1 at a scroll speed of 20 takes 20 off,
            // and an axis of -1 adds 20.
            scroll.y -= axis * box->ScrollSpeed();
        }
    }
}

void BestiaryHUDContent::ResetInputAxes() {
    // Without a box there is no setting to ask, and true is passed.
    Qarn::InputKeys()->ResetInputAxes(!box || box->Settings()->resetEngineInput);
}

// The input is reset even when no choice controls the page. The choice is told last, after the
// sound and the button have been dealt with, because it is handed the box and can act on it.
void BestiaryHUDContent::OkPressed(bool fireOnClick) {
    ResetInputAxes();
    if (!controlInterface) {
        return;
    }
    if (box) {
        box->Audio()->PlayAccept();
    }
    if (fireOnClick && ok) {
        ok->FireOnClick();
    }
    controlInterface->ChoiceSelected(selection, box);
}

// The choice plays the cancel sound itself, since only it knows whether cancelling is allowed.
void BestiaryHUDContent::CancelPressed(bool fireOnClick) {
    ResetInputAxes();
    if (!controlInterface) {
        return;
    }
    if (fireOnClick && cancel) {
        cancel->FireOnClick();
    }
    controlInterface->Canceled(box);
}

// Returns at once unless new content is flagged, so repeated calls cost nothing. BeginNewContent
// receives the owner first because the layout and UpdatePortrait work with `box`. The portrait
// mark is cleared only after the portrait has been renewed.
void BestiaryHUDContent::Init(Ref<GUIBox> owner) {
    if (!NewContent()) {
        return;
    }
    BeginNewContent(owner);
    CalculateContent();
    if (showOkCancelButtons) {
        CalculateButtons();
    }
    UpdatePortrait();
    ClearPortraitsUpdate();
}

float BestiaryHUDContent::LayOutContent(Rect frame, bool& shown) {
    // The wrappers are kept between layouts of the same page; Update empties the list to force new
    // ones.
    if (content.Count() != element.Count()) {
        content.Clear();
        for (auto status : element) {
            content.Add(Make<MultiHUDContent>(status));
        }
    }
    const float height = MultiHUDContent::LayOut(
        content, frame, /*keepEmpty=*/false, [&](MultiHUDContent& laid, Rect area, Rect previous) {
            laid.UpdateCombatant(box, combatant, useBestiaryInfo, area, previous);
        });
    // Stores which elements meet their requirements now, for Tick to compare against. If three
    // elements give true, false, true, the page is marked once the second one starts to hold.
    if (updates.checkTick) {
        for (int i = 0; i < element.Count(); i++) {
            elementDisplayed[i] = element[i]->CheckRequirementsOrigin(combatant);
        }
    }
    laidOut = content;
    shown = true;
    // A page without elements has no height but still counts as shown.
    return element.IsEmpty() ? 0 : height;
}

// The first position available wins: the one set on this page, then the portrait's own, then the
// box's, then the menu's. It is chosen only when the portrait has an image.
void BestiaryHUDContent::UpdatePortrait() {
    const Ref<IPortrait> previous = portrait;
    if (portraitType != -1 && combatant) {
        setPortrait = combatant->UI()->GetPortrait(portraitType);
    }
    portrait = setPortrait;
    InitializePortrait(portrait);
    auto image = portrait ? portrait->Image() : Ref<Texture>();
    if (image) {
        // Clamping keeps the texture's opposite edge from bleeding in at the border when the image
        // is scaled.
        image->wrap = TextureWrap::Clamp;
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
    // A new layout with the same portrait keeps the existing portrait object.
    if (portrait != previous) {
        CreatePortraitObject(portrait, portraitPosition);
    }
}

void BestiaryHUDContent::Closed() {
    // Must come before the combatant is cleared, because UnregisterChanges returns early without
    // one.
    UnregisterChanges();
    combatant = nullptr;
    GUIBoxContent::Closed();
}

// Drawing and the pointer

void BestiaryHUDContent::ShowPortrait(PortraitBoxPosition where) {
    // The three drawing hooks each pass their own position, so the portrait is drawn only in the
    // one that matches.
    if (portrait && portraitPosition && portraitPosition->boxPosition == where) {
        portraitPosition->Show(portrait, box->windowRect);
    }
}

void BestiaryHUDContent::ShowBefore() {
    ShowPortrait(PortraitBoxPosition::Behind);
}

void BestiaryHUDContent::ShowContentBefore() {
    ShowPortrait(PortraitBoxPosition::Within);
}

void BestiaryHUDContent::ShowAfter() {
    ShowPortrait(PortraitBoxPosition::InFront);
}

void BestiaryHUDContent::CreateContentObjects(Ref<WorldObject> /*panel*/) {
    CreatePortraitObject(portrait, portraitPosition);
}

bool BestiaryHUDContent::CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) {
    // Calls GUIBoxContent directly and so bypasses HUDContent, the immediate base class.
    return GUIBoxContent::CheckDrop(drag, position, playDropAudio);
}

// A click on a page never brings its box to the front by itself.
bool BestiaryHUDContent::CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed, bool& toForeground) {
    // The caller's value is saved and put back because the base class may change it through the
    // reference. The base class's result is ignored, and the click is always reported as handled.
    const bool front = toForeground;
    HUDContent::CheckClick(position, releasedAfter, clickConsumed, toForeground);
    toForeground = front;
    return true;
}

}  // namespace QarnFramework
