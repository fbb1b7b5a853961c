/*
 * Checks the assets that rendering uses, from image files through materials and shaders to the
 * quads of a draw list. Images are encoded, patched at fixed byte offsets and decoded again, while
 * materials and render textures are written as game files and loaded by name. The draw list tests
 * compare two ways of clipping that must give the same quads. Two tests lower the shared input
 * limits and restore them at their end, since the values would otherwise hold for later code.
 */
#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/image_file.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"
#include "engine/render/renderers.h"
#include "engine/render/shader.h"
#include "engine/scene/world_object.h"
#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using RenderAssetsTest = EngineTest;

TEST_F(RenderAssetsTest, AnImageSurvivesEncodingAndDamageIsReported) {
    const auto original = Make<Texture>(3, 2, Color::Red());
    // One pixel with an alpha between the two ends shows that colour and alpha both survive the
    // round trip.
    original->SetPixel(2, 1, Color::Blue().WithAlpha(0.2f));
    const std::string png = EncodePng(3, original->Pixels());
    EXPECT_TRUE(std::ranges::equal(DecodeImage(png)->Pixels(), original->Pixels()));

    std::string huge = png;
    // The width is the four bytes from 16, so 3 becomes 0x007F0003, which is 8,323,075 pixels.
    huge[18] = '\x7F';  // The width's second byte.
    // Nothing at all, another format's signature, a file that stops 12 bytes after its header
    // chunk, and the huge width. Any engine error will do here; the exact messages are tested
    // further down.
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), png.substr(0, 45), huge}) {
        EXPECT_THROW(DecodeImage(bytes), Error);
    }
}

// Reads an image kept beside the tests in the source tree, not one of the game files that a test
// writes.
std::string ImageFixture(const std::string& name) {
    return Files::Read(SourcePath("tests/engine/render/" + name));
}

TEST_F(RenderAssetsTest, ImagesOfEveryRowLayoutDecodeWithinTheBytesTheirHeaderAllows) {
    struct Case {
        const char* file;
        int width, height;
        int x, y;  // From the top left, as the file has it.
        Pixel pixel;
    };
    for (const auto& [file, width, height, x, y, pixel] :
         {Case{"interlaced_rgb.png", 5, 3, 4, 1, {200, 100, 7, 255}},
          Case{"checkered_1bit.png", 9, 2, 8, 1, {255, 255, 255, 255}},
          Case{"interlaced_palette.png", 7, 5, 6, 4, {0, 255, 0, 255}}}) {
        const auto texture = DecodeImage(ImageFixture(file));
        // The index below is worked out from these sizes, so a wrong one must stop the test first.
        ASSERT_EQ(texture->Width(), width) << file;
        ASSERT_EQ(texture->Height(), height) << file;
        // Turns a row counted from the top into one counted from the bottom, as the texture stores
        // it. For 4, 1 in the 5 by 3 image the index is (3 - 1 - 1) * 5 + 4 = 9.
        EXPECT_EQ(texture->Pixels()[(height - 1 - y) * width + x], pixel) << file;
    }
    // Rows under every filter, packed: each pixel comes back as it went.
    std::vector<Pixel> pixels;
    for (int i = 0; i < 37 * 23; ++i) {
        // The channels change in different ways: red with the index, wrapping at 256, green by
        // row, blue with row and column mixed, and alpha from 255 down to 251. A mistake in
        // undoing one filter then has little chance of giving the right bytes.
        pixels.push_back({static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i / 37 * 11),
                          static_cast<std::uint8_t>(i % 37 ^ i / 37), static_cast<std::uint8_t>(255 - i % 5)});
    }
    // Just the width is passed; the height follows from the number of pixels, 851 / 37 = 23.
    const auto texture = DecodeImage(EncodePng(37, pixels));
    EXPECT_TRUE(std::ranges::equal(texture->Pixels(), pixels));
}

