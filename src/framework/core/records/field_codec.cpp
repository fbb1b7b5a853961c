/*
 * Chooses, from a field's type, the pair of functions that store the field in a data object and
 * read it back. FieldCodec::For switches on the kind of the type and hands references, lists and
 * geometry to helpers of their own, while records go on to ForRecord and ForRecordList. The
 * functions reach the field through an untyped address, so a codec is only valid for the type that
 * it was chosen for. Each read reports whether it assigned the field, and the optional codec
 * relies on that answer.
 */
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

/// Numbers and flags are most of a record's fields, and are looked up in line.
template <class T>
bool ReadSingle(const FieldSlot& slot) {
    if constexpr (std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool>) {
        return slot.data.GetInline(slot.key, slot.Field<T>());
    } else {
        return slot.data.Get(slot.key, slot.Field<T>());
    }
}

// Only bool, int and float get a shape of their own here. Enum fields share it, since they use the
// int codec, while strings and geometry stay Other.
template <class T>
constexpr FieldShape kShapeOf = std::same_as<T, bool>    ? FieldShape::Bool
                                : std::same_as<T, int>   ? FieldShape::Int
                                : std::same_as<T, float> ? FieldShape::Float
                                                         : FieldShape::Other;

template <class T>
constexpr FieldCodec kSingleCodec{[](const FieldSlot& slot) { slot.data.Set(slot.key.Text(), slot.Field<T>()); },
                                  &ReadSingle<T>, kShapeOf<T>};

/// A `T` that is stored as a list of `Element`. Unlike `DataObject::Get`, an absent key leaves the field alone.
template <class T, class Element, auto ToList, auto FromList>
constexpr FieldCodec kListCodec{[](const FieldSlot& slot) { slot.data.Set(slot.key.Text(), ToList(slot.Field<T>())); },
                                [](const FieldSlot& slot) {
                                    // Read into a local list, so the field changes only after the
                                    // key was found, and FromList can take over the elements.
                                    List<Element> stored;
                                    const bool found = slot.data.Get(slot.key, stored);
                                    if (found) {
                                        slot.Field<T>() = FromList(std::move(stored));
                                    }
                                    return found;
                                }};

template <class Element>
constexpr FieldCodec kPlainListCodec = kListCodec<List<Element>, Element, std::identity{}, std::identity{}>;

// Gives the ToArray call an address for each T, which kFloatsCodec needs as a template argument.
template <class T>
List<float> AsFloats(const T& value) {
    return ArrayHelper::ToArray(value);
}

template <class T, auto FromFloats>
constexpr FieldCodec kFloatsCodec = kListCodec<T, float, &AsFloats<T>, FromFloats>;

/// Stored files leave the key out for a mask of only the default layer.
constexpr FieldCodec kLayerMaskCodec{
    [](const FieldSlot& slot) { slot.data.Set(slot.key.Text(), slot.Field<LayerMask>().value); },
    [](const FieldSlot& slot) {
        // Starts at 1, bit 0 alone, which is the mask that an absent key stands for. The look-up's
        // result is not used: the field is assigned either way, so the read reports true, and an
        // optional mask ends up holding a value even without a key.
        int mask = 1;
        slot.data.Get(slot.key, mask);
        slot.Field<LayerMask>() = mask;
        return true;
    }};

// The slot of the value inside an optional, which is handled as a container of no or one element.
// Data and key stay the same, so the value is stored as a plain field would be. Element 0 must
// exist before this is called.
FieldSlot ContentOf(const FieldSlot& optional) {
    return {optional.data, optional.key, *optional.type.element, optional.type.container.at(optional.address, 0)};
}

constexpr FieldCodec kOptionalCodec{[](const FieldSlot& slot) {
                                        // An empty optional writes no key at all.
                                        if (slot.type.container.count(slot.address) > 0) {
                                            FieldCodec::For(*slot.type.element).write(ContentOf(slot));
                                        }
                                    },
                                    [](const FieldSlot& slot) {
                                        // The content needs a place before it can be read, so the
                                        // optional is filled first and set back if nothing was
                                        // read. With an absent int key, an empty optional goes
                                        // from 0 to 1 and back to 0, while one that held a value
                                        // stays at 1.
                                        const int countBefore = slot.type.container.count(slot.address);
                                        slot.type.container.resize(slot.address, 1);
                                        const bool found = FieldCodec::For(*slot.type.element).read(ContentOf(slot));
                                        slot.type.container.resize(slot.address, found ? 1 : countBefore);
                                        return found;
                                    }};

// The read does not even look the key up, unlike KeepsItsValue in record_codec.cpp.
constexpr FieldCodec kUnsupportedCodec{[](const FieldSlot& slot) { slot.WarnUnsupported(); },
                                       [](const FieldSlot&) { return false; }};

