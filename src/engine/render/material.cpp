/*
 * Reads and writes a material's properties by name. A name in kCommonProperties leads to a field
 * of the material itself, provided that the kind asked for is the field's; anything else lives in
 * `properties`, as one ShaderValue per name that a setter creates when it is first needed. Getters
 * add nothing and fall back to a zero value or no texture. Clone copies the common fields through
 * the same table, so the table decides both what can be reached by name and what is copied.
 */
#include "engine/render/material.h"

#include "engine/assets/asset_file.h"
#include "engine/render/shader.h"

namespace Engine {

using namespace MaterialProperty;

namespace {

const AssetLoader kMaterialLoader = AssetLoader::ForFields<Material>(".material");

}  // namespace

QARN_CLASS(Material, Asset) {
    QARN_STORED(shader, lit, transparent, tiling, color, texture, mask, emission, smoothness, metallic, normalMap,
                normalScale, alphaCutoff, doubleSided, properties);
}

Material::Material(Ref<Shader> shader) : shader(shader) {}

namespace {

/// A common property by its name: the field of the material that holds it, of the property's kind.
struct CommonProperty {
    // Refers to the constant instead of copying it, so the string has to live as long as the
    // table.
    const std::string& name;
    // A common field of a fourth type needs its own alternative here, and accessors that ask for
    // it.
    std::variant<Color Material::*, float Material::*, Ref<Texture> Material::*> field;
};

// clang-format off
const CommonProperty kCommonProperties[] = {
    {kColor, &Material::color},
    {kMainTexture, &Material::texture},
    {kMask, &Material::mask},
    {kEmission, &Material::emission},
    {kSmoothness, &Material::smoothness},
    {kMetallic, &Material::metallic},
    {kNormalMap, &Material::normalMap},
    {kNormalScale, &Material::normalScale},
    {kAlphaCutoff, &Material::alphaCutoff},
};
// clang-format on

const CommonProperty* FindCommon(const std::string& name) {
    for (const CommonProperty& property : kCommonProperties) {
        if (property.name == name) {
            return &property;
        }
    }
    return nullptr;
}

/// The field of a common property of kind T; none for another name, or for a common property of another kind, which
/// the material keeps among its other properties.
template <typename T>
T Material::*CommonField(const std::string& name) {
    const CommonProperty* property = FindCommon(name);
    // Null if the name is not common or its field is of another kind. CommonField<float>("_Color")
    // finds the row but no float in it, so SetFloat("_Color", 1) adds an entry to `properties` and
    // leaves `color` alone.
    T Material::*const* field = property ? std::get_if<T Material::*>(&property->field) : nullptr;
    return field ? *field : nullptr;
}

}  // namespace

Ref<Material> Material::Clone() const {
    Ref<Material> copy = Make<Material>(shader);
    Material& target = *copy;
    // These fields have no row in the table and are copied by hand; a new one of this sort must be
    // added here, or the copy keeps its default.
    target.lit = lit;
    target.transparent = transparent;
    target.tiling = tiling;
    target.doubleSided = doubleSided;
    for (const CommonProperty& property : kCommonProperties) {
        std::visit([&](auto field) { target.*field = this->*field; }, property.field);
    }
    for (auto property : properties) {
        // The copy gets ShaderValue objects of its own, so setting a property on one material
        // later does not change the other.
        const Ref<ShaderValue> value = copy->FindOrAdd(property->name);
        value->number = property->number;
        value->color = property->color;
        value->texture = property->texture;
    }
    return copy;
}

Ref<ShaderValue> Material::Find(const std::string& name) const {
    return properties.Find([&](Ref<ShaderValue> value) { return value && value->name == name; });
}

Ref<ShaderValue> Material::FindOrAdd(const std::string& name) {
    Ref<ShaderValue> value = Find(name);
    if (!value) {
        // One entry serves every kind of value under its name: SetFloat and SetTexture with the
        // same name fill different fields of the same object.
        value = Make<ShaderValue>();
        value->name = name;
        properties.Add(value);
    }
    return value;
}

bool Material::HasProperty(const std::string& name) const {
    // A model's textures, sets of coordinates and their transforms are kept among the other properties; every
    // surface has them.
    static const std::string* const kOfModels[] = {
        &kEmissionMap,    &kMetallicMap,    &kOcclusionMap,    &kOcclusionStrength, &kMainTextureUv,
        &kNormalMapUv,    &kEmissionMapUv,  &kMetallicMapUv,   &kOcclusionMapUv,    &kMainTextureUvU,
        &kMainTextureUvV, &kNormalMapUvU,   &kNormalMapUvV,    &kEmissionMapUvU,    &kEmissionMapUvV,
        &kMetallicMapUvU, &kMetallicMapUvV, &kOcclusionMapUvU, &kOcclusionMapUvV};
    const bool ofModels = std::ranges::any_of(kOfModels, [&](const std::string* model) { return *model == name; });
    // A common name counts whatever its kind, and a model's name counts even where nothing was set
    // and a getter would give 0. The shader is asked last, and only if there is one.
    return FindCommon(name) || ofModels || Find(name) || (shader && shader->DeclaresUniform(name));
}

bool Material::MovesTextureCoordinates() const {
    static const std::string* const kRowsU[] = {&kMainTextureUvU, &kNormalMapUvU, &kEmissionMapUvU, &kMetallicMapUvU,
                                                &kOcclusionMapUvU};
    // Only the U rows are looked at, since their alpha is what switches a transform on; a V row
    // set alone changes nothing.
    return std::ranges::any_of(kRowsU, [&](const std::string* row) {
        const Ref<ShaderValue> value = Find(*row);
        return value && value->color.a != 0;
    });
}

Color Material::GetColor(const std::string& name) const {
    if (const auto field = CommonField<Color>(name)) {
        return this->*field;
    }
    const Ref<ShaderValue> value = Find(name);
    return value ? value->color : Color::Clear();
}

void Material::SetColor(const std::string& name, const Color& value) {
    // The choice below yields the place to assign to, and FindOrAdd runs only when there is no
    // field, so setting a common colour never adds an entry.
    const auto field = CommonField<Color>(name);
    (field ? this->*field : FindOrAdd(name)->color) = value;
}

float Material::GetFloat(const std::string& name) const {
    if (const auto field = CommonField<float>(name)) {
        return this->*field;
    }
    const Ref<ShaderValue> value = Find(name);
    return value ? value->number : 0;
}

void Material::SetFloat(const std::string& name, float value) {
    const auto field = CommonField<float>(name);
    (field ? this->*field : FindOrAdd(name)->number) = value;
}

int Material::GetInt(const std::string& name) const {
    return ToInt(GetFloat(name));
}

void Material::SetInt(const std::string& name, int value) {
    // Whole numbers are kept as floats, exact up to 16777216; 16777217 would be stored as
    // 16777216.
    SetFloat(name, static_cast<float>(value));
}

Ref<Texture> Material::GetTexture(const std::string& name) const {
    if (const auto field = CommonField<Ref<Texture>>(name)) {
        return this->*field;
    }
    const Ref<ShaderValue> value = Find(name);
    return value ? value->texture : nullptr;
}

void Material::SetTexture(const std::string& name, Ref<Texture> value) {
    // Setting no texture under a name that is not common still leaves an entry, so HasProperty is
    // true for it afterwards.
    const auto field = CommonField<Ref<Texture>>(name);
    (field ? this->*field : FindOrAdd(name)->texture) = value;
}

}  // namespace Engine

namespace Engine {

QARN_CLASS(ShaderValue, Managed) {
    QARN_STORED(name, number, color, texture);
}

}  // namespace Engine