TEST_F(RenderAssetsTest, AnImageTooLargeCutShortOrOfFarMoreOrLessPixelDataThanItsHeaderSaysIsRefused) {
    std::string cut = EncodePng(64, Make<Texture>(64, 64)->Pixels());
    // Counting from the end there are 12 bytes of end chunk, 4 of the data chunk's check value and
    // 4 of the stream's own. Erasing those last four makes the decoder take the chunk's check
    // value for the stream's.
    cut.erase(cut.size() - 12 - 8, 4);  // The stream's last bytes, with the chunk's length left as it was.
    std::string wide = EncodePng(3, Make<Texture>(3, 2)->Pixels());
    // The header's check value is left stale, so the message about the size also shows that the
    // size is refused without regard to it. The explicit length is needed because the bytes start
    // with zeros.
    wide.replace(16, 4, std::string("\0\0\x23\x28", 4));  // 9000
    // 1024 by 1024 pixels under a header that says 1 by 1: 4 MB of rows where 5 bytes are allowed, in a stream longer
    // than 5 bytes could be.
    std::string lying = EncodePng(1024, Make<Texture>(1024, 1024)->Pixels());
    // Overwrites width and height together. This header must get a matching check value, or the
    // file would be refused for that before its pixel data are weighed.
    lying.replace(16, 8, std::string("\0\0\0\1\0\0\0\1", 8));
    lying.replace(29, 4, std::string("\x1f\x15\xc4\x89", 4));  // The header's check value.
    // And the other way: 8192 by 8192 pixels, interlaced, whose rows of 256 MB are made whole before they are decoded,
    // in a stream of 2 by 2.
    std::string tiny = EncodePng(2, Make<Texture>(2, 2)->Pixels());
    // Both sides become 0x2000, which is 8192: exactly the largest side allowed, so the limit on
    // sides does not catch this file.
    tiny.replace(16, 8, std::string("\0\0\x20\0\0\0\x20\0", 8));
    // The header's interlacing byte.
    tiny[28] = '\1';
    tiny.replace(29, 4, std::string("\x05\xad\xfa\xcf", 4));  // The header's check value.
    struct Case {
        std::string bytes;
        std::string message;
    };
    // The whole message is compared, so that a file refused for another reason than the intended
    // one fails the test.
    for (const auto& [bytes, message] :
         {Case{lying, "the image is damaged: its pixel data are longer than its 1 by 1 pixels could take"},
          Case{tiny, "the image is damaged: its pixel data are shorter than its 8192 by 8192 pixels could take"},
          Case{cut, "the image is damaged: IDAT stream error"},
          Case{wide, "the image is too large: it is 9000 by 2 pixels, and a texture is at most 8192 a side"}}) {
        EXPECT_EQ(ErrorOf([&] { DecodeImage(bytes); }), message);
    }
    // A byte more than the rows is not unpacked.
    EXPECT_EQ(DecodeImage(ImageFixture("interlaced_rgb_one_more.png"))->Size(), Vector2(5, 3));
}

TEST_F(RenderAssetsTest, TheLimitOnAnImagesSideIsASetting) {
    // Made before the limit is lowered, because a texture 65 wide could not be made afterwards.
    const std::string wide = EncodePng(65, Make<Texture>(65, 1)->Pixels());
    const InputLimits before = Limits();
    Limits().textureSide = 64;
    EXPECT_EQ(ErrorOf([&] { DecodeImage(wide); }),
              "the image is too large: it is 65 by 1 pixels, and a texture is at most 64 a side");
    // The limit holds for textures that code makes, not just for decoded images.
    EXPECT_EQ(ErrorOf([] { Make<Texture>(1, 65); }), "a texture cannot be 1 by 65 pixels");
    // A side equal to the limit is allowed.
    const std::string square = EncodePng(64, Make<Texture>(64, 64)->Pixels());
    EXPECT_EQ(DecodeImage(square)->Size(), Vector2(64, 64));
    // The pixels of the whole image have a limit of their own.
    Limits().imagePixels = 64 * 64 - 1;
    // The image has 4096 pixels, one more than the limit, while its sides still fit. So this
    // refusal comes from the pixel count.
    EXPECT_EQ(ErrorOf([&] { DecodeImage(square); }),
              "the image is too large: it is 64 by 64 pixels, and an image is at most 4095 pixels");
    Limits() = before;
    // The image refused above decodes once the limits are back, so the refusal depended on the
    // setting and not on the bytes.
    EXPECT_EQ(DecodeImage(wide)->Width(), 65);
}

