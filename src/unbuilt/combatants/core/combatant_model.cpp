/*
 * Hands a DataObject on to BaseData::SetData for two model classes, with no handling of their own.
 */
#include "framework/combatants/core/combatant_model.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantConditionalModel::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantConditionalModel&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier is needed: a plain SetData(a0) would find this method again and
    // recurse without end.
    BaseData::SetData(a0);
}

auto QarnFramework::CombatantModel::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantModel&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
