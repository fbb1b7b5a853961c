#pragma once

#include <deque>

#include "engine/render/camera.h"
#include "engine/render/drawing_order.h"
#include "engine/render/light.h"
#include "engine/render/shapes.h"

namespace Engine {

/// One shape or geometry to draw with one material.
///
/// A surface lasts for its frame only: its view is emptied before the frame ends, and nothing is freed during a frame.
/// So it points at what it draws with, which its renderer or its model holds, without counting a reference to it, and
/// a view of many thousand surfaces is emptied without a walk over them.
struct Surface {
    /// Drawn in place of the shape.
    Geometry* geometry = nullptr;
    /// Never empty: taken with `&*` from a reference, which throws on an empty one.
    Material* material = nullptr;
    /// Takes the place of the material's main texture.
    Texture* texture = nullptr;
    Shape shape = Shape::Quad;
    /// For a skinned geometry: its joints' matrices in the view's `jointMatrices`, from the first, which take the
    /// geometry's space to the world's; `ToWorld()` then leaves it as it is. No joints for any other surface.
    int firstJoint = 0;
    int jointCount = 0;
    /// Where its object stands in the world. A mesh's is its transform's own, which holds as long as the transform does
    /// not move, and nothing moves while a view is filled and drawn; any other renderer's is one that the view keeps.
    const Matrix4* objectToWorld = nullptr;
    Rect texCoords = Rect(0, 0, 1, 1);
    Color tint = Color::White();
    int sortingOrder = 0;
    bool inView = true;
    bool castsShadow = false;

    // Worked out by `View::Finish`.
    bool blended = false;
    Color reflection = {};

    /// Takes the geometry or shape to the world: the object's matrix, or none for a skinned geometry, whose joints'
    /// matrices do.
    const Matrix4& ToWorld() const;
    /// Where it is measured from for the drawing order and its reflection.
    Vector3 Place() const { return objectToWorld->columns[3].XYZ(); }
};

struct ViewLight {
    LightKind kind = LightKind::Directional;
    Vector3 position;
    Vector3 direction;
    Color color;
    float intensity = 1;
    float range = 0;
    float spotAngle = 0;
};

/// The box around the camera's foreground in which a directional light throws shadows.
struct ShadowVolume {
    Matrix4 worldToMap;
    Frustum frustum;
    int mapSize = 0;
    /// In world units.
    float texelSize = 0;
};

/// Everything that a device needs to draw one camera's picture.
struct View {
    static constexpr int kMaxLights = 8;

    /// Chooses the lights; the surfaces are for the renderers to add.
    View(Ref<Camera> camera, bool wantsSurfaces);

    /// Works out where the surfaces added since it last ran stand in the drawing order, and what else `Finish` needs of
    /// them: a renderer asks for it once it has added its own, while they are at hand.
    void Settle();
    /// Puts the surfaces in drawing order.
    void Finish();

    bool Shows(const WorldObject& object) const;

    std::span<const Matrix4> JointsOf(const Surface& surface) const;
    /// Keeps a matrix that a renderer worked out for its surface, where it stays until the view ends.
    const Matrix4* Keep(const Matrix4& objectToWorld);

    Ref<Camera> camera;
    Vector3 eye;
    Quaternion rotation;
    /// Where the camera looks.
    Vector3 forward;
    Matrix4 worldToClip;
    Frustum frustum;
    Atmosphere atmosphere;
    std::vector<ViewLight> lights;
    /// The first light's.
    std::optional<ShadowVolume> shadow;
    List<Surface> surfaces;
    /// The joints' matrices of the skinned surfaces, each mesh's side by side, which its surfaces share.
    std::vector<Matrix4> jointMatrices;
    /// The matrices kept for surfaces, which do not move as more are kept.
    std::deque<Matrix4> keptMatrices;
    /// False without a device: renderers then only note that they are seen.
    bool wantsSurfaces;
    /// The place in the drawing order of each surface that `Settle` has seen, in the order of the surfaces.
    std::vector<DrawingKey> keys;
    /// The vertices that the surfaces of this frame's views draw so far, this one's and those of the views before it,
    /// which `InputLimits::drawnVertices` holds: each surface's geometry counted by the corners of its triangles.
    std::int64_t drawnVertices = 0;

    QARN_TRACED(camera);
};

}  // namespace Engine
