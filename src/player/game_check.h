#pragma once

namespace Player {

/// Opens the game and lists on standard output, one a line, what is wrong with its files, without playing it.
/// Gives the exit code: 1 when it listed anything. A game without findings gets the one line "clean".
int CheckGame(const std::string& game);

}  // namespace Player
