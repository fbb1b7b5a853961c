#pragma once

namespace QarnFramework {

/// Has `Qarn::Reset` put a class's static state back. Define one at namespace scope beside that state:
///
///     const ResetHook kReset([] { instance = {}; });
class ResetHook {
public:
    explicit ResetHook(void (*reset)());
    ResetHook(const ResetHook&) = delete;

    static void RunAll();

private:
    void (*reset)();
    const ResetHook* next;
};

}  // namespace QarnFramework
