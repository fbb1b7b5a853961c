#pragma once

namespace Engine {

class Component;
class EngineObject;
class Stage;
class Transform;
class WorldObject;
enum class FrameCall : int;
enum class SceneLoadMode : int;
enum class Space : int;
struct SceneInfo;

}  // namespace Engine
