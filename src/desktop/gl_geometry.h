#pragma once

#include "desktop/gl_handle.h"
#include "engine/render/shapes.h"

namespace Desktop {

/// The primitives' meshes.
class GlShapes {
public:
    GlShapes();

    void Draw(Engine::Shape shape) const;

private:
    struct Buffers {
        GlHandle layout{GlHandle::Kind::VertexArray};
        GlHandle vertices{GlHandle::Kind::Buffer};
        GlHandle indices{GlHandle::Kind::Buffer};
        int indexCount = 0;
    };

    std::array<Buffers, Engine::kShapeCount> shapes;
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
