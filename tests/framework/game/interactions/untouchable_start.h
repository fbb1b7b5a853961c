#pragma once

#include "engine/physics/collider.h"
#include "framework/core/traced_lines.h"
#include "framework/game/interactions/interactions_enums.h"

namespace QarnFramework {

/// That an interaction which `make` gives, started by entering it, says in the play trace as its first frame comes that
/// it can never start while nothing can enter its object, and says nothing once a trigger stands on it. `step` plays
/// the frames it is given.
template <class Make, class StepFrames>
void ExpectTracedAsNeverStartingWithoutACollider(Make make, StepFrames step) {
    for (const bool collider : {false, true}) {
        SCOPED_TRACE(collider ? "with a collider" : "bare");
        auto interaction = make();
        interaction->startType = EventStartType::TriggerEnter;
        if (collider) {
            interaction->Object()->template AddComponent<Engine::BoxCollider>()->isTrigger = true;
        }
        const auto said = TracedEventLines("can never start", [&] { step(2); });
        EXPECT_EQ(said.Count(), collider ? 0 : 1);
        Engine::Destroy(interaction->Object());
        step(1);
    }
}

}  // namespace QarnFramework
