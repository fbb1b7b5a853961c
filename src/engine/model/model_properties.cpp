/*
 * Compares a parsed glTF file with a table of the members that the format gives each kind of
 * object, and warns of those that the table lacks. The walk starts at the file's root object and
 * goes down only through members whose table entry names a kind, so the table decides both what is
 * known and where to look. It only reports: nothing is changed or refused, and the text of each
 * warning goes to the caller's function with the value it concerns. The table is built once and
 * shared by all calls.
 */
#include "engine/model/model_properties.h"

#include "engine/storage/json.h"
#include "foundation/spelling.h"

namespace Engine {
namespace {

/// A member that glTF gives a kind of object, and the kind of the object or of each object in the list that it holds.
struct Property {
    // Views of string literals, which last as long as the program, so the table may hold them
    // without copies.
    std::string_view key;
    // Empty where the walk stops at the member: its value is a number, a text, a list of numbers,
    // or an object whose keys are not checked.
    std::string_view kind = {};
};

struct Kind {
    std::string_view name;
    std::vector<Property> properties;
};

/// The objects of the format's second version and their members.
const std::vector<Kind>& Kinds() {
    // A kind's name is both the key that `KindNamed` looks up and words in a warning, so a change
    // to one must be made in each entry that names it. A key means something only within its kind:
    // "indices" is an accessor's number in a primitive, with no kind, but an object in a sparse
    // accessor.
    static const std::vector<Kind> kinds = {
        {"the file",
         {{"asset", "an asset"},
          {"scene"},
          {"scenes", "a scene"},
          {"nodes", "a node"},
          {"meshes", "a mesh"},
          {"accessors", "an accessor"},
          {"bufferViews", "a buffer view"},
          {"buffers", "a buffer"},
          {"materials", "a material"},
          {"textures", "a texture"},
          {"images", "an image"},
          {"samplers", "a sampler"},
          {"skins", "a skin"},
          {"animations", "an animation"},
          {"cameras", "a camera"},
          {"extensionsUsed"},
          {"extensionsRequired"}}},
        {"an asset", {{"version"}, {"minVersion"}, {"generator"}, {"copyright"}}},
        {"a scene", {{"nodes"}, {"name"}}},
        {"a node",
         {{"children"},
          {"mesh"},
          {"skin"},
          {"camera"},
          {"matrix"},
          {"translation"},
          {"rotation"},
          {"scale"},
          {"weights"},
          {"name"}}},
        {"a mesh", {{"primitives", "a primitive"}, {"weights"}, {"name"}}},
        {"a primitive", {{"attributes"}, {"indices"}, {"material"}, {"mode"}, {"targets"}}},
        {"an accessor",
         {{"bufferView"},
          {"byteOffset"},
          {"componentType"},
          {"normalized"},
          {"count"},
          {"type"},
          {"max"},
          {"min"},
          {"sparse", "a sparse accessor"},
          {"name"}}},
        {"a sparse accessor",
         {{"count"}, {"indices", "a sparse accessor's indices"}, {"values", "a sparse accessor's values"}}},
        {"a sparse accessor's indices", {{"bufferView"}, {"byteOffset"}, {"componentType"}}},
        {"a sparse accessor's values", {{"bufferView"}, {"byteOffset"}}},
        {"a buffer view", {{"buffer"}, {"byteOffset"}, {"byteLength"}, {"byteStride"}, {"target"}, {"name"}}},
        {"a buffer", {{"uri"}, {"byteLength"}, {"name"}}},
        {"a material",
         {{"pbrMetallicRoughness", "a material's metal and roughness"},
          {"normalTexture", "a normal texture"},
          {"occlusionTexture", "an occlusion texture"},
          {"emissiveTexture", "a material's texture"},
          {"emissiveFactor"},
          {"alphaMode"},
          {"alphaCutoff"},
          {"doubleSided"},
          {"name"}}},
        {"a material's metal and roughness",
         {{"baseColorFactor"},
          {"baseColorTexture", "a material's texture"},
          {"metallicFactor"},
          {"roughnessFactor"},
          {"metallicRoughnessTexture", "a material's texture"}}},
        {"a material's texture", {{"index"}, {"texCoord"}}},
        {"a normal texture", {{"index"}, {"texCoord"}, {"scale"}}},
        {"an occlusion texture", {{"index"}, {"texCoord"}, {"strength"}}},
        {"a texture", {{"sampler"}, {"source"}, {"name"}}},
        {"an image", {{"uri"}, {"mimeType"}, {"bufferView"}, {"name"}}},
        {"a sampler", {{"magFilter"}, {"minFilter"}, {"wrapS"}, {"wrapT"}, {"name"}}},
        {"a skin", {{"inverseBindMatrices"}, {"skeleton"}, {"joints"}, {"name"}}},
        {"an animation", {{"channels", "a channel"}, {"samplers", "an animation's sampler"}, {"name"}}},
        {"a channel", {{"sampler"}, {"target", "a channel's target"}}},
        {"a channel's target", {{"node"}, {"path"}}},
        {"an animation's sampler", {{"input"}, {"interpolation"}, {"output"}}},
        {"a camera", {{"type"}, {"perspective", "a perspective"}, {"orthographic", "an orthographic view"}, {"name"}}},
        {"a perspective", {{"aspectRatio"}, {"yfov"}, {"zfar"}, {"znear"}}},
        {"an orthographic view", {{"xmag"}, {"ymag"}, {"zfar"}, {"znear"}}},
    };
    return kinds;
}

// The name must be in the table, since the result of the search is used without a check; a kind
// given to a property therefore needs an entry of its own.
const Kind& KindNamed(std::string_view name) {
    return *std::ranges::find(Kinds(), name, &Kind::name);
}

// Calls itself for nested objects. No kind leads back to itself, so it goes four objects deep at
// most, as from the file to an accessor, its sparse part and that part's indices, however deep the
// text nests.
void WarnOfUnknownIn(const Json& object, const Kind& kind,
                     const std::function<void(const Json&, const std::string&)>& warn) {
    object.EachMember([&](const std::string& key, const Json& value) {
        const auto property = std::ranges::find(kind.properties, key, &Property::key);
        // Keys must match exactly, within this kind alone: "scale" is known in a normal texture,
        // but is warned of in a base colour's.
        if (property == kind.properties.end()) {
            List<std::string> keys;
            for (const Property& known : kind.properties) {
                keys.Add(std::string(known.key));
            }
            const auto nearest = NearestSpelling(key, keys);
            warn(value, "\"" + key + "\" is no property of " + std::string(kind.name) + ", so it is not read" +
                            (nearest ? "; did you mean \"" + *nearest + "\"?" : ""));
            // Leaves this member only; the walk goes on with the next. What an unknown member
            // holds is not looked into, so a misspelt list gives one warning.
            return;
        }
        if (property->kind.empty()) {
            return;
        }
        // Only the members that hold objects are looked into, which are few of them.
        if (value.IsObject()) {
            WarnOfUnknownIn(value, KindNamed(property->kind), warn);
        } else if (value.IsArray()) {
            for (const Json& item : value.Items()) {
                // An item of another type is passed over without a warning, as is a single value
                // that is neither object nor list.
                if (item.IsObject()) {
                    WarnOfUnknownIn(item, KindNamed(property->kind), warn);
                }
            }
        }
    });
}

}  // namespace

// Needs the parse that leaves `extensions` out: the table has no such key, so `Reader::Read` calls
// this before it parses the text again with them.
void WarnOfUnknownProperties(const Json& file, const std::function<void(const Json& where, const std::string&)>& warn) {
    if (file.IsObject()) {
        WarnOfUnknownIn(file, KindNamed("the file"), warn);
    }
}

}  // namespace Engine
