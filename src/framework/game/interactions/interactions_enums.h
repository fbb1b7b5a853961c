#pragma once

namespace QarnFramework {

/// What starts an interaction.
enum class EventStartType : int {
    Interact,
    Autostart,
    TriggerEnter,
    TriggerExit,
    None,
    KeyPress,
    Drop,
    TriggerStay,
    CollisionEnter,
    CollisionExit,
    CollisionStay,
    UI
};

enum class InteractionType : int {
    Any,
    Battle,
    Event,
    Shop,
    Item,
    ItemBox,
    MusicPlayer,
    SavePoint,
    SceneChange,
    VariableEvent,
    Custom
};

/// What may be dropped on an interaction to start it.
enum class EventDropType : int { Item, Ability, AnyItem, AnyAbility, Any };

enum class ClickInteractStartType : int { Down, Up, None };

enum class VisibilityCheckType : int { RendererIsVisible, CameraViewport, FrustumPlanes };

}  // namespace QarnFramework
