#pragma once

#include "framework/core/fwd.h"
#include "framework/core/project/data_handler.h"

namespace QarnFramework {

/// The settings objects of the loaded project, asked of the data handler once for each kind.
class DataCache : public Managed {
    QARN_DECLARE(DataCache);

public:
    DataCache();

    /// None while that kind is not loaded; it is asked for again on the next call.
    Ref<CoreSettings> Get(SettingsKind kind);

    template <class T>
    Ref<T> Get(SettingsKind kind) {
        return As<T>(Get(kind));
    }

private:
    List<Ref<CoreSettings>> cached;
};

}  // namespace QarnFramework
