#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/assets/asset.h"
#include "engine/model/fwd.h"
#include "engine/render/fwd.h"

namespace Engine {

enum class AlphaMode : int { Opaque, Mask, Blend };

/// What a morph target adds to each vertex of a primitive at a weight of 1. Each list is empty or has one for each
/// vertex; the tangents' w stays as it is.
struct ModelMorphTarget {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector3> tangents;
};

/// The vertices and triangles of one part of a mesh that is drawn with one material. Triangles run clockwise when
/// seen from outside, as the engine's shapes do.
struct ModelPrimitive {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    /// Empty, or one for each vertex: the second set of texture coordinates.
    std::vector<Vector2> uvs2;
    /// Empty, or one for each vertex; w is 1 or -1 and says on which side the bitangent lies. Made for a mesh whose
    /// material has a normal map, when the file brings none.
    std::vector<Vector4> tangents;
    /// Empty, or one for each vertex.
    std::vector<Color> colors;
    /// Empty, or four joints of the skin and their weights for each vertex. The weights add up to 1. A vertex that the
    /// file moves by more keeps the four that weigh most.
    std::vector<std::array<std::uint16_t, 4>> joints;
    std::vector<Vector4> weights;
    std::vector<std::uint32_t> indices;
    /// As many in each primitive of a mesh.
    std::vector<ModelMorphTarget> targets;
    /// An index into the file's materials; -1 for the default one.
    int material = -1;
    Bounds bounds;

    int VertexCount() const { return static_cast<int>(positions.size()); }
};

struct ModelMesh {
    std::string name;
    std::vector<ModelPrimitive> primitives;
    /// Of the primitives as they are drawn without their morph targets.
    Bounds bounds;
    /// The weights of the morph targets that the mesh is drawn with, one for each.
    std::vector<float> weights;
};

struct ModelNode {
    std::string name;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
    /// Indices into the file's meshes and skins, or -1.
    int mesh = -1;
    int skin = -1;
    std::vector<int> children;
    /// Empty, or the weights of its mesh's morph targets, in the place of the mesh's own.
    std::vector<float> weights;
};

/// The joints that move a skinned mesh: nodes of the file, each with the matrix that takes the mesh's space to the
/// joint's as it was when the mesh was bound to it.
struct ModelSkin {
    std::string name;
    std::vector<int> joints;
    std::vector<Matrix4> inverseBindMatrices;
};

/// The keys of one property of one node. Positions and scales use x, y and z; rotations are quaternions; the weight of
/// a morph target is x. A cubic spline has three values a key: the tangent in, the value and the tangent out.
struct ModelChannel {
    int node = 0;
    AnimatedProperty property = AnimatedProperty::Position;
    /// Of the node's mesh, for a morph weight.
    int morphTarget = 0;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<float> times;
    std::vector<Vector4> values;
};

struct ModelAnimation {
    std::string name;
    std::vector<ModelChannel> channels;
};

/// What a `.gltf` or `.glb` file holds: meshes, their materials, a tree of nodes, skins and clips.
struct ModelContents {
    std::vector<ModelMesh> meshes;
    std::vector<ModelNode> nodes;
    /// The nodes at the top of the tree, in the order of the file's scene.
    std::vector<int> roots;
    std::vector<ModelSkin> skins;
    std::vector<ModelAnimation> animations;
    List<Ref<Material>> materials;
    /// One for each animation, named after it. Their paths start below the object that places the whole file.
    List<Ref<AnimationClip>> clips;

    QARN_TRACED(materials, clips);
};

/// A model file, read. The engine's axes are left-handed, so x is mirrored on the way in.
class ModelAsset : public Asset {
    QARN_DECLARE(ModelAsset);

public:
    // A file "NAME.gltf.json" may set these.
    /// The names of the clips that loop; the others play once.
    List<std::string> loopingClips;
    /// The clip that the `ClipPlayer` of the object that places the file starts with, unless it has one of its own.
    std::string defaultClip;

    ModelAsset() = default;
    explicit ModelAsset(ModelContents contents);

    const ModelContents& Contents() const { return contents; }
    /// -1 when there is none of that name.
    int MeshIndex(const std::string& name) const;
    std::int64_t VertexCount() const;

    /// What the node's object is called: its name, or "Node N" for one without. A slash parts the steps of the paths
    /// by which objects are found, animated and bent, so each slash of a name becomes an underscore: "Door/Left" is
    /// called "Door_Left", and its path leads to it rather than to a child "Left" of a "Door".
    std::string NodeName(int node) const;
    /// The path of names from the file's top to the node, like "Hero/Hips/Head".
    std::string NodePath(int node) const;
    /// -1 when no node lies at that path; the first in the file's order where several do.
    int NodeAt(const std::string& path) const;
    /// What the device draws of a primitive of a mesh; each mesh's are made when first asked for.
    Ref<Geometry> GeometryOf(int mesh, int primitive);
    /// A primitive of a mesh moved by its morph targets at the weights given, one for each target; a weight that is
    /// missing counts as 0.
    Ref<Geometry> MorphedGeometryOf(int mesh, int primitive, const List<float>& weights) const;
    /// What a primitive that names no material is drawn with, made when first asked for and shared by the renderers
    /// of the model's meshes: a placed file of thousands of nodes gives each no material of its own.
    Ref<Material> PlainMaterial();

private:
    void MakeClips();

    ModelContents contents;
    std::vector<int> parents;
    /// Each node's path, made when a node is first looked up by one: each renderer that a placed file gives its nodes
    /// looks its own up.
    mutable OrderedMap<std::string, int> nodesByPath;
    /// Where each mesh's geometries begin, once they are made.
    std::vector<int> firstGeometry;
    List<Ref<Geometry>> geometries;
    Ref<Material> plain;
};

}  // namespace Engine
