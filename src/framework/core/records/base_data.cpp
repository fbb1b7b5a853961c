/*
 * Gives the record base classes their default behaviour. Reading and writing go through
 * DataSerializer, which walks the fields of the object's actual class, so a derived record needs
 * no code of its own for them. BaseTypeData adds its class name to what it writes, and BaseNode
 * answers as a node without exits until a subclass overrides it.
 */
#include "framework/core/records/base_data.h"

#include "framework/core/data/data_object.h"
#include "framework/core/records/data_serializer.h"

namespace QarnFramework {

QARN_CLASS(BaseData, Managed) {}

Ref<DataObject> BaseData::GetData() {
    return DataSerializer::GetDataObject(this);
}

void BaseData::SetData(Ref<DataObject> data) {
    // The record and its data both stand for the whole call: the data through the argument.
    if (!data.IsNull()) {
        DataSerializer::SetDataObject(*data, *this);
    }
}

void BaseData::EditorAutoSetup(const std::string&) {}

QARN_CLASS(BaseIndexData, BaseData) {}

QARN_CLASS(BaseNode, BaseIndexData) {
    QARN_STORED(nodePosition, overrideNodeName, nodeName);
    QARN_MEANS(nodePosition, "Stored and shown in the reference; nothing in play reads it.");
    QARN_MEANS(overrideNodeName, "Stored and shown in the reference; nothing in play reads it.");
    QARN_MEANS(nodeName, "Stored and shown in the reference; nothing in play reads it.");
}

bool BaseNode::IsRemovable() {
    return true;
}

std::string BaseNode::GetNodeName() {
    return "Node";
}

std::string BaseNode::GetNodeDetails() {
    return "Details";
}

std::string BaseNode::GetNextName(int index) {
    return "Next " + ToString(index);
}

int BaseNode::GetNextCount() {
    return 0;
}

int BaseNode::GetNext(int) {
    return -1;
}

void BaseNode::SetNext(int, int) {}

bool BaseNode::IsEnabled() {
    return true;
}

// With exits leading to 4, -1 and -1 the result is 1. A result of 0 does not prove that exit 0 is
// free: it also stands for no exits or none free.
int BaseNode::GetFirstFree() {
    for (int exit = 0; exit < GetNextCount(); ++exit) {
        if (GetNext(exit) == -1) {
            return exit;
        }
    }
    return 0;
}

QARN_CLASS(BaseTypeData, Managed) {}

std::string BaseTypeData::GetTypeNamespace() {
    const std::string& space = GetClassInfo().Namespace();
    // The dot is part of the prefix, so the namespace QarnFramework alone does not match and gives
    // an empty string, while QarnFramework.UI gives "UI.".
    constexpr std::string_view kRoot = "QarnFramework.";
    return space.starts_with(kRoot) ? space.substr(kRoot.size()) + "." : "";
}

Ref<DataObject> BaseTypeData::GetData() {
    auto data = DataSerializer::GetDataObject(this);
    data->Set(DataSerializer::TYPE, GetTypeNamespace() + GetClassInfo().SimpleName());
    return data;
}

void BaseTypeData::SetData(Ref<DataObject> data) {
    if (!data.IsNull()) {
        DataSerializer::SetDataObject(*data, *this);
    }
}

void BaseTypeData::EditorAutoSetup(const std::string&) {}

// The match is exact: a base class's name, or the shortened name that GetData stores, gives false.
bool BaseTypeData::IsType(const std::string& type) {
    return GetClassInfo().FullName() == type;
}

}  // namespace QarnFramework
