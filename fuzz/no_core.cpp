#include "framework/core/qarn_core.h"

// The data format's fuzzers link the data sources without the core. A fuzzed text is never an encrypted file, so
// the cipher that the data file would ask the core for stops the run where it is asked for.
Ref<QarnFramework::ISecurityHandler> QarnFramework::QarnCore::SecurityHandler() {
    std::abort();
}
