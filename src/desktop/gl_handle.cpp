/*
 * Creates an OpenGL object of the requested kind and deletes it when its owner goes away, so both
 * need a current context. The name 0 means that nothing is owned, as after default construction or
 * a move.
 */
#include "desktop/gl_handle.h"

#include <GLES3/gl3.h>

namespace Desktop {

GlHandle::GlHandle(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer:
            glGenBuffers(1, &name);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &name);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &name);
            break;
        case Kind::Texture:
            glGenTextures(1, &name);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &name);
            break;
        case Kind::Program:
            name = glCreateProgram();
            break;
    }
}

// The argument is taken by value, so after the swap it holds the old object, and its destructor
// deletes that on return.
GlHandle& GlHandle::operator=(GlHandle other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    return *this;
}

GlHandle::~GlHandle() {
    // An empty handle makes no OpenGL call, so it can be destroyed without a context.
    if (name == 0) {
        return;
    }
    switch (kind) {
        case Kind::Buffer:
            glDeleteBuffers(1, &name);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &name);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &name);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &name);
            break;
        case Kind::Program:
            glDeleteProgram(name);
            break;
    }
}

}  // namespace Desktop
