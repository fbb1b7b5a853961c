/*
 * Puts variables into the inputs of a dialogue and takes them back out, reads or clears a count of
 * the game's statistics, and writes an animation's length into variables. The first of these is a
 * round trip: GetValueInput builds an input from the current value, and SetNewValue later takes
 * the same input and writes its value back. Both work out the variable's key from the event, so
 * the event must give the same key both times for the value to return to where it came from. A
 * statistic is found by its type together with an index, and the two switches that choose the
 * index and the registry have to agree on every single type.
 */
#include "framework/events/values/event_inputs.h"

#include "framework/battle/ai/ai_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/gui/choices/number_input_settings.h"
#include "framework/gui/inputs/number_value_inputs.h"
#include "framework/gui/inputs/simple_value_inputs.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(GameVariableInput, BaseData) {
    QARN_STORED(type, name, variableKey, inputType, isPassword, useCharacterLimit, characterLimit, floatOperator, asInt,
                minValue, maxValue, changeValue, ownNumberInput, numberInput);
    QARN_MEANS(type, "Whether the input sets a variable, or is a button that accepts or cancels the box.");
    QARN_MEANS(name, "The input's label, in each language.");
    QARN_MEANS(variableKey, "The variable the input shows and, when the box is accepted, sets.");
    QARN_MEANS(inputType, "Whether the variable is a number, yes or no, or a text.");
    QARN_MEANS(isPassword, "With a text `inputType`, what is typed is shown hidden.");
    QARN_MEANS(useCharacterLimit, "With a text `inputType`, no more than `characterLimit` letters can be typed.");
    QARN_MEANS(characterLimit, "With `useCharacterLimit`, the most letters the text takes.");
    QARN_MEANS(floatOperator,
               "With a number `inputType`, how the number put in goes into the variable: set, added and so on.");
    QARN_MEANS(asInt, "With a number `inputType`, only whole numbers can be put in.");
    QARN_MEANS(minValue, "With a number `inputType`, the lowest number that can be put in.");
    QARN_MEANS(maxValue, "With a number `inputType`, the highest number that can be put in.");
    QARN_MEANS(changeValue, "With a number `inputType`, how much one press changes the number.");
    QARN_MEANS(ownNumberInput, "The number is put in as `numberInput` says; off, as the game's settings say.");
    QARN_MEANS(numberInput, "With `ownNumberInput`, how the number input looks and is worked.");
}

QARN_CLASS(StatisticSelection, BaseData) {
    QARN_STORED(type);
    // The kind of data named for each id has to be the kind whose registry StatisticRegistry
    // returns for the types that use the id; otherwise the info text would name another thing than
    // the one counted.
    QARN_STORED_WITH(combatantID, Id(QarnDataType::Combatant));
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED_WITH(weaponID, Id(QarnDataType::Weapon));
    QARN_STORED_WITH(armorID, Id(QarnDataType::Armor));
    QARN_STORED_WITH(aiBehaviourID, Id(QarnDataType::AIBehaviour));
    QARN_STORED_WITH(aiRulesetID, Id(QarnDataType::AIRuleset));
    QARN_STORED_WITH(recipeID, Id(QarnDataType::CraftingRecipe));
    QARN_STORED(customIndex);
    QARN_MEANS(type,
               "Which count of the game's statistics: a total (of killed enemies, used or gained items and so on), the "
               "count for one thing, or a custom one.");
    QARN_MEANS(combatantID, "With the single killed `type`, the combatant whose kills are counted.");
    QARN_MEANS(itemID, "With a single item `type`, the item counted.");
    QARN_MEANS(weaponID, "With a single weapon `type`, the weapon counted.");
    QARN_MEANS(armorID, "With a single armour `type`, the armour counted.");
    QARN_MEANS(aiBehaviourID, "With a single AI behaviour `type`, the AI behaviour counted.");
    QARN_MEANS(aiRulesetID, "With a single AI ruleset `type`, the AI ruleset counted.");
    QARN_MEANS(recipeID, "With a single crafting recipe `type`, the recipe counted.");
    QARN_MEANS(customIndex, "With the Custom `type`, the number of the custom statistic.");
}

QARN_CLASS(StoreAnimationDuration, BaseData) {
    QARN_STORED(store, normalizedTime, variableOrigin, key, floatOperator);
    QARN_MEANS(store, "Stores the animation's length in seconds into a number variable when it is played.");
    QARN_MEANS(normalizedTime,
               "With `store`, the share of the length that is stored: 1 the whole length, 0.5 half of it.");
    QARN_MEANS(variableOrigin, "With `store`, whose variables get the length.");
    QARN_MEANS(key, "With `store`, the key of the number variable that gets the length.");
    QARN_MEANS(floatOperator, "With `store`, how the length goes into the variable: set, added and so on.");
}