TEST_F(RenderAssetsTest, AMaterialFileBringsItsTexturesAndShader) {
    WriteGameFile("stone.png", EncodePng(2, Make<Texture>(2, 1, Color::Red())->Pixels()));
    // Settings for the image, in a file of the image's name with .json added. The filter of 0 is
    // what makes the texture's filter Point below.
    WriteGameFile("stone.png.json", R"({"filter": 0})");
    WriteGameFile("mirror.rendertexture", R"({"width": 64, "height": 32})");
    WriteGameFile("wet.glsl", "uniform float _Wet; vec4 Shade(vec2 uv) { return vec4(_Wet); }");
    // Names its parts by file: the texture and shader directly, and a render texture as a property
    // that the shader does not declare. Loading this one file must bring in the others.
    WriteGameFile("wall.material", R"({"texture": "stone.png", "shader": "wet.glsl", "properties": [
        {"name": "_Wet", "number": 0.5}, {"name": "_Mirror", "texture": "mirror.rendertexture"}]})");
    const auto wall = As<Material>(Assets::Load("wall.material"));
    EXPECT_EQ(wall->MainTexture()->PixelAt(1, 0), Color::Red());
    EXPECT_EQ(wall->MainTexture()->filter, TextureFilter::Point);
    EXPECT_TRUE(wall->shader->IsSupported());
    EXPECT_EQ(wall->GetFloat("_Wet"), 0.5f);
    EXPECT_EQ(wall->GetTexture("_Mirror")->Size(), Vector2(64, 32));

    WriteGameFile("flat.rendertexture", R"({"height": 0})");
    // The file gives no width, so the message also shows the default of 256. The zero height is
    // refused rather than replaced by a default.
    EXPECT_THAT(ErrorOf([] { Assets::Load("flat.rendertexture"); }), testing::HasSubstr("cannot be 256 by 0"));
}

TEST_F(RenderAssetsTest, TheRenderTexturesThatFilesMakeAreHeldToTheirPixelsTogether) {
    const InputLimits before = Limits();
    // Room for 4096 pixels. The first two files take 2048 each and fill it exactly, so the third
    // is refused for a single pixel.
    Limits().renderTexturePixels = 64 * 32 * 2;
    WriteGameFile("a.rendertexture", R"({"width": 64, "height": 32})");
    WriteGameFile("b.rendertexture", R"({"width": 32, "height": 64})");
    WriteGameFile("c.rendertexture", R"({"width": 1, "height": 1})");
    EXPECT_EQ(As<RenderTexture>(Assets::Load("a.rendertexture"))->Size(), Vector2(64, 32));
    EXPECT_EQ(As<RenderTexture>(Assets::Load("b.rendertexture"))->Size(), Vector2(32, 64));
    EXPECT_THAT(ErrorOf([] { Assets::Load("c.rendertexture"); }),
                testing::HasSubstr("the render texture is too large: its 1 by 1 pixels and the 4096 of the render "
                                   "textures that files made before it are more than 4096"));
    // Those that the game makes itself are not counted, and one that is gone gives its pixels back.
    Limits().renderTexturePixels += 64 * 64;
    // Has 262,144 pixels, far over the limit of 8192 now set, and must still be made.
    EXPECT_NO_THROW(Make<RenderTexture>(512, 512));
    // The result is dropped at once, yet its 4096 pixels stay counted until the heap frees what is
    // unreferenced. That is why the next call throws and the one after FreeUnreferenced succeeds.
    RenderTexture::FromFile(64, 64);
    EXPECT_THROW(RenderTexture::FromFile(64, 64), Error);
    Heap::FreeUnreferenced();
    EXPECT_EQ(RenderTexture::FromFile(64, 64)->Size(), Vector2(64, 64));
    Limits() = before;
}

