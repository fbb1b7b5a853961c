#include "framework/journal/research/research_handler.h"

namespace QarnFramework {

QARN_CLASS(ResearchHandler, Managed) {
    QARN_HOLDS(owner, trees, changed, stateChanged);
}

}  // namespace QarnFramework
