/*
 * At the end of a frame, switches the group's children on or off by their distance from the main
 * camera; without such a camera they stay as they are.
 */
#include "engine/render/lod_group.h"

#include "engine/render/camera.h"
#include "engine/scene/world_object.h"

namespace Engine {

QARN_CLASS(LodGroup, Component) {
    QARN_STORED(distances);
    QARN_MEANS(distances,
               "One distance from the main camera for each child, in rising order: only the first child whose "
               "distance is not passed is shown, none beyond the last; children without an entry are left alone.");
}

void LodGroup::OnFrameEnd() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const float distance = Vector3::Distance(camera->GetTransform()->Position(), GetTransform()->Position());
    // With distances 10 and 30, a camera 10 away shows child 0 and one 20 away child 1; at 31 no
    // entry matches, so every child with an entry is hidden.
    const int shown = distances.FindIndex([distance](float limit) { return distance <= limit; });
    for (int i = 0; i < Math::Min(distances.Count(), GetTransform()->ChildCount()); ++i) {
        GetTransform()->Child(i)->Object()->SetActive(i == shown);
    }
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
