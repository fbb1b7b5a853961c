/*
 * Turns the bytes of a `.glb` or `.gltf` file into a `ModelAsset` and answers questions about its
 * nodes, meshes and geometry. `LoadModel` has the bytes parsed, reads the options beside the file,
 * warns of clip names that match nothing, and only then settles how each clip plays. Constructing
 * an asset from contents links each node to its parent first, because the clips' tracks are
 * addressed by node paths that climb those links. Geometries, the path lookup and the plain
 * material are made on first request and kept, while morphed geometry is made anew on each call.
 */
#include "engine/model/model_asset.h"

#include "engine/assets/asset_file.h"
#include "engine/model/model_reader.h"
#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/storage/json_place.h"
#include "foundation/spelling.h"

namespace Engine {
namespace {

/// A model's file and each of its buffers' files are held to the models' limit, not to that of other files.
std::size_t ModelFileBytes() {
    // A negative limit becomes 0 before the cast: -1 cast straight to an unsigned size would be
    // the largest size there is, and so no limit at all.
    return static_cast<std::size_t>(std::max<std::int64_t>(ModelLimits::Current().maxBytes, 0));
}

/// A `.gltf` is all text, so the limit of a model's text holds it too, before it is read.
std::size_t ModelTextFileBytes() {
    const ModelLimits& limits = ModelLimits::Current();
    return static_cast<std::size_t>(std::max<std::int64_t>(std::min(limits.maxBytes, limits.maxTextBytes), 0));
}

/// A clip that the model's options name and the file does not have: a default clip leaves the object that places the
/// file standing still, and a looping one leaves the clip that was meant playing once.
void WarnOfMissingClips(const AssetFile& file, const ModelAsset& model) {
    List<std::string> clips;
    for (const auto& clip : model.Contents().clips) {
        clips.Add(clip->Name());
    }
    // `locations` and `missing` grow in step, so one index serves both, and `places` too, which is
    // looked up from `locations`.
    std::vector<std::string> locations;
    List<std::pair<std::string, std::string_view>> missing;
    if (!model.defaultClip.empty() && !clips.Contains(model.defaultClip)) {
        locations.push_back("defaultClip");
        missing.Add({model.defaultClip, "so the object that places it starts with no clip"});
    }
    for (int index = 0; index < model.loopingClips.Count(); ++index) {
        if (!clips.Contains(model.loopingClips[index])) {
            locations.push_back("loopingClips[" + ToString(index) + "]");
            missing.Add({model.loopingClips[index], "so the clip meant plays once"});
        }
    }
    if (missing.IsEmpty()) {
        return;
    }
    // The options are read again as text only once a name is known to be missing, to give the
    // warning a line and column where the place is found.
    const std::string options = file.Path() + ".json";
    const auto places = JsonPlace::FindAll(file.ReadFile(options), locations);
    const std::string known = " (its clips: " + (clips.IsEmpty() ? "none" : Text::Join(clips, ", ")) + ")";
    for (int index = 0; index < missing.Count(); ++index) {
        const auto& [name, effect] = missing[index];
        const auto& place = places[static_cast<std::size_t>(index)];
        const std::string where = options + (place ? ":" + ToString(place->line) + ":" + ToString(place->column) : "") +
                                  ": " + locations[static_cast<std::size_t>(index)];
        const auto nearest = NearestSpelling(name, clips);
        LogWarning(where + ": " + file.Path() + " has no clip called \"" + name + "\", " + std::string(effect) +
                   (nearest ? "; did you mean \"" + *nearest + "\"?" : "") + known);
    }
}

/// The time of the clip's earliest key, or 0 for keys before 0 seconds, whose clip starts partway through them.
float FirstKeyAtOrAfterZero(const AnimationClip& clip) {
    // Starting from the clip's length means that a clip without keys gives its length. Tracks that
    // begin at 0.5 and 0.2 give 0.2; one that begins at -1 gives 0. Only the first key of a track
    // is looked at, so its times must ascend.
    float first = clip.Length();
    for (auto track : clip.tracks) {
        if (track->KeyCount() > 0) {
            first = Math::Min(first, track->times.First());
        }
    }
    return Math::Max(first, 0.0f);
}

Ref<EngineObject> LoadModel(const AssetFile& file) {
    // Keeps the slash: "props/door.gltf" gives "props/". For a path without a slash, `rfind` gives
    // `npos`, which wraps to 0 when 1 is added, so the folder is empty.
    const std::string folder = file.Path().substr(0, file.Path().rfind('/') + 1);
    // The callbacks hold `file` and `folder` by reference, so they may be called only while this
    // function runs.
    const ModelSources sources{
        .readFile = [&](const std::string& path) { return file.ReadFile(folder + path, ModelFileBytes()); },
        .loadTexture = [&](const std::string& path) -> Ref<Texture> {
            if (Ref<Texture> texture = As<Texture>(file.LoadAsset(folder + path))) {
                return texture;
            }
            throw Error(path + " is not an image");
        },
        .warn = [&](const std::string& message) { LogWarning(file.Path() + ": " + message); },
    };
    const Ref<ModelAsset> model = ReadModel(file.Bytes(), sources, ModelLimits::Current());
    // Has to come before the warning and the loop below, as both go by the clip names that the
    // options set.
    file.ReadOptions(model);
    WarnOfMissingClips(file, *model);
    for (auto clip : model->Contents().clips) {
        clip->wrap = model->loopingClips.Contains(clip->Name()) ? ClipWrap::Loop : ClipWrap::Once;
        clip->BeginRoundsAt(FirstKeyAtOrAfterZero(*clip));
    }
    return model;
}

// Each loader is handed the function, not its result, so the limit can be asked for as it stands
// when a file is loaded.
const AssetLoader kModelLoader({".glb"}, ModelFileBytes, LoadModel);
const AssetLoader kTextModelLoader({".gltf"}, ModelTextFileBytes, LoadModel);

/// A cubic spline's keys come as tangent in, value, tangent out.
Ref<AnimationTrack> MakeTrack(const ModelChannel& channel, const std::string& path) {
    const auto track = Make<AnimationTrack>();
    track->path = path;
    track->property = channel.property;
    track->morphTarget = channel.morphTarget;
    track->interpolation = channel.interpolation;
    const bool cubic = channel.interpolation == KeyInterpolation::CubicSpline;
    for (std::size_t key = 0; key < channel.times.size(); ++key) {
        track->times.Add(channel.times[key]);
        // For a cubic spline, key 2 has its tangent in at 6, its value at 7 and its tangent out at
        // 8; otherwise its value is at 2.
        const Vector4 value = channel.values[cubic ? 3 * key + 1 : key];
        // A rotation needs all four components; for the rest x, y and z are enough, with a morph
        // weight in x.
        if (channel.property == AnimatedProperty::Rotation) {
            track->rotations.Add(value);
        } else {
            track->values.Add(value.XYZ());
        }
        if (cubic) {
            track->inTangents.Add(channel.values[3 * key]);
            track->outTangents.Add(channel.values[3 * key + 2]);
        }
    }
    return track;
}

std::vector<GeometryVertex> VerticesOf(const ModelPrimitive& primitive) {
    // Normals and texture coordinates are read for each position without a check, so a primitive
    // must bring as many of them. The other lists may be empty, which leaves the vertex's
    // defaults.
    std::vector<GeometryVertex> vertices(primitive.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        GeometryVertex& vertex = vertices[i];
        vertex.position = primitive.positions[i];
        vertex.normal = primitive.normals[i];
        vertex.uv = primitive.uvs[i];
        if (!primitive.uvs2.empty()) {
            vertex.uv2 = primitive.uvs2[i];
        }
        if (!primitive.tangents.empty()) {
            vertex.tangent = primitive.tangents[i];
        }
        if (!primitive.colors.empty()) {
            vertex.color = primitive.colors[i];
        }
        if (!primitive.joints.empty()) {
            const auto& four = primitive.joints[i];
            // The joint numbers become floats here, which hold each 16-bit number exactly.
            vertex.joints = Vector4(four[0], four[1], four[2], four[3]);
            vertex.weights = primitive.weights[i];
        }
    }
    return vertices;
}

Ref<Geometry> MakeGeometry(const ModelPrimitive& primitive) {
    return Make<Geometry>(VerticesOf(primitive), primitive.indices);
}

/// Adds each target's changes at its weight; the normals and tangents that change are made whole again after.
void Morph(std::vector<GeometryVertex>& vertices, const ModelPrimitive& primitive, const List<float>& weights) {
    bool turned = false;
    for (std::size_t t = 0; t < primitive.targets.size(); ++t) {
        const float weight = weights.GetOr(static_cast<int>(t));
        const ModelMorphTarget& target = primitive.targets[t];
        // A target at 0 is passed over entirely and doesn't set `turned`, so with all weights at 0
        // the vertices stay exactly as they were.
        if (weight == 0) {
            continue;
        }
        for (std::size_t i = 0; i < target.positions.size(); ++i) {
            vertices[i].position += target.positions[i] * weight;
        }
        for (std::size_t i = 0; i < target.normals.size(); ++i) {
            vertices[i].normal += target.normals[i] * weight;
        }
        // Without tangents of its own the primitive has nothing for the changes to add to. The 0
        // added to w below keeps the bitangent's side.
        for (std::size_t i = 0; i < target.tangents.size() && !primitive.tangents.empty(); ++i) {
            const Vector3 change = target.tangents[i] * weight;
            vertices[i].tangent += Vector4(change.x, change.y, change.z, 0);
        }
        turned = turned || !target.normals.empty() || !target.tangents.empty();
    }
    // Lengths are restored once, after all the targets are summed, since doing so after each would
    // make the result depend on their order. A normal (0, 1, 0) changed by (1, 0, 0) at weight 1
    // becomes (1, 1, 0), then about (0.71, 0.71, 0). A zero vector has no direction and is left
    // alone.
    for (GeometryVertex& vertex : vertices) {
        if (turned && vertex.normal != Vector3::Zero()) {
            vertex.normal = vertex.normal.Normalized();
        }
        const Vector3 tangent = vertex.tangent.XYZ();
        if (turned && tangent != Vector3::Zero()) {
            const Vector3 whole = tangent.Normalized();
            vertex.tangent = Vector4(whole.x, whole.y, whole.z, vertex.tangent.w);
        }
    }
}

}  // namespace

QARN_CLASS(ModelAsset, Asset) {
    QARN_STORED(loopingClips, defaultClip);
    QARN_HOLDS(contents, geometries, plain);
}

ModelLimits& ModelLimits::Current() {
    // One set of limits is shared by all callers, and the reference lets them change it for later
    // loads.
    static ModelLimits limits;
    return limits;
}

// `this->contents` is needed because the parameter of the same name has been moved from. The
// member is declared before `parents`, so it is filled by the time its nodes are counted.
ModelAsset::ModelAsset(ModelContents contents)
    : contents(std::move(contents)), parents(this->contents.nodes.size(), -1) {
    for (std::size_t i = 0; i < this->contents.nodes.size(); ++i) {
        for (const int child : this->contents.nodes[i].children) {
            // A node that is nobody's child keeps -1, which ends the climb in `NodePath`. Child
            // indices must lie within the nodes.
            parents[child] = static_cast<int>(i);
        }
    }
    // Must follow the loop above: with parents unset, each track's path would be just its node's
    // own name.
    MakeClips();
}

void ModelAsset::MakeClips() {
    for (const ModelAnimation& animation : contents.animations) {
        const auto clip = Make<AnimationClip>();
        clip->SetName(animation.name);
        for (const ModelChannel& channel : animation.channels) {
            clip->tracks.Add(MakeTrack(channel, NodePath(channel.node)));
        }
        contents.clips.Add(clip);
    }
}

int ModelAsset::MeshIndex(const std::string& name) const {
    // Where meshes share a name, the first one wins.
    for (std::size_t i = 0; i < contents.meshes.size(); ++i) {
        if (contents.meshes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::int64_t ModelAsset::VertexCount() const {
    std::int64_t count = 0;
    for (const ModelMesh& mesh : contents.meshes) {
        for (const ModelPrimitive& primitive : mesh.primitives) {
            count += primitive.VertexCount();
        }
    }
    return count;
}

std::string ModelAsset::NodeName(int node) const {
    const std::string& name = contents.nodes.at(node).name;
    if (name.empty()) {
        return "Node " + ToString(node);
    }
    if (name.find('/') == std::string::npos) {
        return name;
    }
    std::string parted = name;
    std::ranges::replace(parted, '/', '_');
    return parted;
}

std::string ModelAsset::NodePath(int node) const {
    std::string path = NodeName(node);
    // Climbs from the node to the top, putting each name in front: "Head", "Hips/Head",
    // "Hero/Hips/Head". It ends only at a parent of -1, so the nodes must form a tree.
    for (int up = parents.at(node); up >= 0; up = parents[up]) {
        path = NodeName(up) + "/" + path;
    }
    return path;
}

int ModelAsset::NodeAt(const std::string& path) const {
    // The lookup is filled once and not refreshed, so it relies on nodes keeping their names and
    // parents after construction.
    if (nodesByPath.IsEmpty()) {
        for (int i = static_cast<int>(contents.nodes.size()) - 1; i >= 0; --i) {
            nodesByPath[NodePath(i)] = i;  // The first of those that share a path is set last.
        }
    }
    return nodesByPath.GetOr(path, -1);
}

Ref<Geometry> ModelAsset::GeometryOf(int mesh, int primitive) {
    if (firstGeometry.empty()) {
        firstGeometry.assign(contents.meshes.size(), -1);
    }
    if (firstGeometry.at(mesh) < 0) {
        // The start is noted before the primitives are added, as the count moves with each. If
        // mesh 2 with three primitives is asked for first, it starts at 0; mesh 0, asked for next,
        // starts at 3, and its primitive 1 is found at 4.
        firstGeometry[mesh] = geometries.Count();
        for (const ModelPrimitive& each : contents.meshes[mesh].primitives) {
            geometries.Add(MakeGeometry(each));
        }
    }
    return geometries[firstGeometry[mesh] + primitive];
}

Ref<Material> ModelAsset::PlainMaterial() {
    if (!plain) {
        plain = Make<Material>();
    }
    return plain;
}

Ref<Geometry> ModelAsset::MorphedGeometryOf(int mesh, int primitive, const List<float>& weights) const {
    const ModelPrimitive& each = contents.meshes.at(mesh).primitives.at(primitive);
    // Works on a fresh copy of the vertices, so the file's primitive stays unmoved and weights
    // never build up from one call to the next.
    std::vector<GeometryVertex> vertices = VerticesOf(each);
    Morph(vertices, each, weights);
    return Make<Geometry>(std::move(vertices), each.indices);
}

}  // namespace Engine
