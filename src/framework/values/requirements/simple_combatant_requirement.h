#pragma once

#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Tests a given combatant by status requirements and a variable condition.
class SimpleCombatantRequirement : public BaseData {
    QARN_DECLARE(SimpleCombatantRequirement);

public:
    Needed needed = Needed::All;
    List<Ref<StatusRequirement>> req;
    bool useObjectVariable = false;
    Ref<VariableCondition> condition = MakeDefault();

    /// From older data that kept the requirements flat, as "needed" and a "learnRequirement" list.
    static Ref<SimpleCombatantRequirement> FromFlatData(Ref<DataObject> data);
    /// Without a handler the game's variables are tested, unless the combatant's own are asked for.
    bool Check(Ref<Combatant> combatant, Ref<VariableHandler> handler = {});
    bool CheckStatus(Ref<Combatant> combatant);
    bool CheckVariables(Ref<Combatant> combatant, Ref<VariableHandler> handler);
    Ref<VariableHandler> GetUsedVariableHandler(Ref<Combatant> combatant, Ref<VariableHandler> handler);
    void FilterList(List<Ref<Combatant>>& list);
    void RegisterChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener, const Notify& variablesChanged);
    void UnregisterChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener, const Notify& variablesChanged);
};

}  // namespace QarnFramework
