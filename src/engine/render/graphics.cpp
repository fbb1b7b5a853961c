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

namespace Engine::Graphics {
namespace {

RenderDevice* device = nullptr;
std::uint64_t framesRendered = 0;
DrawList overlay;
Ref<RenderTexture> screenImage;
/// The images that effects draw into, kept for as long as every frame needs them.
List<Ref<RenderTexture>> effectImages;
List<Ref<RenderTexture>> lastEffectImages;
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

// A frame of more renderers than the cache holds reads each one's storage, then its object's, then its transform's from
// memory, each read waiting on the one before it, so that few are under way at once. Those of the renderers a few
// places on are asked for while the ones before them are drawn, each once what it is found through has come. Only
// hints, which cannot fault and change nothing drawn. The gain, release builds with them and without them run in turn
// (`qarn-bench --benchmark_filter='^PlacedNodesFirstFrame/(800|8000|80000)$' --benchmark_repetitions=5`, medians):
// 80,000 placed props, whose storage is some 80 MB, 17.3-17.9 ms against 17.4-18.3 without (six pairs, load 15-43),
// the loop alone 7.05-7.14 against 7.37-7.48 ms; 8,000, which the last-level cache holds, 1.62-1.68 against 1.61-1.72
// ms, the loop 0.683-0.692 against 0.679-0.686 ms.
constexpr int kRendererAhead = 24;
constexpr int kObjectAhead = 16;
constexpr int kTransformAhead = 8;
/// A mesh renderer's, the largest of the renderers that a scene holds by the thousand.
constexpr std::size_t kRendererBytes = 256;
constexpr std::size_t kLineBytes = 64;

void FetchEarly(const void* storage, std::size_t bytes) {
    for (std::size_t offset = 0; offset < bytes; offset += kLineBytes) {
        __builtin_prefetch(static_cast<const char*>(storage) + offset);
    }
}

/// The object of the renderer `ahead` places after `next`, if there is one.
const WorldObject* ObjectAhead(const List<Ref<Renderer>>& renderers, int next, int ahead) {
    const Renderer* renderer = next + ahead < renderers.Count() ? renderers[next + ahead].Get() : nullptr;
    return renderer ? renderer->Object().Get() : nullptr;
}

/// Asks for what drawing the renderers after `next` will read.
void FetchAhead(const List<Ref<Renderer>>& renderers, int next) {
    if (next + kRendererAhead < renderers.Count()) {
        FetchEarly(renderers[next + kRendererAhead].Get(), kRendererBytes);
    }
    if (const WorldObject* object = ObjectAhead(renderers, next, kObjectAhead)) {
        FetchEarly(object, sizeof(WorldObject));
    }
    if (const WorldObject* object = ObjectAhead(renderers, next, kTransformAhead)) {
        FetchEarly(object->GetTransform().Get(), sizeof(Transform));
    }
}

void Render(Ref<Camera> camera) {
    View view(camera, /*wantsSurfaces=*/device != nullptr);
    const List<Ref<Renderer>>& renderers = Renderer::All();
    if (device) {
        view.surfaces = std::exchange(keptSurfaces, {});
        view.surfaces.Reserve(renderers.Count());
        view.keys.reserve(renderers.Count());
        view.jointMatrices = std::move(keptJointMatrices);
        view.jointMatrices.clear();
    }
    for (int next = 0; next < renderers.Count(); ++next) {
        FetchAhead(renderers, next);
        renderers[next]->Submit(view);
    }
    for (auto projector : Projector::All()) {
        projector->Submit(view);
    }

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
    overlay.Clear();
    lastEffectImages = std::exchange(effectImages, {});
    if (device) {
        device->Clear(ScreenImage(), Color::Black());
    }

    // Textures come first, since the screen may show them.
    List<Ref<Camera>> cameras = Camera::All();
    cameras.SortBy([](Ref<Camera> camera) { return std::pair(!camera->targetTexture, camera->depth); });
    for (auto camera : cameras) {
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
    Screen::Reset();
    Quality::Reset();
}

}  // namespace Engine::Graphics
