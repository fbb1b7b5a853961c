/*
 * Turns shapes, sprites and lines into surfaces, each with a matrix that places a unit shape in
 * the world. Each renderer gives its bounds apart from its surfaces, because the base class tests
 * the bounds before it asks for any surface. Shapes follow the object alone, while lines and
 * camera-facing sprites also depend on the view, so their matrices are worked out for each view.
 */
#include "engine/render/renderers.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

Ref<Material> CreateUnlitMaterial() {
    Ref<Material> material = Make<Material>();
    material->lit = false;
    material->transparent = true;
    return material;
}

}  // namespace

QARN_CLASS(ShapeRenderer, Renderer) {
    QARN_STORED(shape, center, size, color);
    QARN_MEANS(shape,
               "The shape drawn: a cube, sphere, capsule, cylinder, cone, plane or quad, of size 1 before `size`.");
    QARN_MEANS(center, "Where the shape's middle sits, in the object's own space.");
    QARN_MEANS(size, "How large the shape is along each axis, in the object's own space.");
    QARN_MEANS(color, "The shape's colour, where the renderer is given no material of its own.");
}

Matrix4 ShapeRenderer::ShapeToWorld() {
    // The shape's own size and centre apply first, then the object's transform, so both are in the
    // object's space.
    return GetTransform()->LocalToWorld() * Matrix4::TRS(center, Quaternion(), size);
}

Bounds ShapeRenderer::WorldBounds() {
    // A negative size mirrors the shape, but a box needs positive sides: a cube of size (-2, 1, 1)
    // has a box of (2, 1, 1).
    return Bounds(center, Vector3::Abs(Vector3::Scale(size, SizeOf(shape))))
        .Transformed(GetTransform()->LocalToWorld());
}

Ref<Material> ShapeRenderer::CreateDefaultMaterial() {
    Ref<Material> material = Make<Material>();
    material->color = color;
    return material;
}

void ShapeRenderer::AddSurfaces(View& view, Ref<Material> material) {
    view.surfaces.Add({.material = &*material, .shape = shape, .objectToWorld = view.Keep(ShapeToWorld())});
}

QARN_CLASS(SpriteRenderer, Renderer) {
    QARN_STORED(texture, texCoords, pixelsPerUnit, pivot, color, flipX, flipY, faceCamera);
    QARN_MEANS(texture, "The picture drawn; none draws nothing.");
    QARN_MEANS(texCoords,
               "The part of the picture drawn, as shares of it from 0 to 1; its size in pixels sets the "
               "sprite's size.");
    QARN_MEANS(pixelsPerUnit, "How many pixels of the picture make one unit of the scene: higher draws it smaller.");
    QARN_MEANS(pivot, "The point of the sprite, as shares of its size from 0 to 1, that stands at the object's place.");
    QARN_MEANS(color, "A tint multiplied into the picture; its alpha makes the sprite see-through.");
    QARN_MEANS(flipX, "The picture is mirrored left to right.");
    QARN_MEANS(flipY, "The picture is mirrored top to bottom.");
    QARN_MEANS(faceCamera, "The sprite always turns to face the camera, keeping its object's place and scale.");
}

Matrix4 SpriteRenderer::QuadToObject() const {
    // For a picture of 200 by 100 pixels whose right half is drawn, this is 100 by 100, which at
    // 100 pixels a unit makes a sprite of 1 by 1. Without a texture the size is zero.
    const Vector2 pixels = texture ? Vector2::Scale(texture->Size(), texCoords.Size()) : Vector2();
    const Vector2 size = Vector2::Scale(pixels / pixelsPerUnit, Vector2(flipX ? -1 : 1, flipY ? -1 : 1));
    // The shift by the pivot comes before the scaling, so it is in shares of the sprite, and a
    // flip mirrors the sprite about its pivot. A pivot of (0, 0) moves the square by half its
    // side, which puts its lower left corner on the object.
    return Matrix4::Scale(Vector3(size, 1)) * Matrix4::Translate(Vector3(Vector2(0.5f, 0.5f) - pivot));
}

