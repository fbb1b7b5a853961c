#pragma once

#include "engine/scene/fwd.h"

namespace Engine {

/// Copies a tree of objects into a new model, through the stored fields of its components. Records are copied too.
/// References within the tree lead to the copies; those to assets and other objects are shared. Throws for no object.
Ref<WorldObject> CopyAsModel(Ref<WorldObject> original);

}  // namespace Engine
