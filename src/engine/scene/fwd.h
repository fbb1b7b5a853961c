#pragma once

namespace Engine {

class Component;
class EngineObject;
class SceneAsset;
class Stage;
class Transform;
class WorldObject;
enum class SceneLoadMode : int;
enum class Space : int;
struct SceneInfo;

} // namespace Engine
