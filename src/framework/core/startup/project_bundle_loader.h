#pragma once

#include "framework/core/assets/asset_settings.h"
#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

using QarnProjectLoaded = Callback<void(Ref<QarnProjectAsset>)>;

/// Takes the project out of an asset bundle.
class QarnProjectAssetBundleLoader : public BaseData {
    QARN_DECLARE(QarnProjectAssetBundleLoader);

public:
    std::string assetName;
    std::string assetBundleName;
    ApplicationPathType pathOrigin = ApplicationPathType::DataPath;
    std::string path;
    AssetBundleLoadType loadType = AssetBundleLoadType::LoadFromFile;
    bool loadAsync = false;

    /// None when the bundle or the asset is missing.
    Ref<QarnProjectAsset> GetProjectAsset();
    /// Calls `loaded` once, with the project or with none.
    Routine GetProjectAssetAsync(QarnProjectLoaded loaded);
    /// The first half is the bundle's, the second the asset's.
    float Progress() const;

private:
    std::string BundlePath() const;
    Ref<BundleRequest> RequestBundle() const;

    float progress = 0;
    Ref<LoadRequest> loadRequest;
};

}  // namespace QarnFramework
