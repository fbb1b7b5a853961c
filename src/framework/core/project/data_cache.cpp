/*
 * Fills a kind's place from the data handler when the cache misses; while there is no handler, the
 * place stays empty for a later try.
 */
#include "framework/core/project/data_cache.h"

#include "framework/core/project/core_settings.h"
#include "framework/core/qarn_core.h"

namespace QarnFramework {

QARN_CLASS(DataCache, Managed) {
    QARN_HOLDS(cached);
}

DataCache::DataCache() = default;

const Ref<CoreSettings>& DataCache::Load(SettingsKind kind) {
    const int index = static_cast<int>(kind);
    if (auto data = QarnCore::Data()) {
        cached[index] = data->Get(kind);
    }
    return cached[index];
}

}  // namespace QarnFramework
