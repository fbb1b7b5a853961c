#pragma once

#include "engine/model/fwd.h"
#include "engine/render/renderer.h"

namespace Engine {

class Skeleton;

/// Draws a mesh of a model file, or places the whole file: then its node tree becomes children of the object, each
/// node with a mesh drawn by a renderer of its own, so that what finds, moves and animates objects by path works on it.
/// A child named like the file's first top node counts as placed already, as in a copy of a placed model. The file's
/// clips join the object's `ClipPlayer`, if it has one, and its `Animator`, whose states may name them. All this
/// happens as the renderer wakes, so code that makes one sets its `model` before it attaches it.
class MeshRenderer : public Renderer {
    QARN_DECLARE(MeshRenderer);

public:
    Ref<ModelAsset> model;
    /// One of the file's meshes by name; empty, with no `meshIndex`, for the whole file.
    std::string mesh;
    /// One of the file's meshes by its place among them, as the file's nodes name it; -1 to go by `mesh`.
    int meshIndex = -1;
    /// The weights of the mesh's morph targets, which clips may play; empty for those that the file gives the mesh.
    List<float> weights;

    /// Whether it places the whole file rather than drawing one of its meshes.
    bool PlacesFile() const { return mesh.empty() && meshIndex < 0; }

    Bounds WorldBounds() override;
    void OnWake() override;
    /// Lets go of the mesh as its morph targets move it, which others may then keep.
    void OnDestroyed() override;

    /// The objects whose poses move the mesh, one for each joint of its skin; empty for a mesh without one, or one
    /// that was placed alone.
    const List<Ref<Transform>>& Joints();

    /// Of one of the mesh's morph targets: as `weights` or the file gives it, or 0 for one that the mesh lacks.
    float MorphWeight(int target) const;
    /// Ignored for a target that the mesh lacks.
    void SetMorphWeight(int target, float weight);

protected:
    void AddAllSurfaces(View& view) override;
    /// One for each primitive of the mesh, each the file's material of that primitive.
    int DrawnMaterialCount() override;
    Ref<Material> DrawnMaterial(int primitive) override;

private:
    int MeshIndex() const;
    /// The renderer that placed the whole file that this mesh belongs to.
    Ref<MeshRenderer> Placer();
    /// Places the model's nodes, and theirs below them, as the last children of `parent`, in the order given.
    void PlaceNodes(const std::vector<int>& nodes, const Ref<Transform>& parent);
    void PlaceNode(int node, Ref<Transform> parent);
    /// Works out the joints' world poses and positions from their local poses in one pass, parents first, as their
    /// transforms would, without asking the transforms for their world poses: so the clips that pose the skeleton
    /// again in the next frame find it stale still, and mark nothing down its tree. The local poses are read from the
    /// skeleton, side by side, and the transforms are not read at all.
    void PoseJoints();
    /// Finds each joint's parent among the joints and an order that puts parents first.
    void OrderJoints();
    /// Adds the joints' matrices for drawing: each joint's world pose times its inverse bind matrix.
    void AddJointMatrices(std::vector<Matrix4>& matrices);
    Ref<Material> FileMaterial(int index);
    /// The mesh's primitives as drawn: moved by the morph targets at their weights, made again when those change.
    Ref<Geometry> DrawnGeometry(int mesh, int primitive);
    /// Whether a weight of the mesh's morph targets is not 0, so that it is drawn from `morphed`, which this makes
    /// again when the weights changed since.
    bool IsMorphed(int mesh);

    /// A joint, by its place among the joints, and its parent's place, or -1 - k for the k-th of `outerParents`.
    struct PoseStep {
        int joint = 0;
        int parent = 0;
    };

    /// What only a skinned or a morphed mesh keeps, made when the mesh is first found to need it. The many props of a
    /// placed file need none of it, and a frame that places and draws thousands of them is bound by the lines that it
    /// reads of each.
    struct Deformation {
        /// The model that the joints were looked for in, for a mesh of a file with skins.
        Ref<ModelAsset> jointsOf;
        List<Ref<Transform>> joints;
        /// Keeps the joints' local poses from the first time that they are posed.
        Ref<Skeleton> skeleton;
        /// The skeleton's shape when the joints were last ordered.
        std::uint64_t orderedShape = 0;
        /// The posing of its joints that the shared world poses are of, while no other mesh was posed since; 0 before
        /// any.
        std::uint64_t posedAs = 0;
        /// The joints in the order that they are posed, each after its parent.
        std::vector<PoseStep> poseSteps;
        /// The parents of joints that are no joints, or none.
        List<Ref<Transform>> outerParents;
        /// The file's skin that the joints are of, once they are found.
        int skin = -1;
        /// The primitives of the mesh `morphedMesh` of `morphedOf` moved by its morph targets at the weights
        /// `morphedWith`; none, and no weights, while the limit leaves the mesh unmoved.
        List<Ref<Geometry>> morphed;
        Ref<ModelAsset> morphedOf;
        List<float> morphedWith;
        int morphedMesh = -1;
        /// The vertices of all the primitives of that mesh, counted once for it: a mesh that the limit leaves unmoved
        /// asks again for each primitive that it draws.
        std::int64_t meshVertices = 0;
        /// The vertices of `morphed`, counted among those of all renderers.
        std::int64_t morphedVertices = 0;
        bool warnedOfMorphLimit = false;

        Deformation() = default;
        Deformation(const Deformation&) = delete;
        Deformation& operator=(const Deformation&) = delete;
        ~Deformation() { HoldMorphedVertices(0); }
        /// Counts `count` vertices in place of those held: false, holding none, where they would take all that the
        /// renderers keep past `InputLimits::morphedVertices`.
        bool HoldMorphedVertices(std::int64_t count);
        /// Lets go of `morphed` and of the vertices counted for it.
        void ForgetMorphed();

        QARN_TRACED(jointsOf, joints, skeleton, outerParents, morphed, morphedOf);
    };

    /// The deformation, made if there is none yet.
    Deformation& Deformed();
    /// Lets go of the joints found in another model than `model`, whose skin need not fit this one's.
    void ForgetJointsOfAnotherModel(Deformation& deformed);

    /// The deformation, if the mesh has needed one: a mesh that is morphed, or of a file with skins.
    std::unique_ptr<Deformation> deformation;
};

}  // namespace Engine
