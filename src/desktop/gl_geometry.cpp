/*
 * Copies vertex and index data into OpenGL buffers and draws it as triangles. The built-in shapes
 * are uploaded at construction, a model's geometry at its first draw, and quads wait in a vector
 * until a flush sends them. Every mesh, and the quad batch, has its own vertex array, which
 * remembers the attribute layout and the index buffer, so a later draw binds just that array. A
 * vertex shader's input locations must follow the order of the lengths given to `DescribeVertex`.
 */
#include "desktop/gl_geometry.h"

#include <GLES3/gl3.h>

namespace Desktop {

using namespace Engine;

namespace {

/// Describes a vertex that is a run of float vectors of the given lengths.
void DescribeVertex(std::initializer_list<int> lengths, GLsizei stride) {
    GLuint location = 0;
    std::uintptr_t offset = 0;
    // The lengths {3, 3, 2} give locations 0, 1 and 2 at byte offsets 0, 12 and 24, so the vertex
    // struct must hold its floats in that order without gaps.
    for (const int length : lengths) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, length, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += length * sizeof(float);
    }
}

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

}  // namespace

GlShapes::GlShapes() {
    for (int i = 0; i < kShapeCount; ++i) {
        const Mesh mesh = BuildMesh(static_cast<Shape>(i));
        GlMeshBuffers& buffers = shapes[i];
        glBindVertexArray(buffers.layout);
        Upload(GL_ARRAY_BUFFER, buffers.vertices, mesh.vertices, GL_STATIC_DRAW);
        // The index buffer's binding is stored in the bound vertex array, so the layout has to be
        // bound before this upload.
        Upload(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, mesh.indices, GL_STATIC_DRAW);
        DescribeVertex({3, 3, 2}, sizeof(MeshVertex));
        buffers.indexCount = static_cast<int>(mesh.indices.size());
    }
}

void GlShapes::Draw(Shape shape) const {
    const auto index = static_cast<std::size_t>(shape);
    // A shape outside the table draws nothing.
    if (index < shapes.size()) {
        glBindVertexArray(shapes[index].layout);
        glDrawElements(GL_TRIANGLES, shapes[index].indexCount, GL_UNSIGNED_SHORT, nullptr);
    }
}

void GlGeometries::Draw(const Geometry& geometry) {
    // The buffers are created only for a serial not seen before. Data changed under the same
    // serial is not uploaded until `Forget` drops the entry.
    const auto [entry, isNew] = uploaded.try_emplace(geometry.Serial());
    GlMeshBuffers& buffers = entry->second;
    glBindVertexArray(buffers.layout);
    if (isNew) {
        Upload(GL_ARRAY_BUFFER, buffers.vertices, geometry.Vertices(), GL_STATIC_DRAW);
        Upload(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, geometry.Indices(), GL_STATIC_DRAW);
        DescribeVertex({3, 3, 2, 4, 4, 4, 4, 2}, sizeof(GeometryVertex));
        buffers.indexCount = static_cast<int>(geometry.Indices().size());
    }
    glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
}

GlQuadBatch::GlQuadBatch() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    DescribeVertex({2, 2, 4}, sizeof(Vertex));
}

void GlQuadBatch::Add(const std::array<Vector2, 4>& corners, const Rect& texCoords, const Color& color) {
    const float left = texCoords.x, right = left + texCoords.width;
    const float bottom = texCoords.y, top = bottom + texCoords.height;
    const std::array uvs{Vector2(left, top), Vector2(right, top), Vector2(right, bottom), Vector2(left, bottom)};
    // Two triangles share the diagonal from corner 0 (top left) to corner 2 (bottom right), so six
    // vertices are stored for each quad.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        vertices.push_back({corners[corner], uvs[corner], color});
    }
}

void GlQuadBatch::Flush() {
    glBindVertexArray(layout);
    // The whole store is replaced at each flush, so the driver need not wait for earlier draws
    // that still read the old one.
    Upload(GL_ARRAY_BUFFER, buffer, vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
}

void GlQuadBatch::Fill(const Rect& texCoords) {
    // Quads still waiting from `Add` go out in the same flush, before this one.
    Add({Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}, texCoords, Color::White());
    Flush();
}

}  // namespace Desktop
