/*
 * Runs the life of a menu box: opening, placement, effects, closing and removal. `InitIn` starts
 * the fade, move and scale effects and registers the box; `Tick` then places it, advances the
 * effects and ticks the content. `InitOut` starts the closing effects, and once all three report
 * `outDone`, `TickOpen` unregisters the box or, with `keepAlive`, hides it. The state questions
 * are answered from the effects' shared `inDone`, `outDone` and `running` flags. `bounds` holds
 * the resting position, `currentPos` the animated one, and `windowRect` what is finally shown.
 */
#include "framework/gui/boxes/gui_box.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/helpers/interpolate.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/gui_layer.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/vector2_fader.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(GUIBox, Managed) {
    QARN_HOLDS(lastSkin, uiComponent, worldObject, finished, settings, guiLayer, content, usedSkin, atObject,
               relativeToBox, layout, layoutMove);
}

namespace {

// For a box at (100, 50), a move position of (0, -200) means (100, -150) when relative and (0,
// -200) itself when not.
Vector2 PositionWithin(Ref<GUIBoxFade> behaviour, Vector2 boxPosition, Vector2 position) {
    return behaviour->moveRelative ? boxPosition + position : position;
}

float LongerCurve(const AnimationCurve& x, const AnimationCurve& y) {
    return std::max(ValueHelper::GetCurveDuration(x), ValueHelper::GetCurveDuration(y));
}

/// The longest close effect, without its delay.
float LongestEffect(Ref<GUIBoxFade> behaviour) {
    // A negative fade time counts as 0, and as the later steps take the maximum, the result is
    // never below 0.
    float longest = behaviour->useFade ? std::max(behaviour->fade->time, 0.0f) : 0.0f;
    if (behaviour->useMove) {
        longest = std::max(longest, behaviour->useMoveCurve ? LongerCurve(behaviour->moveCurveX, behaviour->moveCurveY)
                                                            : behaviour->moveTime);
    }
    if (behaviour->useScale) {
        longest =
            std::max(longest, behaviour->useScaleCurve ? LongerCurve(behaviour->scaleCurveX, behaviour->scaleCurveY)
                                                       : behaviour->scaleTime);
    }
    return longest;
}

/// What a tooltip stands for: a previewed content, and behind a previewed link the ability that it links to.
Ref<IContentSimple> HoveredShortcut(Ref<IContentSimple> tooltip) {
    auto preview = As<PreviewSelection>(tooltip);
    if (!preview) {
        return tooltip;
    }
    auto previewed = preview->Content();
    if (auto link = As<AbilityLinkShortcut>(previewed)) {
        return As<IContentSimple>(link->Shortcut());
    }
    return As<IContentSimple>(previewed);
}

// A curve without keys has no say over its axis, so callers test this before evaluating it.
bool HasKeys(const AnimationCurve& curve) {
    return !curve.Keys().IsEmpty();
}

}  // namespace

GUIBox::GUIBox(Ref<GUIBoxSetting> settings)
    : bounds(settings->boxBounds),
      nameBounds(settings->nameBounds),
      windowRect(settings->boxBounds),
      boxPadding(settings->boxPadding),
      settings(settings),
      guiLayer(settings->GetLayer()) {
    const Vector2 position = bounds.Position();
    moveInStart = PositionWithin(settings->openBoxBehaviour, position, settings->openBoxBehaviour->movePosition);
    moveOutEnd = PositionWithin(settings->closeBoxBehaviour, position, settings->closeBoxBehaviour->movePosition);
    currentPos = position;
    // The offset is kept relative to the box in both cases, so the name follows when the box
    // moves. A box at (100, 50) with an absolute name position of (110, 30) gives (10, -20).
    nameOffset = settings->nameRelative ? settings->nameBounds.Position() : settings->nameBounds.Position() - position;
}

