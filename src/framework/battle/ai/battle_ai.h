#pragma once

#include "framework/battle/ai/ai_enums.h"
#include "framework/battle/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// A graph of steps that is walked until one of them yields an action.
class BattleAI : public BaseNode {
    QARN_DECLARE(BattleAI);

public:
    std::string name;
    bool clearFoundTargets = false;
    int startIndex = -1;
    List<Ref<AI::Steps::BaseAIStep>> step;

    BattleAI() = default;
    explicit BattleAI(const std::string& name) : name(name) {}

    /// A walk whose steps loop for ever, past the setting `battleAISteps`, or a graph that runs itself deeper than the
    /// setting `battleAIDepth`, is stopped: the decision goes on without it.
    Ref<BaseAction> GetAction(Ref<BattleAICall> call);
    static List<Ref<Combatant>> GetTargetList(BattleAITargetType type, bool excludeSelf, bool excludeFoundTargets,
                                              Ref<BattleAICall> call);
    /// The found targets themselves where there are any; else a list of its own, holding the user's last targets if
    /// it likes to stay with those.
    static Ref<SharedList<Ref<Combatant>>> GetPreferredTargets(Ref<Combatant> user,
                                                               Ref<SharedList<Ref<Combatant>>> foundTargets);

    bool IsRemovable() override { return false; }
    std::string GetNodeName() override { return "Battle AI Settings"; }
    std::string GetNextName(int /*index*/) override { return "Start"; }
    int GetNextCount() override { return 1; }
    int GetNext(int /*index*/) override { return startIndex; }
    void SetNext(int /*index*/, int value) override { startIndex = value; }

private:
    static std::string Named(const Ref<BattleAICall>& call);
    void TraceStep(const Ref<BattleAICall>& call, int index, AI::Steps::BaseAIStep& ran, const std::string& outcome,
                   int next);
};

/// A graph that is run by chance, for users who meet a requirement.
class BattleAISelection : public BaseData {
    QARN_DECLARE(BattleAISelection);

public:
    int battleAI = 0;
    Ref<FloatValue> chanceValue = Make<FloatValue>(100.0f);
    bool useRequirements = false;
    Ref<SimpleCombatantRequirement> requirement = MakeDefault();

    bool CanUse(Ref<Combatant> user);
    Ref<BaseAction> GetAction(Ref<BattleAICall> call);
};

}  // namespace QarnFramework
