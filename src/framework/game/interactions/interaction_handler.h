#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/fwd.h"
#include "framework/core/fwd.h"
#include "framework/game/fwd.h"
#include "framework/game/interactions/interactions_enums.h"

namespace QarnFramework {

/// Knows the enabled interactions by kind, and those under the cursor.
class InteractionHandler : public Managed {
    QARN_DECLARE(InteractionHandler);

public:
    void Add(Ref<BaseInteraction> interaction);
    void Remove(Ref<BaseInteraction> interaction);
    /// Forgets those that are gone.
    void Clear();
    List<Ref<BaseInteraction>> GetAll();
    List<Ref<BaseInteraction>> Get(InteractionType type, const std::string& customType);

    void Tick(Ref<Camera> camera);
    List<Ref<BaseInteraction>>& CursorInteractions() { return cursorInteractions; }
    bool UseCursorInteractions();

private:
    void FillCursorInteractions(Ref<Transform> hit);
    /// Closes the gaps that removals left in a kind's list, keeping the order, once they are as many as what stays.
    void CloseGaps(InteractionType kind, List<Ref<BaseInteraction>>& list);

    /// Each kind's interactions in the order they were added; one removed leaves a gap until `CloseGaps`, so that
    /// closing a scene of many of them takes no more than their number of steps.
    OrderedMap<InteractionType, List<Ref<BaseInteraction>>> interactions;
    /// Where each interaction stands: the kind it was added as (a forwarder's kind follows what it is given later)
    /// and its place in that kind's list; and how many gaps each list holds.
    struct Place {
        InteractionType kind;
        int index;
    };
    std::unordered_map<const BaseInteraction*, Place> places;
    OrderedMap<InteractionType, int> gaps;
    List<Ref<BaseInteraction>> cursorInteractions;
    Ref<Transform> lastHit;
};

}  // namespace QarnFramework
