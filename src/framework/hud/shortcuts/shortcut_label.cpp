/*
 * Draws one shortcut slot and answers the pointer for it. Update takes in the slot's data and
 * builds up to six background images, and from then on CurrentState reduces active, highlighted
 * and useable to a single state that picks both a colour and a background. Immediate mode asks for
 * that state in Draw on every call, while the retained interface first needs CreateObject to
 * collect renderers, which NewUIUpdateColor then switches and tints. Both paths share the cached
 * result of Useable. Drags and drops inside the bounds go on to the owning HUD with the index held
 * by the slot's origin.
 */
#include "framework/hud/shortcuts/shortcut_label.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/widget.h"
#include "engine/scene/time.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/contents/base_image.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/shortcuts/shortcut_hud.h"
#include "framework/hud/shortcuts/shortcut_slot_layout.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/shortcut_settings.h"
#include "framework/items/slots/shortcut_slot_origin.h"

namespace QarnFramework {

QARN_CLASS(ShortcutLabel, BaseLabel) {
    QARN_HOLDS(settings, displaySettings, user, shortcut, origin, tooltip, bgLabel, inactiveBGLabel, highlightedBGLabel,
               inactiveHighlightedBGLabel, activeBGLabel, activeHighlightedBGLabel, label, bgRenderer, canvasRenderer);
}

namespace IMGUI = Engine::ImmediateGUI;

namespace {

// Gives null when the image is switched off or not set, so users of the backgrounds have to expect
// gaps among the six.
Ref<ImageLabel> SlotBackground(bool use, Ref<BaseImage> image, Rect bounds) {
    return use && image ? image->Create(bounds) : Ref<ImageLabel>();
}

// Null for a missing label, for a label without a widget and for a widget without a renderer, so
// callers need just one check.
Ref<WidgetRenderer> RendererOf(const Ref<BaseLabel>& created) {
    auto widget = created ? created->Widget() : Ref<RectangleTransform>();
    return widget ? widget->Object()->GetComponent<WidgetRenderer>() : Ref<WidgetRenderer>();
}

}  // namespace

// The origin is made once here and Update never replaces it, so it stays the same object while the
// slot's contents change.
ShortcutLabel::ShortcutLabel(Ref<ShortcutHUD> settings, Ref<ShortcutSlotDisplay> displaySettings, Ref<Combatant> user,
                             Ref<IShortcut> shortcut, const List<Ref<BaseLabel>>& labels, Rect bounds,
                             Ref<IContentSimple> tooltip)
    : origin(Make<ShortcutSlotOrigin>()), useableTimeout(Qarn::ShortcutSettings()->hudCheckTimeout) {
    Update(settings, displaySettings, user, shortcut, labels, bounds, tooltip);
}

void ShortcutLabel::Update(Ref<ShortcutHUD> newSettings, Ref<ShortcutSlotDisplay> newDisplaySettings,
                           Ref<Combatant> newUser, Ref<IShortcut> newShortcut, const List<Ref<BaseLabel>>& labels,
                           Rect slotBounds, Ref<IContentSimple> newTooltip) {
    settings = newSettings;
    displaySettings = newDisplaySettings;
    user = newUser;
    // A link stands for the ability that it links to.
    if (auto link = As<AbilityLinkShortcut>(newShortcut)) {
        // From here on the linked shortcut is the one compared in Active, tested in Useable and
        // handed to the HUD for a drag, not the link itself.
        newShortcut = link->Shortcut();
    }
    shortcut = newShortcut;
    label = labels;
    bounds = slotBounds;
    tooltip = newTooltip;
    // The display settings are dereferenced without a check, so they must not be null, unlike the
    // shortcut, which is null for an empty slot.
    const auto& display = *displaySettings;
    // All six backgrounds are created from the cell's own rectangle. The bounds checks have to
    // come after them, or a part reaching beyond the cell would enlarge the backgrounds too.
    bgLabel = SlotBackground(display.useImage, display.image, bounds);
    inactiveBGLabel = SlotBackground(display.useInactiveImage, display.inactiveImage, bounds);
    highlightedBGLabel = SlotBackground(display.useHighlightedImage, display.highlightedImage, bounds);
    inactiveHighlightedBGLabel =
        SlotBackground(display.useInactiveHighlightedImage, display.inactiveHighlightedImage, bounds);
    activeBGLabel = SlotBackground(display.useActiveImage, display.activeImage, bounds);
    activeHighlightedBGLabel =
        SlotBackground(display.useActiveHighlightedImage, display.activeHighlightedImage, bounds);
    // The slot covers whatever its parts and backgrounds reach beyond its cell.
    for (auto background : Backgrounds()) {
        CheckLabelBounds(background);
    }
    for (auto each : label) {
        CheckLabelBounds(each);
    }
}

List<Ref<ImageLabel>> ShortcutLabel::Backgrounds() const {
    return {bgLabel,       inactiveBGLabel,         highlightedBGLabel, inactiveHighlightedBGLabel,
            activeBGLabel, activeHighlightedBGLabel};
}

// The slot's state.

bool ShortcutLabel::Active() const {
    // The test for a shortcut keeps an empty slot from counting as active when the user has no
    // active shortcut, as two null references would otherwise match.
    return shortcut && user && user->Shortcuts()->Active() == shortcut;
}

bool ShortcutLabel::Highlighted() const {
    // Goes by the equality of origins, so labels whose origins compare equal are highlighted
    // together.
    return ShortcutSlotOrigin::Equal(Qarn::GUI()->Tooltip()->HighlightedSlot(), origin);
}

bool ShortcutLabel::Useable() {
    // Real time decides when the cached answer expires. With a timeout of 0.5, an answer worked
    // out at 10.0 is returned until just before 10.5, and the call at 10.5 works it out again.
    const float now = Engine::Time::RealNow();
    if (now < useableTimestamp) {
        return isUseable;
    }
    useableTimestamp = now + useableTimeout;
    // An empty slot counts as useable, which gives it the plain look instead of the inactive one.
    if (!shortcut) {
        isUseable = true;
    } else if (!origin->IsAvailable()) {
        // An unavailable slot is settled before the shortcut is asked anything.
        isUseable = false;
    } else if (auto ability = As<AbilityShortcut>(shortcut)) {
        // Abilities and items also need a possible target, so one that is affordable and ready
        // still shows as inactive when there is nothing to use it on. Other shortcuts are judged
        // by CanUse alone.
        isUseable = ability->CanUse(user, /*checkTime=*/true, /*checkUseCosts=*/true) &&
                    ability->HasPossibleTargets(user, std::nullopt);
    } else if (auto item = As<ItemShortcut>(shortcut)) {
        isUseable = item->CanUse(user, /*checkTime=*/true, /*checkUseCosts=*/true) &&
                    item->HasPossibleTargets(user, std::nullopt);
    } else {
        isUseable = shortcut->CanUse(user, /*checkTime=*/true, /*checkUseCosts=*/true);
    }
    return isUseable;
}

ShortcutLabel::State ShortcutLabel::CurrentState() {
    const bool highlighted = Highlighted();
    // Active outranks useable: an active shortcut that can't be used right now still looks active.
    // Useable isn't called in that case, so its cached answer and expiry time stay as they were.
    if (Active()) {
        return highlighted ? State::ActiveHighlighted : State::Active;
    }
    if (Useable()) {
        return highlighted ? State::UseableHighlighted : State::Useable;
    }
    return highlighted ? State::InactiveHighlighted : State::Inactive;
}

std::optional<Color> ShortcutLabel::StateColor(State state) const {
    switch (state) {
        case State::ActiveHighlighted:
            return displaySettings->activeHighlightedColor;
        case State::Active:
            return displaySettings->activeColor;
        case State::UseableHighlighted:
            return displaySettings->highlightedColor;
        case State::Useable:
            return std::nullopt;
        case State::InactiveHighlighted:
            return displaySettings->inactiveHighlightedColor;
        case State::Inactive:
            return displaySettings->inactiveColor;
    }
    return std::nullopt;
}

// Gives -1 when none of the state's choices has an image. For example, a highlighted slot that
// can't be used tries 3, 1, 0: with just the plain and inactive images set, it gets 1.
int ShortcutLabel::StateBackground(State state) const {
    // Indices into the backgrounds: plain 0, inactive 1, highlighted 2, inactive highlighted 3, active 4, active
    // highlighted 5. Each state falls back along its list.
    static const List<int> kChoices[] = {{5, 4, 0}, {4, 0}, {2, 0}, {0}, {3, 1, 0}, {1, 0}};
    // This compares the number of lists with the number of states, not their order. Reordering
    // State means reordering the lists by hand, since the state's value is the index.
    static_assert(std::size(kChoices) == EnumCount<State>(), "a list for each state, in its order");
    const auto backgrounds = Backgrounds();
    for (int choice : kChoices[static_cast<int>(state)]) {
        if (backgrounds[choice]) {
            return choice;
        }
    }
    return -1;
}

// Immediate-mode drawing.

void ShortcutLabel::Draw(Vector2 offset, bool at) {
    const State state = CurrentState();
    const Color previous = IMGUI::Tint();
    // The plain useable state has no colour, so the slot is then drawn in whatever tint was
    // already set.
    if (auto color = StateColor(state)) {
        IMGUI::SetTint(*color);
    }
    if (const int background = StateBackground(state); background >= 0) {
        auto shown = Backgrounds()[background];
        if (at) {
            shown->ShowAt(offset);
        } else {
            shown->Show();
        }
    }
    for (auto each : label) {
        if (at) {
            each->ShowAt(offset);
        } else {
            each->Show();
        }
    }
    // The tint is global to immediate mode, so it is put back to keep the slot's colour from
    // spilling onto whatever is drawn next.
    IMGUI::SetTint(previous);
}

void ShortcutLabel::Show() {
    Draw(Vector2(), /*at=*/false);
}

void ShortcutLabel::ShowAt(Vector2 position) {
    Draw(position, /*at=*/true);
}

// The retained interface.

void ShortcutLabel::CreateObject(Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash, bool poolUnregister) {
    // The lists start empty so that creating the objects again doesn't leave renderers of the
    // earlier ones in them.
    bgRenderer.Clear();
    canvasRenderer.Clear();
    bool any = false;
    const auto backgrounds = Backgrounds();
    for (int i = 0; i < backgrounds.Count(); i++) {
        Ref<WidgetRenderer> renderer;
        if (auto background = backgrounds[i]) {
            background->CreateObject(box, parent, addNoFlash, /*poolUnregister=*/false);
            renderer = RendererOf(background);
            if (renderer && i > 0) {
                // Only the plain background starts out visible; the others wait for
                // NewUIUpdateColor to choose among them.
                renderer->Object()->SetActive(false);
            }
        }
        any = any || renderer;
        // Added even when null, so that an index here means the same background as in
        // Backgrounds(). The parts' list below needs no such match and skips nulls.
        bgRenderer.Add(renderer);
    }
    for (auto each : label) {
        each->CreateObject(box, parent, addNoFlash, poolUnregister);
        if (auto renderer = RendererOf(each)) {
            canvasRenderer.Add(renderer);
            any = true;
        }
    }
    // A slot without a single renderer has nothing to recolour and isn't registered with the box's
    // component.
    if (any && box && box->uiComponent) {
        box->uiComponent->AddShortcutLabel(this);
    }
}

void ShortcutLabel::NewUIUpdateColor(Color color) {
    // Leaving early also spares the usability check inside CurrentState when there is nothing to
    // show it on.
    const bool anyBackground = bgRenderer.Any([](const Ref<WidgetRenderer>& each) { return !each.IsNull(); });
    if (!anyBackground && canvasRenderer.IsEmpty()) {
        return;
    }
    const State state = CurrentState();
    const int shownBackground = StateBackground(state);
    for (int i = 0; i < bgRenderer.Count(); i++) {
        if (bgRenderer[i]) {
            // At most one background stays active. If StateBackground gave -1, no index matches
            // and all of them are hidden.
            bgRenderer[i]->Object()->SetActive(i == shownBackground);
        }
    }
    const Color tint = StateColor(state).value_or(color);
    // Only the plain background takes the tint here; the backgrounds made for a particular state
    // keep their renderer's colour. Draw differs, as it tints whichever background it shows.
    if (shownBackground == 0 && bgRenderer[0]) {
        bgRenderer[0]->color = tint;
    }
    for (auto renderer : canvasRenderer) {
        renderer->color = tint;
    }
}

// Geometry.

void ShortcutLabel::ForEachLabel(FunctionRef<void(BaseLabel& each)> change) {
    // Backgrounds may be null and are skipped, but the parts are dereferenced directly, so the
    // list given to Update must not hold null entries.
    for (auto background : Backgrounds()) {
        if (background) {
            change(*background);
        }
    }
    for (auto each : label) {
        change(*each);
    }
}

void ShortcutLabel::ChangeX(float add) {
    // The slot's own bounds move along with its parts, because drags, drops and tooltips are
    // tested against them.
    bounds.x += add;
    ForEachLabel([add](BaseLabel& each) { each.ChangeX(add); });
}

void ShortcutLabel::ChangeY(float add) {
    bounds.y += add;
    ForEachLabel([add](BaseLabel& each) { each.ChangeY(add); });
}

void ShortcutLabel::SetSize(float width, float height) {
    if (!allowResize) {
        return;
    }
    BaseLabel::SetSize(width, height);
    // Each background and part receives the full size passed in, not a share in proportion to its
    // former size.
    ForEachLabel([width, height](BaseLabel& each) { each.SetSize(width, height); });
}

void ShortcutLabel::SetHeight(float height) {
    if (!allowResize) {
        return;
    }
    BaseLabel::SetHeight(height);
    ForEachLabel([height](BaseLabel& each) { each.SetHeight(height); });
}

// The pointer.

Ref<DragInfo> ShortcutLabel::GetDragOnPosition(Ref<GUIBox> box, Vector2 position) {
    // An empty slot offers no drag, though CheckDrop still accepts drops on it.
    if (!settings || !shortcut || !bounds.Contains(position)) {
        return {};
    }
    return settings->GetDrag(box, user, shortcut, origin->Index(), origin->IsAvailable());
}

bool ShortcutLabel::CheckDrop(Ref<Combatant> combatant, Ref<DragInfo> drag, Vector2 position) {
    if (!settings || !bounds.Contains(position)) {
        return false;
    }
    settings->DropCell(combatant, drag, origin->Index());
    // True means that the position was inside this slot, whatever DropCell did with the drag.
    return true;
}

Ref<IContentSimple> ShortcutLabel::GetTooltip(Vector2 position) {
    if (!bounds.Contains(position)) {
        return {};
    }
    // Asking for the tooltip also marks the slot as highlighted, and this happens even when the
    // slot has no tooltip to return.
    origin->SetHighlighted();
    return tooltip;
}

}  // namespace QarnFramework
