/*
 * Declares the command line with CLI11, binds each option to a field of `Options`, and parses it
 * in one call. Rules about a single option or a pair are attached to the options, while those
 * about the game folder are tested by hand after the parse. Help, a wrong value and a broken rule
 * leave by the same catch, which turns them into an exit code. The order of the declarations
 * matters, because `needs` and `excludes` look up their names among the options added before them.
 */
#include "player/options.h"

#include <CLI/CLI.hpp>

namespace Player {

// The fields are written through references bound to the local `options`, so it has to live until
// `parse` is done. A field whose option is not given keeps its default; `frames` and `seed` then
// stay empty, which differs from a given 0.
std::variant<Options, int> ParseCommandLine(int argc, char** argv) {
    Options options;
    CLI::App app("Plays a Qarn game.", "qarn-player");
    app.add_option("GAME", options.game, "The game folder, which holds game.json")->type_name("");
    app.add_flag("--headless", options.headless, "Run without window and sound, in fixed steps and at full speed");
    // Refuses 0 and negative numbers, so a frame count that is present is at least 1. The empty
    // description keeps the range out of the help text.
    app.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
        ->type_name("N");
    app.add_option("--seed", options.seed, "Seed the random numbers (0 with --headless, --input or --random-input)")
        ->type_name("N");
    app.add_option("--input", options.inputFile, "Take timed keys, clicks and touches from a file, in fixed steps")
        ->type_name("FILE");
    app.add_option("--screenshot", options.screenshotFile, "Save the last frame")->type_name("FILE.png");
    app.add_option("--user-data", options.userFolder, "Keep saved games and preferences here")->type_name("DIR");
    // A random run has to name its number of frames, which gives it an end. The exclusion works
    // both ways, so `--input` with `--random-input` is refused whichever comes first.
    app.add_flag("--random-input", options.randomInput,
                 "Press random keys and click random places, the same for the same seed, and fail if the game stays "
                 "blocked once the input pauses")
        ->needs("--frames")
        ->excludes("--input");
    app.add_flag("--stats", options.stats,
                 "Print how soon the first frame was done, how long frames and collections took, and the live objects "
                 "and memory at the end");
    // The delimiter splits before the check, so `events,ai` is stored as two entries and each is
    // held against the four words. A word given twice is stored twice, which does no harm to a
    // search by name.
    app.add_option("--trace", options.trace,
                   "Log what the game does as it plays: each event step that runs and where it goes on, each "
                   "interaction, dialogue choice, menu entry, camera step or battle action held back or waiting and "
                   "why, each step that asks for an actor, waypoint, model or sound its event does not have (in a "
                   "battle's event, one that its numbers do not mean) or waits for a key that nothing gives, each item "
                   "that an inventory takes only in part "
                   "and each shop offer listed inactive or not bought, each status effect cast that does not take hold "
                   "and each experience gained that can raise no level, each loot that drops nothing, each craft that "
                   "makes nothing, each weapon or armour not put on, "
                   "each battle that finds no enemy, each grid cell a move may not go to, each area that leaves the "
                   "player out, each object removed for its "
                   "conditions, each HUD that has not shown yet and why, each sound or music "
                   "not heard and each animation not "
                   "played or animator parameter or state its graph lacks, each spawn point that is not there, each "
                   "camera with nothing to follow, each damage dealer that hits nothing, each combatant spawner "
                   "that spawns nothing and each global event held back, and why, with the variable "
                   "test that failed, and what each quest task counts and why it "
                   "does not count or finish (events), each battle AI step and what came of it or why not, why a "
                   "fighter's AI does nothing, and why a move AI goes for nobody, does not act at all or does not move "
                   "where it is sent (ai), each key "
                   "that a control map takes, or that the controls do not try, and what it did or why not (controls), "
                   "each research started, paused, finished or refused and the requirements it tested (research); any "
                   "of them, parted by commas")
        ->delimiter(',')
        ->check(CLI::IsMember({"events", "ai", "controls", "research"}))
        ->type_name("WHAT");
    // Stays below the options that it excludes: naming one that is not declared yet makes CLI11
    // throw while the options are being set up.
    app.add_flag("--check", options.check,
                 "Load the project, every scene, and every model, model file and event asset of the folder without "
                 "playing, list what is wrong with them one a line, and exit with 1 if anything is")
        ->excludes("--headless", "--frames", "--input", "--random-input", "--screenshot", "--stats", "--trace");
    // Hidden: the pages of the data reference are written by scripts/reference.
    app.add_option("--write-reference", options.referenceFolder)->group("");
    app.add_flag("--list-uncovered", options.listUncovered)->group("");
    // The hand-written tests throw CLI11's own errors inside this block, so that they are printed
    // and given an exit code just like those of the parser.
    try {
        app.parse(argc, argv);
        // GAME cannot simply be marked as required, since the two hidden modes run without it. A
        // call for help never gets this far, as `parse` throws for it.
        if (options.referenceFolder.empty() && !options.listUncovered && options.game.empty()) {
            throw CLI::RequiredError("GAME");
        }
        // Said here rather than on GAME, whose help would otherwise name an option that it does not show.
        if (!options.referenceFolder.empty() && !options.game.empty()) {
            throw CLI::ExcludesError("GAME", "--write-reference");
        }
        if (options.listUncovered && !options.game.empty()) {
            throw CLI::ExcludesError("GAME", "--list-uncovered");
        }
    } catch (const CLI::ParseError& error) {
        // Prints the help or the complaint and gives the code to exit with: 0 for help, another
        // number for an error.
        return app.exit(error);
    }
    return options;
}

}  // namespace Player