TEST_F(RenderAssetsTest, PixelsCannotBeWrittenOutsideATexture) {
    const auto texture = Make<Texture>(2, 2);
    const std::array<Pixel, 2> block{};
    // A single pixel outside is ignored without an error, while a block that reaches outside
    // throws.
    texture->SetPixel(2, 0, Color::Red());
    // The block's height follows from its pixels and width. Here 2 pixels at width 2 are one row,
    // reaching from column 1 to column 3 of a texture 2 wide.
    EXPECT_THROW(texture->SetBlock(1, 0, 2, block), Error);
    // At width 1 the same two pixels are two rows, and starting at row 1 they pass the top.
    EXPECT_THROW(texture->SetBlock(0, 1, 1, block), Error);
    // This block would fit, so the refusal is about the kind of texture: a render texture takes no
    // pixels written this way.
    EXPECT_THROW(Make<RenderTexture>(2, 2)->SetBlock(0, 0, 2, block), Error);
    // Neither the ignored pixel nor the refused blocks may count as a change.
    EXPECT_EQ(texture->Revision(), 0);
}

TEST_F(RenderAssetsTest, AMaterialHasItsShadersUniforms) {
    // Puts into one source what makes uniforms hard to find: a precision word, several names in a
    // declaration, array sizes, a default value with commas of its own, declarations inside both
    // kinds of comment, and a local variable that is no uniform.
    const auto shader = Make<Shader>(
        "uniform highp float _A, _B; // uniform float _C;\n"
        "uniform vec4 _F[4], _G = vec4(1.0, 0.5, 0.0, 1.0); uniform mat3 _H[2 * 2];\n"
        "/* uniform int _D; */ vec4 Shade(vec2 uv) { float _E; }");
    const auto material = Make<Material>(shader);
    // The source does not declare _Color; it is there because a material has the common properties
    // whatever its shader.
    for (const std::string name : {"_A", "_B", "_F", "_G", "_H", "_Color"}) {
        EXPECT_TRUE(material->HasProperty(name)) << name;
    }
    // Names in comments, a local, and pieces of the declarations that a careless reading would
    // take for names, such as the float after highp.
    for (const std::string name : {"_C", "_D", "_E", "float", "]", "0", "vec4"}) {
        EXPECT_FALSE(material->HasProperty(name)) << name;
    }
    EXPECT_TRUE(shader->IsSupported());
    // The comment is never closed, so it swallows the Shade function and the shader has nothing to
    // call.
    EXPECT_FALSE(Make<Shader>("/* vec4 Shade(vec2 uv)")->IsSupported());
}

