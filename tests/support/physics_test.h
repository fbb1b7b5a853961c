#pragma once

#include "engine/physics/collider.h"
#include "support/engine_test.h"
#include "support/near.h"

/// An engine in which scenery is built from boxes.
class PhysicsTest : public EngineTest {
protected:
    static Ref<Engine::BoxCollider> AddBox(Engine::Vector3 center, Engine::Vector3 size,
                                           Engine::Vector3 eulerAngles = {}) {
        auto box = Spawn<Engine::BoxCollider>(center);
        box->size = size;
        box->GetTransform()->SetEulerAngles(eulerAngles);
        return box;
    }

    /// Its top is at y = 0.
    static Ref<Engine::BoxCollider> AddFloor(float width = 30) { return AddBox({0, -0.5f, 0}, {width, 1, width}); }
};
