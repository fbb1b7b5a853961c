#pragma once

#include "engine/render/renderer.h"
#include "engine/render/shapes.h"

namespace Engine {

/// Draws a lit primitive.
class ShapeRenderer : public Renderer {
    QARN_DECLARE(ShapeRenderer);

public:
    Shape shape = Shape::Cube;
    /// Moves and scales the shape without affecting the object's colliders and children.
    Vector3 center;
    Vector3 size = Vector3::One();
    /// The colour of the material that the renderer makes for itself when it is given none.
    Color color = Color::White();

    Bounds WorldBounds() override;

protected:
    Ref<Material> CreateDefaultMaterial() override;
    void AddSurfaces(View& view, Ref<Material> material) override;

private:
    Matrix4 ShapeToWorld();
};

/// Draws an unlit picture in the object's xy plane.
class SpriteRenderer : public Renderer {
    QARN_DECLARE(SpriteRenderer);

public:
    Ref<Texture> texture;
    Rect texCoords = Rect(0, 0, 1, 1);
    float pixelsPerUnit = 100;
    /// The point of the picture, from 0 to 1, that lies on the object.
    Vector2 pivot = Vector2(0.5f, 0.5f);
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    /// Turns the picture to the camera that draws it.
    bool faceCamera = false;

    Bounds WorldBounds() override;

protected:
    Ref<Material> CreateDefaultMaterial() override;
    void AddSurfaces(View& view, Ref<Material> material) override;

private:
    Matrix4 QuadToObject() const;
};

/// Draws an unlit band through a list of points, turned to the camera.
class LineRenderer : public Renderer {
    QARN_DECLARE(LineRenderer);

public:
    List<Vector3> points;
    /// Otherwise the points are in the object's space.
    bool worldSpace = true;
    bool loop = false;
    float width = 0.1f;
    Color color = Color::White();

    Bounds WorldBounds() override;

protected:
    Ref<Material> CreateDefaultMaterial() override;
    void AddSurfaces(View& view, Ref<Material> material) override;

private:
    Vector3 WorldPoint(int index);
};

}  // namespace Engine
