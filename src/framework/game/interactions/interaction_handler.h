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

    OrderedMap<InteractionType, List<Ref<BaseInteraction>>> interactions;
    List<Ref<BaseInteraction>> cursorInteractions;
    Ref<Transform> lastHit;
};

}  // namespace QarnFramework
