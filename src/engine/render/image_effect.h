#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

/// A component beside a camera that reworks its picture. A camera's enabled effects run in component order, each frame,
/// with or without a display. They draw with `Graphics::DrawImage`.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    virtual void OnCameraImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) = 0;
};

/// Base of effects that draw through a shader which the device may not support. By itself it copies the picture.
class ImageEffect : public Component, public virtual IImageEffect {
    QARN_DECLARE(ImageEffect);

public:
    void OnCameraImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;

    bool IsSupported() const { return supported; }

protected:
    /// Begins a check of the effect's resources: the effect is supported until `MaterialFor` finds otherwise.
    void CheckSupport() { supported = true; }
    /// `existing` if it was made for this shader, else a new material; none when the shader is missing or unsupported.
    Ref<Material> MaterialFor(Ref<Shader> shader, Ref<Material> existing);
    /// Logs a warning and disables the component.
    void DisableAsUnsupported();

private:
    bool supported = true;
};

}  // namespace Engine
