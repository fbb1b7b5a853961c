/*
 * Draws flat quads, whole images and 3D views with OpenGL ES 3. A view is drawn in steps: its
 * shadow map, then background and surfaces in a scene buffer, whose camera area is copied to the
 * target at the end. Programs that depend on a material come from one store, while the sky and
 * plain shadows have their own. OpenGL's state is shared by all methods, so those that switch on
 * blending, clipping, culling or the depth test switch them off again, and the next method relies
 * on that.
 */
#include "desktop/gl_device.h"

#include <GLES3/gl3.h>

#include "desktop/glsl.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"
#include "engine/render/view.h"

namespace Desktop {

using namespace Engine;

namespace {

constexpr int kShadowUnit = 0;
// The units from kFirstUnit on are left to the materials, so a material's textures never replace
// the shadow map.
static_assert(kShadowUnit < GlMaterials::kFirstUnit);

using Vector = std::array<float, 4>;

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// A clear ignores the viewport and covers the whole bound framebuffer; only the scissor test would
// limit it.
void ClearColor(const Color& color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Packs each light into three vectors at the same index, with the range, the cone and the
// intensity in the fourth places. A directional light has range 0. The cone is the cosine of half
// the spot's angle, so 60 degrees gives about 0.87; other lights get -1, which no cosine falls
// below.
void SetLights(const GlProgram& program, const View& view) {
    std::vector<Vector> places, aims, colors;
    for (const ViewLight& light : view.lights) {
        const float range = light.kind == LightKind::Directional ? 0 : light.range;
        const float cone = light.kind == LightKind::Spot ? std::cos(light.spotAngle / 2 * Math::kDegreesToRadians) : -1;
        places.push_back({light.position.x, light.position.y, light.position.z, range});
        aims.push_back({light.direction.x, light.direction.y, light.direction.z, cone});
        colors.push_back({light.color.r, light.color.g, light.color.b, light.intensity});
    }
    program.SetInt("uLightCount", static_cast<int>(view.lights.size()));
    program.SetVectors("uLightPlace", places);
    program.SetVectors("uLightAim", aims);
    program.SetVectors("uLightColor", colors);
}

void SetView(const GlProgram& program, const View& view) {
    program.Set("uWorldToClip", view.worldToClip);
    program.Set("uEye", view.eye);
    program.Set("uAmbientAbove", view.atmosphere.ambientAbove);
    program.Set("uAmbientBelow", view.atmosphere.ambientBelow);
    program.Set("uFogColor", view.atmosphere.horizonColor);
    program.Set("uFogRange", Vector2(view.atmosphere.fogStart, view.atmosphere.fogEnd));
    SetLights(program, view);

    program.SetInt("uShadowMap", kShadowUnit);
    // A texel is a fraction of the map's width, 1/1024 for a map of 1024. Without a shadow it is
    // 0, and the matrix and offset below keep whatever the program held before.
    program.Set("uShadowTexel", view.shadow ? 1.0f / static_cast<float>(view.shadow->mapSize) : 0.0f);
    if (view.shadow) {
        program.Set("uWorldToShadow", view.shadow->worldToMap);
        program.Set("uShadowOffset", 1.5f * view.shadow->texelSize);
    }
}

// Tiling stretches the size and leaves the start alone: a part at (0.5, 0) of size (0.5, 1) with
// tiling (2, 3) becomes (0.5, 0, 1, 3). It stands apart from SetSurface because cut-out shadows
// need it too.
void SetTexCoords(const GlProgram& program, const Surface& surface) {
    const Rect& part = surface.texCoords;
    const Vector2 tiling = surface.material->tiling;
    const Vector texCoords[] = {{part.x, part.y, part.width * tiling.x, part.height * tiling.y}};
    program.SetVectors("uTexCoords", texCoords);
}

void SetSurface(const GlProgram& program, const Surface& surface) {
    SetTexCoords(program, surface);
    program.Set("uToWorld", surface.ToWorld());
    program.Set("uTint", surface.tint);
    program.Set("uReflection", surface.reflection);
    program.SetInt("uLit", surface.material->lit);
    program.SetInt("uBlended", surface.blended);
    program.SetInt("uHasNormalMap", static_cast<bool>(surface.material->normalMap));
}

/// A skin's joints go up as the top three rows of their matrices.
std::vector<Vector> JointRows(std::span<const Matrix4> joints) {
    std::vector<Vector> rows;
    // Joints past the limit are dropped, so the rows never outgrow the uniform buffer's 3 *
    // kMaxSkinJoints vectors.
    for (std::size_t i = 0; i < joints.size() && i < kMaxSkinJoints; ++i) {
        for (int row = 0; row < 3; ++row) {
            const Vector4 r = joints[i].Row(row);
            rows.push_back({r.x, r.y, r.z, r.w});
        }
    }
    return rows;
}

// A mesh follows its material's doubleSided. For the built-in shapes that setting is not asked:
// quads and planes show both sides, the others only their front.
bool IsCulled(const Surface& surface) {
    return surface.geometry ? !surface.material->doubleSided
                            : surface.shape != Shape::Quad && surface.shape != Shape::Plane;
}

// The triple product of the turned axes has the sign of the matrix's determinant. A scale of (-1,
// 1, 1) gives -1 and is mirrored; (-1, -1, 1) gives 1 and is not, as two flips make a rotation.
bool IsMirrored(const Matrix4& toWorld) {
    const Vector3 x = toWorld.MultiplyVector(Vector3(1, 0, 0));
    const Vector3 y = toWorld.MultiplyVector(Vector3(0, 1, 0));
    const Vector3 z = toWorld.MultiplyVector(Vector3(0, 0, 1));
    return Vector3::Dot(Vector3::Cross(x, y), z) < 0;
}

// Colour, corners and texture coordinates may differ, since they are handed over with each quad;
// what is compared here is set once for a whole batch.
bool CanShareBatch(const DrawQuad& a, const DrawQuad& b) {
    return a.texture == b.texture && a.material == b.material && a.alphaBlend == b.alphaBlend && a.clip == b.clip;
}

void SetClip(const std::optional<Rect>& clip, const Vector2& targetSize) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        // The clip counts y from the top and glScissor from the bottom. On an 800 x 600 target, a
        // clip at (10, 20) of size 100 x 50 gives bottom 530 and top 580. Edges are rounded, not
        // sizes, so neighbouring clips meet without a gap, and clamping leaves a clip outside the
        // target with no area.
        const auto pixel = [](float value, float limit) { return RoundToInt(std::clamp(value, 0.0f, limit)); };
        const int left = pixel(clip->x, targetSize.x);
        const int right = pixel(clip->x + clip->width, targetSize.x);
        const int bottom = pixel(targetSize.y - clip->y - clip->height, targetSize.y);
        const int top = pixel(targetSize.y - clip->y, targetSize.y);
        glScissor(left, bottom, right - left, top - bottom);
    }
}

}  // namespace

