/*
 * Lets a settings record point at an asset by direct reference, by a path among the resources, or
 * by name within an asset bundle. `AssetSource` holds a kind name in `type` and a matching object
 * in `settings`, to which `Get` passes the request; the resource and bundle kinds go on to the
 * shared `AssetSourceCache`. For an editor, `EditorAutoSetup` rebuilds `settings` once `type` has
 * changed, and `EditorAfter` derives the stored fields from the picked asset. The two fields have
 * to change together, or `settings` no longer answers to the name in `type`.
 */
#include "framework/core/assets/asset_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/text/font.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/core/assets/asset_source_cache.h"
#include "framework/core/assets/asset_source_kinds.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/records/recent_slot.h"
#include "framework/core/records/reflection_type_handler.h"

namespace QarnFramework {

QARN_CLASS(AssetSourceKind, BaseTypeData) {}
QARN_GENERIC_CLASS(BaseAssetSource, AssetSourceKind) {}
QARN_CLASS(AnyAssetSource, BaseData) {}

QARN_GENERIC_CLASS(AssetSource, AnyAssetSource) {
    QARN_STORED(type, settings);
    QARN_MEANS(type,
               "Where the asset comes from: named in the data, from the resources by path, or from an asset bundle; "
               "`settings` follows it.");
    QARN_MEANS(settings, "Where exactly the asset is, by `type`.");
}

QARN_GENERIC_CLASS(ReferenceAssetSource, BaseAssetSource<T>) {
    QARN_STORED(asset);
    QARN_MEANS(asset, "The asset itself, as the data file names it.");
}

QARN_GENERIC_CLASS(ResourcesAssetSource, BaseAssetSource<T>) {
    QARN_STORED(resourcePath);
    QARN_HOLDS(preview);
    QARN_MEANS(resourcePath, "The asset's path within the resources, without its extension.");
}

QARN_GENERIC_CLASS(AssetBundleAssetSource, BaseAssetSource<T>) {
    QARN_STORED(assetName, assetBundle);
    QARN_HOLDS(preview);
    QARN_MEANS(assetName, "The asset's name within the bundle.");
    QARN_MEANS(assetBundle, "The bundle the asset is loaded from.");
}

namespace {

/// The kind of source that a type name stands for, made for the asset type `T`.
template <class T>
Ref<BaseAssetSource<T>> CreateKind(const std::string& typeName) {
    for (const ClassInfo* type : ClassRegistry::All()) {
        // The generic name leaves out the asset type, so `ReferenceAssetSource<Font>` and
        // `ReferenceAssetSource<Texture>` share one; the `IsA` test picks the variant for `T`, and
        // `CanCreate` passes over classes that can't be made.
        if (type->IsA(BaseAssetSource<T>::classInfo) && type->CanCreate() &&
            ReflectionTypeHandler::GetGenericTypeName(*type) == typeName) {
            return As<BaseAssetSource<T>>(type->Create());
        }
    }
    return {};
}

/// A resource path from an asset's project path: what follows the resource folder, without the extension.
std::string ResourcePathOf(const std::string& assetPath) {
    constexpr std::string_view kMarker = "/Resources/";
    const std::size_t marker = assetPath.find(kMarker, 1);
    if (marker == std::string::npos) {
        return {};
    }
    const std::size_t start = marker + kMarker.size();
    const std::size_t point = assetPath.rfind('.');
    // For `Assets/Resources/Icons/Sword.png` the marker is at 6, `start` is 6 + 11 = 17 and
    // `point` is 28, which leaves the 11 characters `Icons/Sword`. A dot before `start` belongs to
    // a folder further up and not to an extension, so the rest is then taken whole.
    return assetPath.substr(start, point == std::string::npos || point < start ? std::string::npos : point - start);
}

std::string NameOf(const Ref<EngineObject>& asset) {
    return asset ? asset->Name() : std::string();
}

/// The key that older data kept an asset under, hashed once: the records of a project ask for the same few keys again
/// and again, mostly in data that no longer holds them.
const DataKey& UpgradedKey(std::string_view text) {
    struct Kept {
        std::string text;
        std::optional<DataKey> key;
    };
    static std::array<Kept, 64> kept;
    // The slot is looked up by the address of the text, which doesn't prove that the content is
    // the same, so the text itself is compared before a kept key is used.
    Kept& slot = RecentSlot(kept, text.data());
    if (!slot.key || slot.text != text) {
        // The old key goes before the text it was built from is overwritten, and the new one is
        // built from the slot's own copy rather than from the caller's `text`.
        slot.key.reset();
        slot.text = text;
        slot.key.emplace(slot.text);
    }
    // The reference holds until another text takes this slot, so a caller has to use it at once,
    // as `Upgrade` does within one expression.
    return *slot.key;
}

}  // namespace

const std::string& AssetSourceKind::GetGenericTypeName() {
    return ReflectionTypeHandler::GetGenericTypeName(GetClassInfo());
}

bool AnyAssetSource::HasAsset() {
    const auto source = Source();
    return source && source->HasAsset();
}

// The source

namespace {

/// The name of the kind that refers to an asset directly, looked up once: every source starts with that kind.
template <class T>
const std::string& ReferenceKindName() {
    static const std::string& name = ReflectionTypeHandler::GetGenericTypeName(ReferenceAssetSource<T>::classInfo);
    return name;
}

}  // namespace

template <class T>
AssetSource<T>::AssetSource(Ref<T> asset)
    : type(ReferenceKindName<T>()), settings(Make<ReferenceAssetSource<T>>(std::move(asset))) {}

template <class T>
Ref<T> AssetSource<T>::Get() const {
    return settings ? settings->Get() : nullptr;
}

template <class T>
void AssetSource<T>::Set(Ref<T> asset) {
    settings = Make<ReferenceAssetSource<T>>(std::move(asset));
    type = ReferenceKindName<T>();
}

template <class T>
void AssetSource<T>::Upgrade(Ref<DataObject> data, std::string_view key) {
    Ref<Managed> stored;
    // `data` is tested first because the look-up runs on it. When it is none, or nothing is stored
    // under the key, the source keeps what it already refers to.
    if (!data || !data->GetAsset(DataKindOf<T>(), UpgradedKey(key), stored) || stored.IsNull()) {
        return;
    }
    Ref<T> asset = As<T>(stored);
    if (asset.IsNull()) {
        // The look-up by text says that the asset is of another class.
        data->Get(key, asset);
    }
    if (asset) {
        Set(asset);
    }
}

template <class T>
Ref<AssetSourceKind> AssetSource<T>::Source() {
    return settings;
}

template <class T>
std::string AssetSource<T>::GetSettingsType() {
    return type;
}

template <class T>
void AssetSource<T>::SetSettingsType(const std::string& kindName) {
    // `type` has to be set first, as `EditorAutoSetup` compares `settings` with it to decide
    // whether a new kind is needed.
    type = kindName;
    EditorAutoSetup("settings");
}

template <class T>
const ClassInfo& AssetSource<T>::GetAssetType() {
    return T::classInfo;
}

template <class T>
void AssetSource<T>::EditorAutoSetup(const std::string& /*fieldName*/) {
    // A kind that already fits is kept, since building a new one would lose its path or bundle.
    if (settings && settings->IsType(type)) {
        return;
    }
    const Ref<Managed> kept = settings ? settings->EditorAsset() : nullptr;
    auto kind = CreateKind<T>(type);
    settings = kind ? kind : Ref<BaseAssetSource<T>>(Make<ReferenceAssetSource<T>>());
    // Carries over just the asset shown in the editor. For a resource or bundle kind that is the
    // preview; the path or names stay empty until `EditorAfter` runs with `assetChanged` set.
    if (kept) {
        settings->SetEditorAsset(kept);
    }
}

// By reference

template <class T>
Ref<T> ReferenceAssetSource<T>::Get() {
    return asset;
}

template <class T>
bool ReferenceAssetSource<T>::HasAsset() {
    return static_cast<bool>(asset);
}

template <class T>
Ref<Managed> ReferenceAssetSource<T>::EditorAsset() {
    return asset;
}

template <class T>
void ReferenceAssetSource<T>::SetEditorAsset(Ref<Managed> value) {
    asset = As<T>(value);
}

template <class T>
std::string ReferenceAssetSource<T>::GetInfoText() {
    return NameOf(asset);
}

// Among the resources

template <class T>
Ref<T> ResourcesAssetSource<T>::Get() {
    return AssetSourceCache::Instance()->GetFromResources<T>(resourcePath);
}

template <class T>
bool ResourcesAssetSource<T>::HasAsset() {
    // Tells that a path is set, not that it leads to an asset; `Get` may still find none.
    return !resourcePath.empty();
}

template <class T>
Ref<Managed> ResourcesAssetSource<T>::EditorAsset() {
    return preview;
}

template <class T>
void ResourcesAssetSource<T>::SetEditorAsset(Ref<Managed> value) {
    preview = As<T>(value);
}

template <class T>
void ResourcesAssetSource<T>::EditorBefore() {
    if (!preview && !resourcePath.empty()) {
        preview = Get();
        if (!preview) {
            resourcePath.clear();
        }
    }
}

template <class T>
void ResourcesAssetSource<T>::EditorAfter(bool assetChanged, const std::string& assetPath) {
    if (!assetChanged) {
        return;
    }
    resourcePath = preview ? ResourcePathOf(assetPath) : std::string();
    // An asset outside a resource folder gives no path, and the preview is dropped with it so that
    // the editor doesn't show an asset that `Get` couldn't find.
    if (resourcePath.empty()) {
        preview = {};
    }
}

template <class T>
std::string ResourcesAssetSource<T>::GetInfoText() {
    return resourcePath;
}

// In a bundle

template <class T>
Ref<T> AssetBundleAssetSource<T>::Get() {
    if (!assetBundle) {
        return {};
    }
    return AssetSourceCache::Instance()->GetFromAssetBundle<T>(assetBundle->GetBundlePath(), assetName,
                                                               assetBundle->LoadType());
}

template <class T>
bool AssetBundleAssetSource<T>::HasAsset() {
    return assetBundle && !assetBundle->assetBundleName.empty();
}

template <class T>
Ref<Managed> AssetBundleAssetSource<T>::EditorAsset() {
    return preview;
}

template <class T>
void AssetBundleAssetSource<T>::SetEditorAsset(Ref<Managed> value) {
    preview = As<T>(value);
}

// For this kind the second argument is the bundle's name, not the asset's project path. Asset name
// and bundle name are set or cleared as a pair; the bundle's own folder and load type stay as they
// were.
template <class T>
void AssetBundleAssetSource<T>::EditorAfter(bool assetChanged, const std::string& bundleName) {
    if (!assetChanged) {
        return;
    }
    if (!assetBundle) {
        assetBundle = Make<AssetBundleSettings>();
    }
    if (!preview || bundleName.empty()) {
        preview = {};
        assetName.clear();
        assetBundle->assetBundleName.clear();
    } else {
        assetName = preview->Name();
        assetBundle->assetBundleName = bundleName;
    }
}

template <class T>
std::string AssetBundleAssetSource<T>::GetInfoText() {
    // Gives `Sword (weapons)` for the asset `Sword` in the bundle `weapons`, and `Sword ()` when
    // there is no bundle.
    return assetName + " (" + (assetBundle ? assetBundle->assetBundleName : std::string()) + ")";
}

// The asset types that settings refer to.
#define QARN_ASSET_SOURCES(Type)               \
    template class AssetSource<Type>;          \
    template class BaseAssetSource<Type>;      \
    template class ReferenceAssetSource<Type>; \
    template class ResourcesAssetSource<Type>; \
    template class AssetBundleAssetSource<Type>;

// The member bodies are defined only in this source, so code that uses them with an asset type not
// listed here compiles but fails to link. A new type needs a line here and its class header
// included above.
QARN_ASSET_SOURCES(Texture)
QARN_ASSET_SOURCES(AudioClip)
QARN_ASSET_SOURCES(WorldObject)
QARN_ASSET_SOURCES(GUISkin)
QARN_ASSET_SOURCES(Material)
QARN_ASSET_SOURCES(Font)
QARN_ASSET_SOURCES(QarnGameEvent)
QARN_ASSET_SOURCES(QarnBattleEvent)
QARN_ASSET_SOURCES(QarnBattleStartEvent)
QARN_ASSET_SOURCES(QarnBattleEndEvent)
QARN_ASSET_SOURCES(QarnPhaseChangeEvent)
QARN_ASSET_SOURCES(QarnMoveEvent)

#undef QARN_ASSET_SOURCES

}  // namespace QarnFramework
