#pragma once

namespace Player {

/// What holds the game when nothing can release it: the player's control, an event, a scene change, the focus of the
/// boxes or the game's pause, while no box that the player can use is shown. Empty when nothing does, or when no
/// project is running. Ask it only after the input has stopped and the game has had time to settle.
std::string LastingBlock();

}  // namespace Player