Bounds SpriteRenderer::WorldBounds() {
    const Bounds flat = Bounds({}, SizeOf(Shape::Quad)).Transformed(GetTransform()->LocalToWorld() * QuadToObject());
    if (!faceCamera) {
        return flat;
    }
    const Vector3 position = GetTransform()->Position();
    // The camera that will turn the sprite is not known here, so the box has to hold it at every
    // angle: it reaches from the object's position past the middle of the flat box to its furthest
    // corner. A sprite off its pivot swings around the object and needs the longer reach.
    const float reach = Vector3::Distance(flat.center, position) + flat.extents.Length();
    return {position, Vector3::One() * (2 * reach)};
}

Ref<Material> SpriteRenderer::CreateDefaultMaterial() {
    return CreateUnlitMaterial();
}

void SpriteRenderer::AddSurfaces(View& view, Ref<Material> material) {
    if (!texture) {
        return;
    }
    const Ref<Transform> place = GetTransform();
    // The view's rotation takes the place of the object's own, so two cameras each get a sprite
    // turned to themselves.
    const Matrix4 toWorld =
        faceCamera ? Matrix4::TRS(place->Position(), view.rotation, place->WorldScale()) : place->LocalToWorld();
    view.surfaces.Add({.material = &*material,
                       .texture = texture.Get(),
                       .objectToWorld = view.Keep(toWorld * QuadToObject()),
                       .texCoords = texCoords,
                       .tint = color});
}

QARN_CLASS(LineRenderer, Renderer) {
    QARN_STORED(points, worldSpace, loop, width, color);
    QARN_MEANS(points, "The corners of the line, drawn from the first to the last.");
    QARN_MEANS(worldSpace, "`points` are places in the scene; off, they move, turn and scale with the object.");
    QARN_MEANS(loop, "With three points or more, the last is joined back to the first.");
    QARN_MEANS(width, "How wide the line is, in scene units; it always faces the camera.");
    QARN_MEANS(color, "The line's colour, multiplied into its material.");
}

Vector3 LineRenderer::WorldPoint(int index) {
    return worldSpace ? points[index] : GetTransform()->TransformPoint(points[index]);
}

Bounds LineRenderer::WorldBounds() {
    // Starts at the first point, not at the origin, which would otherwise stretch the box of a
    // line far from it.
    Bounds bounds(points.IsEmpty() ? GetTransform()->Position() : WorldPoint(0), Vector3());
    for (int i = 0; i < points.Count(); ++i) {
        bounds.Encapsulate(Bounds(WorldPoint(i), Vector3::One() * width));
    }
    return bounds;
}

Ref<Material> LineRenderer::CreateDefaultMaterial() {
    return CreateUnlitMaterial();
}

void LineRenderer::AddSurfaces(View& view, Ref<Material> material) {
    // Three points make 2 segments, or 3 in a loop. Two points are never closed, as the second
    // segment would lie on the first, and with one point or none the loop below does not run.
    const int segments = loop && points.Count() > 2 ? points.Count() : points.Count() - 1;
    for (int i = 0; i < segments; ++i) {
        const Vector3 from = WorldPoint(i);
        // The index wraps to 0 only for the closing segment of a loop.
        const Vector3 to = WorldPoint(i + 1 < points.Count() ? i + 1 : 0);
        const Vector3 middle = (from + to) / 2;
        // An orthographic camera looks the same way everywhere; otherwise the direction runs from
        // the eye to the segment's middle, so each segment is turned on its own.
        const Vector3 sight = view.camera->orthographic ? view.rotation * Vector3::Forward() : middle - view.eye;
        const Vector3 along = (to - from).Normalized();
        // At right angles to both the line of sight and the segment, which turns the band's broad
        // side to the camera.
        const Vector3 across = Vector3::Cross(sight, along).Normalized();

        // Each segment overshoots its ends by half the width, which closes the corners.
        Matrix4 toWorld;
        // The columns hold the band's length, width, normal and middle. From x = 0 to x = 3 with a
        // width of 0.1, the length is 3.1 and the band runs from -0.05 to 3.05.
        toWorld.columns[0] = Vector4(to - from + along * width);
        toWorld.columns[1] = Vector4(across * width);
        toWorld.columns[2] = Vector4(Vector3::Cross(along, across));
        toWorld.columns[3] = Vector4(middle, 1);
        view.surfaces.Add({.material = &*material, .objectToWorld = view.Keep(toWorld), .tint = color});
    }
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
