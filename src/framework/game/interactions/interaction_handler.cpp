/*
 * Keeps interactions in one list per kind and tracks those under the cursor. `places` records the
 * kind and index of each, so a removal finds its entry without a search and puts a null there;
 * `gaps` counts these nulls until `CloseGaps` rewrites list and indexes together. Code that reads
 * the lists therefore has to skip nulls. `Tick` refills the cursor's list when the ray hits
 * another transform, and `UseCursorInteractions` later tries that list in order.
 */
#include "framework/game/interactions/interaction_handler.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interaction_controller.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/gui/boxes/gui_handler.h"

namespace QarnFramework {

QARN_CLASS(InteractionHandler, Managed) {
    QARN_HOLDS(interactions, cursorInteractions, lastHit);
}

void InteractionHandler::Add(Ref<BaseInteraction> interaction) {
    const InteractionType type = interaction->Type();
    auto& kind = interactions[type];
    // Adding the same interaction twice leaves one entry, since the second `try_emplace` finds the
    // key and the list is not touched. The count is taken before the list grows, so it is the
    // index the new entry will get.
    if (places.try_emplace(interaction.Get(), Place{type, kind.Count()}).second) {
        kind.Add(interaction);
    }
}

// It leaves the list of the kind it was added as, which is where it stands.
void InteractionHandler::Remove(Ref<BaseInteraction> interaction) {
    if (const auto place = places.find(interaction.Get()); place != places.end()) {
        // A copy, because the erase below destroys the map entry that `place` points to.
        const auto [type, index] = place->second;
        places.erase(place);
        auto& kind = interactions[type];
        kind[index] = nullptr;
        int& open = gaps[type];
        // Closing waits until at least half of the list is gaps: with 8 entries the fourth removal
        // gives 4 * 2 >= 8, and 4 entries remain. The count restarts at 0 because the new list has
        // no nulls.
        if (++open * 2 >= kind.Count()) {
            CloseGaps(type, kind);
            open = 0;
        }
    }
    // The player's controller holds a list of its own, which would otherwise still offer this
    // interaction to the interact key.
    if (interaction->startType == EventStartType::Interact) {
        if (auto controller = Qarn::Control()->InteractionController()) {
            controller->Remove(interaction);
        }
    }
}

void InteractionHandler::CloseGaps(InteractionType type, List<Ref<BaseInteraction>>& list) {
    List<Ref<BaseInteraction>> kept;
    for (auto interaction : list) {
        if (interaction) {
            // From A, null, B the list becomes A, B, and B's recorded index goes from 2 to 1.
            // Order is kept.
            places[interaction.Get()] = Place{type, kept.Count()};
            kept.Add(interaction);
        }
    }
    list = kept;
}

void InteractionHandler::Clear() {
    // Emptied first and rebuilt from the survivors: the keys are raw pointers, and one left behind
    // could match a later interaction at the same address, which `Add` would then take for already
    // added.
    places.clear();
    for (auto [type, list] : interactions) {
        List<Ref<BaseInteraction>> kept;
        for (auto interaction : list) {
            if (interaction && interaction->Object()) {
                places[interaction.Get()] = Place{type, kept.Count()};
                kept.Add(interaction);
            }
        }
        interactions.Set(type, kept);
        gaps.Set(type, 0);
    }
    // Without this, a cursor resting on the same transform would count as unchanged and the
    // emptied list would not be refilled.
    lastHit = {};
    cursorInteractions.Clear();
}

List<Ref<BaseInteraction>> InteractionHandler::GetAll() {
    List<Ref<BaseInteraction>> all;
    for (auto [type, list] : interactions) {
        for (auto interaction : list) {
            if (interaction) {
                all.Add(interaction);
            }
        }
    }
    return all;
}

List<Ref<BaseInteraction>> InteractionHandler::Get(InteractionType type, const std::string& customType) {
    if (type == InteractionType::Any) {
        return GetAll();
    }
    // The custom name narrows the result only for the Custom kind: Shop with the name "door" gives
    // all shops, while Custom with "door" gives just those whose `customType` is "door".
    const bool anyName = type != InteractionType::Custom || customType.empty();
    List<Ref<BaseInteraction>> named;
    for (auto interaction : interactions.GetOr(type)) {
        if (interaction && (anyName || interaction->customType == customType)) {
            named.Add(interaction);
        }
    }
    return named;
}

void InteractionHandler::Tick(Ref<Camera> camera) {
    if (!camera) {
        return;
    }
    auto settings = Qarn::GameControls()->interaction;
    Ray ray = camera->ScreenToRay(Input::MousePosition());
    RaycastOutput hit;
    if (RaycastHelper::Raycast(ray.origin, ray.direction, hit, settings->clickRayDistance, settings->clickLayerMask)) {
        if (hit.transform != lastHit) {
            lastHit = hit.transform;
            FillCursorInteractions(hit.transform);
        }
    } else if (lastHit) {
        lastHit = {};
        cursorInteractions.Clear();
    }
}

void InteractionHandler::FillCursorInteractions(Ref<Transform> hit) {
    auto settings = Qarn::GameControls()->interaction;
    auto object = (settings->clickFromRoot ? hit->Root() : hit)->Object();
    cursorInteractions = settings->clickInChildren ? object->GetComponentsInChildren<BaseInteraction>()
                                                   : object->GetComponents<BaseInteraction>();
    // The parents are a fallback for a search that began at the object hit; a search from the root
    // has none above it.
    if (cursorInteractions.IsEmpty() && !settings->clickFromRoot) {
        cursorInteractions = object->GetComponentsInParent<BaseInteraction>();
    }
}

bool InteractionHandler::UseCursorInteractions() {
    bool started = false;
    for (auto interaction : cursorInteractions) {
        // The first interaction that accepts the touch ends the loop. Entries may have gone since
        // the list was filled, hence the null check.
        if (interaction && interaction->IsEnabled() && interaction->TouchInteract()) {
            started = true;
            break;
        }
    }
    Qarn::GUI()->ClearCursor();
    return started;
}

}  // namespace QarnFramework
