#pragma once

#include "framework/combatants/scene/scene_enums.h"

namespace QarnFramework {

/// What playing an animation started, and how long it runs.
struct AnimInfo {
    AnimationSystem systemType = AnimationSystem::Legacy;
    std::string name;
    float length = 0.0f;

    static AnimInfo None() { return {}; }
    bool operator==(const AnimInfo& other) const { return name == other.name && length == other.length; }
};

}  // namespace QarnFramework
