/*
 * Checks that a message logged many times in a row is written once and then counted, first on
 * RepeatFolding alone and then through the logger's own standard error. The first test gathers
 * what the folding passes on into a list. The second points the process's standard error at a
 * temporary file, reads it back, and compares it with the error count and with what the test sink
 * received.
 */
#include <unistd.h>

#include <cstdio>

#include "foundation/repeat_folding.h"

namespace {

std::string Labelled(LogLevel level, std::string_view message) {
    static constexpr std::array kLabels{"info", "warning", "error"};
    return std::string(kLabels[static_cast<size_t>(level)]) + " " + std::string(message);
}

TEST(LogTest, AMessageThatRepeatsTheOneBeforeItIsCountedAndTheCountToldBeforeTheNextOrAtTheEnd) {
    List<std::string> written;
    {
        // The inner scope ends the folding before the comparison, since its destruction writes the
        // last count. `written` stands outside because that late call still adds to it.
        RepeatFolding folding([&](LogLevel level, std::string_view message) { written.Add(Labelled(level, message)); });
        for (int i = 0; i < 3; ++i) {
            folding.Write(LogLevel::Error, "Followed an empty reference");
        }
        // The level is compared too: the same text as a warning ends the run of errors.
        folding.Write(LogLevel::Warning, "Followed an empty reference");
        folding.Write(LogLevel::Info, "b");
        folding.Write(LogLevel::Info, "a");
        folding.Write(LogLevel::Info, "a");
    }
    EXPECT_EQ(written,
              List<std::string>({"error Followed an empty reference", "error (repeated 2 times)",
                                 "warning Followed an empty reference", "info b", "info a", "info (repeated 1 time)"}));
}

// The damaged menu screens of a game were reported, and then the error of every frame that followed them.
TEST(LogTest, StandardErrorFoldsRepeatsWhileASinkAndTheCountsSeeEveryMessage) {
    const int errorsBefore = LoggedCount(LogLevel::Error);
    std::FILE* captured = std::tmpfile();
    ASSERT_TRUE(captured);
    std::fflush(stderr);
    // Keeps a second descriptor for the real standard error, because dup2 closes the one it
    // replaces. stderr is flushed before each switch, so that no buffered text lands on the wrong
    // side.
    const int standardError = dup(STDERR_FILENO);
    dup2(fileno(captured), STDERR_FILENO);
    auto sink = SetLogSink({});
    for (int i = 0; i < 4; ++i) {
        LogError("the same every frame");
    }
    LogInfo("then another");
    SetLogSink(sink);
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);

    std::string text(256, '\0');
    std::rewind(captured);
    text.resize(std::fread(text.data(), 1, text.size(), captured));
    std::fclose(captured);
    EXPECT_EQ(text, "[error] the same every frame\n[error] (repeated 3 times)\n[info] then another\n");
    EXPECT_EQ(LoggedCount(LogLevel::Error), errorsBefore + 4) << "a run still fails on each error";

    for (int i = 0; i < 2; ++i) {
        LogWarning("seen by the test");
    }
    EXPECT_EQ(TestLog::TakeWarnings().Count(), 2);
}

}  // namespace
