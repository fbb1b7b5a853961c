// Loads any text as a save game in a small project. Nothing may crash or hang: a text that is no whole save is
// refused before anything is changed, and one that parses is restored however odd its values are.

#include "engine/storage/preferences.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework_start.h"
#include "refusal.h"

namespace {

using namespace QarnFramework;

void StartFramework() {
    auto project = Make<QarnProjectAsset>();
    auto saves = Make<SaveGameMenuSettings>();
    saves->saveGameType = SaveGameType::PreferenceStore;
    saves->saveHUDToggleStates = true;
    saves->saveBlockStates = true;
    const std::string key = saves->FILENAME();
    project->AddData(key, saves->GetData()->GetDataFile(key));
    StartFuzzedFramework(project);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (StartFramework(), true);
    (void)started;
    const auto saves = Qarn::SaveGame();
    Engine::Preferences::SetString("savegame0", std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    if (const auto save = saves->ReadSave(0, error)) {
        // What a load restores before and after its change of scene. A value that the game cannot take is refused
        // with a message, as the engine logs it; a mistake of the code on the way is a finding, as a crash or a hang
        // is.
        try {
            Qarn::Game()->LoadGame(save->GetFile("game"));
            Qarn::Statistic()->LoadGame(save->GetFile("statistic"));
            saves->Loaded(save);
        } catch (const Error& error) {
            FuzzRefusal::ExpectTold(error);
        }
    }
    // The frame that follows a load in the game: what the load left waiting for it runs and ends, and what was
    // dropped is freed. Without it every load would leave its waiting routine behind, and the process would slow down
    // with each input.
    FuzzedRuntime().Step();
    return 0;
}
