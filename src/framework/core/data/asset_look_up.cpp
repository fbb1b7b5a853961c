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

template <class T>
int AppendAsset(List<Ref<T>>& list, Ref<Managed> asset) {
    Ref<T> entry = As<T>(asset);
    if (entry.IsNull() && !asset.IsNull()) {
        throw Error("A " + asset->GetClassInfo().SimpleName() + " cannot be listed as a " + T::classInfo.SimpleName());
    }
    list.Add(entry);
    return list.Count() - 1;
}

template <class T>
Ref<Managed> AssetAt(const List<Ref<T>>& list, int index) {
    return list.GetOr(index);
}

/// Both lists hold the same objects in the same order.
template <class T>
bool CompareList(const List<Ref<T>>& a, const List<Ref<T>>& b) {
    if (a.Count() != b.Count()) {
        return false;
    }
    for (int i = 0; i < a.Count(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

QARN_CLASS(AssetLookUp, Managed) {
    QARN_STORED(textures, audioClips, worldObjects, guiSkins, materials, fonts, eventAssets, generalAssets);
}

int AssetLookUp::Add(DataKind kind, Ref<Managed> asset) {
    switch (kind) {
        case DataKind::Texture:
            return AppendAsset(textures, asset);
        case DataKind::AudioClip:
            return AppendAsset(audioClips, asset);
        case DataKind::WorldObject:
            return AppendAsset(worldObjects, asset);
        case DataKind::GUISkin:
            return AppendAsset(guiSkins, asset);
        case DataKind::Material:
            return AppendAsset(materials, asset);
        case DataKind::Font:
            return AppendAsset(fonts, asset);
        case DataKind::EventAsset:
            return AppendAsset(eventAssets, asset);
        case DataKind::GeneralAsset:
            return AppendAsset(generalAssets, asset);
        default:
            throw Error("Only assets can be listed");
    }
}

Ref<Managed> AssetLookUp::Get(DataKind kind, int index) {
    switch (kind) {
        case DataKind::Texture:
            return AssetAt(textures, index);
        case DataKind::AudioClip:
            return AssetAt(audioClips, index);
        case DataKind::WorldObject:
            return AssetAt(worldObjects, index);
        case DataKind::GUISkin:
            return AssetAt(guiSkins, index);
        case DataKind::Material:
            return AssetAt(materials, index);
        case DataKind::Font:
            return AssetAt(fonts, index);
        case DataKind::EventAsset:
            return AssetAt(eventAssets, index);
        case DataKind::GeneralAsset:
            return AssetAt(generalAssets, index);
        default:
            return nullptr;
    }
}

int AssetLookUp::Count(DataKind kind) const {
    switch (kind) {
        case DataKind::Texture:
            return textures.Count();
        case DataKind::AudioClip:
            return audioClips.Count();
        case DataKind::WorldObject:
            return worldObjects.Count();
        case DataKind::GUISkin:
            return guiSkins.Count();
        case DataKind::Material:
            return materials.Count();
        case DataKind::Font:
            return fonts.Count();
        case DataKind::EventAsset:
            return eventAssets.Count();
        case DataKind::GeneralAsset:
            return generalAssets.Count();
        default:
            return 0;
    }
}

int AssetLookUp::AddTexture(Ref<Texture> asset) {
    return Add(DataKind::Texture, asset);
}

Ref<Texture> AssetLookUp::GetTexture(int index) {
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
    return !other.IsNull() && CompareList(textures, other->textures) && CompareList(audioClips, other->audioClips) &&
           CompareList(worldObjects, other->worldObjects) && CompareList(guiSkins, other->guiSkins) &&
           CompareList(materials, other->materials) && CompareList(fonts, other->fonts) &&
           CompareList(eventAssets, other->eventAssets) && CompareList(generalAssets, other->generalAssets);
}

}  // namespace QarnFramework
