#include "framework/game/saves/save_game_menu_settings.h"

#include "unbuilt/unbuilt.h"

QarnFramework::SaveGameMenuSettings::SaveGameMenuSettings() {}