void GUIBox::SetContent(Ref<GUIBoxContent> value) {
    if (value.IsNull()) {
        throw std::invalid_argument("A box needs a content");
    }
    if (content) {
        if (uiComponent) {
            // The component gets its turn while the old content is still filled, before `Clear`.
            uiComponent->ToPoolRecalculate();
        }
        content->Clear();
        // A content that is replaced no longer shows anything, so it must not keep listening to its models.
        content->UnregisterChanges();
    }
    content = value;
    content->SetBox(this);
    // Marks the content as new, so that the next `UpdateNewUI` initialises it and builds its
    // interface.
    content->SetNewContent(true);
}

void GUIBox::ContentUpdated() {
    if (settings->limitToScreen) {
        // The position is unchanged but the size may not be: passing it again makes
        // `LimitToScreen` check the box at its present size.
        SetBasePosition(bounds.x, bounds.y);
    }
}

std::string GUIBox::ToString() const {
    return settings->name;
}

// Own settings, or the project's.

Ref<MenuAudioClips> GUIBox::Audio() const {
    // The project's setting also steps in when the box asks for its own but has none set. The
    // other getters with an object to return follow the same rule.
    return settings->ownAudio && settings->audio ? settings->audio : Qarn::GUI()->Settings()->audio;
}

Ref<GUIBoxSkins> GUIBox::Skins() const {
    return settings->ownSkins && settings->skins ? settings->skins : Qarn::GUI()->Settings()->skins;
}

Ref<ChoiceIconSettings> GUIBox::ChoiceIcon() const {
    return settings->ownChoiceIcon && settings->choiceIcon ? settings->choiceIcon : Qarn::GUI()->Settings()->choiceIcon;
}

Ref<HeaderSettings> GUIBox::Headers() const {
    return settings->ownHeaders && settings->headerSettings ? settings->headerSettings
                                                            : Qarn::GUI()->Settings()->headerSettings;
}

float GUIBox::ScrollSpeed() const {
    return settings->ownScrollSpeed ? settings->scrollSpeed : Qarn::GUI()->Settings()->scrollSpeed;
}

Ref<MenuControls> GUIBox::Controls() const {
    // Unlike the getters above, this falls back to the game controls and not to the GUI settings.
    return settings->ownControls && settings->controls ? settings->controls : Qarn::GameControls()->menuControls;
}

Ref<IconSizeSetting> GUIBox::IconSize() const {
    return settings->ownIconSize && settings->iconSize ? settings->iconSize : Qarn::GUI()->Settings()->defaultIconSize;
}

Ref<QarnFramework::InactiveColor> GUIBox::InactiveColor() const {
    return settings->ownInactive && settings->inactive ? settings->inactive : Qarn::GUI()->Settings()->inactive;
}

// Opening and closing.

Ref<GUIBoxFade> GUIBox::Behaviour(bool opening) const {
    return opening ? settings->openBoxBehaviour : settings->closeBoxBehaviour;
}

void GUIBox::InitIn() {
    // From here on the box no longer waits in a queue, so `InitOut` will close it with its effects
    // instead of finishing it on the spot.
    waitsTurn = false;
    if (content) {
        if (auto opening = As<IChoiceOpen>(content->ControlInterface())) {
            opening->Opening(this);
        }
    }
    closingBehaviour = GUIBoxClosingBehaviour::Default;
    // Flags left from an earlier closing must go, or `TickOpen` would take the reopened box for a
    // closed one. `inDone` is set by the three start methods below.
    fade.outDone = move.outDone = scale.outDone = false;
    fade.running = move.running = scale.running = false;
    fade.delayed = move.delayed = scale.delayed = false;
    if (settings->atCursor) {
        // This must come before `StartMove`, which reads the base position and the start point
        // that shifts with it.
        SetBaseToCursor();
    }
    settings->openBoxBehaviour->PlayAudioClip();
    StartFade(true);
    StartMove(true);
    StartScale(true);
    windowRect = Rect(currentPos + baseOffset, bounds.Size());
    // Registering comes last because it may tick the box at once, and by then the starting colour,
    // position and scale have to be in place.
    Register();
}

void GUIBox::InitIn(float delay) {
    if (delay > 0) {
        delayInitIn = delay;
        hidden = true;
        // The box is registered although hidden, since it is `Tick` that counts the delay down. A
        // delay of 0 or less opens it directly.
        Register();
    } else {
        InitIn();
    }
}