// False also when the type names no class, which sends the field to the record codecs; those check
// for a missing class themselves.
bool IsEngineReference(const TypeInfo& type) {
    return type.TargetClass() && type.TargetClass()->IsA<EngineObject>();
}

/// The asset kinds in the order in which a class is tested against them: a texture is stored as a texture, never as
/// an asset of any kind.
constexpr std::pair<const ClassInfo*, DataKind> kAssetKinds[] = {
    {&Texture::classInfo, DataKind::Texture},
    {&QarnEventAsset::classInfo, DataKind::EventAsset},
    {&Font::classInfo, DataKind::Font},
    {&AudioClip::classInfo, DataKind::AudioClip},
    {&WorldObject::classInfo, DataKind::WorldObject},
    {&GUISkin::classInfo, DataKind::GUISkin},
    {&Material::classInfo, DataKind::Material},
};

// Derived classes match too, and the first match decides. An AudioClip fails the tests for
// Texture, QarnEventAsset and Font and returns at the fourth entry; a class that matches none is a
// general asset.
DataKind AssetKindOf(const ClassInfo& asset) {
    for (auto [type, kind] : kAssetKinds) {
        if (asset.IsA(*type)) {
            return kind;
        }
    }
    return DataKind::GeneralAsset;
}

/// The kind follows the asset's own class, whatever the field is declared as.
void WriteAsset(const FieldSlot& slot) {
    const RefBase& asset = slot.Field<RefBase>();
    // A null reference leaves no key behind, and its class could not be asked for.
    if (!asset.IsNull()) {
        slot.data.SetAsset(AssetKindOf(asset.Owner()->GetClassInfo()), slot.key.Text(), asset);
    }
}

/// A field declared with the general asset class also finds the asset that its value's class put under its own kind.
/// The kind follows the field's declared class, so it is settled when the codec is chosen.
template <DataKind kind>
bool ReadAsset(const FieldSlot& slot) {
    Ref<Managed> asset;
    bool found = slot.data.GetAsset(kind, slot.key, asset);
    if constexpr (kind == DataKind::GeneralAsset) {
        // Tries the specific kinds in table order, only while nothing has been found, so an asset
        // under the general kind wins over them.
        for (auto next = std::begin(kAssetKinds); !found && next != std::end(kAssetKinds); ++next) {
            found = slot.data.GetAsset(next->second, slot.key, asset);
        }
    }
    // True only when the asset was found and the field accepted it.
    return found && slot.type.AssignReference(slot.address, asset);
}

// Makes one ReadAsset instance for each table entry, since the kind is a template argument and
// cannot be passed at run time.
template <std::size_t... Kind>
constexpr auto AssetReads(std::index_sequence<Kind...>) {
    return std::array{std::pair{kAssetKinds[Kind].second, &ReadAsset<kAssetKinds[Kind].second>}...};
}

/// The read for each kind that an asset class is stored as.
constexpr auto kAssetReads = AssetReads(std::make_index_sequence<std::size(kAssetKinds)>());

// The type must name a class: IsEngineReference has checked that before this is reached.
FieldCodec AssetCodecFor(const TypeInfo& type) {
    const DataKind kind = AssetKindOf(*type.TargetClass());
    for (auto [stored, read] : kAssetReads) {
        if (stored == kind) {
            return {&WriteAsset, read};
        }
    }
    // GeneralAsset has no entry in kAssetKinds, so the loop cannot find it and it is answered
    // here.
    return {&WriteAsset, &ReadAsset<DataKind::GeneralAsset>};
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
        // Compares the type_info objects, not their addresses, because one type may have several
        // of them across shared libraries.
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
            // The list is accessed as a List<int> in place, so an enumeration stored this way must
            // have the size of an int.
            return kPlainListCodec<int>;
        case TypeKind::Float:
            return kPlainListCodec<float>;
        case TypeKind::String:
            return kPlainListCodec<std::string>;
        case TypeKind::Reference:
            // A list of assets is unsupported, although a single asset field is stored.
            return IsEngineReference(*type.element) ? kUnsupportedCodec : FieldCodec::ForRecordList(type);
        case TypeKind::List:
        // These have no codec by element. The whole list type is looked up below, which finds
        // List<Vector2>, for one, and leaves a list of lists unsupported.
        case TypeKind::Optional:
        case TypeKind::Other:
            break;
    }
    return GeometryCodecFor(type);
}

}  // namespace

void FieldSlot::WarnUnsupported() const {
    LogWarning("Warning: Data type of field " + std::string(key.Text()) + " not supported (" + type.Name() + ")");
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
            return IsEngineReference(type) ? AssetCodecFor(type) : ForRecord(type);
        case TypeKind::List:
            return ListCodecFor(type);
        case TypeKind::Optional:
            // The content's codec is looked up at each read and write, so an optional of an
            // unsupported type warns only when it holds a value.
            return kOptionalCodec;
        case TypeKind::Other:
            break;
    }
    return GeometryCodecFor(type);
}

}  // namespace QarnFramework
