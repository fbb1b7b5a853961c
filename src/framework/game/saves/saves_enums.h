#pragma once

namespace QarnFramework {

/// Where saved text is kept.
enum class SaveGameType : int { PreferenceStore, FilePersistentDataPath, Custom, FileDataPath };

/// Whether something is forgotten, kept while the game runs, or also saved.
enum class SaveOption : int { None, Game, Save };

/// The scenes whose spawned combatants are saved.
enum class CombatantSaveOption : int { None, Current, All };

/// With `Select` a list names what is included, with `All` what is left out.
enum class Selector : int { None, Select, All };

enum class SavePointType : int { SavePoint, AutoSave, RetryPoint };

}  // namespace QarnFramework