bool GUIBox::CancelDelayInitIn() {
    if (delayInitIn <= 0) {
        return false;
    }
    delayInitIn = -1;
    // The box must be visible before `InitIn`, because the start methods skip their effects for a
    // hidden box.
    SetHidden(false);
    InitIn();
    return true;
}

void GUIBox::ReInitIn() {
    // The next closing then removes the box for good, unless `HideInitOut` is used again.
    keepAlive = false;
    SetHidden(false);
    Reset();
    InitIn();
}

void GUIBox::Reset() {
    fade = {};
    move = {};
    scale = {};
    autoClose = false;
    moveDistance = {};
    closingBehaviour = GUIBoxClosingBehaviour::Default;
    // The zero position is temporary: in `InitIn`, `StartMove` sets it anew whether or not the box
    // has a move effect.
    currentPos = {};
    currentScale = {1, 1};
    // A closing fade may have left the colour transparent, and the opening fade starts from
    // whatever is stored here.
    color = Color::White();
    if (content) {
        content->SetNewContent(true);
    }
}

void GUIBox::InitOut(GUIBoxClosingBehaviour behaviour) {
    closingBehaviour = behaviour;
    InitOut();
}

void GUIBox::InitOut() {
    // A notification closed before its turn, as by the end of the event that showed it, is finished where it waits,
    // and its queue passes over it: opened later, it would have lost its time to close by itself, and block the queue.
    if (waitsTurn) {
        SetOutDone();
        return;
    }
    if (delayInitIn > 0) {
        delayInitIn = -1;
        hidden = false;
        // A box closed during its delay is opened first, so its controller hears `Opening` before
        // the closing starts.
        InitIn();
    }
    if (content) {
        content->StartClosing();
    }
    autoClose = false;
    for (Effect* effect : {&fade, &move, &scale}) {
        // All effects count as finished in both directions first; the start methods then clear
        // `outDone` for those the closing uses. With a fade alone, move and scale stay done and
        // the box is closed when the fade ends. With no effects it is closed already and the next
        // tick removes it.
        effect->inDone = effect->outDone = true;
        effect->running = effect->delayed = false;
    }
    settings->closeBoxBehaviour->PlayAudioClip();
    StartFade(false);
    StartMove(false);
    StartScale(false);
}

void GUIBox::HideInitOut() {
    // `keepAlive` makes `TickOpen` hide the box at the end of its effects, leaving it registered
    // for `ReInitIn`.
    keepAlive = true;
    InitOut();
}

void GUIBox::SetOutDone() {
    // This just marks the box as closed, without effects; taking it out of the handler is left to
    // `TickOpen`.
    fade.outDone = move.outDone = scale.outDone = true;
}

void GUIBox::CloseAfter(float time, bool canControl) {
    // The closing effect is taken off so that the box is gone at `time`: 3 seconds with a longest
    // effect of 0.5 start the closing after 2.5. A negative result starts it on the next counted
    // tick.
    closeAfter = time - LongestEffect(settings->closeBoxBehaviour);
    autoClose = true;
    controlable = canControl;
}

void GUIBox::Close(const List<Ref<GUIBox>>& boxes) {
    for (auto box : boxes) {
        if (box) {
            box->InitOut();
        }
    }
}

void GUIBox::StartFade(bool opening) {
    auto behaviour = Behaviour(opening);
    // A skipped opening must still set `inDone`, or the box would never count as open. A skipped
    // closing needs nothing, as `InitOut` has already set `outDone`.
    if (!behaviour->useFade || hidden) {
        if (opening) {
            fade.inDone = true;
        }
        return;
    }
    fade.time = 0;
    // A box without focus may be shown in the inactive colour, so its closing fade starts from
    // that colour to avoid a jump.
    const bool inactiveStart = !opening && controlable && focusable && !Focused() && InactiveColor()->setColor;
    colStart = inactiveStart ? InactiveColor()->color : color;
    behaviour->fade->GetStart(colStart);
    color = colStart;
    (opening ? fade.inDone : fade.outDone) = false;
    fade.running = true;
    fade.delayed = behaviour->fadeDelay > 0;
}

