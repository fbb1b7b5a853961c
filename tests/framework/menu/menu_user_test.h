#pragma once

#include "framework/battle/end/loot_test.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/menu_probes.h"

namespace QarnFramework {

/// A loot project whose player group holds named heroes, the first of them the user of a menu screen, with a part on
/// that screen that hears how its dialogues end.
class MenuUserTest : public LootTest {
protected:
    /// Uses of shortcuts are recorded and not carried out; call it before `StartWithHeroes`.
    void RecordUses() { SetData(SettingsKind::GameSettings, UseRecordingAccessHandler::Settings(/*carryOut=*/false)); }

    void StartWithHeroes(std::initializer_list<const char*> names) {
        StartLoot();
        for (const char* name : names) {
            heroes.Add(Hero());
            heroes.Last()->SetRenameableName(name);
        }
        screen->SetCombatant(heroes[0]);
        part->SetScreen(screen);
    }

    List<Ref<Combatant>> heroes;
    Ref<MenuScreen> screen = Make<MenuScreen>();
    Ref<HearingMenuPart> part = Make<HearingMenuPart>();
};

}  // namespace QarnFramework
