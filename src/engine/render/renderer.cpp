/*
 * Carries a renderer from its list of materials to the surfaces that a view draws. Submitting
 * tests the bounds against the camera's and the shadow's frustum, lets the derived class add
 * surfaces for each material, then either stamps those surfaces with the shared settings or takes
 * them all back when the frame's vertex limit would be passed. Materials are filled in on first
 * use and stay in the renderer's own list from then on.
 */
#include "engine/render/renderer.h"

#include "engine/render/geometry.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/view.h"
#include "engine/scene/leaving_list.h"
#include "engine/scene/world_object.h"
#include "engine/storage/input_limits.h"

namespace Engine {
namespace {

LeavingList<Renderer> enabledRenderers;

}  // namespace

QARN_CLASS(Renderer, Component) {
    QARN_STORED(materials, castShadows, sortingOrder);
    QARN_HOLDS(copies);
    QARN_MEANS(materials,
               "The materials the object is drawn with: a shape, sprite, line or particles are drawn once "
               "for each, a model's mesh takes the first for its first part and so on, and a part without "
               "one keeps its file's material.");
    QARN_MEANS(castShadows, "The object throws a shadow where a light casts them; a see-through material never does.");
    QARN_MEANS(sortingOrder,
               "Among see-through surfaces, those of a lower order are drawn first, so a higher order "
               "shows in front; within one order the further draws first. Solid surfaces ignore it.");
}

const List<Ref<Renderer>>& Renderer::All() {
    return enabledRenderers.Items();
}
void Renderer::OnEnabled() {
    enabledRenderers.Add(this);
}

void Renderer::OnDisabled() {
    enabledRenderers.Remove(this);
    // Without this, a renderer disabled just after it was seen would still count as visible.
    seenInFrame = 0;
}

// Fills the gaps in `materials` itself, so a default material is made once and then kept, not made
// anew for each draw. A list longer than the drawn count is not shortened.
const List<Ref<Material>>& Renderer::SharedMaterials() {
    materials.Resize(Math::Max(materials.Count(), DrawnMaterialCount()));
    for (int i = 0; i < materials.Count(); ++i) {
        if (!materials[i]) {
            materials[i] = DrawnMaterial(i);
        }
    }
    return materials;
}

const List<Ref<Material>>& Renderer::OwnMaterials() {
    // A material that is already one of this renderer's copies is kept, so a second call clones
    // nothing, and after one material is replaced only that one is cloned.
    materials = SharedMaterials().Map(
        [this](Ref<Material> material) { return copies.Contains(material) ? material : material->Clone(); });
    copies = materials;
    return materials;
}

Ref<Material> Renderer::SharedMaterial() {
    return SharedMaterials().First();
}
Ref<Material> Renderer::OwnMaterial() {
    return OwnMaterials().First();
}

void Renderer::SetMaterial(Ref<Material> material) {
    // Makes room for the first place in an empty list; the materials after the first stay as they
    // are.
    materials.Resize(Math::Max(materials.Count(), 1));
    materials[0] = material;
}

Ref<Material> Renderer::CreateDefaultMaterial() {
    return Make<Material>();
}

// A box of no size at the object's position, for renderers that do not override it.
Bounds Renderer::WorldBounds() {
    return {GetTransform()->Position(), Vector3()};
}

bool Renderer::IsVisible() const {
    return seenInFrame != 0 && seenInFrame == Graphics::FramesRendered();
}

void Renderer::Submit(View& view) {
    if (!view.Shows(*Object())) {
        return;
    }
    const Bounds bounds = WorldBounds();
    const bool inView = view.frustum.Intersects(bounds);
    if (inView) {
        // Noted before the test of `wantsSurfaces`, so a view that takes no surfaces still makes
        // the renderer visible.
        seenInFrame = Graphics::FramesRendered();
    }
    // A renderer outside the camera's view is still added when it may throw a shadow into it.
    const bool throwsShadow = castShadows && view.shadow && view.shadow->frustum.Intersects(bounds);
    if (!view.wantsSurfaces || !(inView || throwsShadow)) {
        return;
    }

    // Marks where this renderer's surfaces begin, so that the steps below leave those of earlier
    // renderers alone.
    const int first = view.surfaces.Count();
    AddAllSurfaces(view);
    if (!FitsTheFramesVertices(view, first)) {
        return;
    }
    for (Surface& surface : view.surfaces.Span().subspan(first)) {
        surface.inView = inView;
        surface.castsShadow = throwsShadow;
        surface.sortingOrder = sortingOrder;
    }
    view.Settle();
}

bool Renderer::FitsTheFramesVertices(View& view, int first) {
    std::int64_t corners = 0;
    for (const Surface& surface : view.surfaces.Span().subspan(first)) {
        if (surface.geometry) {
            const std::size_t indices = surface.geometry->Indices().size();
            // An indexed mesh counts by its indices: a square of 4 vertices and 6 indices counts
            // 6.
            corners += static_cast<std::int64_t>(indices > 0 ? indices : surface.geometry->Vertices().size());
        }
    }
    const std::int64_t most = Limits().drawnVertices;
    if (view.drawnVertices + corners <= most) {
        view.drawnVertices += corners;
        return true;
    }
    // The renderer's surfaces go all together, and the frame's count stays as it was, so a smaller
    // mesh submitted later may still fit.
    view.surfaces.RemoveRange(first, view.surfaces.Count() - first);
    if (!std::exchange(warnedOfDrawnVertices, true)) {
        LogWarning("The mesh of \"" + Object()->Name() + "\" is left out of a frame where its " + ToString(corners) +
                   " vertices would take those that the frame's meshes draw past " + ToString(most) +
                   ", the most that one frame draws (drawnVertices).");
    }
    return false;
}

void Renderer::AddAllSurfaces(View& view) {
    for (auto material : SharedMaterials()) {
        AddSurfaces(view, material);
    }
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
