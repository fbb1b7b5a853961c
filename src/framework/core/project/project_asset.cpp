#include "framework/core/project/project_asset.h"

#include "framework/core/data/data_file.h"

namespace QarnFramework {

QARN_CLASS(QarnProjectAsset, Asset) {
    QARN_STORED(time, version, keys, data);
}

Ref<QarnDataFile> QarnProjectAsset::GetData(const std::string& key) const {
    // A key past the files, or a file left null, has none: its kind is read as from an empty file.
    const int index = keys.IndexOf(key);
    const auto file = index >= 0 ? data.GetOr(index) : nullptr;
    return file ? file : Make<QarnDataFile>();
}

void QarnProjectAsset::AddData(const std::string& key, Ref<QarnDataFile> file) {
    if (!keys.Contains(key)) {
        keys.Add(key);
        data.Add(file);
    }
}

void QarnProjectAsset::ClearData() {
    keys = {};
    data = {};
}

DataFileMap QarnProjectAsset::GetDataList() const {
    DataFileMap files;
    for (int index = 0; index < keys.Count(); ++index) {
        files.TryAdd(keys[index], data.GetOr(index));
    }
    return files;
}

}  // namespace QarnFramework
