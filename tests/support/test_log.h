#pragma once

/// What the running test has logged. A test fails on any error that it has not taken out of here.
class TestLog {
public:
    /// Starts to collect; the test runner does this before each test.
    static void Begin();

    static List<std::string> TakeErrors();
    static List<std::string> TakeWarnings();
    static List<std::string> TakeInfos();
    /// Takes out every info, and gives those that start with `start` (the lines of one kind of the play trace).
    static List<std::string> TakeInfosStartingWith(std::string_view start);

    /// Takes out the messages that contain `part`, and says whether there were any.
    static bool TakeError(std::string_view part);
    static bool TakeWarning(std::string_view part);
};

/// The file or folder at `path` in the source tree.
std::string SourcePath(std::string_view path);

namespace Foundation {

template <class T>
void PrintTo(const Ref<T>& reference, std::ostream* stream) {
    *stream << (reference.IsNull() ? "(none)" : reference.Owner()->GetClassInfo().FullName());
}

}  // namespace Foundation