void GUIBox::StartMove(bool opening) {
    auto behaviour = Behaviour(opening);
    const Vector2 position = bounds.Position();
    if (!behaviour->useMove || hidden) {
        if (opening) {
            currentPos = position;
            move.inDone = true;
        }
        return;
    }
    move.time = 0;
    if (behaviour->useMoveCurve) {
        auto start = [&](const AnimationCurve& curve, float boxValue) {
            // An axis without keys starts at the box's own position. With a relative curve that
            // begins at -200 and a box at y = 50, the start is -150; an absolute curve would give
            // -200.
            const float value = HasKeys(curve) ? curve.Evaluate(0) : behaviour->moveRelative ? 0 : boxValue;
            return behaviour->moveRelative ? value + boxValue : value;
        };
        currentPos = {start(behaviour->moveCurveX, position.x), start(behaviour->moveCurveY, position.y)};
        move.duration = LongerCurve(behaviour->moveCurveX, behaviour->moveCurveY);
    } else if (opening) {
        move.duration = behaviour->moveTime;
        // Opening covers the way from the start point to the resting place: from (100, -150) to
        // (100, 50) the distance is (0, 200).
        moveDistance = position - moveInStart;
        currentPos = moveInStart;
    } else {
        move.duration = behaviour->moveTime;
        moveDistance = moveOutEnd - currentPos;
    }
    move.running = true;
    (opening ? move.inDone : move.outDone) = false;
    move.delayed = behaviour->moveDelay > 0;
}

void GUIBox::StartScale(bool opening) {
    auto behaviour = Behaviour(opening);
    if (!behaviour->useScale || hidden) {
        // Without a scale effect the box returns to full size, whatever an earlier effect left
        // behind.
        currentScale = {1, 1};
        if (opening) {
            scale.inDone = true;
        }
        return;
    }
    scale.time = 0;
    if (behaviour->useScaleCurve) {
        auto start = [](const AnimationCurve& curve) { return HasKeys(curve) ? curve.Evaluate(0) : 1.0f; };
        currentScale = {start(behaviour->scaleCurveX), start(behaviour->scaleCurveY)};
        scale.duration = LongerCurve(behaviour->scaleCurveX, behaviour->scaleCurveY);
    } else if (opening) {
        scale.duration = behaviour->scaleTime;
        currentScale = behaviour->scale;
        // The distance runs from the behaviour's scale to full size, so a scale of (0.25, 0.5)
        // gives (0.75, 0.5). Closing uses the opposite sign.
        distanceScale = Vector2(1, 1) - behaviour->scale;
    } else {
        scale.duration = behaviour->scaleTime;
        currentScale = {1, 1};
        distanceScale = behaviour->scale - Vector2(1, 1);
    }
    scale.running = true;
    (opening ? scale.inDone : scale.outDone) = false;
    scaleAnchor = behaviour->scaleAnchor;
    scale.delayed = behaviour->scaleDelay > 0;
}

// Registration.

void GUIBox::Register() {
    if (registered) {
        return;
    }
    auto gui = Qarn::GUI();
    // The handler keeps tooltips and boxes apart. `Unregister` asks the same question again, so
    // the content must be of the same kind at both times.
    if (IsTooltip()) {
        gui->AddTooltip(this);
    } else {
        gui->AddBox(this);
    }
    if (layout) {
        layout->Add(this);
    }
    // The flag is set before the tick below because `UpdatePlacement` uses the layout only for a
    // registered box.
    registered = true;
    if (gui->IsNewUI()) {
        // A tick of 0 seconds places the box and updates its component without advancing effects
        // or ticking the content, so it need not wait for the next regular tick.
        Tick(0);
    }
}

void GUIBox::Unregister() {
    if (!registered) {
        return;
    }
    // Cleared first, so that a call coming back here during the removal returns at once.
    registered = false;
    if (layout) {
        layout->Remove(this);
        // The layout is let go for good: a box that is opened again needs another `SetLayout`.
        layout = {};
    }
    auto gui = Qarn::GUI();
    if (IsTooltip()) {
        gui->RemoveTooltip(this);
    } else {
        gui->RemoveBox(this);
    }
    if (uiComponent) {
        uiComponent->ToPoolUnregister();
    }
    worldObject = {};
    if (content) {
        content->Clear();
    }
    if (uiComponent) {
        // The component's object is destroyed last, after the pooled parts were given back and the
        // content was cleared.
        EngineWrapper::Destroy(uiComponent->Object());
        uiComponent = {};
    }
}

