/*
 * Lets headers name the navigation classes without including their definitions.
 */
#pragma once

namespace Engine {

class NavMesh;
class NavMeshAgent;
class NavMeshArea;
class NavMeshSettings;

}  // namespace Engine
