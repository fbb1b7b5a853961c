#pragma once

#include "engine/assets/asset.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// An asset that holds one graph of event steps. Each kind of event has its own subclass.
class QarnEventAsset : public Asset {
    QARN_DECLARE(QarnEventAsset);

public:
    std::string time;
    std::string version;
    Ref<QarnDataFile> data;

    const std::string& SaveTime() const { return time; }
    const std::string& Version() const { return version; }

    /// An empty file when the asset holds none.
    Ref<QarnDataFile> GetData() const;
    void SetData(Ref<QarnDataFile> file) { data = file; }
};

class QarnGameEvent : public QarnEventAsset {
    QARN_DECLARE(QarnGameEvent);
};

class QarnBattleEvent : public QarnEventAsset {
    QARN_DECLARE(QarnBattleEvent);
};

class QarnBattleStartEvent : public QarnEventAsset {
    QARN_DECLARE(QarnBattleStartEvent);
};

class QarnBattleEndEvent : public QarnEventAsset {
    QARN_DECLARE(QarnBattleEndEvent);
};

class QarnMoveEvent : public QarnEventAsset {
    QARN_DECLARE(QarnMoveEvent);
};

class QarnPhaseChangeEvent : public QarnEventAsset {
    QARN_DECLARE(QarnPhaseChangeEvent);
};

}  // namespace QarnFramework