// Variable inputs

GameVariableInput::GameVariableInput() : name(PerLanguage()) {}

// Also accepts a single label under "fieldName". It is applied after the base class has read its
// data, so it wins over the first entry of a `name` list read there, while the labels of further
// languages stay.
void GameVariableInput::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (auto label = data->Find<std::string>("fieldName")) {
        // Index 0 can only be written when the list has an entry; an empty list gets the label as
        // its first one.
        if (name.IsEmpty()) {
            name.Add(*label);
        } else {
            name[0] = *label;
        }
    }
}

namespace {

// Takes the label of the current language, or the first label when the list has none at that
// index. With one label and language 2, index 2 is missing and label 0 is shown.
std::string VariableInputLabel(const List<std::string>& name) {
    return name.GetOr(Qarn::Game()->Language(), name.GetOr(0));
}

}  // namespace

// Builds the input that fits the settings and fills it with the variable's current value. The
// result is null when there is nothing to edit, so callers have to test it.
Ref<BaseValueInput> GameVariableInput::GetValueInput(Ref<BaseEvent> event, Ref<VariableHandler> variables) {
    const auto label = VariableInputLabel(name);
    // Buttons are handled before `variables` is tested, because they need no variable and so also
    // work without a handler.
    if (type == ValueInputType::Accept || type == ValueInputType::Cancel) {
        return Make<ButtonValueInput>(label, "");
    }
    if (type != ValueInputType::Variable || !variables) {
        return nullptr;
    }
    // The optional values go through OrDefault because they may be unset: `minValue` and
    // `maxValue` start out as empty references.
    const auto key = OrDefault(variableKey)->GetValue(event);
    switch (inputType) {
        case GameVariableInputType::Float: {
            const float current = variables->GetFloat(key);
            const float minimum = OrDefault(minValue)->GetValue(event);
            const float maximum = OrDefault(maxValue)->GetValue(event);
            const float change = OrDefault(changeValue)->GetValue(event);
            // With `ownNumberInput` off, an empty reference is handed on even if `numberInput` is
            // filled in, so settings left over there have no effect.
            auto settings = ownNumberInput ? numberInput : Ref<NumberInputSettings>();
            // All four numbers become whole here, the step included, so a `changeValue` of 0.5
            // cannot stay 0.5. The input's class also matters later, as SetNewValue expects an
            // IntValueInput exactly when `asInt` is on.
            if (asInt) {
                return Make<IntValueInput>(ToInt(current), ToInt(minimum), ToInt(maximum), ToInt(change), label, "",
                                           settings);
            }
            return Make<FloatValueInput>(current, minimum, maximum, change, label, "", settings);
        }
        case GameVariableInputType::Bool:
            return Make<BoolValueInput>(variables->GetBool(key), label, "");
        // Without `useCharacterLimit` the limit passed is -1, so the default `characterLimit` of
        // 100 does nothing until the switch is turned on.
        case GameVariableInputType::String:
            return Make<StringValueInput>(variables->GetString(key), label, "", isPassword,
                                          useCharacterLimit ? characterLimit : -1);
    }
    return nullptr;
}

// The counterpart of GetValueInput: writes the value of an input it built into the variable.
// Buttons, a missing input and a missing handler change nothing.
void GameVariableInput::SetNewValue(Ref<BaseEvent> event, Ref<VariableHandler> variables, Ref<BaseValueInput> input) {
    if (!input || !variables || type != ValueInputType::Variable) {
        return;
    }
    const auto key = OrDefault(variableKey)->GetValue(event);
    switch (inputType) {
        case GameVariableInputType::Float:
            // The input's class has to match `asInt`, as it does when GetValueInput built it with
            // the same settings. On a mismatch neither branch runs and the variable keeps its
            // value.
            if (auto whole = As<IntValueInput>(input); whole && asInt) {
                // The number put in is the operand of `floatOperator`, not the difference from the
                // number shown. With an adding operator, a variable at 5 whose input is accepted
                // at 7 gets 7 added and ends at 12.
                variables->ChangeFloat(key, static_cast<float>(whole->value), floatOperator);
            } else if (auto number = As<FloatValueInput>(input); number && !asInt) {
                variables->ChangeFloat(key, number->value, floatOperator);
            }
            break;
        // Booleans and texts are simply set; `floatOperator` plays no part for them.
        case GameVariableInputType::Bool:
            if (auto toggle = As<BoolValueInput>(input)) {
                variables->Set(key, toggle->value);
            }
            break;
        case GameVariableInputType::String:
            if (auto text = As<StringValueInput>(input)) {
                variables->Set(key, text->value);
            }
            break;
    }
}

