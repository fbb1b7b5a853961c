#include "engine/render/graphics.h"

#include "engine/render/draw_list.h"
#include "engine/render/image_effect.h"
#include "engine/render/projector.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/world_object.h"
#include "engine/storage/input_limits.h"

namespace Engine::Graphics {
namespace {

RenderDevice* device = nullptr;
std::uint64_t framesRendered = 0;
/// What the meshes of this frame's views draw, which each view carries on to the next.
std::int64_t drawnVertices = 0;
DrawList overlay;
Ref<RenderTexture> screenImage;
/// The images that effects draw into, kept for as long as every frame needs them.
List<Ref<RenderTexture>> effectImages;
List<Ref<RenderTexture>> lastEffectImages;
bool warnedOfCameras = false;
/// The last view's joint matrices, whose room the next view takes, so that a frame of many skinned meshes does not
/// grow a buffer anew.
std::vector<Matrix4> keptJointMatrices;
/// The room of the last view's surfaces, emptied, for the next view: a frame of many thousand surfaces then fills
/// pages it used before rather than fresh ones.
List<Surface> keptSurfaces;

/// An image of the same size as `other`.
Ref<RenderTexture> EffectImageBeside(Ref<RenderTexture> other) {
    const auto fits = [&](Ref<RenderTexture> image) { return image != other && image->Size() == other->Size(); };
    Ref<RenderTexture> image = effectImages.Find(fits);
    if (!image) {
        image = lastEffectImages.Any(fits) ? lastEffectImages.Find(fits) : other->CreateAlike();
        effectImages.Add(image);
    }
    return image;
}

void ApplyEffects(Ref<Camera> camera, Ref<RenderTexture> target) {
    Ref<RenderTexture> source = target;
    camera->Object()->Notify([&](Component& component) {
        const Ref<IImageEffect> effect = As<IImageEffect>(&component);
        if (effect && component.IsActiveAndEnabled()) {
            const Ref<RenderTexture> destination = source == target ? EffectImageBeside(target) : target;
            effect->OnCameraImage(source, destination);
            source = destination;
        }
    });
    if (source != target) {
        DrawImage(source, target);
    }
}

void Render(Ref<Camera> camera) {
    View view(camera, /*wantsSurfaces=*/device != nullptr);
    view.drawnVertices = drawnVertices;
    const List<Ref<Renderer>>& renderers = Renderer::All();
    if (device) {
        view.surfaces = std::exchange(keptSurfaces, {});
        view.surfaces.Reserve(renderers.Count());
        view.keys.reserve(renderers.Count());
        view.jointMatrices = std::move(keptJointMatrices);
        view.jointMatrices.clear();
    }
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->Submit(view);
    }
    for (auto projector : Projector::All()) {
        projector->Submit(view);
    }
    drawnVertices = view.drawnVertices;

    const Ref<RenderTexture> target = camera->targetTexture ? camera->targetTexture : ScreenImage();
    target->Allocate();
    if (device) {
        view.Finish();
        device->DrawView(view, target);
        keptJointMatrices = std::move(view.jointMatrices);
        // Emptied before it is kept: its surfaces point at what may be freed once the frame has ended.
        view.surfaces.Clear();
        keptSurfaces = std::move(view.surfaces);
    }
    ApplyEffects(camera, target);
}

}  // namespace

void SetDevice(RenderDevice* value) {
    device = value;
}
RenderDevice* Device() {
    return device;
}
DrawList& Overlay() {
    return overlay;
}
std::uint64_t FramesRendered() {
    return framesRendered;
}

Ref<RenderTexture> ScreenImage() {
    if (!screenImage || screenImage->Size() != Screen::Size()) {
        screenImage = Make<RenderTexture>(Screen::Width(), Screen::Height());
    }
    return screenImage;
}

void RenderCameras() {
    ++framesRendered;
    drawnVertices = 0;
    overlay.Clear();
    lastEffectImages = std::exchange(effectImages, {});
    if (device) {
        device->Clear(ScreenImage(), Color::Black());
    }

    // Textures come first, since the screen may show them.
    List<Ref<Camera>> cameras = Camera::All();
    cameras.SortBy([](Ref<Camera> camera) { return std::pair(!camera->targetTexture, camera->depth); });
    const int most = Math::Max(Limits().drawnCameras, 0);
    int skipped = Math::Max(cameras.Count() - most, 0);
    // The main camera shows the game, so that those before it in the order are left out in its place.
    Ref<Camera> main;
    if (skipped > 0 && most > 0) {
        main = Camera::Main();
    }
    if (skipped > 0 && !std::exchange(warnedOfCameras, true)) {
        LogWarning(ToString(cameras.Count()) + " cameras draw at once, and only " + ToString(most) +
                   " of them are drawn, " +
                   (main ? "the main camera and those that draw last" : "those that draw last") +
                   ", the most that one frame draws (drawnCameras).");
    }
    for (auto camera : cameras) {
        if (skipped > 0 && camera != main) {
            --skipped;
            continue;
        }
        Render(camera);
    }
}

void RenderOverlay() {
    if (device) {
        device->DrawQuads(overlay, ScreenImage());
    }
}

void Redraw() {
    DrawList kept = std::exchange(overlay, {});
    RenderCameras();
    overlay = std::move(kept);
    RenderOverlay();
}

void DrawImage(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material) {
    destination->Allocate();
    if (device) {
        device->DrawImage(source, destination, material);
    }
}

void Reset() {
    overlay.Clear();
    screenImage = {};
    effectImages.Clear();
    lastEffectImages.Clear();
    keptSurfaces = {};
    warnedOfCameras = false;
    Screen::Reset();
    Quality::Reset();
}

}  // namespace Engine::Graphics
