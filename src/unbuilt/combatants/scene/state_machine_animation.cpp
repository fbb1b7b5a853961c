/*
 * Three state machine data classes, each with a SetData that passes its data object to BaseData.
 * They don't call one another, so they can be loaded in any order as far as these bodies go.
 */
#include "framework/combatants/scene/state_machine_animation.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StateMachineAnimation::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StateMachineAnimation&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::StateMachineParameter::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StateMachineParameter&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Explicit base call, as in the sibling classes; unqualified, it would recurse.
    BaseData::SetData(a0);
}

auto QarnFramework::StateMachineStateCheck::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StateMachineStateCheck&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
