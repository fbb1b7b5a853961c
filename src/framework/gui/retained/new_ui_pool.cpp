#include "framework/gui/retained/new_ui_pool.h"

namespace QarnFramework {

QARN_CLASS(NewUIPool, Managed) {
    QARN_HOLDS(poolObject);
}

}  // namespace QarnFramework
