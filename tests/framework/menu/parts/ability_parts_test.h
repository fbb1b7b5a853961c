#pragma once

#include "framework/battle/targeting/target_settings.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/menu/parts/menu_parts_test.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

/// Ability types magic, with white magic below it, and skills; abilities of each kind, one of them hidden and one
/// aimed at enemies, all learned by Ann.
class AbilityPartsTest : public MenuPartsTest {
protected:
    static constexpr int kMagic = 0;
    static constexpr int kWhite = 1;  ///< Below magic.
    static constexpr int kSkills = 2;
    static constexpr int kFire = 1;  ///< Aimed at enemies.
    static constexpr int kHeal = 2;
    static constexpr int kSlash = 3;
    static constexpr int kSecret = 4;  ///< Hidden.

    Ref<Combatant> ann;
    Ref<Combatant> ben;

    void StartAbilities() {
        auto types = Make<AbilityTypesSettings>();
        types->data = {Make<AbilityType>(), Make<AbilityType>(), Make<AbilityType>()};
        types->data[kMagic]->SetLanguageName("Magic");
        types->data[kWhite]->SetLanguageName("White");
        types->data[kWhite]->isSubType = true;
        types->data[kWhite]->parentTypeID = kMagic;
        types->data[kSkills]->SetLanguageName("Skills");
        SetData(SettingsKind::AbilityTypesSettings, types);
        auto abilities = Make<AbilitiesSettings>();
        abilities->data = {Make<Ability>("Attack"), AbilityOf("Fire", kMagic, TargetType::Enemy),
                           AbilityOf("Heal", kWhite, TargetType::Ally), AbilityOf("Slash", kSkills, TargetType::Ally),
                           AbilityOf("Secret", kMagic, TargetType::Ally)};
        abilities->data[kSecret]->hidden = true;
        SetData(SettingsKind::AbilitiesSettings, abilities);
        StartParts();
        ann = Member("Ann");
        ben = Member("Ben");
        for (int ability : {kFire, kHeal, kSlash, kSecret}) {
            ann->Abilities()->Learn(ability, 1, /*showNotification=*/false, /*showConsole=*/false);
        }
        TestLog::TakeWarnings();
    }

    static Ref<Ability> AbilityOf(const std::string& name, int type, TargetType target) {
        auto ability = Make<Ability>(name);
        ability->abilityType = type;
        ability->level[0]->active->targetSettings->targetType = target;
        return ability;
    }

    /// Opens the project's first screen for `user`, with `part` alone on it.
    void OpenScreen(Ref<BaseMenuPart> part, Ref<Combatant> user) {
        screen = Qarn::MenuScreens()->Get(0);
        screen->part = {part};
        screen->SetCombatant(user);
        screen->Show(Ref<IEventStarter>());
        Settle();
    }

    /// Plays keys and lets the boxes settle after them.
    void Keys(const std::string& script) {
        PlayInput(script + "\n+0.3s move 0 0");
        Settle();
    }

    /// The names of listed shortcuts; an empty one is the back entry.
    template <typename T>
    static List<std::string> Names(const List<T>& list) {
        return list.Map([](T shortcut) { return shortcut ? shortcut->GetName() : std::string("back"); });
    }
};

}  // namespace QarnFramework
