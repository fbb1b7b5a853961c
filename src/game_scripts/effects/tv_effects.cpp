#include "game_scripts/effects/tv_effects.h"

#include "engine/math/random.h"
#include "engine/platform/video.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/engine_object.h"
#include "engine/scene/time.h"

namespace GameScripts {

using namespace Engine;

namespace {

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

bool ShaderImageEffect::CheckResources() {
    CheckSupport();
    material = MaterialFor(EffectShader(), material);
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
        Graphics::DrawImage(source, destination);
        return;
    }
    SetParameters(material, source);
    source->filter = TextureFilter::Bilinear;
    Graphics::DrawImage(source, destination, material);
}

void ShaderImageEffect::OnDisabled() {
    DestroyMaterial(material);
}

QARN_CLASS(CRT, ShaderImageEffect) {
    QARN_STORED(PixelSize, CRTFade, Brightness, crtShader);
}

void CRT::SetParameters(Ref<Material> material, Ref<RenderTexture>) {
    material->SetFloat("_PixelSize", PixelSize);
    material->SetFloat("_CRTFade", CRTFade);
    material->SetFloat("_Brightness", Brightness);
}

QARN_CLASS(NTSC, ShaderImageEffect) {
    QARN_STORED(YFrequency, IFrequency, QFrequency, ntscShader);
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
    if (y >= 1) {
        y = Random::Value();
    }
    if (x <= 0 || Random::Value() < kJumpChance) {
        x = Random::Value();
    }
}

QARN_CLASS(TVDistortion, ShaderImageEffect) {
    QARN_STORED(distortionStrength, fisheyeStrength, stripesStrength, noiseStrength, vignetteStrength, VHSScanlines,
                Noise, tvDistortionShader);
}

void TVDistortion::ResourcesChecked(Ref<Material> material) {
    material->SetTexture("_NoiseTex", Noise);
}

void TVDistortion::SetParameters(Ref<Material> material, Ref<RenderTexture>) {
    constexpr float kYRate = 0.1f;
    lines.Drift(Time::Delta(), kYRate);
    material->SetFloat("_distortionStrength", distortionStrength);
    material->SetFloat("_fisheyeStrength", fisheyeStrength);
    material->SetFloat("_stripesStrength", stripesStrength);
    material->SetFloat("_noiseStrength", noiseStrength);
    material->SetFloat("_vignetteStrength", vignetteStrength);
    material->SetFloat("_yScanline", lines.y);
    material->SetFloat("_xScanline", lines.x);
    material->SetInt("_vhsScanlines", VHSScanlines ? 1 : 0);
}

QARN_CLASS(TVDistortion1, TVDistortion) {}

QARN_CLASS(VHSBlur, ShaderImageEffect) {
    QARN_STORED(blurAmount, channelDif, blurShader);
}

void VHSBlur::SetParameters(Ref<Material> material, Ref<RenderTexture> source) {
    material->SetFloat("_amount", blurAmount);
    material->SetFloat("_width", static_cast<float>(source->Width()));
    material->SetFloat("_height", static_cast<float>(source->Height()));
    material->SetFloat("_channelDif", channelDif);
}

QARN_CLASS(VHSPostProcessEffect, Engine::Component) {
    QARN_STORED(shader, VHSClip);
    QARN_HOLDS(material, player);
}

void VHSPostProcessEffect::OnFirstFrame() {
    material = Make<Material>(shader);
    player = GetComponent<VideoPlayer>();
    player->loop = true;
    player->clip = VHSClip;
    player->Play();
}

void VHSPostProcessEffect::OnCameraImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    constexpr float kYRate = 0.01f;
    if (!material) {
        Graphics::DrawImage(source, destination);
        return;
    }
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
}

void CustomImageEffect::OnCameraImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    if (_material) {
        Graphics::DrawImage(source, destination, _material);
    }
}

}  // namespace GameScripts
