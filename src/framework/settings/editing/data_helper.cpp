/*
 * Spreads word of a changed list to all settings and helps them follow it. Added, Removed and
 * Moved call the matching method of every settings object, where BaseSettings hands the notice
 * back to this class for its own fields; the change is recorded only after that loop. The
 * status-value methods go straight to the registries concerned instead.
 */
#include "framework/settings/editing/data_helper.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/core/project/core_settings.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/settings/registry.h"

namespace QarnFramework {

int DataHelper::Add(QarnDataType type) {
    const int value = static_cast<int>(type);
    // Both ends of the range count as valid, and a kind outside it gives -1 without a lookup.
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
    // Moving entry 2 down turns a stored 2 into 3 and a stored 3 into 2, and leaves other values
    // alone. The second test must be an else: on its own it would see the 3 just written and turn
    // it back into 2.
    if (value == index) {
        value = other;
    } else if (value == other) {
        value = index;
    }
}

// What the status-value editor tells the lists that run parallel to the status values. Nothing at run time calls these.

void DataHelper::SetStatusValueType(int index, StatusValueType type) {
    Qarn::Difficulties()->SetStatusValueType(index, type);
    Qarn::StatusValues()->SetStatusValueType(index, type);
    Qarn::StatusDevelopments()->SetStatusValueType(index, type);
    Qarn::AbilityTrees()->SetStatusValueType(index, type);
    Qarn::Combatants()->SetStatusValueType(index, type);
    // The battle's system settings are reached through the battle, and either may be absent; the
    // registries above are updated regardless.
    if (auto battle = Qarn::Battle(); battle && battle->SystemSettings()) {
        battle->SystemSettings()->SetStatusValueType(index, type);
    }
}

void DataHelper::StatusValueMinMaxChanged(int index, int min, int max) {
    Qarn::StatusDevelopments()->StatusValueMinMaxChanged(index, min, max);
}

void DataHelper::StatusDevelopmentLevels(int index) {
    Qarn::Combatants()->StatusDevelopmentLevels(index);
}

}  // namespace QarnFramework
