#pragma once

#include "engine/assets/asset.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

using DataFileMap = OrderedMap<std::string, Ref<QarnDataFile>>;

/// A whole project: one data file for each kind of settings.
class QarnProjectAsset : public Asset {
    QARN_DECLARE(QarnProjectAsset);

public:
    std::string time;
    std::string version;
    List<std::string> keys;
    /// Parallel to `keys`.
    List<Ref<QarnDataFile>> data;

    const std::string& SaveTime() const { return time; }
    const std::string& Version() const { return version; }

    /// A new, empty file when there is none under that key.
    Ref<QarnDataFile> GetData(const std::string& key) const;
    /// The first file under a key stays.
    void AddData(const std::string& key, Ref<QarnDataFile> file);
    void ClearData();
    DataFileMap GetDataList() const;
};

}  // namespace QarnFramework
