/*
 * Keeps a list of the interactions that lie within a trigger and wait for the interact key, and
 * starts one of them on request. Trigger callbacks fill and empty the list through Collect and
 * Drop. A request sorts it by distance if so set, then walks it until an interaction accepts, and
 * further requests are held off until the next frame. The questions about what is available read
 * the same list without starting anything, and the walks drop entries that have become null.
 */
#include "framework/game/interactions/interaction_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/transform.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(InteractionController, Component) {
    QARN_STORED(interactWithNearest, nearestIgnoreHeightDistance, nearestOffset);
    QARN_MEANS(interactWithNearest,
               "Of the interactions within the controller's trigger, the interact key tries the nearest first; off, "
               "the one that came into reach first.");
    QARN_MEANS(nearestIgnoreHeightDistance, "With `interactWithNearest`, the distances leave out height.");
    QARN_MEANS(nearestOffset,
               "With `interactWithNearest`, the point distances are measured from, from the controller in its own "
               "directions, as a point in front of the player.");
    QARN_HOLDS(list, sorter);
}

namespace {

// Any passes at once, whatever the custom type. Otherwise the kind must be equal, and an empty
// `customType` leaves it at that. The interaction must not be null, which the callers test first.
bool Matches(Ref<BaseInteraction> interaction, InteractionType type, const std::string& customType) {
    return type == InteractionType::Any ||
           (interaction->Type() == type && (customType.empty() || customType == interaction->customType));
}

}  // namespace

bool InteractionController::Interact() {
    return TryInteractions(/*filtered=*/false, InteractionType::Any, "");
}

bool InteractionController::Interact(InteractionType type, const std::string& customType) {
    // Counts as filtered even when the type is Any, so CanInteract is tested here before an
    // interaction is tried.
    return TryInteractions(/*filtered=*/true, type, customType);
}

// Returns true only if an interaction reports that it started. Unfiltered, the answer is left to
// each interaction's own Interact; filtered, those of the wrong kind or that can't be started now
// are passed over.
bool InteractionController::TryInteractions(bool filtered, InteractionType type, const std::string& customType) {
    if (interacting || !Qarn::Control()->CanInteract()) {
        return false;
    }
    SortInteractions();
    auto player = Qarn::Game()->GetPlayer();
    for (int i = 0; i < list.Count(); i++) {
        auto interaction = list[i];
        if (!interaction) {
            // Stepping back makes up for the entries that move down. With a null at index 1 of
            // three, it is removed, `i` goes to 0 and then to 1 again, where the former third
            // entry now stands.
            list.RemoveAt(i--);
            continue;
        }
        // Disabled interactions are skipped but stay listed, since enabling one again inside the
        // trigger need not bring a new enter callback.
        if (!interaction->IsEnabled()) {
            continue;
        }
        if (filtered &&
            (!interaction->CanInteract(EventStartType::Interact, player) || !Matches(interaction, type, customType))) {
            continue;
        }
        // Started before the attempt, so the block holds even if the interaction refuses. The loop
        // still goes on to the next one, as `interacting` is tested only on entry.
        StartRoutine(BlockInteraction());
        if (interaction->Interact()) {
            return true;
        }
    }
    // A filtered request asks for certain kinds, so its failure does not show that the key has
    // nothing to start.
    if (PlayTrace::Events() && !filtered) {
        TraceNothingInReach();
    }
    return false;
}

// Told once until something is in reach again.
void InteractionController::TraceNothingInReach() {
    // The walk has removed null entries by now, but disabled or refusing interactions still count
    // as in reach.
    const bool nothing = list.IsEmpty();
    if (nothing && !tracedNothing) {
        PlayTrace::Write("interaction controller on \"" + Object()->Name() +
                         "\": the interact key starts nothing, since no interaction whose startType is Interact is "
                         "in its reach");
    }
    tracedNothing = nothing;
}

Routine InteractionController::BlockInteraction() {
    interacting = true;
    co_await NextFrame();
    interacting = false;
}

