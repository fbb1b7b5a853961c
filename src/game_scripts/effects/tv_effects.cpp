/*
 * Redraws the camera's picture through shader materials. For effects built on `ShaderImageEffect`,
 * each image runs through `CheckResources`, which obtains the material and offers it to
 * `ResourcesChecked`, then through the effect's own `SetParameters`, and is drawn last.
 * `VHSPostProcessEffect` stands apart: it makes its material on the first frame and mixes in a
 * playing video. `CustomImageEffect` draws with a material it is given. The two effects with a
 * drifting scan line move it with `ScanLines::Drift` once per image.
 */
#include "game_scripts/effects/tv_effects.h"

#include "engine/platform/video.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/engine_object.h"
#include "engine/scene/time.h"

namespace GameScripts {

using namespace Engine;

namespace {

// Takes the reference itself so that the caller's field is emptied along with the object. A second
// call then finds nothing and does nothing.
void DestroyMaterial(Ref<Material>& material) {
    if (material) {
        DestroyNow(material);
        material = {};
    }
}

}  // namespace

QARN_CLASS(ShaderImageEffect, Engine::ImageEffect) {
    QARN_HOLDS(material);
}

// Runs for every image, not just once. The material already held is passed in, and whatever comes
// back replaces it.
bool ShaderImageEffect::CheckResources() {
    CheckSupport();
    material = MaterialFor(EffectShader(), material);
    // `ResourcesChecked` can rely on a material being there. It runs before the support verdict is
    // read, so it may be called even when the effect is then switched off.
    if (material) {
        ResourcesChecked(material);
    }
    if (!IsSupported()) {
        DisableAsUnsupported();
    }
    return IsSupported();
}

void ShaderImageEffect::OnCameraImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    if (!CheckResources()) {
        // The plain draw still carries the picture to `destination` when the effect cannot run.
        Graphics::DrawImage(source, destination);
        return;
    }
    // Parameters go in before the draw, which uses the material as it stands at that moment.
    SetParameters(material, source);
    source->filter = TextureFilter::Bilinear;
    Graphics::DrawImage(source, destination, material);
}

// Emptying `material` means that the next `CheckResources` passes in none and asks for one afresh.
void ShaderImageEffect::OnDisabled() {
    DestroyMaterial(material);
}

QARN_CLASS(CRT, ShaderImageEffect) {
    QARN_STORED(PixelSize, CRTFade, Brightness, crtShader);
    QARN_MEANS(PixelSize, "Handed to `crtShader` each frame as `_PixelSize`; what it changes is up to the shader.");
    QARN_MEANS(CRTFade, "Handed to `crtShader` each frame as `_CRTFade`; what it changes is up to the shader.");
    QARN_MEANS(Brightness, "Handed to `crtShader` each frame as `_Brightness`; what it changes is up to the shader.");
    QARN_MEANS(crtShader,
               "The shader the camera's picture is drawn through; without one, or one the screen cannot run, the "
               "effect switches itself off.");
}

// The quoted names have to match the shader's properties exactly; renaming a field here does not
// rename them.
void CRT::SetParameters(Ref<Material> material, Ref<RenderTexture>) {
    material->SetFloat("_PixelSize", PixelSize);
    material->SetFloat("_CRTFade", CRTFade);
    material->SetFloat("_Brightness", Brightness);
}

QARN_CLASS(NTSC, ShaderImageEffect) {
    QARN_STORED(YFrequency, IFrequency, QFrequency, ntscShader);
    QARN_MEANS(YFrequency, "Handed to `ntscShader` each frame as `_YFrequency`; what it changes is up to the shader.");
    QARN_MEANS(IFrequency, "Handed to `ntscShader` each frame as `_IFrequency`; what it changes is up to the shader.");
    QARN_MEANS(QFrequency, "Handed to `ntscShader` each frame as `_QFrequency`; what it changes is up to the shader.");
    QARN_MEANS(ntscShader,
               "The shader the camera's picture is drawn through; without one, or one the screen cannot run, the "
               "effect switches itself off.");
}

void NTSC::SetParameters(Ref<Material> material, Ref<RenderTexture>) {
    material->SetFloat("_YFrequency", YFrequency);
    material->SetFloat("_IFrequency", IFrequency);
    material->SetFloat("_QFrequency", QFrequency);
}

void ScanLines::Drift(float deltaTime, float yRate) {
    constexpr float kXRate = 0.1f;
    constexpr float kJumpChance = 0.05f;
    y += deltaTime * yRate;
    x -= deltaTime * kXRate;
    // Restarts at a random height rather than at 0, so successive passes differ in length.
    if (y >= 1) {
        y = Random::Value();
    }
    // The jump is rolled per call, not per second: a chance of 0.05 means about one call in
    // twenty, or some three jumps a second at 60 calls. Once `x` has run down to 0, the chance is
    // not rolled at all.
    if (x <= 0 || Random::Value() < kJumpChance) {
        x = Random::Value();
    }
}

