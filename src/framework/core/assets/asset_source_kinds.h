/*
 * Declares three kinds of asset source over one base, so that a caller can use Get() without
 * knowing whether the asset is held directly, found by a resource path or found by a name in a
 * bundle.
 */
#pragma once

#include "framework/core/assets/asset_source.h"

namespace QarnFramework {

/// Holds the asset itself.
template <class T>
class ReferenceAssetSource : public BaseAssetSource<T> {
    QARN_DECLARE(ReferenceAssetSource);

public:
    Ref<T> asset;

    // The default argument makes this the default constructor too. In the initializer the outer
    // `asset` is the member and the inner one the parameter.
    explicit ReferenceAssetSource(Ref<T> asset = {}) : asset(asset) {}

    Ref<T> Get() override;
    bool HasAsset() override;
    Ref<Managed> EditorAsset() override;
    void SetEditorAsset(Ref<Managed> value) override;
    std::string GetInfoText() override;
};

/// Finds the asset by its path among the game's resources.
template <class T>
class ResourcesAssetSource : public BaseAssetSource<T> {
    QARN_DECLARE(ResourcesAssetSource);

public:
    std::string resourcePath;

    Ref<T> Get() override;
    bool HasAsset() override;
    Ref<Managed> EditorAsset() override;
    void SetEditorAsset(Ref<Managed> value) override;
    void EditorBefore() override;
    void EditorAfter(bool assetChanged, const std::string& assetPath) override;
    std::string GetInfoText() override;

private:
    Ref<T> preview;
};

// Not a template, so code that does not know T can still ask a bundle source for its asset name
// and its bundle settings.
class IAssetBundleAssetSource {
public:
    virtual ~IAssetBundleAssetSource() = default;

    virtual std::string AssetName() = 0;
    virtual Ref<AssetBundleSettings> AssetBundle() = 0;
};

/// Finds the asset by its name in a bundle.
template <class T>
class AssetBundleAssetSource : public BaseAssetSource<T>, public virtual IAssetBundleAssetSource {
    QARN_DECLARE(AssetBundleAssetSource);

public:
    std::string assetName;
    Ref<AssetBundleSettings> assetBundle = MakeDefault();

    Ref<T> Get() override;
    bool HasAsset() override;
    std::string AssetName() override { return assetName; }
    // Within this class the plain name AssetBundle means this method and hides a type of that
    // name.
    Ref<AssetBundleSettings> AssetBundle() override { return assetBundle; }
    Ref<Managed> EditorAsset() override;
    void SetEditorAsset(Ref<Managed> value) override;
    /// Here `bundleName` stands where the other kinds take a path.
    void EditorAfter(bool assetChanged, const std::string& bundleName) override;
    std::string GetInfoText() override;

private:
    Ref<T> preview;
};

}  // namespace QarnFramework
