#pragma once

#include "engine/render/frustum.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/leaving_list.h"

namespace Engine {

/// What a camera shows where it sees nothing.
enum class CameraBackground : int { Sky, Color, Keep };

/// Looks along its object's +z. Screen points are pixels from the bottom left, viewport points run from 0 to 1 across
/// the camera's area; the z of both is the distance in front of the camera.
class Camera : public Component {
    QARN_DECLARE(Camera);

public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Cameras draw in rising order of depth.
    float depth = 0;
    LayerMask visibleLayers = LayerMask::All();
    CameraBackground background = CameraBackground::Sky;
    Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 0);
    /// The part of the target that is drawn, from 0 to 1.
    Rect viewport = Rect(0, 0, 1, 1);
    /// None draws to the screen.
    Ref<RenderTexture> targetTexture;

    /// The tag of the main camera, read as it is written.
    static constexpr std::string_view kMainTag = "MainCamera";

    /// The first enabled camera tagged `kMainTag`, or none.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order in which they were enabled.
    static const List<Ref<Camera>>& All();

    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Vector3 WorldToViewport(const Vector3& point);
    Vector3 WorldToScreen(const Vector3& point);
    Vector3 ViewportToWorld(const Vector3& point);
    Vector3 ScreenToWorld(const Vector3& point);
    Vector3 ScreenToViewport(const Vector3& point) const;
    Vector3 ViewportToScreen(const Vector3& point) const;
    /// Rays start on the near plane; the point's z is ignored.
    Ray ViewportToRay(const Vector3& point);
    Ray ScreenToRay(const Vector3& point);

    /// To clip space, with depth from -1 to 1.
    Matrix4 WorldToClip();
    Frustum ViewFrustum();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vector2 HalfExtentAt(float distance) const;

private:
    template <class T>
    friend class LeavingList;

    LeavingPlace& ListPlace() { return enabledPlace; }

    LeavingPlace enabledPlace;
};

}  // namespace Engine