TEST_F(RenderAssetsTest, EachCommonPropertyIsItsFieldByNameAndInACopy) {
    using namespace MaterialProperty;
    const auto stone = Make<Texture>(1, 1, Color::Red());
    const auto material = Make<Material>();
    material->SetColor(kColor, Color::Red());
    material->SetColor(kEmission, Color::Blue());
    material->SetFloat(kSmoothness, 0.5f);
    material->SetFloat(kMetallic, 0.75f);
    // Set as an integer but read below from the field that SetFloat would also set: numbers of
    // both kinds reach the same common property.
    material->SetInt(kAlphaCutoff, 1);
    material->SetTexture(kMainTexture, stone);
    material->SetTexture(kMask, stone);
    material->SetTexture(kNormalMap, stone);
    // A common name asked of another kind is a property apart, as any other name.
    material->SetFloat(kColor, 3);
    material->SetTexture(kSmoothness, stone);
    material->SetFloat("_Glow", 2);
    material->tiling = Vector2(2, 3);
    material->doubleSided = true;

    const Ref<Material> copy = material->Clone();
    // The original is checked again after cloning, and the copy must match it in fields, in extra
    // properties and in settings such as tiling.
    for (const Ref<Material>& each : {material, copy}) {
        EXPECT_EQ(each->color, Color::Red());
        EXPECT_EQ(each->emission, Color::Blue());
        EXPECT_EQ(each->smoothness, 0.5f);
        EXPECT_EQ(each->metallic, 0.75f);
        EXPECT_EQ(each->alphaCutoff, 1);
        EXPECT_TRUE(each->texture == stone && each->mask == stone && each->normalMap == stone);
        EXPECT_EQ(each->GetColor(kColor), Color::Red());
        // The name now stands for two values, the colour in its field and this number beside it,
        // and the kind asked for decides which is returned.
        EXPECT_EQ(each->GetFloat(kColor), 3);
        EXPECT_TRUE(each->GetTexture(kSmoothness) == stone);
        EXPECT_EQ(each->GetFloat(kSmoothness), 0.5f);
        // The main texture was set as a texture and never as a colour, so asking for a colour
        // gives the clear default.
        EXPECT_EQ(each->GetColor(kMainTexture), Color::Clear());
        EXPECT_EQ(each->GetFloat("_Glow"), 2);
        // The number under the colour's name, the texture under the smoothness's name, and _Glow.
        // Common properties set with their own kind live in fields and must not be listed here as
        // well.
        EXPECT_EQ(each->properties.Count(), 3);
        EXPECT_EQ(each->tiling, Vector2(2, 3));
        EXPECT_TRUE(each->doubleSided);
        for (const std::string& name : {kColor, kMainTexture, kMask, kEmission, kSmoothness, kMetallic, kNormalMap,
                                        kAlphaCutoff, std::string("_Glow")}) {
            EXPECT_TRUE(each->HasProperty(name)) << name;
        }
        EXPECT_FALSE(each->HasProperty("_Other"));
    }
}

TEST_F(RenderAssetsTest, OwnMaterialsAreCopiedOnceAndLeaveTheSharedOnesAlone) {
    const auto shared = Make<Material>();
    shared->SetFloat("_Glow", 1);
    const auto renderer = Make<WorldObject>("Body")->AddComponent<ShapeRenderer>();
    renderer->SetMaterial(shared);
    EXPECT_TRUE(renderer->SharedMaterial() == shared);

    // The first call copies the shared material, values included, and the renderer keeps the copy.
    // Later calls must return that same copy, or changes made through an earlier reference would
    // be lost.
    const Ref<Material> own = renderer->OwnMaterial();
    EXPECT_EQ(own->GetFloat("_Glow"), 1);
    own->SetFloat("_Glow", 2);
    own->SetColor("_Color", Color::Red());
    EXPECT_TRUE(renderer->OwnMaterial() == own);
    EXPECT_EQ(shared->GetFloat("_Glow"), 1);
    // Still the default white, so setting the colour on the copy did not reach the shared
    // material.
    EXPECT_EQ(shared->MainColor(), Color::White());

    const auto twin = Instantiate(renderer->Object())->GetComponent<Renderer>();
    // A copied object must not share its original's own material, or changing one would recolour
    // both. It starts from that material's values, hence the red below.
    EXPECT_TRUE(twin->OwnMaterial() != own);
    EXPECT_EQ(twin->OwnMaterial()->MainColor(), Color::Red());
}

TEST_F(RenderAssetsTest, EveryShapeFillsItsBoundsAndFacesOutward) {
    for (int i = 0; i < kShapeCount; ++i) {
        const Mesh mesh = BuildMesh(static_cast<Shape>(i));
        Bounds bounds;
        // Three indices make a triangle.
        for (std::size_t corner = 0; corner < mesh.indices.size(); corner += 3) {
            const auto at = [&](int offset) { return mesh.vertices.at(mesh.indices[corner + offset]); };
            // The cross product of two edges points to the side that the corner order faces, so
            // this compares the winding with the stored normal of the first corner. A triangle
            // wound the wrong way gives a negative product.
            const Vector3 facing = Vector3::Cross(at(1).position - at(0).position, at(2).position - at(0).position);
            // The small tolerance lets through rounding and triangles with next to no area, whose
            // cross product is almost zero.
            ASSERT_GE(Vector3::Dot(facing, at(0).normal), -1e-7f) << i;
            for (const int offset : {0, 1, 2}) {
                bounds.Encapsulate(at(offset).position);
            }
        }
        // Bounds that are too small or too large both fail, so the mesh must reach the stated size
        // exactly.
        EXPECT_EQ(bounds.Size(), SizeOf(static_cast<Shape>(i))) << i;
    }
}

