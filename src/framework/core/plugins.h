#pragma once

#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/settings/registry.h"

namespace QarnFramework {

/// Code of a game's own that takes part in the framework's life cycle. A plugin is linked into the program as the
/// class `Settings` of its namespace; its stored fields are kept in the project.
class CorePlugin : public BaseData {
    QARN_DECLARE(CorePlugin);

public:
    virtual std::string Version() = 0;
    virtual void OnInitializeQarn() = 0;
    virtual void OnNewGame() = 0;
    virtual void OnLoadGame() = 0;
    virtual void Tick() = 0;
    virtual void GUITick() = 0;
    virtual void SceneLoaded() = 0;
    /// Answers a `CallPlugin`.
    virtual bool Call(const std::string& info) = 0;
};

/// A project's entry for one plugin.
class PluginSetting : public BaseData {
    QARN_DECLARE(PluginSetting);

public:
    std::string name;
    /// Otherwise the plugin comes from the library `dllName`, which must be linked into the program all the same.
    bool isScriptFile = false;
    std::string dllName;
    std::string nameSpace;
    bool useTick = false;
    bool useGUITick = false;
    bool useSceneLoaded = false;
    /// The plugin object; its data is stored under "settings".
    Ref<CorePlugin> settings;

    PluginSetting() = default;
    explicit PluginSetting(std::string name) : name(std::move(name)) {}

    Ref<DataObject> GetData() override;
    void SetData(Ref<DataObject> data) override;
    /// Makes the plugin object; one that was there before hands its data on.
    void LoadPlugin();
};

class PluginsSettings : public Registry<PluginSetting> {
    QARN_DECLARE(PluginsSettings);

public:
    PluginsSettings();

    using Registry::Get;
    /// The first plugin of exactly that class.
    Ref<CorePlugin> Get(const ClassInfo& pluginClass);

    void OnInitializeQarn();
    void OnNewGame();
    void OnLoadGame();
    /// Hooks the plugins into the core's events that their entries ask for.
    void Register();
    void Unregister();

private:
    List<Ref<PluginSetting>> Loaded() const;
};

/// A call into a plugin, from an event step or a menu.
class CallPlugin : public BaseData {
    QARN_DECLARE(CallPlugin);

public:
    int pluginID = 0;
    std::string info;

    bool Call() const;
};

}  // namespace QarnFramework
