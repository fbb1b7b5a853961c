#pragma once

#include <stdexcept>
#include <string>

#include "foundation/function_ref.h"
#include "foundation/fwd.h"

namespace Foundation {

/// What every mistake throws: an empty reference followed, an index out of range, data that cannot be used.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowIndexOutOfRange(int index, int count);

/// Logs the exception being handled as an error, naming the class of `culprit` if there is one.
void LogCurrentException(const Managed* culprit);

/// Runs `work`. If it throws, logs the culprit's class with the message and returns false.
bool Guarded(const Managed* culprit, FunctionRef<void()> work);

}  // namespace Foundation
