#pragma once

#include "framework/game/scenes/scene_id.h"
#include "framework/journal/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A component with conditions on variables and quests. It can destroy its object when they fail, and set variables
/// when its work is done.
class BaseConditionComponent : public SceneID {
    QARN_DECLARE(BaseConditionComponent);

public:
    bool autoDestroy = true;
    bool repeatDestroy = false;
    float destroyCheckTime = 1;
    bool checkObjectVariables = false;
    Ref<VariableCondition> variableCondition = MakeDefault();
    bool setObjectVariables = false;
    Ref<VariableSetter> variableSetter = MakeDefault();
    Ref<QuestCondition> questCondition = MakeDefault();

    virtual bool CheckConditions();
    virtual bool CheckVariables();
    /// Why CheckConditions fails, for the play trace: the variable or quest test that fails first, with what it found.
    std::string ConditionFailure();
    virtual void SetVariables();
    /// True when it destroyed the object.
    virtual bool CheckAutoDestroy();

    void OnFirstFrame() override;

protected:
    /// The repeated test.
    virtual void AutoDestroy();
    void CancelAutoDestroy();
    /// How the play trace names it: its object and its class.
    virtual std::string TraceName();

private:
    bool isInvoking = false;
};

}  // namespace QarnFramework
