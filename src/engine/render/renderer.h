#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/leaving_list.h"

namespace Engine {

/// Base of the components that give an object a look.
class Renderer : public Component {
    QARN_DECLARE(Renderer);

    // What enabling and disabling change come first, beside the component's own state, which they read as well.
    LeavingPlace enabledPlace;
    /// The last frame in which a camera had the renderer in view, or 0 for none: the frames are counted from 1.
    std::uint64_t seenInFrame = 0;
    List<Ref<Material>> copies;

public:
    /// The materials as they are, possibly shared with other renderers. They are drawn one over the other.
    List<Ref<Material>> materials;
    /// Among blended surfaces, a higher order is drawn later whatever its distance.
    int sortingOrder = 0;
    bool castShadows = true;

private:
    // Beside the flag above, so that a mesh renderer keeps to 192 bytes, three whole lines: a frame that places and
    // draws thousands of them is bound by the lines that it reads of each.
    bool warnedOfDrawnVertices = false;

public:
    /// The enabled renderers.
    static const List<Ref<Renderer>>& All();

    /// Changing these changes every renderer that uses them. Never empty.
    const List<Ref<Material>>& SharedMaterials();
    Ref<Material> SharedMaterial();
    /// Replaces the materials by copies that only this renderer uses, once. Never empty.
    const List<Ref<Material>>& OwnMaterials();
    Ref<Material> OwnMaterial();
    /// Replaces the first material.
    void SetMaterial(Ref<Material> material);
    void SetMaterials(const List<Ref<Material>>& value) { materials = value; }

    virtual Bounds WorldBounds();
    /// Whether a camera had the renderer in view in the last frame; works without a display too.
    bool IsVisible() const;

    /// Adds the renderer to what a camera is about to draw, if it lies in view or may throw a shadow there.
    void Submit(View& view);

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    /// Used when `materials` is empty.
    virtual Ref<Material> CreateDefaultMaterial();
    /// How many materials the renderer draws with at least, and what it draws with in a place of `materials` that is
    /// empty or missing; the shared materials are these, so that changing them changes what is drawn.
    virtual int DrawnMaterialCount() { return 1; }
    virtual Ref<Material> DrawnMaterial(int) { return CreateDefaultMaterial(); }
    /// Adds the surfaces to `view`: those of each material, one over the other, unless a renderer says otherwise.
    virtual void AddAllSurfaces(View& view);
    /// Adds one material's surfaces to `view`.
    virtual void AddSurfaces(View&, Ref<Material>) {}

private:
    template <class T>
    friend class LeavingList;

    LeavingPlace& ListPlace() { return enabledPlace; }

    /// Takes back the surfaces from `first` on, with a warning once, where they would take the vertices that the frame
    /// draws past `InputLimits::drawnVertices`, and counts them otherwise.
    bool FitsTheFramesVertices(View& view, int first);
};

}  // namespace Engine
