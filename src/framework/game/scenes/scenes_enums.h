#pragma once

namespace QarnFramework {

/// Whose remembered data a scene change clears.
enum class SceneChangeClear : int { None, Current, Next, Both };

/// Where the player is put in the new scene.
enum class SceneTargetType : int { SpawnID, Position, ScenePosition, Variable };

/// Why a scene is loaded; `All` is only for filters.
enum class SceneLoadType : int { All, SceneChange, Battle, NewGame, LoadGame };

/// Whether a search stops at the first exit, at the shortest ways, or finds every way.
enum class SceneConnectionSearch : int { One, Multi, All };

enum class FindObjectType : int { Name, Tag, Component };

enum class FindGroundType : int { None, CharacterController, Raycast };

}  // namespace QarnFramework
