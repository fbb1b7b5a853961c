/*
 * Builds the index error and turns exceptions into log entries, with `Guarded` calling
 * `LogCurrentException` from inside its handler.
 */
#include "foundation/error.h"

namespace Foundation {

void ThrowIndexOutOfRange(int index, int count) {
    throw Error("Index " + ToString(index) + " is out of range (count " + ToString(count) + ")");
}

void LogCurrentException(const Managed* culprit) {
    const std::string prefix = culprit ? culprit->GetClassInfo().FullName() + ": " : "";
    try {
        // Rethrowing recovers the exception's type for the handlers below; with no exception being
        // handled it would end the program.
        throw;
    } catch (const std::exception& exception) {
        LogError(prefix + exception.what());
    } catch (...) {
        LogError(prefix + "unknown exception");
    }
}

bool Guarded(const Managed* culprit, FunctionRef<void()> work) {
    try {
        work();
        return true;
    } catch (...) {
        LogCurrentException(culprit);
        return false;
    }
}

}  // namespace Foundation
