#pragma once

#include "framework/core/data/unread_keys.h"

namespace QarnFramework {

/// A setting whose absence or value makes what its record is for do nothing, without a word at run time: where it
/// stands below the record, its key, and what a designer is told.
struct SilentSetting {
    List<DataPathStep> below;
    std::string key;
    std::string says;
};

/// What the record's own settings leave out or set so that it does nothing: a key of a control map without its action
/// or its event, an action of the Attack kind without its attack (of a control key or an AI rule), a menu button of the
/// GameEvent kind without its event, a way back to the main menu in a game that names no scene for it, a dialogue of
/// the Choice kind without choices, an input key that reads no key or an axis that the game does not have, a scene
/// that the main menu, a game over or the loading of a game goes to by a name that the game has none of.
List<SilentSetting> SilentSettingsOf(Managed& record);

/// What `what` ("a new game") is told where it goes to a scene by a name that no scene of the game has; none for a
/// name that one has, an empty one, or in a game that loads its scenes itself.
std::optional<std::string> SceneNameSlip(const std::string& name, const std::string& what);

}  // namespace QarnFramework
