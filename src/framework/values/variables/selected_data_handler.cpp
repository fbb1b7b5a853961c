#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(SelectedDataHandler, Managed) {
    QARN_HOLDS(selectedData);
}

}  // namespace QarnFramework
