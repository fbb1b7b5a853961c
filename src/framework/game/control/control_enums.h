#pragma once

namespace QarnFramework {

enum class PlayerControlType : int { None, Button, Mouse, TopDown2D };

enum class CameraControlType : int { None, Follow, Look, Mouse, FirstPerson, TopDownBorder };

/// What an input key reads; a `QarnInputKey` combines other input keys.
enum class InputKeyType : int { None, EngineInputManager, KeyCode, QarnInputKey, KeyCombo, Mouse, Touch, Custom };

/// The phase of a press that counts as input.
enum class InputHandling : int { Down, Hold, Up, Any };

/// The phase of a click or touch that counts.
enum class MouseTouch : int { Start, Move, End, Hold };

enum class ControlMapKeyType : int { Action, AutoAttack, GlobalEvent, GameEvent };

enum class CustomControlType : int { Player, Camera };

}  // namespace QarnFramework
