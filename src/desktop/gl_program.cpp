/*
 * Compiles and links a vertex and a fragment stage, then asks the driver for the active uniforms
 * and keeps their types and locations by name. A failed compile or link throws the driver's log.
 * Setters look the name up at each call and act on the program in use, so `Use` comes first. An
 * unknown name gives location -1, which OpenGL ignores silently.
 */
#include "desktop/gl_program.h"

#include <GLES3/gl3.h>

#include "desktop/glsl.h"

namespace Desktop {

using namespace Engine;

namespace {

constexpr int kLogSize = 1024;

void AttachStage(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    // The version line goes first because GLSL accepts nothing but blanks and comments before it.
    // The null lengths below mean that both pieces end in a zero byte.
    const std::array pieces{Glsl::kVersion, text.c_str()};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // Takes effect with the program's deletion.

    GLint compiled = GL_FALSE;
    // The shader can still be queried after `glDeleteShader`, because being attached to the
    // program keeps it alive.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[kLogSize] = "";
        glGetShaderInfoLog(shader, kLogSize, nullptr, log);
        throw Error(log);
    }
}

GlProgram::Uniform::Type TypeOf(GLenum type) {
    using enum GlProgram::Uniform::Type;
    switch (type) {
        case GL_FLOAT:
            return Float;
        case GL_INT:
        // A `bool` uniform may be set through `glUniform1i`, so it shares the integer path.
        case GL_BOOL:
            return Int;
        case GL_FLOAT_VEC4:
            return Vector;
        case GL_SAMPLER_2D:
            return Texture;
        // Types such as `vec2`, matrices and shadow samplers end here, and `GlMaterials::Use`
        // leaves them unset.
        default:
            return Other;
    }
}

}  // namespace

// The `program` handle is built before this body runs, so a throw from here still deletes the
// program and its attached stages.
GlProgram::GlProgram(const std::string& vertex, const std::string& fragment) {
    AttachStage(program, GL_VERTEX_SHADER, vertex);
    AttachStage(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLogSize] = "";
        glGetProgramInfoLog(program, kLogSize, nullptr, log);
        throw Error(log);
    }
    // Only programs that use the `Joints` block have an index for it; the others skip the binding.
    if (const GLuint joints = glGetUniformBlockIndex(program, "Joints"); joints != GL_INVALID_INDEX) {
        glUniformBlockBinding(program, joints, Glsl::kJointsBinding);
    }
    ListUniforms();
}

void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0; i < count; ++i) {
        char fullName[256] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof fullName, nullptr, &size, &type, fullName);
        std::string name = fullName;
        // OpenGL reports an array as `name[0]`. Cutting at the bracket lets setters use the plain
        // `name`, while the location is asked for with the full name and is that of the first
        // element.
        name = name.substr(0, name.find('['));
        locations[name] = glGetUniformLocation(program, fullName);
        // Members of a uniform block are listed as well, with location -1, so setting them this
        // way has no effect.
        uniforms.push_back({name, TypeOf(type)});
    }
}

int GlProgram::Location(std::string_view name) const {
    const auto found = locations.find(name);
    return found == locations.end() ? -1 : found->second;
}

void GlProgram::Use() const {
    glUseProgram(program);
}

void GlProgram::SetInt(std::string_view name, int value) const {
    glUniform1i(Location(name), value);
}

void GlProgram::Set(std::string_view name, float value) const {
    glUniform1f(Location(name), value);
}

void GlProgram::Set(std::string_view name, const Vector2& value) const {
    glUniform2f(Location(name), value.x, value.y);
}

void GlProgram::Set(std::string_view name, const Vector3& value) const {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void GlProgram::Set(std::string_view name, const Color& value) const {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void GlProgram::Set(std::string_view name, const Matrix4& value) const {
    // ES takes the values column by column, so `Data` must deliver them in that order.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.Data());
}

void GlProgram::SetVectors(std::string_view name, std::span<const std::array<float, 4>> values) const {
    // `front` on an empty span is undefined, so an empty list leaves the uniform as it was.
    if (!values.empty()) {
        glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), values.front().data());
    }
}

}  // namespace Desktop
