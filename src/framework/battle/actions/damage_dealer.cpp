#include "framework/battle/actions/damage_dealer.h"

namespace QarnFramework {

QARN_CLASS(DamageDealerActivation, BaseData) {
    QARN_STORED_WITH(soundTypeID, Id(QarnDataType::SoundType));
}

}  // namespace QarnFramework
