#include "player/game_check.h"

#include <cstdio>

#include "engine/runtime/runtime.h"
#include "engine/storage/temporary_folder.h"
#include "framework/core/startup/project_check.h"

namespace Player {
namespace {

constexpr std::string_view kParseError = "[error] Error while parsing XML data: ";

bool IsToldWithItsPlace(const std::string& finding, const List<std::string>& findings) {
    if (!finding.starts_with(kParseError)) {
        return false;
    }
    const std::string cause = ": " + finding.substr(kParseError.size()) + ")";
    return findings.Any([&](const std::string& other) {
        return other.find("is damaged") != std::string::npos && other.ends_with(cause);
    });
}

}  // namespace

int CheckGame(const std::string& game) {
    const Engine::TemporaryFolder userFolder;
    Engine::Runtime runtime;
    List<std::string> findings;
    // The game file is read as the game opens.
    QarnFramework::ProjectCheck::Collect(findings, [&] { runtime.OpenGame(game, userFolder.Path()); });
    findings.AddRange(QarnFramework::ProjectCheck::Run());
    // A file that several others read tells of its mistake once, by the first way that reached it; a failure to
    // parse is told with its place where the file is said to be damaged.
    OrderedMap<std::string, bool> told;
    for (const std::string& finding : findings) {
        const std::string mistake = finding.substr(0, finding.find(" (by way of "));
        if (!told.Contains(mistake) && !IsToldWithItsPlace(finding, findings)) {
            told.Set(mistake, true);
            std::puts(finding.c_str());
        }
    }
    runtime.Reset();
    if (findings.IsEmpty()) {
        std::puts("clean");
        return EXIT_SUCCESS;
    }
    return EXIT_FAILURE;
}

}  // namespace Player
