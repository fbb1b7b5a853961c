/*
 * Declares a requirement with three independent tests, each behind its own switch, plus the calls
 * that add and remove a callback for changes.
 */
#pragma once

#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Tests a scene object by difficulty, variables and quests.
class ObjectRequirement : public BaseData {
    QARN_DECLARE(ObjectRequirement);

public:
    bool useDifficultyCheck = false;
    // Starts out null, unlike `variableCondition`, so it must be tested before use.
    Ref<DifficultyCheck> difficultyCheck;
    bool useVariableCondition = false;
    bool useObjectVariables = false;
    Ref<VariableCondition> variableCondition = MakeDefault();
    bool useQuestCondition = false;
    // Also null at first; both the quest test and the registration check for that.
    Ref<QuestCondition> questCondition;

    bool Check(Ref<WorldObject> object);
    bool CheckDifficulty();
    bool CheckQuests();
    bool CheckVariables(Ref<WorldObject> object);
    Ref<VariableHandler> GetVariableHandler(Ref<WorldObject> object);
    void Register(Ref<WorldObject> object, const Notify& changed);
    void Unregister(Ref<WorldObject> object, const Notify& changed);

private:
    void Listen(Ref<WorldObject> object, const Notify& changed, bool add);
};

}  // namespace QarnFramework
