#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/leaving_list.h"

namespace Engine {

/// Lays its material, as a flat square, on the first collider along the object's +z: a blob shadow, a selection ring.
class Projector : public Component {
    QARN_DECLARE(Projector);

public:
    Ref<Material> material;
    float size = 1;
    float range = 10;
    LayerMask hitLayers = LayerMask::DefaultCasts();

    static const List<Ref<Projector>>& All();

    void Submit(View& view);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    template <class T>
    friend class LeavingList;

    LeavingPlace& ListPlace() { return enabledPlace; }

    LeavingPlace enabledPlace;
};

}  // namespace Engine
