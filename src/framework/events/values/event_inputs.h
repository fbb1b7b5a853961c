#pragma once

#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/state_enums.h"
#include "framework/gui/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

enum class ValueInputType : int { Variable, Accept, Cancel };

/// The kind of value that a variable input edits.
enum class GameVariableInputType : int { String, Bool, Float };

/// One field of a value input dialogue: a button, or an input that is bound to a variable.
class GameVariableInput : public BaseData {
    QARN_DECLARE(GameVariableInput);

public:
    ValueInputType type = ValueInputType::Variable;
    List<std::string> name;
    Ref<EventString> variableKey = MakeDefault();
    GameVariableInputType inputType = GameVariableInputType::String;
    bool isPassword = false;
    bool useCharacterLimit = false;
    int characterLimit = 100;
    FormulaOperator floatOperator = FormulaOperator::Set;
    bool asInt = false;
    Ref<EventFloat> minValue;
    Ref<EventFloat> maxValue;
    Ref<EventFloat> changeValue = Make<EventFloat>(1.0F);
    bool ownNumberInput = false;
    Ref<NumberInputSettings> numberInput;

    GameVariableInput();

    void SetData(Ref<DataObject> data) override;

    Ref<BaseValueInput> GetValueInput(Ref<BaseEvent> event, Ref<VariableHandler> variables);
    void SetNewValue(Ref<BaseEvent> event, Ref<VariableHandler> variables, Ref<BaseValueInput> input);
};

/// One count of the game's statistics.
class StatisticSelection : public BaseData {
    QARN_DECLARE(StatisticSelection);

public:
    StatisticType type = StatisticType::TotalKilled;
    int combatantID = 0;
    int itemID = 0;
    int weaponID = 0;
    int armorID = 0;
    int aiBehaviourID = 0;
    int aiRulesetID = 0;
    int recipeID = 0;
    Ref<EventInteger> customIndex;

    int Get(Ref<BaseEvent> event);
    void Clear(Ref<BaseEvent> event);
    std::string GetInfoText();
};

/// Lets an animation step write how long its animation takes into a variable.
class StoreAnimationDuration : public BaseData {
    QARN_DECLARE(StoreAnimationDuration);

public:
    bool store = false;
    float normalizedTime = 1;
    Ref<EventVariableOrigin> variableOrigin;
    Ref<EventString> key;
    FormulaOperator floatOperator = FormulaOperator::Set;

    void Store(Ref<BaseEvent> event, float duration);
};

}  // namespace QarnFramework
