#include "framework/settings/editing/data_helper.h"

#include "framework/core/project/core_settings.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/qarn.h"
#include "framework/settings/registry.h"

namespace QarnFramework {

int DataHelper::Add(QarnDataType type) {
    const int value = static_cast<int>(type);
    if (value < static_cast<int>(QarnDataType::Plugin) || value > static_cast<int>(QarnDataType::GUILayout)) {
        return -1;
    }
    auto registry = Qarn::RegistryOf(type);
    return registry ? registry->Add() : -1;
}

// Each notice reaches every settings object in the order of loading, and is then kept for the tool that made it.

void DataHelper::Added(QarnDataType type, int index) {
    auto data = Qarn::Data();
    for (auto settings : data->All()) {
        settings->DataAdded(type, index);
    }
    data->Changes().addList.Add({type, index});
}

void DataHelper::Removed(QarnDataType type, int index, int index2) {
    auto data = Qarn::Data();
    for (auto settings : data->All()) {
        settings->DataRemoved(type, index, index2);
    }
    data->Changes().removeList.Add({type, {index, index2}});
}

void DataHelper::Moved(QarnDataType type, bool down, int index, int index2) {
    auto data = Qarn::Data();
    for (auto settings : data->All()) {
        settings->DataMoved(type, down, index, index2);
    }
    data->Changes().moveList.Add({type, DataMoveInformation{.down = down, .index = index, .index2 = index2}});
}

void DataHelper::SwapIndex(int& value, int index, bool down) {
    const int other = down ? index + 1 : index - 1;
    if (value == index) {
        value = other;
    } else if (value == other) {
        value = index;
    }
}

}  // namespace QarnFramework
