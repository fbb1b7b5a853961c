#include "engine/assets/asset.h"

namespace Engine {

QARN_CLASS(Asset, EngineObject) {}

}  // namespace Engine
