#include "engine/storage/input_limits.h"

namespace Engine {

InputLimits& Limits() {
    static InputLimits limits;
    return limits;
}

int JsonDepthInForce() {
    return std::min(Limits().jsonDepth, kMostJsonDepth);
}

int DataDepthInForce() {
    return std::min(Limits().dataDepth, kMostDataDepth);
}

int BattleAIDepthInForce() {
    return std::min(Limits().battleAIDepth, kMostBattleAIDepth);
}

int TemplateDepthInForce() {
    return std::min(Limits().templateDepth, kMostTemplateDepth);
}

}  // namespace Engine
