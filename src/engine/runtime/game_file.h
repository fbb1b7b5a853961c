#pragma once

namespace Engine {

/// Reads "game.json" of the open game folder and sets the engine up by it: scenes, input, screen, quality, settings.
void ApplyGameFile();

}  // namespace Engine
