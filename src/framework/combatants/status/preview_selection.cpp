/*
 * Bundles what is being previewed with its user, targets and origin, and presents the bundle as
 * that content. The constructors settle the inputs once: a missing user becomes the leader of the
 * active group, and a shop wrapper gives way to what it wraps. Equals and GetHashCode work on
 * these settled values. The content getters go through Shown and fall back to -1, an empty text or
 * object, or null when there is nothing to show.
 */
#include "framework/combatants/status/preview_selection.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

QARN_CLASS(PreviewValues, Managed) {}

QARN_CLASS(PreviewSelection, Managed) {
    QARN_HOLDS(selectedTargets, user, targets, content, boxOrigin, userValues);
}

namespace {

/// The leader of the player's active group, for selections that name no user.
Ref<Combatant> DefaultUser(Ref<Combatant> user) {
    if (!user.IsNull()) {
        return user;
    }
    auto game = Qarn::Game();
    // Without a game or an active group the user stays null, which GetHashCode counts as 0.
    auto group = game.IsNull() ? Ref<Group>() : game->ActiveGroup();
    return group.IsNull() ? Ref<Combatant>() : group->Leader();
}

/// A shop's wrapper previews what it wraps.
Ref<IPreviewable> Unwrapped(Ref<IPreviewable> content) {
    auto wrapper = As<ShopWrapperShortcut>(content);
    // Only one layer is taken off. Wrapped content that is not previewable ends up as null.
    return wrapper.IsNull() ? content : As<IPreviewable>(wrapper->Shortcut());
}

// A missing list equals only another missing list, not an empty one. Order counts: {A, B} and {B,
// A} differ.
bool SameCombatants(const std::optional<List<Ref<Combatant>>>& a, const std::optional<List<Ref<Combatant>>>& b) {
    if (!a || !b) {
        return !a && !b;
    }
    if (a->Count() != b->Count()) {
        return false;
    }
    for (int index = 0; index < a->Count(); ++index) {
        if (!((*a)[index] == (*b)[index])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The floats are compared exactly, without a tolerance.
bool PreviewValues::CompareTo(Ref<PreviewValues> other) {
    return !other.IsNull() && usedActionBarChange == other->usedActionBarChange &&
           gridMoveRangeChange == other->gridMoveRangeChange;
}

// For changes to the user's own values alone: content stays null, so ID gives -1 and the texts are
// empty.
PreviewSelection::PreviewSelection(Ref<Combatant> user, Ref<PreviewValues> userValues)
    : user(DefaultUser(user)), userValues(userValues) {}

PreviewSelection::PreviewSelection(Ref<Combatant> user, const std::optional<List<Ref<Combatant>>>& targets,
                                   Ref<IPreviewable> content, bool isTooltip, Ref<GUIBox> boxOrigin)
    : user(DefaultUser(user)),
      targets(targets),
      content(Unwrapped(content)),
      isTooltip(isTooltip),
      boxOrigin(boxOrigin) {}

PreviewSelection::PreviewSelection(Ref<Combatant> user, const std::optional<List<Ref<Combatant>>>& targets,
                                   const std::optional<List<Ref<Combatant>>>& selectedTargets,
                                   Ref<IPreviewable> content, bool isTooltip, Ref<GUIBox> boxOrigin)
    : selectedTargets(selectedTargets),
      user(DefaultUser(user)),
      targets(targets),
      content(Unwrapped(content)),
      isTooltip(isTooltip),
      boxOrigin(boxOrigin) {}

bool PreviewSelection::ContainsTarget(Ref<Combatant> combatant) {
    return !targets || targets->Contains(combatant);
}

// A missing list means nobody here, while in ContainsTarget it means everybody. The constructor
// without selectedTargets therefore yields false for each combatant.
bool PreviewSelection::IsSelectedTarget(Ref<Combatant> combatant) {
    return selectedTargets && selectedTargets->Contains(combatant);
}

bool PreviewSelection::Equals(Ref<PreviewSelection> a, Ref<PreviewSelection> b) {
    if (a.IsNull() || b.IsNull()) {
        return a.IsNull() && b.IsNull();
    }
    // Values on one side only make the selections differ: the null tests cover a missing `a`
    // value, CompareTo a missing `b` value.
    const bool sameValues = (a->userValues.IsNull() && b->userValues.IsNull()) ||
                            (!a->userValues.IsNull() && a->userValues->CompareTo(b->userValues));
    // isTooltip takes no part, so selections that differ only in it are equal.
    return a->user == b->user && a->content == b->content && SameCombatants(a->targets, b->targets) &&
           SameCombatants(a->selectedTargets, b->selectedTargets) && sameValues && a->boxOrigin == b->boxOrigin;
}

// Targets, values and origin are left out: selections that differ only there share a hash, and
// Equals tells them apart. Unsigned arithmetic lets large products wrap around without signed
// overflow. With neither user nor content the result is 17 * 23 * 23 * 23 = 206839.
int PreviewSelection::GetHashCode() const {
    const auto identity = [](const auto& object) {
        return object.IsNull() ? 0u : static_cast<std::uint32_t>(Foundation::Detail::HashOf(As<Managed>(object)));
    };
    const std::uint32_t hash = (17u * 23u + identity(user)) * 23u + identity(content);
    return static_cast<int>(hash);
}

// As its content

Ref<IContent> PreviewSelection::Shown() {
    return As<IContent>(content);
}

int PreviewSelection::ID() {
    auto shown = Shown();
    return shown.IsNull() ? -1 : shown->ID();
}

std::string PreviewSelection::GetName() {
    auto shown = Shown();
    return shown.IsNull() ? std::string() : shown->GetName();
}

std::string PreviewSelection::GetShortName() {
    auto shown = Shown();
    return shown.IsNull() ? std::string() : shown->GetShortName();
}

std::string PreviewSelection::GetDescription() {
    auto shown = Shown();
    return shown.IsNull() ? std::string() : shown->GetDescription();
}

std::string PreviewSelection::GetIconTextCode() {
    auto shown = Shown();
    return shown.IsNull() ? std::string() : shown->GetIconTextCode();
}

Ref<Texture> PreviewSelection::GetIcon() {
    auto shown = Shown();
    return shown.IsNull() ? Ref<Texture>() : shown->GetIcon();
}

Ref<DisplayContent> PreviewSelection::GetContent() {
    auto shown = Shown();
    // An empty object instead of null, so a caller can read the result without a check.
    return shown.IsNull() ? Make<DisplayContent>() : shown->GetContent();
}

int PreviewSelection::TypeID() {
    auto shown = Shown();
    return shown.IsNull() ? -1 : shown->TypeID();
}

Ref<IContentSimple> PreviewSelection::GetTypeContent() {
    auto shown = Shown();
    return shown.IsNull() ? Ref<IContentSimple>() : shown->GetTypeContent();
}

std::string PreviewSelection::GetInfo(Ref<Combatant> combatant) {
    auto shown = Shown();
    return shown.IsNull() ? std::string() : shown->GetInfo(combatant);
}

}  // namespace QarnFramework
