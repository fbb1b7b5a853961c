#include "framework/core/records/field_codec.h"

#include "engine/audio/audio_clip.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/text/font.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/helpers/array_helper.h"

namespace QarnFramework {
namespace {

template <class T>
constexpr FieldCodec kSingleCodec{[](const FieldSlot& slot) { slot.data.Set(slot.key, slot.Field<T>()); },
                                  [](const FieldSlot& slot) { return slot.data.Get(slot.key, slot.Field<T>()); }};

/// A `T` that is stored as a list of `Element`. Unlike `DataObject::Get`, an absent key leaves the field alone.
template <class T, class Element, auto ToList, auto FromList>
constexpr FieldCodec kListCodec{[](const FieldSlot& slot) { slot.data.Set(slot.key, ToList(slot.Field<T>())); },
                                [](const FieldSlot& slot) {
                                    List<Element> stored;
                                    const bool found = slot.data.Get(slot.key, stored);
                                    if (found) {
                                        slot.Field<T>() = FromList(stored);
                                    }
                                    return found;
                                }};

template <class Element>
constexpr FieldCodec kPlainListCodec = kListCodec<List<Element>, Element, std::identity{}, std::identity{}>;

template <class T>
List<float> AsFloats(const T& value) {
    return ArrayHelper::ToArray(value);
}

template <class T, auto FromFloats>
constexpr FieldCodec kFloatsCodec = kListCodec<T, float, &AsFloats<T>, FromFloats>;

/// Stored files leave the key out for a mask of only the default layer.
constexpr FieldCodec kLayerMaskCodec{
    [](const FieldSlot& slot) { slot.data.Set(slot.key, slot.Field<LayerMask>().value); },
    [](const FieldSlot& slot) {
        slot.Field<LayerMask>() = slot.data.GetOr(slot.key, 1);
        return true;
    }};

template <DataKind Kind>
constexpr FieldCodec kAssetCodec{[](const FieldSlot& slot) {
                                     if (!slot.Field<RefBase>().IsNull()) {
                                         slot.data.SetAsset(Kind, slot.key, slot.Field<RefBase>());
                                     }
                                 },
                                 [](const FieldSlot& slot) {
                                     Ref<Managed> asset;
                                     return slot.data.GetAsset(Kind, slot.key, asset) &&
                                            slot.type.AssignReference(slot.address, asset);
                                 }};

FieldSlot ContentOf(const FieldSlot& optional) {
    return {optional.data, optional.key, *optional.type.element, optional.type.container.at(optional.address, 0)};
}

constexpr FieldCodec kOptionalCodec{[](const FieldSlot& slot) {
                                        if (slot.type.container.count(slot.address) > 0) {
                                            FieldCodec::For(*slot.type.element).write(ContentOf(slot));
                                        }
                                    },
                                    [](const FieldSlot& slot) {
                                        const int countBefore = slot.type.container.count(slot.address);
                                        slot.type.container.resize(slot.address, 1);
                                        const bool found = FieldCodec::For(*slot.type.element).read(ContentOf(slot));
                                        slot.type.container.resize(slot.address, found ? 1 : countBefore);
                                        return found;
                                    }};

constexpr FieldCodec kUnsupportedCodec{[](const FieldSlot& slot) { slot.WarnUnsupported(); },
                                       [](const FieldSlot&) { return false; }};

bool IsEngineReference(const TypeInfo& type) {
    return type.TargetClass() && type.TargetClass()->IsA<EngineObject>();
}

FieldCodec AssetCodecFor(const ClassInfo& asset) {
    const std::pair<const ClassInfo*, FieldCodec> kinds[] = {
        {&Texture::classInfo, kAssetCodec<DataKind::Texture>},
        {&QarnEventAsset::classInfo, kAssetCodec<DataKind::EventAsset>},
        {&Font::classInfo, kAssetCodec<DataKind::Font>},
        {&AudioClip::classInfo, kAssetCodec<DataKind::AudioClip>},
        {&WorldObject::classInfo, kAssetCodec<DataKind::WorldObject>},
        {&GUISkin::classInfo, kAssetCodec<DataKind::GUISkin>},
        {&Material::classInfo, kAssetCodec<DataKind::Material>},
    };
    for (auto [kind, codec] : kinds) {
        if (asset.IsA(*kind)) {
            return codec;
        }
    }
    return kAssetCodec<DataKind::GeneralAsset>;
}

FieldCodec GeometryCodecFor(const TypeInfo& type) {
    const std::pair<const std::type_info*, FieldCodec> kinds[] = {
        {&typeid(Vector2), kSingleCodec<Vector2>},
        {&typeid(Vector3), kSingleCodec<Vector3>},
        {&typeid(Vector4), kSingleCodec<Vector4>},
        {&typeid(Rect), kSingleCodec<Rect>},
        {&typeid(Color), kSingleCodec<Color>},
        {&typeid(LayerMask), kLayerMaskCodec},
        {&typeid(AnimationCurve), kFloatsCodec<AnimationCurve, &ArrayHelper::GetAnimationCurve>},
        {&typeid(List<Vector2>), kFloatsCodec<List<Vector2>, &ArrayHelper::GetVector2Array>},
        {&typeid(List<Vector3>), kFloatsCodec<List<Vector3>, &ArrayHelper::GetVector3Array>},
        {&typeid(List<Vector4>), kFloatsCodec<List<Vector4>, &ArrayHelper::GetVector4Array>},
        {&typeid(List<Rect>), kFloatsCodec<List<Rect>, &ArrayHelper::GetRectArray>},
        {&typeid(List<Color>), kFloatsCodec<List<Color>, &ArrayHelper::GetColorArray>},
    };
    for (auto [id, codec] : kinds) {
        if (*type.id == *id) {
            return codec;
        }
    }
    return kUnsupportedCodec;
}

FieldCodec ListCodecFor(const TypeInfo& type) {
    switch (type.element->kind) {
        case TypeKind::Bool:
            return kPlainListCodec<bool>;
        case TypeKind::Int:
        case TypeKind::Enum:
            return kPlainListCodec<int>;
        case TypeKind::Float:
            return kPlainListCodec<float>;
        case TypeKind::String:
            return kPlainListCodec<std::string>;
        case TypeKind::Reference:
            return IsEngineReference(*type.element) ? kUnsupportedCodec : FieldCodec::ForRecordList();
        default:
            return GeometryCodecFor(type);
    }
}

}  // namespace

void FieldSlot::WarnUnsupported() const {
    LogWarning("Warning: Data type of field " + std::string(key) + " not supported (" + type.Name() + ")");
}

FieldCodec FieldCodec::For(const TypeInfo& type) {
    switch (type.kind) {
        case TypeKind::Bool:
            return kSingleCodec<bool>;
        case TypeKind::Int:
        case TypeKind::Enum:
            return kSingleCodec<int>;
        case TypeKind::Float:
            return kSingleCodec<float>;
        case TypeKind::String:
            return kSingleCodec<std::string>;
        case TypeKind::Reference:
            return IsEngineReference(type) ? AssetCodecFor(*type.TargetClass()) : ForRecord();
        case TypeKind::List:
            return ListCodecFor(type);
        case TypeKind::Optional:
            return kOptionalCodec;
        case TypeKind::Other:
            break;
    }
    return GeometryCodecFor(type);
}

}  // namespace QarnFramework
