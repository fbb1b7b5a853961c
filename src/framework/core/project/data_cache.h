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
    const Ref<CoreSettings>& Get(SettingsKind kind) {
        // Every settings accessor comes here, many times a frame; only a miss leaves this header.
        const Ref<CoreSettings>& known = cached[static_cast<int>(kind)];
        return known ? known : Load(kind);
    }

    /// The kind's object when it is loaded and usable, without asking for it; none otherwise.
    const Ref<CoreSettings>* Loaded(SettingsKind kind) const {
        const Ref<CoreSettings>& known = cached[static_cast<int>(kind)];
        return known ? &known : nullptr;
    }

    /// Each kind's object is made from that kind's own class, so it is seen as that class without a checked cast.
    template <class T>
    Ref<T> Get(SettingsKind kind) {
        const Ref<CoreSettings>& settings = Get(kind);
        return Ref<T>(settings.Owner(), static_cast<T*>(settings.Get()));
    }

private:
    const Ref<CoreSettings>& Load(SettingsKind kind);

    /// One place for each kind, at a fixed offset in the cache: a kind is always within it, so a look-up needs no
    /// bounds and no load of a list's storage.
    std::array<Ref<CoreSettings>, kSettingsKindCount> cached;
};

}  // namespace QarnFramework
