/*
 * Declares the scene's types by name, so that headers can refer to them without their definitions.
 */
#pragma once

namespace Engine {

class Component;
class EngineObject;
class Stage;
class Transform;
class WorldObject;
template <class T>
class LeavingList;
enum class FrameCall : int;
enum class SceneLoadMode : int;
enum class Space : int;
struct SceneInfo;

}  // namespace Engine
