#include "engine/storage/input_limits.h"

namespace Engine {

InputLimits& Limits() {
    static InputLimits limits;
    return limits;
}

namespace {

/// A depth's setting and the most that it is taken at.
struct DepthSetting {
    int InputLimits::*setting;
    int most;
};

DepthSetting SettingOf(Depth depth) {
    // A switch without a default, so that the build names a depth that has no case here.
    switch (depth) {
        case Depth::Json:
            return {&InputLimits::jsonDepth, kMostJsonDepth};
        case Depth::Data:
            return {&InputLimits::dataDepth, kMostDataDepth};
        case Depth::BattleAI:
            return {&InputLimits::battleAIDepth, kMostBattleAIDepth};
        case Depth::Template:
            return {&InputLimits::templateDepth, kMostTemplateDepth};
        case Depth::Formula:
            return {&InputLimits::formulaDepth, kMostFormulaDepth};
        case Depth::EventCall:
            return {&InputLimits::eventCallDepth, kMostEventCallDepth};
        case Depth::InputAxis:
            return {&InputLimits::inputAxisDepth, kMostInputAxisDepth};
        case Depth::RandomCellType:
            return {&InputLimits::randomCellTypeDepth, kMostRandomCellTypeDepth};
        case Depth::StatusValueChain:
            return {&InputLimits::statusValueChain, kMostStatusValueChain};
        case Depth::EventRun:
            return {&InputLimits::eventRunDepth, kMostEventRunDepth};
    }
    throw Error("No depth setting numbered " + ToString(static_cast<int>(depth)));
}

}  // namespace

int DepthInForce(Depth depth) {
    const auto [setting, most] = SettingOf(depth);
    return std::min(Limits().*setting, most);
}

}  // namespace Engine