TEST_F(RenderAssetsTest, ClipsNestAndHiddenQuadsAreDropped) {
    DrawList list;
    list.PushClip({0, 0, 100, 100});
    // A pushed clip is cut to the one around it: 50 to 150 within 0 to 100 leaves 50 to 100, the
    // 50 by 50 rectangle expected below.
    list.PushClip({50, 50, 100, 100});
    list.AddRect({0, 0, 60, 60}, Color::White());
    // Ends at 40, before the clip starts at 50, so nothing of it could show and it is not kept.
    list.AddRect({0, 0, 40, 40}, Color::White());
    list.PopClip();
    list.PopClip();
    list.AddRect({0, 0, 40, 40}, Color::Clear());
    list.AddRect({0, 0, 40, 40}, Color::White());

    // Of four quads two remain: the one that crosses the clip and the white one added after both
    // clips were popped, which has no clip at all.
    ASSERT_EQ(list.Quads().size(), 2u);
    EXPECT_EQ(list.Quads()[0].clip, Rect(50, 50, 50, 50));
    EXPECT_FALSE(list.Quads()[1].clip);
    // Both clips are already popped, and one pop too many is an error.
    EXPECT_THROW(list.PopClip(), Error);
}

TEST_F(RenderAssetsTest, AQuadAddedWithAnAreaLandsAsIfTheAreaWerePushedAsAClip) {
    struct Case {
        std::optional<Rect> outer;
        Rect quad;
        float alpha;
    };
    const Rect area(0, 0, 50, 50);
    // For the clip already pushed, 20 to 120 meets the area's 0 to 50 in 20 to 50, and the quad
    // from 10 to 30 crosses that. In the last case 55 to 65 does not meet the area, so nothing may
    // be drawn.
    const Case cases[] = {
        {std::nullopt, {10, 10, 20, 20}, 1},            // inside
        {std::nullopt, {40, 40, 20, 20}, 1},            // across the area's edge
        {std::nullopt, {60, 60, 20, 20}, 1},            // outside, dropped
        {std::nullopt, {10, 10, 20, 20}, 0},            // invisible, dropped
        {Rect(20, 20, 100, 100), {10, 10, 20, 20}, 1},  // within a clip already pushed
        {Rect(55, 55, 10, 10), {10, 10, 20, 20}, 1},    // the two clips do not meet
    };
    for (const Case& c : cases) {
        DrawList pushed;
        DrawList direct;
        if (c.outer) {
            pushed.PushClip(*c.outer);
            direct.PushClip(*c.outer);
        }
        DrawList corners;
        corners.AddRect(c.quad, Color::White());
        // A list of its own builds the quad. The alpha is set afterwards because a list drops an
        // invisible quad when it is added, and there would be none to take.
        DrawQuad quad = corners.Quads().at(0);
        quad.color = Color(1, 1, 1, c.alpha);
        pushed.PushClip(area);
        pushed.Add(quad);
        pushed.PopClip();
        direct.AddClipped(quad, BoundsOf(quad.corners), area);

        // Must hold before the first quads are compared, since indexing an empty list would be
        // invalid.
        ASSERT_EQ(direct.Quads().size(), pushed.Quads().size()) << c.quad.x << " " << c.alpha;
        if (!pushed.Quads().empty()) {
            EXPECT_EQ(direct.Quads()[0].clip, pushed.Quads()[0].clip) << c.quad.x;
            EXPECT_EQ(direct.Quads()[0].corners, pushed.Quads()[0].corners) << c.quad.x;
        }
    }
    // The corners come in no particular order: x runs from -2 to 3 and y from -5 to 4, giving a
    // width of 5 and a height of 9.
    EXPECT_EQ(BoundsOf({Vector2(3, 1), Vector2(-2, 4), Vector2(0, -5), Vector2(1, 1)}), Rect(-2, -5, 5, 9));
}

