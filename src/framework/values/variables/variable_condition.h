#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Variable tests of which all, or one, must hold. An empty condition always does.
class VariableCondition : public BaseData {
    QARN_DECLARE(VariableCondition);

public:
    Needed needed = Needed::All;
    List<Ref<CheckGameVariable>> gameVariable;

    bool Has() const { return !gameVariable.IsEmpty(); }
    /// Tests the game's variables.
    bool CheckVariables();
    bool CheckVariables(Ref<VariableHandler> handler);
    /// Why the condition fails on the variables, for the play trace, or nothing where it holds: the first entry that
    /// fails (`gameVariable 1 asks that the bool "door" is true, and the bool "door" is not set`), or each entry
    /// where one of them is needed.
    std::string Failure(Ref<VariableHandler> handler);
};

/// The condition that nests inside another: plain tests only.
class SimpleVariableCondition : public BaseData {
    QARN_DECLARE(SimpleVariableCondition);

public:
    Needed needed = Needed::All;
    List<Ref<SimpleCheckGameVariable>> gameVariable;

    bool CheckVariables();
    bool CheckVariables(Ref<VariableHandler> handler);
};

/// A named condition that others refer to.
class VariableConditionTemplate : public BaseIndexData {
    QARN_DECLARE(VariableConditionTemplate);

public:
    std::string name;
    Ref<VariableCondition> condition = MakeDefault();

    VariableConditionTemplate() = default;
    explicit VariableConditionTemplate(const std::string& name) : name(name) {}

    bool Check(Ref<VariableHandler> handler);
};

}  // namespace QarnFramework
