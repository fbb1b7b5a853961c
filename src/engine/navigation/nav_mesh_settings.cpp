/*
 * Sets up the two components that shape the walking mesh, with the fields that are stored and the
 * text that explains each. They only hold values: the bake in navigation.cpp reads them, so a
 * change made later shows once the mesh has been dropped and baked again.
 */
#include "engine/navigation/nav_mesh_settings.h"

namespace Engine {

QARN_CLASS(NavMeshSettings, Component) {
    QARN_STORED(agentRadius, agentHeight, slopeLimit, stepHeight);
    QARN_MEANS(agentRadius,
               "How far from walls and edges the scene's walking mesh keeps its walkers, as it is built when first "
               "needed.");
    QARN_MEANS(agentHeight, "How much headroom a place needs to count as walkable in the scene's walking mesh.");
    QARN_MEANS(slopeLimit, "The steepest slope, in degrees, that the scene's walking mesh counts as walkable.");
    QARN_MEANS(stepHeight, "The highest step up that walkers may take between two walkable surfaces of the mesh.");
}

QARN_CLASS(NavMeshArea, Component) {
    QARN_STORED_WITH(area, Plain);
    QARN_STORED(walkable, ignore);
    // Nothing holds the number in range here; GatherSolids clamps it during the bake, so -3 counts
    // as area 0.
    QARN_MEANS(area,
               "The area, 0 to 15, that the colliders on the object and below it make in the walking mesh; agents "
               "walk only on the areas their mask allows.");
    QARN_MEANS(walkable, "The colliders can be walked on; off, they are obstacles that the walking mesh goes around.");
    QARN_MEANS(ignore, "The colliders are left out of the walking mesh altogether, as for a door that opens.");
}

}  // namespace Engine
