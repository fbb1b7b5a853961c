#pragma once

namespace Player {

struct Options {
    std::string game;
    bool headless = false;
    std::optional<int> frames;
    std::optional<std::uint64_t> seed;
    std::string inputFile;
    std::string screenshotFile;
    std::string userFolder;
    bool randomInput = false;
    bool stats = false;
    bool check = false;
    /// What the play trace logs: "events", "ai" or both.
    std::vector<std::string> trace;
    /// Where to write the data reference, in place of playing.
    std::string referenceFolder;
    /// Print the stored keys that the data reference gives no meaning yet, in place of playing.
    bool listUncovered = false;

    /// Whether every frame has the same length, so that the run can be repeated.
    bool IsRepeatable() const { return headless || !inputFile.empty() || randomInput; }
};

/// The options, or the exit code once the help or a complaint has been printed.
std::variant<Options, int> ParseCommandLine(int argc, char** argv);

}  // namespace Player
