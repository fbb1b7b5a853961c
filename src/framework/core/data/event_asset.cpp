/*
 * Defines the event assets: the base lists the stored members, and the six kinds derived from it
 * add none.
 */
#include "framework/core/data/event_asset.h"

#include "framework/core/data/data_file.h"

namespace QarnFramework {

QARN_CLASS(QarnEventAsset, Asset) {
    QARN_STORED(time, version, data);
}

Ref<QarnDataFile> QarnEventAsset::GetData() const {
    // The fallback is made anew on each call and not kept in `data`; changes to it last only if
    // passed to `SetData`.
    return data.IsNull() ? Make<QarnDataFile>() : data;
}

QARN_CLASS(QarnGameEvent, QarnEventAsset) {}
QARN_CLASS(QarnBattleEvent, QarnEventAsset) {}
QARN_CLASS(QarnBattleStartEvent, QarnEventAsset) {}
QARN_CLASS(QarnBattleEndEvent, QarnEventAsset) {}
QARN_CLASS(QarnMoveEvent, QarnEventAsset) {}
QARN_CLASS(QarnPhaseChangeEvent, QarnEventAsset) {}

}  // namespace QarnFramework