/// The quads that a list holds, by their left edges and clips.
std::string Drawn(const DrawList& list) {
    std::string text;
    for (const DrawQuad& quad : list.Quads()) {
        // A quad at 30 under a clip 75 wide reads "30/75 ", and one without a clip has no slash.
        // The order of the quads is part of the text, so a changed drawing order shows too.
        text += ToString(quad.corners[0].x) + (quad.clip ? "/" + ToString(quad.clip->width) : "") + " ";
    }
    return text;
}

TEST_F(RenderAssetsTest, ARunThatRemembersItsClipDrawsWhatTheRunDrawsUnderEachClipInTurn) {
    std::vector<DrawQuad> run;
    for (const float x : {0.0f, 30.0f, 60.0f, 90.0f}) {
        DrawList corners;
        corners.AddRect({x, 0, 20, 20}, Color::White());
        run.push_back(corners.Quads().at(0));
    }
    // The quad at 60 becomes invisible but stays in the run, so the run and its bounds keep the
    // same length and order.
    run[2].color.a = 0;
    std::vector<Rect> bounds;
    for (const DrawQuad& quad : run) {
        bounds.push_back(BoundsOf(quad.corners));
    }
    struct Draw {
        std::optional<Rect> outer;
        Rect area;
    };
    // The same clip twice, then another outer clip, another area, and back to the first.
    const Draw draws[] = {{std::nullopt, {0, 0, 100, 50}},         {std::nullopt, {0, 0, 100, 50}},
                          {Rect(25, 0, 100, 50), {0, 0, 100, 50}}, {Rect(25, 0, 100, 50), {0, 0, 100, 50}},
                          {std::nullopt, {0, 0, 40, 50}},          {std::nullopt, {0, 0, 100, 50}}};
    // Carried from one draw to the next and used with the same run throughout. A result remembered
    // for one clip must not be reused when the outer clip or the area changes, which the third and
    // fifth draws do.
    DrawList::ClippedRun last;
    for (const Draw& draw : draws) {
        DrawList remembering;
        DrawList plain;
        for (DrawList* list : {&remembering, &plain}) {
            if (draw.outer) {
                list->PushClip(*draw.outer);
            }
        }
        // The outer clip from 25 to 125 and the area from 0 to 100 leave 25 to 100. Both lists
        // should then read "30/75 90/75 ": the quad at 0 ends at 20, before the clip, and the one
        // at 90 crosses its edge.
        remembering.AddClipped(run, bounds, draw.area, last);
        plain.AddClipped(run, bounds, draw.area);
        EXPECT_EQ(Drawn(remembering), Drawn(plain)) << (draw.outer ? "clipped " : "") << draw.area.width;
    }
    DrawList first;
    first.AddClipped(run, bounds, {0, 0, 100, 50});
    // Compares with a fixed text, since two lists that were wrong in the same way would still
    // agree above.
    EXPECT_EQ(Drawn(first), "0/100 30/100 90/100 ") << "an invisible quad is dropped";
}

TEST_F(RenderAssetsTest, ChoosingAQualityLevelUndoesSingleChanges) {
    Quality::SetLevels({{.name = "Fast", .antiAliasing = 0}, {.name = "Fine", .antiAliasing = 8}});
    Quality::Current().antiAliasing = 2;
    // There are two levels, so 7 is brought down to the last one, index 1.
    Quality::SetLevel(7);
    EXPECT_EQ(Quality::Level(), 1);
    // The 8 comes from the level as it was defined. The 2 set by hand changed the current settings
    // and not the stored levels.
    EXPECT_EQ(Quality::Current().antiAliasing, 8);
}

}  // namespace
}  // namespace Engine
