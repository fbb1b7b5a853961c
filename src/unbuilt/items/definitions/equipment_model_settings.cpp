/*
 * EquipmentModel passes its data object on to BaseData::SetData, while the EquipmentModelSettings
 * queries take their results from Unbuilt::Result, which is given the return type and a
 * Class.Method label. The queries read no member and don't call one another, so their bodies set
 * no order of calls.
 */
#include "framework/items/definitions/equipment_model_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::EquipmentModel::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EquipmentModel&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Nothing is returned, so this body fits only a void declaration in the header.
    BaseData::SetData(a0);
}

auto QarnFramework::EquipmentModelSettings::GetItemModel(int a0)
    -> decltype(std::declval<QarnFramework::EquipmentModelSettings&>().GetItemModel(std::declval<int>())) {
    // The method named inside decltype is not run, only looked up for its type, so this is no
    // recursion; changing the return type in the header updates both the signature and this
    // template argument.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentModelSettings&>().GetItemModel(
        std::declval<int>()))>("EquipmentModelSettings.GetItemModel");
}

auto QarnFramework::EquipmentModelSettings::GetModelIndex(Foundation::Ref<QarnFramework::IVariableSource> a0)
    -> decltype(std::declval<QarnFramework::EquipmentModelSettings&>().GetModelIndex(
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentModelSettings&>().GetModelIndex(
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>()))>("EquipmentModelSettings.GetModelIndex");
}

// The class prefix in the label keeps this result apart from that of BaseModelSettings, which has
// a method of the same name.
auto QarnFramework::EquipmentModelSettings::GetPortraitModel(Foundation::Ref<QarnFramework::IVariableSource> a0)
    -> decltype(std::declval<QarnFramework::EquipmentModelSettings&>().GetPortraitModel(
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentModelSettings&>().GetPortraitModel(
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>()))>("EquipmentModelSettings.GetPortraitModel");
}

auto QarnFramework::EquipmentModelSettings::HasConditions()
    -> decltype(std::declval<QarnFramework::EquipmentModelSettings&>().HasConditions()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentModelSettings&>().HasConditions())>(
        "EquipmentModelSettings.HasConditions");
}
