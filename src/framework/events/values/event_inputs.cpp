#include "framework/events/values/event_inputs.h"

#include "framework/events/values/event_origins.h"

namespace QarnFramework {

QARN_CLASS(GameVariableInput, BaseData) {
    QARN_STORED(type, name, variableKey, inputType, isPassword, useCharacterLimit, characterLimit, floatOperator, asInt,
                minValue, maxValue, changeValue, ownNumberInput, numberInput);
}

QARN_CLASS(StatisticSelection, BaseData) {
    QARN_STORED(type, combatantID, itemID, weaponID, armorID, aiBehaviourID, aiRulesetID, recipeID, customIndex);
}

QARN_CLASS(StoreAnimationDuration, BaseData) {
    QARN_STORED(store, normalizedTime, variableOrigin, key, floatOperator);
}

void StoreAnimationDuration::Store(Ref<BaseEvent> event, float duration) {
    if (store) {
        OrDefault(variableOrigin)
            ->ChangeFloat(event, OrDefault(key)->GetValue(event), normalizedTime * duration, floatOperator);
    }
}

}  // namespace QarnFramework