GlDevice::GlDevice()
    : skyProgram(Glsl::kFlatVertex, Glsl::kSkyFragment), shadowProgram(Glsl::kSurfaceVertex, Glsl::kShadowFragment) {
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.75, where the
    // colour's factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // Takes effect only while DrawShadows enables the offset. It pushes the stored depths away
    // from the light, so that a lit surface does not shadow itself.
    glPolygonOffset(2, 4);
    // Every surface's program has the joints' block, which a mesh without a skin does not read but which stands on
    // room of its length all the same.
    glBindBuffer(GL_UNIFORM_BUFFER, jointRows);
    glBufferData(GL_UNIFORM_BUFFER, 3 * kMaxSkinJoints * sizeof(Vector), nullptr, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, Glsl::kJointsBinding, jointRows);
}

void GlDevice::BindTarget(Ref<RenderTexture> target) {
    glBindFramebuffer(GL_FRAMEBUFFER, textures.Framebuffer(target));
    glViewport(0, 0, target->Width(), target->Height());
}

// Leaves the program in use, so the caller can fill or flush quads at once. The alpha flag is set
// on each call because a program keeps its uniforms from one use to the next.
const GlProgram& GlDevice::UseFlat(Ref<Material> material, Ref<Texture> texture, const Vector2& targetSize,
                                   bool ignoreAlpha) {
    const GlProgram& program = materials.Use(GlMaterials::Pass::Flat, material, texture, targetSize);
    program.SetInt("uIgnoreAlpha", ignoreAlpha);
    return program;
}

void GlDevice::Clear(Ref<RenderTexture> target, const Color& color) {
    BindTarget(target);
    ClearColor(color);
}

void GlDevice::DrawImage(Ref<Texture> source, Ref<RenderTexture> target, Ref<Material> material) {
    BindTarget(target);
    UseFlat(material, source, target->Size());
    quads.Fill();
}

