#include "engine/storage/input_limits.h"

namespace Engine {

InputLimits& Limits() {
    static InputLimits limits;
    return limits;
}

}  // namespace Engine
