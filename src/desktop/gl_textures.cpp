/*
 * Keeps a device copy of each texture by its serial and uploads it again when its revision or sRGB
 * flag changes. `Bind` readies a texture for sampling and `Framebuffer` readies one for drawing
 * into; both go through `BindCopy`, which binds on the active unit, so the unit is chosen first.
 * Filtering and wrapping are set at each `Bind`, so a change of these or of the quality settings
 * needs no upload.
 */
#include "desktop/gl_textures.h"

#include <GLES3/gl3.h>
// The extensions need the header above.
#include <GLES2/gl2ext.h>

#include <bit>

#include "engine/render/quality.h"
#include "engine/render/texture.h"

namespace Desktop {

using namespace Engine;

namespace {

/// No program samples this unit, so allocating a target disturbs nothing.
constexpr int kScratchUnit = 15;

bool HasExtension(std::string_view name) {
    // `glGetString` returns null on an error, which counts as not having the extension.
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && std::string_view(all).find(name) != std::string_view::npos;
}

/// A render texture has no pixels of its own, and starts transparent. Colours in sRGB are kept in a format that the
/// device decodes to linear light before it filters, and makes its mipmaps from.
void Upload(const Texture& texture) {
    const std::vector<Pixel> blank(texture.Pixels().empty() ? texture.Width() * texture.Height() : 0);
    const Pixel* pixels = blank.empty() ? texture.Pixels().data() : blank.data();
    // `blank` is empty exactly when the texture has pixels of its own. Blank storage stays in the
    // plain format even if the texture is marked as sRGB.
    const GLint format = texture.Srgb() && blank.empty() ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, format, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace

GlTextures::GlTextures() : white(Make<Texture>(1, 1)) {
    if (HasExtension("GL_EXT_texture_filter_anisotropic")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy);
    }
}

void GlTextures::Bind(int unit, Ref<Texture> texture) {
    if (!texture) {
        texture = white;
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    // `BindCopy` runs while the arguments are evaluated, so the copy is already bound when
    // `SetSampling` changes the parameters of the bound texture.
    SetSampling(*texture, BindCopy(texture).mipmapped);
}

unsigned GlTextures::Framebuffer(Ref<RenderTexture> texture) {
    texture->Allocate();
    glActiveTexture(GL_TEXTURE0 + kScratchUnit);
    Copy& copy = BindCopy(texture);
    // Attached once: a later upload gives new storage to the same texture name, so the attachment
    // holds. The framebuffer is bound here only when it is made, so callers bind the returned name
    // themselves.
    if (!copy.framebuffer) {
        copy.framebuffer = GlHandle(GlHandle::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
    }
    return copy.framebuffer;
}

GlTextures::Copy& GlTextures::BindCopy(Ref<Texture> texture) {
    Copy& copy = copies[texture->Serial()];
    if (!copy.texture) {
        copy.texture = GlHandle(GlHandle::Kind::Texture);
    }
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (copy.revision != texture->Revision() || copy.srgb != texture->Srgb()) {
        copy.revision = texture->Revision();
        copy.srgb = texture->Srgb();
        // Blank storage gets no mipmaps, since they would not follow what is drawn into it later.
        copy.mipmapped = texture->mipmaps && !texture->Pixels().empty();
        Upload(*texture);
        if (copy.mipmapped) {
            // `SetSampling` may have raised the base level at an earlier bind. Mipmaps are
            // generated from the base level, so it must be 0 again for them to come from the new
            // pixels.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
            glGenerateMipmap(GL_TEXTURE_2D);
        }
    }
    return copy;
}

void GlTextures::SetSampling(const Texture& texture, bool mipmapped) const {
    const TextureSampling sampling = texture.Sampling();
    const auto wrap = [](TextureWrap wrap) -> GLint {
        return wrap == TextureWrap::Clamp    ? GL_CLAMP_TO_EDGE
               : wrap == TextureWrap::Mirror ? GL_MIRRORED_REPEAT
                                             : GL_REPEAT;
    };
    const bool smooth = sampling.magnify != TextureFilter::Point;
    const bool smoothWithin = sampling.minify != TextureFilter::Point;
    const bool smoothBetween = sampling.betweenLevels != TextureFilter::Point;
    // A texture without mipmaps needs a filter that does not ask for them, or it is incomplete and
    // samples as black. With them, point filtering within a level and smooth filtering between
    // levels gives `GL_NEAREST_MIPMAP_LINEAR`.
    const GLint shrink = !mipmapped      ? (smoothWithin ? GL_LINEAR : GL_NEAREST)
                         : smoothWithin  ? (smoothBetween ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST)
                         : smoothBetween ? GL_NEAREST_MIPMAP_LINEAR
                                         : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap(sampling.wrapU));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap(sampling.wrapV));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
    if (!mipmapped) {
        return;
    }

    // For 256 by 64 the bit width of 256 is 9, so the smallest level is 8, a single pixel. A
    // texture limit of 2 then makes level 2, at 64 by 16, the largest one sampled; the clamp keeps
    // small textures from losing all their levels.
    const int smallestLevel = std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height()))) - 1;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL,
                    std::clamp(Quality::Current().textureLimit, 0, smallestLevel));
    if (maxAnisotropy >= 1) {
        // Point magnification gets level 1, which turns anisotropic filtering off. Other textures
        // get the quality setting, capped at what the device reports.
        const float level = smooth ? static_cast<float>(Quality::AnisotropicLevel()) : 1;
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(level, maxAnisotropy));
    }
}

}  // namespace Desktop
