#include "framework/game/saves/file_save_settings.h"

namespace QarnFramework {

QARN_CLASS(FileSaveSettings, BaseData) {
    QARN_STORED(type);
}

}  // namespace QarnFramework
