#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/values/variables/variable_check.h"

namespace QarnFramework {

/// An exit of a fork, taken when a draw falls within its range.
class ChanceAINextNode : public BaseData {
    QARN_DECLARE(ChanceAINextNode);

public:
    Ref<AIFloat> minimum = MakeDefault();
    Ref<AIFloat> maximum = MakeDefault();
    int next = -1;

    bool Contains(Ref<BattleAICall> call, float chance, Ref<Combatant> user, Ref<Combatant> target);
    std::string GetInfoText();
};

/// An exit of a fork, taken when a variable passes its check.
class CheckVariableAINextNode : public CheckVariableBase {
    QARN_DECLARE(CheckVariableAINextNode);

public:
    int next = -1;
};

}  // namespace QarnFramework
