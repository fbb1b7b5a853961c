#include "framework/game/saves/file_save_settings.h"

namespace QarnFramework {

QARN_CLASS(FileSaveSettings, BaseData) {
    QARN_STORED(type);
    QARN_STORED(saveFolder, className, saveFunctionName, loadFunctionName, existsFunctionName, deleteFunctionName);
}

}  // namespace QarnFramework
