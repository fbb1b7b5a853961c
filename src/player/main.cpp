/*
 * Turns the command line into one of four runs: a check of the game, the data reference, a list of
 * uncovered keys, or play. The options come from `ParseCommandLine`, and the outcome goes back to
 * the shell as the exit code. The clock is read before anything else, so that the time to the
 * first frame includes the parsing.
 */
#include <cstdlib>

#include "framework/core/play_trace.h"
#include "player/data_reference.h"
#include "player/game_check.h"
#include "player/game_run.h"

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    const auto parsed = Player::ParseCommandLine(argc, argv);
    // An int is not always a failure: `--help` also ends here, with 0.
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const auto& options = std::get<Player::Options>(parsed);
    try {
        if (options.check) {
            return Player::CheckGame(options.game);
        }
        if (!options.referenceFolder.empty()) {
            Player::WriteDataReference(options.referenceFolder);
            return EXIT_SUCCESS;
        }
        if (options.listUncovered) {
            for (const std::string& key : Player::KeysWithoutMeaning()) {
                std::printf("%s\n", key.c_str());
            }
            return EXIT_SUCCESS;
        }
        const auto traces = [&](const char* what) {
            return std::ranges::find(options.trace, what) != options.trace.end();
        };
        // The order is fixed: events, ai, controls, research. For `--trace ai` only the second is
        // true.
        QarnFramework::PlayTrace::Set(traces("events"), traces("ai"), traces("controls"), traces("research"));
        if (!Player::GameRun(options, started).Play()) {
            return EXIT_FAILURE;
        }
    } catch (const std::exception& error) {
        LogError(error.what());
        return EXIT_FAILURE;
    }
    // Unattended runs turn logged errors into a failure: one error under `--headless` gives
    // EXIT_FAILURE, while the same error in an ordinary windowed run still gives EXIT_SUCCESS.
    return (options.headless || options.randomInput) && LoggedCount(LogLevel::Error) > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
