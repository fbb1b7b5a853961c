#include "engine/storage/input_limits.h"

namespace Engine {

InputLimits& Limits() {
    static InputLimits limits;
    return limits;
}

int DepthInForce(Depth depth) {
    const InputLimits& limits = Limits();
    // A switch without a default, so that the build names a depth that has no case here.
    switch (depth) {
        case Depth::Json:
            return std::min(limits.jsonDepth, kMostJsonDepth);
        case Depth::Data:
            return std::min(limits.dataDepth, kMostDataDepth);
        case Depth::BattleAI:
            return std::min(limits.battleAIDepth, kMostBattleAIDepth);
        case Depth::Template:
            return std::min(limits.templateDepth, kMostTemplateDepth);
        case Depth::Formula:
            return std::min(limits.formulaDepth, kMostFormulaDepth);
        case Depth::EventCall:
            return std::min(limits.eventCallDepth, kMostEventCallDepth);
        case Depth::InputAxis:
            return std::min(limits.inputAxisDepth, kMostInputAxisDepth);
        case Depth::RandomCellType:
            return std::min(limits.randomCellTypeDepth, kMostRandomCellTypeDepth);
        case Depth::StatusValueChain:
            return std::min(limits.statusValueChain, kMostStatusValueChain);
        case Depth::EventRun:
            return std::min(limits.eventRunDepth, kMostEventRunDepth);
    }
    throw Error("No depth setting numbered " + ToString(static_cast<int>(depth)));
}

}  // namespace Engine
