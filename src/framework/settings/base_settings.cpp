/*
 * Passes each change notice to DataHelper, which adjusts this object's references, and then calls
 * SetRealIDs, so that an override of it works on indices that are already corrected; loading skips
 * that second step.
 */
#include "framework/settings/base_settings.h"

#include "framework/settings/editing/data_helper.h"

namespace QarnFramework {

QARN_CLASS(BaseSettings, CoreSettings) {}

void BaseSettings::DataLoaded() {
    DataHelper::DataLoaded(this);
}

void BaseSettings::DataAdded(QarnDataType type, int index) {
    DataHelper::DataAdded(this, type, index);
    SetRealIDs();
}

void BaseSettings::DataRemoved(QarnDataType type, int index, int index2) {
    DataHelper::DataRemoved(this, type, index, index2);
    SetRealIDs();
}

void BaseSettings::DataMoved(QarnDataType type, bool down, int index, int index2) {
    DataHelper::DataMoved(this, type, down, index, index2);
    SetRealIDs();
}

}  // namespace QarnFramework
