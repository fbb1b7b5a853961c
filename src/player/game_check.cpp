#include "player/game_check.h"

#include <cstdio>

#include "engine/runtime/runtime.h"
#include "engine/storage/temporary_folder.h"
#include "framework/core/startup/project_check.h"

namespace Player {

int CheckGame(const std::string& game) {
    const Engine::TemporaryFolder userFolder;
    Engine::Runtime runtime;
    runtime.OpenGame(game, userFolder.Path());
    const auto findings = QarnFramework::ProjectCheck::Run();
    for (const std::string& finding : findings) {
        std::puts(finding.c_str());
    }
    runtime.Reset();
    if (findings.IsEmpty()) {
        std::puts("clean");
        return EXIT_SUCCESS;
    }
    return EXIT_FAILURE;
}

}  // namespace Player
