/*
 * Gives effects a plain copy as their default pass, and materials for their shaders while noting
 * any shader that cannot be used.
 */
#include "engine/render/image_effect.h"

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {

QARN_CLASS(ImageEffect, Component) {}

void ImageEffect::OnCameraImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    Graphics::DrawImage(source, destination);
}

Ref<Material> ImageEffect::MaterialFor(Ref<Shader> shader, Ref<Material> existing) {
    if (!shader || !shader->IsSupported()) {
        // Never set back to true here, so one failed shader among several counts until the next
        // `CheckSupport`.
        supported = false;
        return {};
    }
    return existing && existing->shader == shader ? existing : Make<Material>(shader);
}

void ImageEffect::DisableAsUnsupported() {
    LogWarning("An image effect of \"" + Name() + "\" is switched off: its shader is missing or not supported.");
    SetEnabled(false);
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
