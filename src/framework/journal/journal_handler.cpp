#include "framework/journal/journal_handler.h"

namespace QarnFramework {

QARN_CLASS(JournalHandler, Managed) {
    QARN_HOLDS(changed);
}

}  // namespace QarnFramework
