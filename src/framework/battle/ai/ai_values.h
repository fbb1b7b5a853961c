/*
 * Declares the data that battle AI steps are set up with and that is worked out against the
 * `BattleAICall` passed to each query: combatants, texts, numbers, tests of numbers, and the
 * places where variables and selected data are kept. The records are built from one another, so a
 * check holds numbers, a number holds a variable origin, and that origin holds a text and selected
 * data. Two of the origins and the text share one base that names combatants, which lets each of
 * them point at the found targets or at one side of the battle.
 */
#pragma once

#include "framework/battle/ai/ai_enums.h"
#include "framework/battle/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// Names some of a decision's combatants: the found targets, or a list by side.
class AICombatantSource : public BaseData {
    QARN_DECLARE(AICombatantSource);

public:
    bool onFound = false;
    // This and the two flags below match, in type and order, the first three parameters of
    // `BattleAI::GetTargetList`. There, leaving out the user counts for `Ally` and `All`, while
    // leaving out found targets also counts for `Enemy`.
    BattleAITargetType targetType = BattleAITargetType::Ally;
    bool targetExcludeSelf = false;
    bool targetExcludeFoundTargets = false;

    List<Ref<Combatant>> GetCombatants(Ref<BattleAICall> call);
};

/// A text that is worked out during a decision.
class AIString : public AICombatantSource {
    QARN_DECLARE(AIString);

public:
    StringValueType type = StringValueType::Value;
    std::string value;
    VariableOrigin origin = VariableOrigin::Global;
    std::string selectedKey;
    // No default is made here, so the reference is null until something sets it, and code that
    // reads it has to test it first.
    Ref<AISelectedDataOrigin> selectedDataOrigin;  ///< Only in data that reads selected data: the two nest.
    bool useObject = true;
    std::string objectID;

    AIString() = default;
    explicit AIString(const std::string& value) : value(value) {}

    std::string GetValue(Ref<BattleAICall> call);
    std::string GetInfoText();
};

/// A number that is worked out during a decision.
class AIFloat : public BaseData {
    QARN_DECLARE(AIFloat);

public:
    NumberValueType type = NumberValueType::Value;
    Ref<AIVariableOrigin> variableOrigin = MakeDefault();
    MultiFloatValueUse multiVariableUseType = MultiFloatValueUse::First;
    std::string name;
    bool isInt = false;
    int id = 0;
    float initialValue = 0;
    float offset = 0;
    bool isUTC = false;
    float value = 0;
    float value2 = 0;
    Rounding rounding = Rounding::None;

    AIFloat() = default;
    explicit AIFloat(float value) : value(value) {}

    void SetData(Ref<DataObject> data) override;

    float GetValue(Ref<BattleAICall> call, Ref<Combatant> user, Ref<Combatant> target);
    std::string GetInfoText();
};

/// Compares a number with a value or a range.
class AIValueCheck : public BaseData {
    QARN_DECLARE(AIValueCheck);

public:
    ValueCheckType type = ValueCheckType::IsEqual;
    Ref<AIFloat> value = MakeDefault();
    // Null by default, unlike `value`, so a check has no second number until one is set.
    Ref<AIFloat> value2;

    AIValueCheck() = default;
    // `AIValueCheck(5)` leaves `type` at `IsEqual`, wraps the 5 in an `AIFloat` of its own and
    // leaves `value2` null.
    explicit AIValueCheck(float constant) : value(Make<AIFloat>(constant)) {}

    // The int and float forms stand side by side, so pass one of these two types exactly. A double
    // converts equally well to both, and such a call does not compile.
    bool Check(int checkValue, Ref<BattleAICall> call, Ref<Combatant> user, Ref<Combatant> target);
    bool Check(float checkValue, Ref<BattleAICall> call, Ref<Combatant> user, Ref<Combatant> target);
    std::string GetInfoText();

    // Read the older keys of the step that holds the check.
    void UpgradeInt(Ref<DataObject> data, const std::string& typeName, const std::string& valueName);
    void UpgradeAIFloat(Ref<DataObject> data, const std::string& typeName, const std::string& valueName);
    void UpgradeAIFloat(Ref<DataObject> data, const std::string& typeName, const std::string& valueName,
                        const std::string& value2Name);
};

/// Where a step reads or changes variables.
class AIVariableOrigin : public AICombatantSource {
    QARN_DECLARE(AIVariableOrigin);

public:
    VariableOrigin origin = VariableOrigin::Global;
    bool useObject = true;
    Ref<AIString> objectID = MakeDefault();
    Ref<AISelectedData> selectedData = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    bool IsSingle();
    Ref<VariableHandler> GetSingle(Ref<BattleAICall> call);
    List<Ref<VariableHandler>> GetMulti(Ref<BattleAICall> call);
    Ref<VariableHandler> GetFirst(Ref<BattleAICall> call);
    void ChangeFloat(Ref<BattleAICall> call, const std::string& key, float value, FormulaOperator op);
    std::string GetInfoText();
};

/// Where a step reads or changes selected data.
class AISelectedDataOrigin : public AICombatantSource {
    QARN_DECLARE(AISelectedDataOrigin);

public:
    SelectedDataOrigin origin = SelectedDataOrigin::Local;
    Ref<AIString> objectID = MakeDefault();

    List<Ref<SelectedDataHandler>> Get(Ref<BattleAICall> call);
    Ref<SelectedDataHandler> GetFirst(Ref<BattleAICall> call);
    int GetCount(Ref<BattleAICall> call, const std::string& key);
    List<Ref<Managed>> GetSelectedData(Ref<BattleAICall> call, const std::string& key);
    void Change(Ref<BattleAICall> call, const std::string& key, const List<Ref<Managed>>& data,
                ListChangeType changeType);
    void Clear(Ref<BattleAICall> call);
    void Clear(Ref<BattleAICall> call, const std::string& key);
    // Virtual, so that an `AISelectedData` held through a reference to this base still gives its
    // own text.
    virtual std::string GetInfoText();
};

/// The selected data under one key.
class AISelectedData : public AISelectedDataOrigin {
    QARN_DECLARE(AISelectedData);

public:
    Ref<AIString> selectedKey = MakeDefault();

    using AISelectedDataOrigin::Change;
    using AISelectedDataOrigin::GetCount;
    using AISelectedDataOrigin::GetSelectedData;
    // The forms without a key would hide the base's keyed forms of the same name. The using
    // declarations above bring those back, and without them `GetCount(call, key)` would not
    // compile on this type.
    int GetCount(Ref<BattleAICall> call);
    List<Ref<Managed>> GetSelectedData(Ref<BattleAICall> call);
    void Change(Ref<BattleAICall> call, const List<Ref<Managed>>& data, ListChangeType changeType);
    std::string GetInfoText() override;
};

}  // namespace QarnFramework
