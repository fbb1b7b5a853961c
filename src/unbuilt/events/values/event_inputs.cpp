/*
 * Covers two operations on GameVariableInput, getting a value input and setting a new value, both
 * answered by Unbuilt::Result with the return type the class declares. Both take the event first
 * and the variable handler second; setting adds another input as the third. None of these is
 * forwarded, and the two methods share no state here.
 */
#include "framework/events/values/event_inputs.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GameVariableInput::GetValueInput(Foundation::Ref<QarnFramework::BaseEvent> a0,
                                                     Foundation::Ref<QarnFramework::VariableHandler> a1)
    -> decltype(std::declval<QarnFramework::GameVariableInput&>().GetValueInput(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameVariableInput&>().GetValueInput(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>()))>("GameVariableInput.GetValueInput");
}

// The declval list repeats the parameters in order, because overload lookup matches by position. A
// fourth parameter would have to be added to the signature and to both lists.
auto QarnFramework::GameVariableInput::SetNewValue(Foundation::Ref<QarnFramework::BaseEvent> a0,
                                                   Foundation::Ref<QarnFramework::VariableHandler> a1,
                                                   Foundation::Ref<QarnFramework::BaseValueInput> a2)
    -> decltype(std::declval<QarnFramework::GameVariableInput&>().SetNewValue(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseValueInput>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameVariableInput&>().SetNewValue(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseValueInput>>()))>("GameVariableInput.SetNewValue");
}
