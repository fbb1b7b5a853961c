#include "framework/game/scenes/teleport.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(Teleport, BaseLanguageData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AreaType));
    QARN_STORED(target, variables, useFadeOut, fadeOut, useFadeIn, fadeIn, portrait);
}

}  // namespace QarnFramework