// State.

bool GUIBox::IsClosed() const {
    return fade.outDone && move.outDone && scale.outDone;
}

bool GUIBox::IsClosing() const {
    const bool opened = fade.inDone && move.inDone && scale.inDone;
    // Opening steps clear `running` as they set `inDone`, so an effect that runs while all three
    // are `inDone` belongs to the closing.
    return opened &&
           ((fade.running && !fade.outDone) || (move.running && !move.outDone) || (scale.running && !scale.outDone));
}

bool GUIBox::AnyEffectRunning() const {
    return fade.running || move.running || scale.running;
}

bool GUIBox::IsOpened() const {
    return !blocked && fade.inDone && move.inDone && scale.inDone && !AnyEffectRunning() && !fade.outDone &&
           !move.outDone && !scale.outDone;
}

bool GUIBox::Controlable() const {
    const bool open = fade.inDone && move.inDone && scale.inDone && !AnyEffectRunning() && !fade.outDone &&
                      !move.outDone && !scale.outDone;
    // A pause takes control away from a box unless it has `inPause`; `IsOpened` does not look at
    // the pause.
    return !blocked && controlable && open && (inPause || !Qarn::Game()->Paused());
}

bool GUIBox::Focused() const {
    return controlable && focusable && Qarn::GUI()->Focus() == this;
}

bool GUIBox::IsTooltip() const {
    return content && content->IsTooltip();
}

bool GUIBox::IsActive(Ref<GUIBox> box) {
    return box && !box->IsClosing() && !box->IsClosed();
}

bool GUIBox::IsHoveringOver(Ref<GUIBox> box, Ref<IShortcut> shortcut) {
    if (box.IsNull() || shortcut.IsNull() || box->content.IsNull()) {
        return false;
    }
    // The mouse position is converted to the coordinates of the box's layer before the content is
    // asked what lies there.
    const Vector2 point = box->settings->GetLayer()->GetPoint(Qarn::Control()->MousePosition());
    return HoveredShortcut(box->content->GetTooltip(point)) == shortcut;
}

void GUIBox::SetHidden(bool value) {
    if (hidden == value) {
        return;
    }
    hidden = value;
    if (hidden && delayInitIn > 0) {
        delayInitIn = -1;
        // Hiding ends a pending delay. `hidden` is already true here, so `InitIn` skips the
        // effects and the box counts as opened while out of sight.
        InitIn();
    } else if (!hidden && uiComponent) {
        uiComponent->SetContentUpdated(true);
    }
}

void GUIBox::SetFocus() {
    if (controlable && focusable && !IsClosing() && !IsClosed()) {
        Qarn::GUI()->SetFocus(this);
    }
}

void GUIBox::SetUnfocusedClick(bool value) {
    if (unfocusedClick != value) {
        unfocusedClick = value;
        // A choice index from the previous mode must not carry over, so it goes back to none.
        unfocusedChoiceIndex = -1;
    }
}

// Placement.

Vector2 GUIBox::LimitToScreen(Vector2 position, Vector4 padding) const {
    Rect area(position, bounds.Size());
    // The incoming position is that of the anchor, so it is shifted by the size before the check.
    // The padding is left, top, right and bottom: with (10, 20, 10, 20) a box of 200 by 100 is
    // checked as 220 by 140. Both changes are undone afterwards in reverse order.
    GUIHelper::GetRectAnchor(area, -area.width, -area.height, settings->boxAnchor);
    area = Rect(area.x - padding.x, area.y - padding.y, area.width + padding.x + padding.z,
                area.height + padding.y + padding.w);
    Qarn::GameSettings()->CheckDragWindowPosition(area);
    area = Rect(area.x + padding.x, area.y + padding.y, area.width - padding.x - padding.z,
                area.height - padding.y - padding.w);
    GUIHelper::GetRectAnchorReverse(area, -area.width, -area.height, settings->boxAnchor);
    return area.Position();
}