void GlDevice::DrawQuads(const DrawList& list, Ref<RenderTexture> target) {
    BindTarget(target);
    glEnable(GL_BLEND);
    const Vector2 size = target->Size();
    const std::vector<DrawQuad>& all = list.Quads();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const DrawQuad& quad = all[i];
        std::array<Vector2, 4> corners = quad.corners;
        for (Vector2& corner : corners) {
            // Pixels from the top left become fractions from the bottom left: (400, 150) on 800 x
            // 600 becomes (0.5, 0.75).
            corner = Vector2(corner.x / size.x, 1 - corner.y / size.y);
        }
        quads.Add(corners, quad.texCoords, quad.color);

        // Only neighbours are joined, which keeps the list's order: quads of looks A, A, B, A take
        // three draws. The end is tested first, so the next quad is never read past the last.
        if (i + 1 == all.size() || !CanShareBatch(quad, all[i + 1])) {
            SetClip(quad.clip, size);
            UseFlat(quad.material, quad.texture, size, /*ignoreAlpha=*/!quad.alphaBlend);
            quads.Flush();
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void GlDevice::DrawView(const View& view, Ref<RenderTexture> target) {
    const unsigned framebuffer = textures.Framebuffer(target);
    // The shadow map comes before the scene buffer begins, as each Begin prepares its own place to
    // draw; the viewport for the camera is set after both.
    if (view.shadow) {
        DrawShadows(view);
    }

    const Rect area = view.camera->PixelRect();
    const int x = ToInt(area.x), y = ToInt(area.y), width = ToInt(area.width), height = ToInt(area.height);
    sceneBuffer.Begin(target->Width(), target->Height(), Quality::Current().antiAliasing);
    glViewport(x, y, width, height);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawBackground(view, target);
    DrawSurfaces(view, target->Size());
    // Only the camera's area is copied, so what other views drew elsewhere in the target stays.
    sceneBuffer.CopyTo(framebuffer, x, y, width, height);
}

void GlDevice::DrawShadows(const View& view) {
    shadowMap.Begin(view.shadow->mapSize);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    const Vector2 mapSize(static_cast<float>(view.shadow->mapSize), static_cast<float>(view.shadow->mapSize));
    const GlProgram* current = nullptr;
    for (const Surface& surface : view.surfaces) {
        // Whether a surface is in view is not asked here: one outside the picture can still throw
        // its shadow into it.
        if (!surface.castsShadow) {
            continue;
        }
        // A cut-out's shadow has its holes, which only its own shade can tell; the rest share one plain program.
        if (surface.material->alphaCutoff > 0) {
            current = &materials.Use(GlMaterials::Pass::CutOutShadow, surface.material, surface.texture, mapSize);
            // The light's matrix takes the place of the camera's, so the map is drawn as the light
            // sees the scene.
            current->Set("uWorldToClip", view.shadow->worldToMap);
            current->Set("uTint", surface.tint);
            SetTexCoords(*current, surface);
        } else if (std::exchange(current, &shadowProgram) != &shadowProgram) {
            // Reached only when another program, or none, was in use: plain, plain, cut-out, plain
            // comes here twice.
            shadowProgram.Use();
            shadowProgram.Set("uWorldToClip", view.shadow->worldToMap);
        }
        current->Set("uToWorld", surface.ToWorld());
        DrawShape(*current, view, surface);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);
}

void GlDevice::DrawBackground(const View& view, Ref<RenderTexture> target) {
    if (view.camera->background == CameraBackground::Sky) {
        DrawSky(view);
    } else if (view.camera->background == CameraBackground::Keep) {
        const Rect area = view.camera->PixelRect();
        const Vector2 size = target->Size();
        // The target's present picture is drawn into the scene buffer, so the target is read and
        // not written at the same time. The part taken matches the viewport, which puts each pixel
        // back in its own place.
        UseFlat({}, target, size);
        quads.Fill(Rect(area.x / size.x, area.y / size.y, area.width / size.x, area.height / size.y));
    } else {
        ClearColor(view.camera->backgroundColor);
    }
}

void GlDevice::DrawSky(const View& view) {
    // Half the picture's height at distance 1: a field of view of 60 degrees gives about 0.58.
    // Scaled by it, the right and up vectors reach from the centre of the view to its edges.
    const float slope = std::tan(view.camera->fieldOfView / 2 * Math::kDegreesToRadians);
    // Only the first light can be the sun; a directional light further down the list does not show
    // in the sky.
    const bool hasSun = !view.lights.empty() && view.lights.front().kind == LightKind::Directional;
    skyProgram.Use();
    skyProgram.Set("uForward", view.rotation * Vector3(0, 0, 1));
    skyProgram.Set("uRight", view.rotation * Vector3(slope * view.camera->Aspect(), 0, 0));
    skyProgram.Set("uUp", view.rotation * Vector3(0, slope, 0));
    skyProgram.Set("uSky", view.atmosphere.skyColor);
    skyProgram.Set("uHorizon", view.atmosphere.horizonColor);
    // The direction is that in which the light travels, so it is turned round. Without a sun the
    // defaults are still sent, or the program would keep the sun of an earlier view.
    skyProgram.Set("uToSun", hasSun ? -view.lights.front().direction : Vector3());
    skyProgram.Set("uSunColor", hasSun ? view.lights.front().color : Color());
    quads.Fill();
}

void GlDevice::DrawSurfaces(const View& view, const Vector2& targetSize) {
    shadowMap.BindTexture(kShadowUnit);
    glEnable(GL_DEPTH_TEST);
    const GlProgram* prepared = nullptr;
    for (const Surface& surface : view.surfaces) {
        if (!surface.inView) {
            continue;
        }
        const GlProgram& program =
            materials.Use(GlMaterials::Pass::Surface, surface.material, surface.texture, targetSize);
        // The view's values are sent when the program changes, even back to an earlier one: A, A,
        // B, A sends them three times. Starting from null makes each call send its own view.
        if (std::exchange(prepared, &program) != &program) {
            SetView(program, view);
        }
        SetSurface(program, surface);
        Switch(GL_BLEND, surface.blended);
        Switch(GL_CULL_FACE, IsCulled(surface));
        // Blended surfaces are tested against the depth but do not write it, so they hide nothing
        // that is drawn after them.
        glDepthMask(!surface.blended);
        // Mirroring reverses the winding of the triangles, and without the switch culling would
        // remove the front faces in place of the back ones.
        glFrontFace(IsMirrored(surface.ToWorld()) ? GL_CCW : GL_CW);
        DrawShape(program, view, surface);
    }
    // The next view's depth clear needs this, because glClear leaves the depth alone while its
    // mask is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

void GlDevice::DrawShape(const GlProgram& program, const View& view, const Surface& surface) {
    program.SetInt("uGeometry", static_cast<bool>(surface.geometry));
    // The flag is set for every shape, as the program may still hold that of a skinned mesh.
    program.SetInt("uSkinned", surface.geometry && surface.jointCount > 0);
    if (!surface.geometry) {
        shapes.Draw(surface.shape);
        return;
    }
    if (surface.jointCount > 0) {
        // The block is as long as the shader's, and takes fresh room for each mesh, so that the device need not wait
        // for the last mesh to be drawn; only the skin's own joints are copied into it.
        const std::vector<Vector> rows = JointRows(view.JointsOf(surface));
        glBindBuffer(GL_UNIFORM_BUFFER, jointRows);
        glBufferData(GL_UNIFORM_BUFFER, 3 * kMaxSkinJoints * sizeof(Vector), nullptr, GL_STREAM_DRAW);
        // For a skin of 2 joints this copies 6 vectors, 96 bytes; the rest of the block stays
        // undefined.
        glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(rows.size() * sizeof(Vector)), rows.data());
        glBindBufferBase(GL_UNIFORM_BUFFER, Glsl::kJointsBinding, jointRows);
    }
    geometries.Draw(*surface.geometry);
}

void GlDevice::ShowInWindow(Ref<RenderTexture> image, const Rect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clears the whole window, so what the area does not cover is black.
    ClearColor(Color(0, 0, 0, 1));
    glViewport(ToInt(area.x), ToInt(area.y), ToInt(area.width), ToInt(area.height));
    // Alpha is ignored because the picture is final: its transparent pixels show their colour as
    // it is.
    UseFlat({}, image, image->Size(), /*ignoreAlpha=*/true);
    quads.Fill();
}

// The rows come from the bottom up, so the first pixel is the lower left one. The call waits until
// the drawing before it is finished, and a Pixel has to be four bytes, one for each channel.
std::vector<Pixel> GlDevice::ReadPixels(Ref<RenderTexture> image) {
    BindTarget(image);
    std::vector<Pixel> pixels(image->Width() * image->Height());
    glReadPixels(0, 0, image->Width(), image->Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace Desktop
