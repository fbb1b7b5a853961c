#pragma once

#include "engine/assets/fwd.h"
#include "engine/scene/fwd.h"

namespace Engine {

/// The root objects of a scene file, as models: nothing wakes until they are placed.
List<Ref<WorldObject>> ReadScene(const AssetFile& file);

}  // namespace Engine
