#include "framework/gui/choices/dummy_content_simple.h"

namespace QarnFramework {

QARN_CLASS(DummyContentSimple, Managed) {
    QARN_HOLDS(icon);
}

}  // namespace QarnFramework
