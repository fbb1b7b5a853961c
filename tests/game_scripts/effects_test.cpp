/*
 * Tests the camera effects of the game scripts by looking at the material each one draws with,
 * without drawing any pixels. A recording device takes the place of the real one and keeps the
 * target and material of the last picture. The fixture's Draw sends a source picture through an
 * effect and returns that material, whose parameters are compared with the effect's settings.
 * Other tests cover an effect that has no material or whose shader cannot be used.
 */
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "game_scripts/effects/tv_effects.h"
#include "support/engine_test.h"

namespace GameScripts {
namespace {

using namespace Engine;

/// A device that keeps what the last picture was drawn through.
class DrawRecorder : public RenderDevice {
public:
    void Clear(Ref<RenderTexture>, const Color&) override {}
    void DrawView(const View&, Ref<RenderTexture>) override {}
    // The one call that is recorded. A null material stands for a plain copy of the picture.
    void DrawImage(Ref<Texture>, Ref<RenderTexture> target, Ref<Material> material) override {
        drawnInto = target;
        drawnWith = material;
    }
    void DrawQuads(const DrawList&, Ref<RenderTexture>) override {}
    // Agrees to every shader, so the tests do not depend on a graphics driver.
    bool CanCompile(Ref<Shader>) override { return true; }
    void Forget(std::uint64_t) override {}

    Ref<RenderTexture> drawnInto;
    Ref<Material> drawnWith;
};

/// Draws a picture of 64 by 32 pixels through effects of a camera, with a device that records.
class ImageEffectTest : public EngineTest {
protected:
    ImageEffectTest() { Graphics::SetDevice(&recorder); }
    // Takes the device away while the recorder still exists; it is a member and is destroyed after
    // this body has run.
    ~ImageEffectTest() override { Graphics::SetDevice(nullptr); }

    /// A shader that declares every parameter that the effects set.
    static Ref<Shader> AnyShader() {
        // One source serves all the effects, so a parameter that reads back wrong points to the
        // effect and not to a missing declaration.
        return Make<Shader>(
            "uniform float _PixelSize, _CRTFade, _Brightness, _YFrequency, _IFrequency, _QFrequency;\n"
            "uniform float _distortionStrength, _fisheyeStrength, _stripesStrength, _noiseStrength;\n"
            "uniform float _vignetteStrength, _yScanline, _xScanline, _amount, _width, _height, _channelDif;\n"
            "uniform int _vhsScanlines; uniform sampler2D _NoiseTex, _VHSTex;\n"
            "vec4 Shade(vec2 uv) { return texture(_MainTex, uv); }");
    }

    Ref<Material> Draw(Engine::IImageEffect& effect) {
        // Cleared first, so that a material left from an earlier effect cannot be taken for this
        // one's.
        recorder.drawnWith = {};
        effect.OnCameraImage(source, destination);
        EXPECT_EQ(recorder.drawnInto, destination);
        return recorder.drawnWith;
    }