// Statistics

namespace {

/// Which entry of the statistic's table the selection counts: the id that goes with its kind, or -1 for a total.
int StatisticSelectionIndex(StatisticSelection& selection, Ref<BaseEvent> event) {
    switch (selection.type) {
        case StatisticType::SingleKilled:
            return selection.combatantID;
        case StatisticType::SingleUsed:
        case StatisticType::SingleCreatedItem:
        case StatisticType::SingleGainedItem:
            return selection.itemID;
        case StatisticType::SingleCreatedWeapon:
        case StatisticType::SingleGainedWeapon:
            return selection.weaponID;
        case StatisticType::SingleCreatedArmor:
        case StatisticType::SingleGainedArmor:
            return selection.armorID;
        case StatisticType::SingleCreatedAIBehaviour:
        case StatisticType::SingleGainedAIBehaviour:
            return selection.aiBehaviourID;
        case StatisticType::SingleCreatedAIRuleset:
        case StatisticType::SingleGainedAIRuleset:
            return selection.aiRulesetID;
        case StatisticType::SingleCreatedCraftingRecipes:
        case StatisticType::SingleGainedCraftingRecipes:
            return selection.recipeID;
        // The custom index is the one index that is worked out from the event; the ids of the
        // other types are plain fields. GetInfoText relies on this when it passes no event.
        case StatisticType::Custom:
            return OrDefault(selection.customIndex)->GetValue(event);
        default:
            return -1;
    }
}

}  // namespace

// Reads the count at `type` and the index that belongs to it; the ids of other types may hold
// anything, since they are not looked at.
int StatisticSelection::Get(Ref<BaseEvent> event) {
    return Qarn::Statistic()->Get(type, StatisticSelectionIndex(*this, event));
}

// Uses the same index as Get, so it clears the very count that Get would return: for a single type
// with `itemID` 4, the entry of item 4.
void StatisticSelection::Clear(Ref<BaseEvent> event) {
    Qarn::Statistic()->Clear(type, StatisticSelectionIndex(*this, event));
}

namespace {

/// The registry whose entry a single count is kept for; none for totals and custom counts.
BaseRegistry* StatisticRegistry(StatisticType type) {
    // The cases are grouped as in StatisticSelectionIndex. A new single type has to be added to
    // both switches, or its id would be missing from the count or its name from the info text.
    switch (type) {
        case StatisticType::SingleKilled:
            return Qarn::Combatants().Get();
        case StatisticType::SingleUsed:
        case StatisticType::SingleCreatedItem:
        case StatisticType::SingleGainedItem:
            return Qarn::Items().Get();
        case StatisticType::SingleCreatedWeapon:
        case StatisticType::SingleGainedWeapon:
            return Qarn::Weapons().Get();
        case StatisticType::SingleCreatedArmor:
        case StatisticType::SingleGainedArmor:
            return Qarn::Armors().Get();
        case StatisticType::SingleCreatedAIBehaviour:
        case StatisticType::SingleGainedAIBehaviour:
            return Qarn::AIBehaviours().Get();
        case StatisticType::SingleCreatedAIRuleset:
        case StatisticType::SingleGainedAIRuleset:
            return Qarn::AIRulesets().Get();
        case StatisticType::SingleCreatedCraftingRecipes:
        case StatisticType::SingleGainedCraftingRecipes:
            return Qarn::CraftingRecipes().Get();
        default:
            return nullptr;
    }
}

}  // namespace

// Gives the type's name and, for a single type, a space and the name of the thing counted.
std::string StatisticSelection::GetInfoText() {
    auto* registry = StatisticRegistry(type);
    const auto name = EnumName(type);
    // The index is only asked for when there is a registry. Custom has none, so its `customIndex`
    // is never evaluated with the null event passed here.
    return registry ? name + " " + registry->GetName(StatisticSelectionIndex(*this, nullptr)) : name;
}

// Does nothing while `store` is off. Otherwise the share is multiplied out first: a
// `normalizedTime` of 0.5 and a duration of 2.4 seconds hand 1.2 to the operator.
void StoreAnimationDuration::Store(Ref<BaseEvent> event, float duration) {
    if (store) {
        // The origin decides how many stores change, so one animation can write its length to
        // several objects. Origin and key both start out unset, hence OrDefault.
        OrDefault(variableOrigin)
            ->ChangeFloat(event, OrDefault(key)->GetValue(event), normalizedTime * duration, floatOperator);
    }
}

}  // namespace QarnFramework