// Returns matches in the list's present order and does not sort, so a caller that wants the
// nearest first has to sort beforehand.
List<Ref<BaseInteraction>> InteractionController::Available(InteractionType type, const std::string& customType) {
    List<Ref<BaseInteraction>> found;
    auto player = Qarn::Game()->GetPlayer();
    for (int i = 0; i < list.Count(); i++) {
        auto interaction = list[i];
        if (!interaction) {
            list.RemoveAt(i--);
        } else if (interaction->IsEnabled() && interaction->CanInteract(EventStartType::Interact, player) &&
                   Matches(interaction, type, customType)) {
            found.Add(interaction);
        }
    }
    return found;
}

bool InteractionController::InteractionAvailable(InteractionType type, const std::string& customType) {
    return !Available(type, customType).IsEmpty();
}

Ref<BaseInteraction> InteractionController::GetFirstAvailable(InteractionType type, const std::string& customType) {
    // Must come before Available, which keeps the order that it finds; the first match is then the
    // nearest one if `interactWithNearest` is on.
    SortInteractions();
    auto found = Available(type, customType);
    return found.IsEmpty() ? Ref<BaseInteraction>() : found.First();
}

int InteractionController::AvailableCount() {
    return Available(InteractionType::Any, "").Count();
}

void InteractionController::Remove(Ref<BaseInteraction> interaction) {
    list.Remove(interaction);
}

// Negative puts `a` first: distances of 1.5 and 4 give -1, equal ones 0. Both `controller` and
// `position` have to be set before the sort, as SortInteractions does.
int InteractionDistanceSorter::operator()(const Ref<BaseInteraction>& a, const Ref<BaseInteraction>& b) const {
    if (!a || !b) {
        return 0;
    }
    bool ignoreHeight = controller->nearestIgnoreHeightDistance;
    float toA = VectorHelper::Distance(position, a->GetTransform()->Position(), ignoreHeight);
    float toB = VectorHelper::Distance(position, b->GetTransform()->Position(), ignoreHeight);
    return toA < toB ? -1 : (toA > toB ? 1 : 0);
}

// Done anew for each request, because the distances change as the objects move. When it is off,
// entries stay in the order in which Collect added them.
void InteractionController::SortInteractions() {
    if (!interactWithNearest || list.Count() < 2) {
        return;
    }
    sorter.controller = this;
    // The offset shifts what counts as near. With a point 1 unit ahead, an interaction 3 units
    // ahead measures 2 and one 2.5 units behind measures 3.5, so the one in front wins although it
    // is farther from the controller.
    sorter.position = TransformHelper::TransformPointUnscaled(GetTransform(), nearestOffset);
    list.Sort(sorter);
}

void InteractionController::Collect(Ref<WorldObject> other) {
    for (auto interaction : other->GetComponents<BaseInteraction>()) {
        // An object may carry several interactions, and those with another start type are left
        // out, as the key is not meant for them. The test for a present entry keeps an object with
        // several colliders from being listed once for each.
        if (interaction && interaction->startType == EventStartType::Interact && !list.Contains(interaction)) {
            list.Add(interaction);
        }
    }
}

void InteractionController::Drop(Ref<WorldObject> other) {
    for (auto interaction : other->GetComponents<BaseInteraction>()) {
        if (interaction->startType == EventStartType::Interact) {
            list.Remove(interaction);
        }
    }
}

void InteractionController::OnTriggerEnter(Ref<Collider> other) {
    Collect(other->Object());
}

void InteractionController::OnTriggerExit(Ref<Collider> other) {
    Drop(other->Object());
}

// The 2D callbacks feed the same list, so the rest of the class need not know which physics
// reported the object.
void InteractionController::OnTriggerEnter2D(Ref<Collider2D> other) {
    Collect(other->Object());
}

void InteractionController::OnTriggerExit2D(Ref<Collider2D> other) {
    Drop(other->Object());
}

}  // namespace QarnFramework