    DrawRecorder recorder;
    Ref<RenderTexture> source = Make<RenderTexture>(64, 32);
    Ref<RenderTexture> destination = Make<RenderTexture>(64, 32);
    Ref<WorldObject> camera = NewObject("Camera");
};

TEST_F(ImageEffectTest, EachEffectSetsItsOwnParametersFromItsSettings) {
    const auto crt = camera->AddComponent<CRT>();
    crt->crtShader = AnyShader();
    // These two are changed from their defaults, while _PixelSize is left alone and expected at
    // its default of 3. A test of defaults alone would not show that the settings are read.
    crt->CRTFade = 0.25f;
    crt->Brightness = 0.5f;
    const auto ntsc = camera->AddComponent<NTSC>();
    ntsc->ntscShader = AnyShader();
    const auto blur = camera->AddComponent<VHSBlur>();
    blur->blurShader = AnyShader();
    blur->channelDif = 7;
    struct Case {
        std::string name;
        Ref<ShaderImageEffect> effect;
        // Names and values expected in the material. The blur's _width and _height are not
        // settings: they come from the 64 by 32 source picture.
        List<std::pair<std::string, float>> parameters;
    };
    for (const auto& [label, effect, parameters] : {
             Case{"CRT", crt, {{"_PixelSize", 3}, {"_CRTFade", 0.25f}, {"_Brightness", 0.5f}}},
             Case{"NTSC", ntsc, {{"_YFrequency", 6}, {"_IFrequency", 1.2f}, {"_QFrequency", 0.6f}}},
             Case{"VHSBlur", blur, {{"_amount", 1}, {"_width", 64}, {"_height", 32}, {"_channelDif", 7}}},
         }) {
        // Set to Point before each draw, so that finding Bilinear afterwards shows that the effect
        // changed it.
        source->filter = TextureFilter::Point;
        const auto material = Draw(*effect);
        ASSERT_TRUE(material) << label;
        for (const auto& [name, value] : parameters) {
            EXPECT_EQ(material->GetFloat(name), value) << label << " " << name;
        }
        EXPECT_EQ(source->filter, TextureFilter::Bilinear) << label;
    }
}

TEST_F(ImageEffectTest, BlurFollowsTheSizeOfThePictureFrameByFrame) {
    const auto blur = camera->AddComponent<VHSBlur>();
    blur->blurShader = AnyShader();
    Draw(*blur);
    // The same effect now gets a smaller picture. A size remembered from the first draw would
    // still read 64 by 32.
    source = Make<RenderTexture>(40, 20);
    const auto material = Draw(*blur);
    EXPECT_EQ(material->GetFloat("_width"), 40);
    EXPECT_EQ(material->GetFloat("_height"), 20);
}

TEST_F(ImageEffectTest, TheTelevisionSetsItsStrengthsScanLinesAndNoise) {
    // Fixes the random numbers at 0.5, so that chance cannot make the results vary between runs.
    Random::InjectAlways(0.5f);
    const auto noise = Make<Texture>(2, 2);
    // Both components are held as their shared base type, so the same expectations apply to each
    // of them.
    for (const Ref<TVDistortion>& effect : {Ref<TVDistortion>(camera->AddComponent<TVDistortion>()),
                                            Ref<TVDistortion>(camera->AddComponent<TVDistortion1>())}) {
        effect->tvDistortionShader = AnyShader();
        effect->Noise = noise;
        // Differs from the 0.5 that the other strengths keep by default, so a mix-up between the
        // parameters would show.
        effect->noiseStrength = 0.75f;
        // Switches from off to on with the same effect, so the second draw must bring the
        // parameter up to date.
        for (const bool vhsScanlines : {false, true}) {
            effect->VHSScanlines = vhsScanlines;
            const auto material = Draw(*effect);
            ASSERT_TRUE(material);
            EXPECT_EQ(material->GetInt("_vhsScanlines"), vhsScanlines ? 1 : 0);
            EXPECT_EQ(material->GetTexture("_NoiseTex"), noise);
            EXPECT_EQ(material->GetFloat("_noiseStrength"), 0.75f);
            for (const std::string name :
                 {"_distortionStrength", "_fisheyeStrength", "_stripesStrength", "_vignetteStrength"}) {
                EXPECT_EQ(material->GetFloat(name), 0.5f) << name;
            }
            // Lines is asked after the draw and must still give the pair of values that the
            // material received.
            EXPECT_EQ(material->GetFloat("_yScanline"), effect->Lines().y);
            EXPECT_EQ(material->GetFloat("_xScanline"), effect->Lines().x);
        }
    }
}

TEST_F(ImageEffectTest, ACustomEffectDrawsOnlyThroughAMaterial) {
    const auto custom = camera->AddComponent<CustomImageEffect>();
    recorder.drawnInto = {};
    // Called directly because Draw expects a picture to reach the destination, and here none
    // should.
    custom->OnCameraImage(source, destination);
    EXPECT_TRUE(recorder.drawnInto.IsNull()) << "without a material nothing is drawn";
    custom->_material = Make<Material>(AnyShader());
    // The material is handed to the device itself and not as a copy.
    EXPECT_EQ(Draw(*custom), custom->_material);
}

TEST_F(ImageEffectTest, AnUnsupportedEffectPassesThePictureThroughAndLosesItsMaterial) {
    const auto crt = camera->AddComponent<CRT>();
    crt->crtShader = AnyShader();
    // The first draw has to succeed, so that there is a material for the effect to lose.
    ASSERT_TRUE(Draw(*crt));
    // The source holds no shader program, which makes the effect unsupported from the next draw
    // on.
    crt->crtShader = Make<Shader>("no program");
    // Draw also checks the target, so the picture still reaches the destination, just without a
    // material.
    EXPECT_TRUE(Draw(*crt).IsNull()) << "a plain copy";
    // The effect has switched itself off during that draw and left a warning, which the next line
    // takes from the log.
    EXPECT_FALSE(crt->IsEnabled());
    EXPECT_TRUE(TestLog::TakeWarning("is switched off"));
}

}  // namespace
}  // namespace GameScripts