QARN_CLASS(TVDistortion, ShaderImageEffect) {
    QARN_STORED(distortionStrength, fisheyeStrength, stripesStrength, noiseStrength, vignetteStrength, VHSScanlines,
                Noise, tvDistortionShader);
    QARN_MEANS(
        distortionStrength,
        "Handed to `tvDistortionShader` each frame as `_distortionStrength`; what it changes is up to the shader.");
    QARN_MEANS(fisheyeStrength,
               "Handed to `tvDistortionShader` each frame as `_fisheyeStrength`; what it changes is up to the shader.");
    QARN_MEANS(stripesStrength,
               "Handed to `tvDistortionShader` each frame as `_stripesStrength`; what it changes is up to the shader.");
    QARN_MEANS(noiseStrength,
               "Handed to `tvDistortionShader` each frame as `_noiseStrength`; what it changes is up to the shader.");
    QARN_MEANS(
        vignetteStrength,
        "Handed to `tvDistortionShader` each frame as `_vignetteStrength`; what it changes is up to the shader.");
    QARN_MEANS(VHSScanlines,
               "Handed to `tvDistortionShader` as `_vhsScanlines`, 1 on and 0 off, with the drifting scan line's "
               "place as `_xScanline` and `_yScanline`.");
    QARN_MEANS(Noise, "The picture handed to `tvDistortionShader` as `_NoiseTex`.");
    QARN_MEANS(tvDistortionShader,
               "The shader the camera's picture is drawn through; without one, or one the screen cannot run, the "
               "effect switches itself off.");
}

// Called from `CheckResources`, so the texture is in place before `SetParameters` fills in the
// rest.
void TVDistortion::ResourcesChecked(Ref<Material> material) {
    material->SetTexture("_NoiseTex", Noise);
}

void TVDistortion::SetParameters(Ref<Material> material, Ref<RenderTexture>) {
    constexpr float kYRate = 0.1f;
    // Drifts before the place is read below, so the shader gets this frame's position. The line
    // keeps moving while `VHSScanlines` is off.
    lines.Drift(Time::Delta(), kYRate);
    material->SetFloat("_distortionStrength", distortionStrength);
    material->SetFloat("_fisheyeStrength", fisheyeStrength);
    material->SetFloat("_stripesStrength", stripesStrength);
    material->SetFloat("_noiseStrength", noiseStrength);
    material->SetFloat("_vignetteStrength", vignetteStrength);
    material->SetFloat("_yScanline", lines.y);
    material->SetFloat("_xScanline", lines.x);
    // The flag travels as an integer, 1 or 0.
    material->SetInt("_vhsScanlines", VHSScanlines ? 1 : 0);
}

QARN_CLASS(TVDistortion1, TVDistortion) {}

QARN_CLASS(VHSBlur, ShaderImageEffect) {
    QARN_STORED(blurAmount, channelDif, blurShader);
    QARN_MEANS(blurAmount, "Handed to `blurShader` each frame as `_amount`; what it changes is up to the shader.");
    QARN_MEANS(channelDif, "Handed to `blurShader` each frame as `_channelDif`; what it changes is up to the shader.");
    QARN_MEANS(blurShader,
               "The shader the camera's picture is drawn through, told the picture's size as `_width` and "
               "`_height`; without one, or one the screen cannot run, the effect switches itself off.");
}

// The size is read from `source` for each image, so a change of resolution reaches the shader at
// once: a 1920 by 1080 picture sends 1920 and 1080.
void VHSBlur::SetParameters(Ref<Material> material, Ref<RenderTexture> source) {
    material->SetFloat("_amount", blurAmount);
    material->SetFloat("_width", static_cast<float>(source->Width()));
    material->SetFloat("_height", static_cast<float>(source->Height()));
    material->SetFloat("_channelDif", channelDif);
}

QARN_CLASS(VHSPostProcessEffect, Engine::Component) {
    QARN_STORED(shader, VHSClip);
    QARN_MEANS(shader,
               "The shader the camera's picture is drawn through, with the video's current frame as `_VHSTex` and a "
               "drifting scan line's place as `_xScanline` and `_yScanline`.");
    QARN_MEANS(VHSClip, "The video that the object's video player plays over and over from the first frame on.");
    QARN_HOLDS(material, player);
}

// The object must also carry a `VideoPlayer`, as it is used straight away. Looping and the clip
// are set before `Play`, so playback starts with both in effect.
void VHSPostProcessEffect::OnFirstFrame() {
    material = Make<Material>(shader);
    player = GetComponent<VideoPlayer>();
    player->loop = true;
    player->clip = VHSClip;
    player->Play();
}

void VHSPostProcessEffect::OnCameraImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    // A tenth of the rate in `TVDistortion`: going from 0 to 1 takes about 100 seconds here and 10
    // there.
    constexpr float kYRate = 0.01f;
    // `material` and `player` are both set in `OnFirstFrame`, so this test also keeps `player`
    // from being used before it has been looked up.
    if (!material) {
        Graphics::DrawImage(source, destination);
        return;
    }
    // Fetched again for each image, because the video's current frame changes as it plays.
    material->SetTexture("_VHSTex", player->CurrentTexture());
    lines.Drift(Time::Delta(), kYRate);
    material->SetFloat("_yScanline", lines.y);
    material->SetFloat("_xScanline", lines.x);
    Graphics::DrawImage(source, destination, material);
}

void VHSPostProcessEffect::OnDisabled() {
    DestroyMaterial(material);
}

QARN_CLASS(CustomImageEffect, Engine::Component) {
    QARN_STORED(_material);
    QARN_MEANS(_material,
               "The material the camera's picture is drawn through each frame; none, the effect does nothing.");
}

// `_material` is used just as it was set up; no parameter is written to it here.
void CustomImageEffect::OnCameraImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    if (_material) {
        Graphics::DrawImage(source, destination, _material);
    }
}

}  // namespace GameScripts
