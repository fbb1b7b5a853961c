#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/data_type.h"
#include "framework/core/fwd.h"
#include "framework/core/settings_kinds.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/fwd.h"

namespace QarnFramework {

class ResetHook;

/// The root of the run time: everything else reaches the project's settings and the handlers through it.
///
/// Until `Initialize` the handlers are none, and the settings are those of an empty project.
class Qarn {
public:
    static constexpr const char* VERSION = "2.34.0";
    static constexpr const char* PROJECT_PATH = "Assets/Qarn Framework/QarnProject.asset";
    static constexpr const char* EDITOR_PATH = "Assets/Qarn Framework/EditorData.asset";
    static constexpr const char* BACKUP_PATH = "Assets/_Qarn_Project_Backups/";

    /// Loads the project and brings the handlers up. A later call loads a project into the running framework.
    static void Initialize(Ref<QarnProjectAsset> project);
    static bool Instantiated();
    /// Whether `Initialize` has brought the framework up and its project still exists.
    static bool Initialized();
    static std::string LoadedVersion();

    /// Ends the running game in place.
    static void Clear(bool control, bool initVariables);
    /// Forgets the project, the handlers and all static state, as if the program had just started.
    static void Reset();

    static Ref<QarnCore> Core();
    static Ref<DataHandler> Data();
    static const Ref<AccessHandler>& Access();
    static const Ref<GameHandler>& Game();
    static const Ref<QarnFramework::Battle>& Battle();
    static const Ref<GUIHandler>& GUI();
    /// Made when first asked for. A battle asks for it thousands of times, so once made it is read in line.
    static const Ref<ControlHandler>& Control() { return control && *control ? *control : FirstControl(); }
    static void SetControl(Ref<ControlHandler> handler);
    static const Ref<MenuHandler>& Menu();
    static const Ref<GameStatistic>& Statistic();

    // These three are none outside play mode.
    static const Ref<SaveGameHandler>& SaveGame();
    static const Ref<AudioHandler>& Audio();
    static const Ref<QarnFramework::GameEventTicker>& GameEventTicker();
    static void SetSaveGame(Ref<SaveGameHandler> handler);

    /// Lets a routine run on across scene loads. Needs play mode.
    static Routine StartRoutine(Routine routine);

    // One accessor for each kind of settings: `Qarn::Items()`, `Qarn::GameSettings()`.
#define QARN_ACCESSOR(Class, Accessor, Type) static Ref<QarnFramework::Class> Accessor();
    QARN_SETTINGS_KINDS(QARN_ACCESSOR)
#undef QARN_ACCESSOR

    /// The game settings' engine wrapper, seen in place without counting a reference: the rules draw random numbers
    /// many times a frame. Nothing is freed during a frame, so it stays valid for the call that asked for it.
    static EngineWrapper& Wrapper();

    // For code that knows only a data type. One without a registry has no entries and no names.
    static Ref<BaseRegistry> RegistryOf(QarnDataType type);
    static Ref<BaseData> Get(QarnDataType type, int index);
    static int Count(QarnDataType type);
    static List<std::string> GetNames(QarnDataType type, bool addIndex);
    /// The names of the sub-entries of one entry.
    static List<std::string> GetNames(QarnDataType type, int index, bool addIndex);
    static Callback<std::string(int)> GetNameFunction(QarnDataType type);
    /// Grouped by type where the editor's settings ask for that.
    static List<std::string> GetTypedNames(QarnDataType type, bool addIndex);

private:
    // The cache is replaced only when a project is loaded, so the accessors read it in place.
    static const Ref<DataCache>& Cache();
    /// Makes the control handler when there is none, and keeps where the framework holds it in `control`.
    static const Ref<ControlHandler>& FirstControl();

    /// The framework's own reference to its control handler, once it has been asked for; none from the reset that
    /// forgets the framework until it is asked for again.
    static inline const Ref<ControlHandler>* control = nullptr;
    /// Forgets the framework and `control` together.
    static const ResetHook resetFramework;
};

}  // namespace QarnFramework
