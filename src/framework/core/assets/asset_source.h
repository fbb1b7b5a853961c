#pragma once

#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"

// These templates are compiled once, for the asset classes listed at the end of asset_source.cpp.

namespace QarnFramework {

/// One way of finding an asset: by reference, among the resources or in a bundle.
class AssetSourceKind : public BaseTypeData {
    QARN_DECLARE(AssetSourceKind);

public:
    virtual bool HasAsset() { return false; }

    /// The class's name without its asset type.
    const std::string& GetGenericTypeName();
    bool IsType(const std::string& type) override { return GetGenericTypeName() == type; }

    // For an editor, which shows the asset and derives the stored fields from the one that is picked.
    virtual bool EditorHasAssetField() { return false; }
    virtual Ref<Managed> EditorAsset() { return {}; }
    virtual void SetEditorAsset(Ref<Managed>) {}
    virtual void EditorBefore() {}
    virtual void EditorAfter(bool /*assetChanged*/, const std::string& /*assetPath*/) {}
    virtual std::string GetInfoText() { return {}; }
};

template <class T>
class BaseAssetSource : public AssetSourceKind {
    QARN_DECLARE(BaseAssetSource);

public:
    virtual Ref<T> Get() = 0;

    bool EditorHasAssetField() override { return true; }
};

/// An `AssetSource` of any asset type.
class AnyAssetSource : public BaseData {
    QARN_DECLARE(AnyAssetSource);

public:
    virtual Ref<AssetSourceKind> Source() = 0;
    virtual std::string GetSettingsType() = 0;
    virtual void SetSettingsType(const std::string& kindName) = 0;
    virtual const ClassInfo& GetAssetType() = 0;

    bool HasAsset();
};

/// How a settings record refers to an engine asset.
template <class T>
class AssetSource : public AnyAssetSource {
    QARN_DECLARE(AssetSource);

public:
    std::string type;
    Ref<BaseAssetSource<T>> settings;

    /// Refers to the asset directly.
    explicit AssetSource(Ref<T> asset = {});

    /// None when there is no asset or it cannot be loaded.
    Ref<T> Get() const;
    /// Refers to the asset directly from now on.
    void Set(Ref<T> asset);
    /// Takes over an asset that older data stored under `key` itself.
    void Upgrade(Ref<DataObject> data, std::string_view key);

    Ref<AssetSourceKind> Source() override;
    std::string GetSettingsType() override;
    void SetSettingsType(const std::string& kindName) override;
    const ClassInfo& GetAssetType() override;
    void EditorAutoSetup(const std::string& fieldName) override;
};

/// The asset of a source that may itself be none.
template <class T>
Ref<T> AssetOf(const Ref<AssetSource<T>>& source) {
    return source ? source->Get() : nullptr;
}

}  // namespace QarnFramework
