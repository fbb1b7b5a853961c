/*
 * Keeps a project's plugin entries and passes the game's life cycle on to the plugin objects they
 * name. Reading an entry's data makes its object by reflection and then hands that object its own
 * stored data. The registry works only on entries that have an object: it forwards the start-up,
 * new game and load calls directly, and hooks the frame, interface and scene calls into the core
 * from `Register` until `Unregister`. `CallPlugin` reaches a single plugin by its ID instead.
 */
#include "framework/core/plugins.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/records/reflection_type_handler.h"

namespace QarnFramework {

QARN_CLASS(CorePlugin, BaseData) {}

QARN_CLASS(PluginSetting, BaseData) {
    QARN_STORED(name, isScriptFile, dllName, nameSpace, useTick, useGUITick, useSceneLoaded);
    QARN_HOLDS(settings);  // Its class comes from `nameSpace`, so it is stored by hand.
    QARN_MEANS(name, "The plugin's name in lists and in the warning when its class is not found.");
    QARN_MEANS(
        isScriptFile,
        "The plugin's class is built into the game; off, `dllName` must be given too, or the plugin is not loaded.");
    QARN_MEANS(dllName,
               "Without `isScriptFile`, the library named in the warning when the class is not found; the class itself "
               "is looked up by `nameSpace` alone.");
    QARN_MEANS(nameSpace, "The plugin's class is the class `Settings` in this namespace; empty, no plugin is loaded.");
    QARN_MEANS(useTick, "The plugin is called every frame.");
    QARN_MEANS(useGUITick, "The plugin is called every time the interface is drawn.");
    QARN_MEANS(useSceneLoaded, "The plugin is called each time a scene has loaded.");
}

QARN_CLASS(PluginsSettings, Registry<PluginSetting>) {}

QARN_CLASS(CallPlugin, BaseData) {
    QARN_STORED_WITH(pluginID, Id(QarnDataType::Plugin));
    QARN_STORED(info);
    QARN_MEANS(pluginID, "The plugin called.");
    QARN_MEANS(info, "The text handed to the plugin with the call, for it to read as it wants.");
}

namespace {

/// The plugin class that an entry names, made; none when there is no such class.
Ref<CorePlugin> CreatePlugin(const std::string& className) {
    return As<CorePlugin>(ReflectionTypeHandler::CreateInstance(ReflectionTypeHandler::SerializerGetType(className)));
}

}  // namespace

Ref<DataObject> PluginSetting::GetData() {
    auto data = BaseData::GetData();
    // An entry without a plugin object writes no "settings" key; `SetData` takes a missing key as
    // nothing to hand on.
    if (settings) {
        data->Set("settings", settings->GetData());
    }
    return data;
}

void PluginSetting::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Must follow the base call, which reads the fields that the look-up needs, and precede the
    // plugin's data, which needs an object to take it.
    LoadPlugin();
    Ref<DataObject> pluginData;
    if (settings && data && data->Get("settings", pluginData) && pluginData) {
        settings->SetData(pluginData);
    }
}

void PluginSetting::LoadPlugin() {
    // With `isScriptFile` off, the namespace "Weather" and no `dllName` load nothing; with a
    // `dllName`, the class looked up is "Weather.Settings". Every early return here leaves
    // `settings` as it was.
    if (nameSpace.empty() || (!isScriptFile && dllName.empty())) {
        return;
    }
    Ref<CorePlugin> plugin;
    // A failed look-up ends in a warning, so the exception does not reach whoever is reading the
    // project's entries.
    try {
        plugin = CreatePlugin(nameSpace + ".Settings");
    } catch (const std::exception& error) {
        if (isScriptFile) {
            LogWarning("Plugin (" + name + ") in namespace " + nameSpace + " not found:\n" + error.what());
        } else {
            LogWarning("Plugin (" + name + "): Assembly (" + dllName + ") or namespace (" + nameSpace +
                       ") not found:\n" + error.what());
        }
        return;
    }
    if (!plugin) {
        return;
    }
    // A plugin that is loaded again keeps its settings.
    const Ref<DataObject> kept = settings ? settings->GetData() : Ref<DataObject>();
    settings = plugin;
    if (kept) {
        settings->SetData(kept);
    }
}

PluginsSettings::PluginsSettings()
    : Registry({.file = "plugins", .label = "PluginSetting", .defaults = {"No Plugin"}}) {}

Ref<CorePlugin> PluginsSettings::Get(const ClassInfo& pluginClass) {
    for (auto entry : Loaded()) {
        // Compares the class descriptions by address, so a plugin of a derived class does not
        // match.
        if (&entry->settings->GetClassInfo() == &pluginClass) {
            return entry->settings;
        }
    }
    return {};
}

// The other methods use `entry->settings` untested because empty entries and those without a
// plugin are dropped here: of three entries whose second has no plugin, two remain, in order.
List<Ref<PluginSetting>> PluginsSettings::Loaded() const {
    return data.Filter([](const Ref<PluginSetting>& entry) { return entry && entry->settings; });
}

void PluginsSettings::OnInitializeQarn() {
    for (auto entry : Loaded()) {
        entry->settings->OnInitializeQarn();
    }
}

void PluginsSettings::OnNewGame() {
    for (auto entry : Loaded()) {
        entry->settings->OnNewGame();
    }
}

void PluginsSettings::OnLoadGame() {
    for (auto entry : Loaded()) {
        entry->settings->OnLoadGame();
    }
}

void PluginsSettings::Register() {
    const auto core = QarnCore::Instance();
    for (auto entry : Loaded()) {
        const Ref<CorePlugin> plugin = entry->settings;
        if (entry->useTick) {
            core->Tick() += QARN_BIND(plugin, Tick);
        }
        if (entry->useGUITick) {
            core->GUITick() += QARN_BIND(plugin, GUITick);
        }
        if (entry->useSceneLoaded) {
            core->SceneLoaded() += QARN_BIND(plugin, SceneLoaded);
        }
    }
}

// Chooses by the same three flags as `Register`, so an entry's flags and plugin object must stay
// unchanged between the two calls; a flag turned off meanwhile would leave its hook in place.
void PluginsSettings::Unregister() {
    const auto core = QarnCore::Instance();
    for (auto entry : Loaded()) {
        const Ref<CorePlugin> plugin = entry->settings;
        if (entry->useTick) {
            core->Tick() -= QARN_BIND(plugin, Tick);
        }
        if (entry->useGUITick) {
            core->GUITick() -= QARN_BIND(plugin, GUITick);
        }
        if (entry->useSceneLoaded) {
            core->SceneLoaded() -= QARN_BIND(plugin, SceneLoaded);
        }
    }
}

bool CallPlugin::Call() const {
    const auto entry = Qarn::Plugins()->Get(pluginID);
    // False stands for an unknown ID and an entry without a plugin as well as for the plugin's own
    // answer.
    return entry && entry->settings ? entry->settings->Call(info) : false;
}

}  // namespace QarnFramework
