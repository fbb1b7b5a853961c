#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The walker that the mesh is baked for.
struct WalkerMeasures {
    float radius = 0.5f;
    float height = 2;
    float slopeLimit = 45;
    float stepHeight = 0.4f;
};

/// Put on any object of a scene to bake its mesh for another walker than the default one.
class NavMeshSettings : public Component {
    QARN_DECLARE(NavMeshSettings);

public:
    float agentRadius = WalkerMeasures().radius;
    float agentHeight = WalkerMeasures().height;
    float slopeLimit = WalkerMeasures().slopeLimit;
    float stepHeight = WalkerMeasures().stepHeight;
};

/// Says what the colliders on its object and below it become in the mesh. Without it they are walkable area 0.
class NavMeshArea : public Component {
    QARN_DECLARE(NavMeshArea);

public:
    /// From 0 to 15.
    int area = 0;
    bool walkable = true;
    /// Leaves the colliders out altogether, as for a door.
    bool ignore = false;
};

}  // namespace Engine
