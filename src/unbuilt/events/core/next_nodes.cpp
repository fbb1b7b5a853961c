/*
 * Loads EquipmentConditionNextNode's data by passing the object straight to BaseData::SetData,
 * adding nothing for the derived type.
 */
#include "framework/events/core/next_nodes.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::EquipmentConditionNextNode::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EquipmentConditionNextNode&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