void GUIBox::SetBasePosition(float x, float y) {
    Vector2 position(x, y);
    if (settings->limitToScreen) {
        position = LimitToScreen(position, settings->screenPadding);
    }
    const Vector2 old = bounds.Position();
    if (position == old) {
        return;
    }
    if (settings->openBoxBehaviour->useMove) {
        // The start point moves by the same amount as the box: going from (100, 50) to (120, 50)
        // turns a start of (100, -150) into (120, -150). The end point of the closing is treated
        // alike.
        moveInStart = position - (old - moveInStart);
        if (!move.inDone) {
            moveDistance = position - moveInStart;
        }
    }
    if (settings->closeBoxBehaviour->useMove) {
        moveOutEnd = position - (old - moveOutEnd);
    }
    // Shifting instead of assigning keeps a running move effect at its present offset from the
    // resting place.
    currentPos += position - old;
    bounds.SetPosition(position);
}

void GUIBox::MoveBasePosition(Vector2 change) {
    if (change == Vector2()) {
        return;
    }
    Vector2 target = currentPos + change;
    if (Qarn::GameSettings()->secureWindowDrag) {
        // The limit applies to where the box is shown, so `baseOffset` is added for the check and
        // taken off again.
        target = LimitToScreen(target + baseOffset, {}) - baseOffset;
    }
    SetBasePosition(target.x, target.y);
}

void GUIBox::SetBaseToCursor() {
    const Vector2 point = guiLayer->GetPoint(Qarn::Control()->MousePosition());
    // The position from the settings serves as an offset from the cursor: (10, 10) with the cursor
    // at (300, 200) gives (310, 210).
    const Vector2 position = point + settings->boxBounds.Position();
    SetBasePosition(position.x, position.y);
}

void GUIBox::SetRelativeTo(Ref<GUIBox> box, AnchorPoint anchor) {
    relativeToBox = box;
    relativeToBoxAnchor = anchor;
    if (box.IsNull()) {
        // Without a box to follow, this one goes back to the position in its settings.
        SetBasePosition(settings->boxBounds.x, settings->boxBounds.y);
    }
}

void GUIBox::SetAtObject(Ref<WorldObject> value) {
    if (atObject != value) {
        atObject = value;
        UpdateAtObjectPosition();
    }
}

void GUIBox::UpdateAtObjectPosition() {
    if (!atObject) {
        return;
    }
    const Vector3 world = atObject->GetTransform()->Position();
    // A box whose object is out of view is blocked, which hides it in `UpdateNewUI` and also takes
    // away its control. It is judged anew on each placement.
    blocked = !VectorHelper::IsVisible(world);
    const Vector3 point = guiLayer->WorldToScreenPosition(world);
    SetBasePosition(point.x, point.y);
}

void GUIBox::SetLayout(Ref<GUIBaseLayout> value) {
    if (layout == value) {
        return;
    }
    // A box that is not registered just remembers the layout; `Register` adds it later.
    if (registered) {
        if (layout) {
            layout->Remove(this);
        }
        if (value) {
            value->Add(this);
        }
    }
    layout = value;
    layoutFirstPlacement = true;
}

AnchorPoint GUIBox::LayoutAnchor() {
    return settings->boxAnchor;
}

void GUIBox::SetLayoutPosition(float x, float y) {
    const Vector2 position(x, y);
    // The first placement counts even where it repeats the initial last position, as at (0, 0).
    if (position == lastLayoutPosition && !layoutFirstPlacement) {
        return;
    }
    // Stored even when a fade follows, so that a repeated call with the same target does not start
    // the fade again.
    lastLayoutPosition = position;
    if (!layoutFirstPlacement && layout && layout->UseMove() && IsOpened() && !IsClosing()) {
        // Each step of the fade passes through the limit in `SetBasePosition`, so the target is
        // limited too; otherwise the fade would run on towards a point the box cannot reach.
        const Vector2 target = settings->limitToScreen ? LimitToScreen(position, settings->screenPadding) : position;
        layoutMove = Make<Vector2Fader>(layout->MoveInterpolation(), layout->MoveTime());
        layoutMove->Start(bounds.Position(), target);
        return;
    }
    layoutFirstPlacement = false;
    SetBasePosition(x, y);
}

