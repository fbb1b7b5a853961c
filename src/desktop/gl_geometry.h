#pragma once

#include <map>

#include "desktop/gl_handle.h"
#include "engine/render/geometry.h"
#include "engine/render/shapes.h"

namespace Desktop {

/// A mesh on the device: its vertices, its triangles' corners and how a vertex is laid out.
struct GlMeshBuffers {
    GlHandle layout{GlHandle::Kind::VertexArray};
    GlHandle vertices{GlHandle::Kind::Buffer};
    GlHandle indices{GlHandle::Kind::Buffer};
    int indexCount = 0;
};

/// The primitives' meshes.
class GlShapes {
public:
    GlShapes();

    void Draw(Engine::Shape shape) const;

private:
    std::array<GlMeshBuffers, Engine::kShapeCount> shapes;
};

/// The geometries of model files, each copied to the device when first drawn and kept until it is forgotten.
class GlGeometries {
public:
    void Draw(const Engine::Geometry& geometry);
    void Forget(std::uint64_t serial) { uploaded.erase(serial); }

private:
    std::map<std::uint64_t, GlMeshBuffers> uploaded;
};

/// Collects flat quads and draws them in one call.
class GlQuadBatch {
public:
    GlQuadBatch();

    /// The corners run from 0 to 1 across the target, from its bottom left, in the order of a `DrawQuad`'s.
    void Add(const std::array<Engine::Vector2, 4>& corners, const Engine::Rect& texCoords, const Engine::Color& color);
    void Flush();
    /// Draws one white quad over the whole viewport.
    void Fill(const Engine::Rect& texCoords = Engine::Rect(0, 0, 1, 1));

private:
    struct Vertex {
        Engine::Vector2 position;
        Engine::Vector2 uv;
        Engine::Color color;
    };

    GlHandle layout{GlHandle::Kind::VertexArray};
    GlHandle buffer{GlHandle::Kind::Buffer};
    std::vector<Vertex> vertices;
};

}  // namespace Desktop
