#pragma once

namespace Desktop {

/// Owns one OpenGL object, and converts to its name.
class GlHandle {
public:
    enum class Kind { Buffer, Framebuffer, Renderbuffer, Texture, VertexArray, Program };

    GlHandle() = default;
    explicit GlHandle(Kind kind);
    GlHandle(GlHandle&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    GlHandle& operator=(GlHandle other) noexcept;
    ~GlHandle();

    operator unsigned() const { return name; }

private:
    Kind kind = Kind::Buffer;
    unsigned name = 0;
};

}  // namespace Desktop
