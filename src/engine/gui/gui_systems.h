#pragma once

/// The frame loop's side of both interface systems.
namespace Engine::GUISystems {

/// Hands this frame's pointers and keys to the retained interface. Comes before the components' `OnFrame`.
void ProcessInput();

/// Fills the overlay: first the canvases, then the immediate-mode GUI. `drawGUI` runs every `OnDrawGUI`, and is called
/// once for each input event and once more to paint.
void Draw(FunctionRef<void()> drawGUI);

/// Back to the state at start, the fixed-pitch measure included.
void Reset();

}  // namespace Engine::GUISystems
