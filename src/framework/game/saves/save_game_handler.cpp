#include "framework/game/saves/save_game_handler.h"

namespace QarnFramework {

QARN_CLASS(SaveGameHandler, Managed) {
    QARN_HOLDS(compressionHandler, fileInfos, autoInfo, customDataPreLoad, customDataPostLoad, savedHandler,
               loadedHandler);
}

}  // namespace QarnFramework
