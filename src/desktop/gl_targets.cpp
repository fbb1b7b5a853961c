/*
 * Manages two offscreen targets: a colour and depth buffer that is later copied out, and a depth
 * texture that is later sampled. `Begin` allocates storage when the request calls for it and
 * leaves the framebuffer bound, so drawing follows it directly and `CopyTo` or `BindTexture` comes
 * after.
 */
#include "desktop/gl_targets.h"

#include <GLES3/gl3.h>

namespace Desktop {

void GlSceneBuffer::Begin(int wantedWidth, int wantedHeight, int wantedSamples) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Clamped before the comparison below; otherwise asking for 8 samples where the device allows
    // 4 would reallocate at every call.
    wantedSamples = std::clamp(wantedSamples, 0, maxSamples);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (wantedWidth <= width && wantedHeight <= height && wantedSamples == samples) {
        return;
    }
    // Each side grows by itself: a buffer of 800 by 600 asked for 600 by 800 becomes 800 by 800.
    // New storage has undefined contents.
    width = std::max(width, wantedWidth);
    height = std::max(height, wantedHeight);
    samples = wantedSamples;
    const auto attach = [this](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Colour and depth must have the same sample count, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void GlSceneBuffer::CopyTo(unsigned target, int x, int y, int areaWidth, int areaHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    const int right = x + areaWidth, top = y + areaHeight;
    // ES 3 resolves a multisampled buffer only between identical rectangles, so the copy can
    // neither move nor scale.
    glBlitFramebuffer(x, y, right, top, x, y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlShadowMap::Resize(int newSize) {
    size = newSize;
    // Binds on whichever unit is active and replaces the texture there.
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a shadow sampler returns how far the test passes, not the depth. Linear
    // filtering of this depth format also depends on it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void GlShadowMap::Begin(int wantedSize) {
    // The map takes exactly the wanted size, so unlike the scene buffer it also shrinks.
    if (wantedSize != size) {
        Resize(wantedSize);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlShadowMap::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace Desktop
