#pragma once

#include "engine/fwd.h"
#include "engine/render/image_effect.h"
#include "engine/scene/component.h"

/// The camera effects that give the game its old television and videotape look.
namespace GameScripts {

/// What the effects that draw through one shader share: each frame it makes sure of its material, sets its
/// parameters and draws the picture through it; an effect that the device cannot show turns itself off.
class ShaderImageEffect : public Engine::ImageEffect {
    QARN_DECLARE(ShaderImageEffect);

public:
    void OnCameraImage(Ref<Engine::RenderTexture> source, Ref<Engine::RenderTexture> destination) override;
    void OnDisabled() override;

protected:
    virtual Ref<Engine::Shader> EffectShader() = 0;
    /// Once the material is known, before the parameters are set.
    virtual void ResourcesChecked(Ref<Engine::Material> /*material*/) {}
    virtual void SetParameters(Ref<Engine::Material> material, Ref<Engine::RenderTexture> source) = 0;

private:
    bool CheckResources();

    Ref<Engine::Material> material;
};

/// A grid of screen pixels.
class CRT : public ShaderImageEffect {
    QARN_DECLARE(CRT);

public:
    float PixelSize = 3;
    float CRTFade = 0;
    float Brightness = 0;
    Ref<Engine::Shader> crtShader;

protected:
    Ref<Engine::Shader> EffectShader() override { return crtShader; }
    void SetParameters(Ref<Engine::Material> material, Ref<Engine::RenderTexture> source) override;
};

/// Colours that bleed as in a broadcast signal.
class NTSC : public ShaderImageEffect {
    QARN_DECLARE(NTSC);

public:
    float YFrequency = 6;
    float IFrequency = 1.2f;
    float QFrequency = 0.6f;
    Ref<Engine::Shader> ntscShader;

protected:
    Ref<Engine::Shader> EffectShader() override { return ntscShader; }
    void SetParameters(Ref<Engine::Material> material, Ref<Engine::RenderTexture> source) override;
};

/// Two scan lines that drift across the picture and jump now and then.
struct ScanLines {
    float y = 0;
    float x = 0;

    /// `yRate` is how far the horizontal line climbs in a second.
    void Drift(float deltaTime, float yRate);
};

/// A bent, noisy, striped picture with a dark rim.
class TVDistortion : public ShaderImageEffect {
    QARN_DECLARE(TVDistortion);

public:
    float distortionStrength = 0.5f;
    float fisheyeStrength = 0.5f;
    float stripesStrength = 0.5f;
    float noiseStrength = 0.5f;
    float vignetteStrength = 0.5f;
    bool VHSScanlines = false;
    Ref<Engine::Texture> Noise;
    Ref<Engine::Shader> tvDistortionShader;

    const ScanLines& Lines() const { return lines; }

protected:
    Ref<Engine::Shader> EffectShader() override { return tvDistortionShader; }
    void ResourcesChecked(Ref<Engine::Material> material) override;
    void SetParameters(Ref<Engine::Material> material, Ref<Engine::RenderTexture> source) override;

private:
    ScanLines lines;
};

/// The same effect under a second name, so that a camera can carry two.
class TVDistortion1 : public TVDistortion {
    QARN_DECLARE(TVDistortion1);
};

/// A picture smeared sideways, with its colour channels apart.
class VHSBlur : public ShaderImageEffect {
    QARN_DECLARE(VHSBlur);

public:
    float blurAmount = 1;
    float channelDif = 4;
    Ref<Engine::Shader> blurShader;

protected:
    Ref<Engine::Shader> EffectShader() override { return blurShader; }
    void SetParameters(Ref<Engine::Material> material, Ref<Engine::RenderTexture> source) override;
};

/// Videotape noise from a looping video laid over the picture.
class VHSPostProcessEffect : public Engine::Component, public virtual Engine::IImageEffect {
    QARN_DECLARE(VHSPostProcessEffect);

public:
    Ref<Engine::Shader> shader;
    Ref<Engine::VideoClip> VHSClip;

    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnCameraImage(Ref<Engine::RenderTexture> source, Ref<Engine::RenderTexture> destination) override;

private:
    Ref<Engine::Material> material;
    Ref<Engine::VideoPlayer> player;
    ScanLines lines;
};

/// Draws the picture through any material; without one it draws nothing.
class CustomImageEffect : public Engine::Component, public virtual Engine::IImageEffect {
    QARN_DECLARE(CustomImageEffect);

public:
    Ref<Engine::Material> _material;

    void OnCameraImage(Ref<Engine::RenderTexture> source, Ref<Engine::RenderTexture> destination) override;
};

}  // namespace GameScripts