// Ticks.

void GUIBox::UpdatePlacement(float t) {
    // The sources of a position exclude each other, in this order: layout, object, other box,
    // cursor. A registered box with a layout ignores the rest.
    if (registered && layout) {
        layout->UpdatePlacement();
        if (layoutMove) {
            Vector2 position = bounds.Position();
            layoutMove->Fade(position, t);
            SetBasePosition(position.x, position.y);
            if (!layoutMove->Fading()) {
                layoutMove = {};
            }
        }
    } else if (atObject) {
        UpdateAtObjectPosition();
    } else if (relativeToBox) {
        const Vector2 point = GUIHelper::GetRectAnchor(relativeToBox->windowRect, relativeToBoxAnchor);
        SetBasePosition(point.x, point.y);
    } else if (settings->atCursor && settings->followCursor && (settings->followAtClose || !IsClosing())) {
        SetBaseToCursor();
    }
}

void GUIBox::Tick(float t) {
    if (inPause || !Qarn::Game()->Paused()) {
        UpdatePlacement(t);
        if (delayInitIn > 0) {
            delayInitIn -= t;
            if (delayInitIn <= 0) {
                delayInitIn = -1;
                // Made visible before `InitIn` so that the effects are not skipped. They advance
                // from the next tick on, and time beyond the delay is dropped.
                hidden = false;
                InitIn();
            }
        } else {
            TickOpen(t);
        }
    }
    // The component is updated even in a pause, so changes to content or visibility still show.
    if (Qarn::GUI()->IsNewUI() && uiComponent) {
        UpdateNewUI();
    }
}

void GUIBox::TickOpen(float t) {
    // The time stands still while the box is hidden, unless `hiddenCloseAfter` is set. `InitOut`
    // clears `autoClose`, so this closes the box once.
    if (autoClose && (!hidden || hiddenCloseAfter)) {
        closeAfter -= t;
        if (closeAfter <= 0) {
            InitOut();
        }
    }
    DoFade(t);
    if (t > 0 && content) {
        content->Tick();
    }
    if (IsClosed() && registered) {
        if (!keepAlive) {
            // Unregistering precedes the two reports, so a listener that opens the box again
            // registers it afresh instead of having that undone.
            Unregister();
            if (content) {
                content->Closed();
            }
            finished(this);
        } else if (!hidden) {
            SetHidden(true);
        }
    }
}

