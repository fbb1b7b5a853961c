/*
 * Keeps the engine assets that a data text names by number, in one list for each kind of asset.
 * The typed methods pass a kind to the general Add and Get, and these reach the right list through
 * WithListOf, the one place that ties a kind to its list. An index is a position in its list, so
 * entries must keep their order for as long as a text refers to them.
 */
#include "engine/audio/audio_clip.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/text/font.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/event_asset.h"

namespace QarnFramework {
namespace {

// An empty reference is listed as an entry of its own and takes up an index. An asset of the wrong
// type throws before the list is touched, so no index is used up.
template <class T>
int AppendAsset(List<Ref<T>>& list, Ref<Managed> asset) {
    Ref<T> entry = As<T>(asset);
    // The cast gives an empty entry both for no asset and for one of another type; only the asset
    // itself tells the two apart.
    if (entry.IsNull() && !asset.IsNull()) {
        throw Error("A " + asset->GetClassInfo().SimpleName() + " cannot be listed as a " + T::classInfo.SimpleName());
    }
    list.Add(entry);
    // The index of the entry just added: the first asset gets 0, and the same asset added again
    // gets 1.
    return list.Count() - 1;
}

/// Hands `use` the look-up's list of that kind; false for a kind that has none.
template <class LookUp, class Use>
bool WithListOf(LookUp& lookUp, DataKind kind, Use use) {
    switch (kind) {
        case DataKind::Texture:
            use(lookUp.textures);
            return true;
        case DataKind::AudioClip:
            use(lookUp.audioClips);
            return true;
        case DataKind::WorldObject:
            use(lookUp.worldObjects);
            return true;
        case DataKind::GUISkin:
            use(lookUp.guiSkins);
            return true;
        case DataKind::Material:
            use(lookUp.materials);
            return true;
        case DataKind::Font:
            use(lookUp.fonts);
            return true;
        case DataKind::EventAsset:
            use(lookUp.eventAssets);
            return true;
        case DataKind::GeneralAsset:
            use(lookUp.generalAssets);
            return true;
        default:
            // Reported, not thrown, because the callers differ: Add throws, while Get gives none
            // and Count gives 0.
            return false;
    }
}

/// Both lists hold the same objects in the same order.
template <class T>
bool CompareList(const List<Ref<T>>& a, const List<Ref<T>>& b) {
    if (a.Count() != b.Count()) {
        return false;
    }
    // Position counts: [A, B] and [B, A] are different lists, since index 0 would name another
    // asset in each.
    for (int i = 0; i < a.Count(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

QARN_CLASS(AssetLookUp, Managed) {
    // A further list needs an entry here, a case in WithListOf and a comparison in CompareTo.
    QARN_STORED(textures, audioClips, worldObjects, guiSkins, materials, fonts, eventAssets, generalAssets);
    QARN_MEANS(textures, "The images the data names by index; an index with no entry gives none.");
    QARN_MEANS(audioClips, "The sound clips the data names by index.");
    QARN_MEANS(worldObjects, "The models and prefabricated objects the data names by index.");
    QARN_MEANS(guiSkins, "The GUI skins the data names by index.");
    QARN_MEANS(materials, "The materials the data names by index.");
    QARN_MEANS(fonts, "The fonts the data names by index.");
    QARN_MEANS(eventAssets, "The event assets the data names by index.");
    QARN_MEANS(generalAssets, "Other engine assets the data names by index.");
}

int AssetLookUp::Add(DataKind kind, Ref<Managed> asset) {
    int index = -1;
    // The lambda has set the index whenever WithListOf returns true, so the -1 never reaches a
    // caller.
    if (!WithListOf(*this, kind, [&](auto& list) { index = AppendAsset(list, asset); })) {
        throw Error("Only assets can be listed");
    }
    return index;
}

Ref<Managed> AssetLookUp::Get(DataKind kind, int index) {
    Ref<Managed> asset;
    // For a kind without a list the lambda does not run, and the asset stays empty.
    WithListOf(*this, kind, [&](const auto& list) { asset = list.GetOr(index); });
    return asset;
}

int AssetLookUp::Count(DataKind kind) const {
    int count = 0;
    WithListOf(*this, kind, [&](const auto& list) { count = list.Count(); });
    return count;
}

int AssetLookUp::AddTexture(Ref<Texture> asset) {
    return Add(DataKind::Texture, asset);
}

Ref<Texture> AssetLookUp::GetTexture(int index) {
    // The list holds nothing but textures, so the cast back does not fail on an entry; none means
    // an empty entry or no such index.
    return As<Texture>(Get(DataKind::Texture, index));
}

int AssetLookUp::AddAudioClip(Ref<AudioClip> asset) {
    return Add(DataKind::AudioClip, asset);
}

Ref<AudioClip> AssetLookUp::GetAudioClip(int index) {
    return As<AudioClip>(Get(DataKind::AudioClip, index));
}

int AssetLookUp::AddWorldObject(Ref<WorldObject> asset) {
    return Add(DataKind::WorldObject, asset);
}

Ref<WorldObject> AssetLookUp::GetWorldObject(int index) {
    return As<WorldObject>(Get(DataKind::WorldObject, index));
}

int AssetLookUp::AddGUISkin(Ref<GUISkin> asset) {
    return Add(DataKind::GUISkin, asset);
}

Ref<GUISkin> AssetLookUp::GetGUISkin(int index) {
    return As<GUISkin>(Get(DataKind::GUISkin, index));
}

int AssetLookUp::AddMaterial(Ref<Material> asset) {
    return Add(DataKind::Material, asset);
}

Ref<Material> AssetLookUp::GetMaterial(int index) {
    return As<Material>(Get(DataKind::Material, index));
}

int AssetLookUp::AddFont(Ref<Font> asset) {
    return Add(DataKind::Font, asset);
}

Ref<Font> AssetLookUp::GetFont(int index) {
    return As<Font>(Get(DataKind::Font, index));
}

int AssetLookUp::AddEventAsset(Ref<QarnEventAsset> asset) {
    return Add(DataKind::EventAsset, asset);
}

Ref<QarnEventAsset> AssetLookUp::GetEventAsset(int index) {
    return As<QarnEventAsset>(Get(DataKind::EventAsset, index));
}

int AssetLookUp::AddGeneralAsset(Ref<EngineObject> asset) {
    return Add(DataKind::GeneralAsset, asset);
}

Ref<EngineObject> AssetLookUp::GetGeneralAsset(int index) {
    return As<EngineObject>(Get(DataKind::GeneralAsset, index));
}

bool AssetLookUp::CompareTo(Ref<AssetLookUp> other) const {
    // The test for null comes first, as && stops there before `other` is used. Then all eight
    // lists have to match.
    return !other.IsNull() && CompareList(textures, other->textures) && CompareList(audioClips, other->audioClips) &&
           CompareList(worldObjects, other->worldObjects) && CompareList(guiSkins, other->guiSkins) &&
           CompareList(materials, other->materials) && CompareList(fonts, other->fonts) &&
           CompareList(eventAssets, other->eventAssets) && CompareList(generalAssets, other->generalAssets);
}

}  // namespace QarnFramework
