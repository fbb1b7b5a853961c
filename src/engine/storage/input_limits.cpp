#include "engine/storage/input_limits.h"

namespace Engine {

InputLimits& Limits() {
    static InputLimits limits;
    return limits;
}

int DepthInForce(Depth depth) {
    struct Ceiling {
        int InputLimits::*setting;
        int most;
    };
    // In the order of `Depth`.
    static constexpr Ceiling kCeilings[] = {
        {&InputLimits::jsonDepth, kMostJsonDepth},
        {&InputLimits::dataDepth, kMostDataDepth},
        {&InputLimits::battleAIDepth, kMostBattleAIDepth},
        {&InputLimits::templateDepth, kMostTemplateDepth},
        {&InputLimits::formulaDepth, kMostFormulaDepth},
        {&InputLimits::eventCallDepth, kMostEventCallDepth},
        {&InputLimits::inputAxisDepth, kMostInputAxisDepth},
        {&InputLimits::randomCellTypeDepth, kMostRandomCellTypeDepth},
        {&InputLimits::statusValueChain, kMostStatusValueChain},
        {&InputLimits::eventRunDepth, kMostEventRunDepth},
    };
    static_assert(std::size(kCeilings) == static_cast<std::size_t>(Depth::EventRun) + 1);
    const Ceiling& ceiling = kCeilings[static_cast<int>(depth)];
    return std::min(Limits().*ceiling.setting, ceiling.most);
}

}  // namespace Engine