void GUIBox::UpdateNewUI() {
    if (content) {
        if (forceSize) {
            // The size from the settings is restored before the content is initialised, and the
            // size in `bounds` after that is the one used below.
            bounds.SetSize(settings->boxBounds.Size());
        }
        windowRect.SetPosition(currentPos + baseOffset);
        if (content->NewContent()) {
            content->Init(this);
            content->CalculateName();
            content->CreateNewUI();
        } else if (content->NewName()) {
            content->CalculateName();
        }
        windowRect.SetSize(bounds.Size());
        GUIHelper::GetRectAnchor(windowRect, -windowRect.width, -windowRect.height, settings->boxAnchor);
        nameBounds.SetPosition(windowRect.Position() + nameOffset);
        if (!settings->nameRelative) {
            // An absolute name position has nothing to do with the box's anchor, so the shift that
            // came in through `windowRect` is taken out again.
            GUIHelper::GetRectAnchorReverse(nameBounds, -windowRect.width, -windowRect.height, settings->boxAnchor);
        }
        uiComponent->UpdateBox();
    }
    auto object = uiComponent->Object();
    // `SetActive` is called only on a change, and a box without content is not shown.
    const bool shown = !blocked && !hidden && content;
    if (object && object->IsActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

void GUIBox::DoFade(float t) {
    if (fade.running) {
        if (!fade.inDone) {
            DoFadeStep(true, t);
        } else if (fade.outDone) {
            // Reached when `SetOutDone` ended the box in the middle of an effect: the effect stops
            // without another step.
            fade.running = false;
        } else {
            DoFadeStep(false, t);
        }
    }
    if (move.running) {
        if (!move.inDone) {
            DoMoveStep(true, t);
        } else if (move.outDone) {
            move.running = false;
        } else {
            DoMoveStep(false, t);
        }
    }
    if (scale.running) {
        if (!scale.inDone) {
            DoScaleStep(true, t);
        } else if (!scale.outDone) {
            DoScaleStep(false, t);
        } else {
            scale.running = false;
        }
    }
}

bool GUIBox::Delaying(Effect& effect, float t, float delay) {
    effect.time += t;
    if (!effect.delayed) {
        return false;
    }
    if (effect.time >= delay) {
        // The tick that ends the delay still answers true, and the effect starts from 0 on the
        // next one. With a delay of 0.5 and ticks of 0.2, the third tick reaches 0.6 and resets;
        // the fourth runs the effect at 0.2.
        effect.time = 0;
        effect.delayed = false;
    }
    return true;
}

void GUIBox::DoFadeStep(bool opening, float t) {
    auto behaviour = Behaviour(opening);
    if (Delaying(fade, t, behaviour->fadeDelay)) {
        return;
    }
    if (behaviour->fade->Fade(color, colStart, fade.time)) {
        fade.running = false;
        (opening ? fade.inDone : fade.outDone) = true;
    }
}

void GUIBox::DoMoveStep(bool opening, float t) {
    auto behaviour = Behaviour(opening);
    if (Delaying(move, t, behaviour->moveDelay)) {
        return;
    }
    const Vector2 position = bounds.Position();
    if (behaviour->useMoveCurve) {
        // An axis whose curve has no keys keeps the position it got in `StartMove`.
        if (HasKeys(behaviour->moveCurveX)) {
            currentPos.x = behaviour->moveCurveX.Evaluate(move.time) + (behaviour->moveRelative ? position.x : 0);
        }
        if (HasKeys(behaviour->moveCurveY)) {
            currentPos.y = behaviour->moveCurveY.Evaluate(move.time) + (behaviour->moveRelative ? position.y : 0);
        }
    } else if (auto ease = Interpolate::Ease(behaviour->moveInterpolation)) {
        const Vector2 from = opening ? moveInStart : position;
        // An axis with no way to go is left alone. With a start of (100, -150) and a distance of
        // (0, 200), a linear move is at y = -50 halfway, and x is not touched.
        if (moveDistance.x != 0) {
            currentPos.x = Interpolate::Ease(ease, from.x, moveDistance.x, move.time, move.duration);
        }
        if (moveDistance.y != 0) {
            currentPos.y = Interpolate::Ease(ease, from.y, moveDistance.y, move.time, move.duration);
        }
    }
    if (move.time >= move.duration) {
        move.running = false;
        (opening ? move.inDone : move.outDone) = true;
    }
}

void GUIBox::DoScaleStep(bool opening, float t) {
    auto behaviour = Behaviour(opening);
    if (Delaying(scale, t, behaviour->scaleDelay)) {
        return;
    }
    if (behaviour->useScaleCurve) {
        if (HasKeys(behaviour->scaleCurveX)) {
            currentScale.x = behaviour->scaleCurveX.Evaluate(scale.time);
        }
        if (HasKeys(behaviour->scaleCurveY)) {
            currentScale.y = behaviour->scaleCurveY.Evaluate(scale.time);
        }
    } else if (auto ease = Interpolate::Ease(behaviour->scaleInterpolation)) {
        const Vector2 from = opening ? behaviour->scale : Vector2(1, 1);
        currentScale = Interpolate::Ease(ease, from, distanceScale, scale.time, scale.duration);
    }
    if (scale.time >= scale.duration) {
        if (opening) {
            // Opening ends at exactly full size, even if a curve stops elsewhere or the last tick
            // went past the end. Closing keeps the last scale, so the box does not jump back to
            // full size before it is removed.
            currentScale = {1, 1};
            scale.inDone = true;
        } else {
            scale.outDone = true;
        }
        scale.running = false;
    }
}

}  // namespace QarnFramework
