/*
 * Lays out a small battlefield for targeting tests. StartScene puts the faction settings in place,
 * starts the project and then loads the sympathies as if from a saved game; NewGroup and At then
 * fill the scene with spawned members of a chosen faction.
 */
#pragma once

#include "framework/combatants/scene/combatant_scene_test.h"
#include "framework/core/data/data_object.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {

/// Combatants of three factions in an open scene: heroes (0) and wolves (1) are each other's enemies, strangers (2)
/// are nobody's. Every combatant's box radius is 0.5.
class TargetingTest : public CombatantSceneTest {
protected:
    static constexpr int kHeroes = 0;
    static constexpr int kWolves = 1;
    static constexpr int kStrangers = 2;

    void StartScene() {
        auto factions = Make<FactionsSettings>();
        factions->data = {Make<FactionSetting>("Heroes"), Make<FactionSetting>("Wolves"),
                          Make<FactionSetting>("Strangers")};
        SetData(SettingsKind::FactionsSettings, factions);
        StartWithModel();
        List<Ref<DataObject>> rows;
        // Row i holds the sympathy of faction i for factions 0, 1 and 2 in that order. The -100
        // stands at place 1 of row 0 and at place 0 of row 1, so the hostility is mutual, while
        // row 2 is 0 throughout.
        for (const auto& row : {List<float>{0, -100, 0}, List<float>{-100, 0, 0}, List<float>{0, 0, 0}}) {
            auto entry = Make<DataObject>();
            entry->Set("sympathy", row);
            rows.Add(entry);
        }
        auto table = Make<DataObject>();
        table->Set("faction", rows);
        FactionHandler::Instance()->LoadGame(table);
        Kind()->model->boxRadius = 0.5f;
    }

    Ref<Group> NewGroup(int faction) {
        auto group = Make<Group>(faction);
        groups.Add(group);
        return group;
    }

    static Ref<Combatant> At(Ref<Group> group, Vector3 position) {
        auto combatant = Member(group);
        combatant->Object()->Spawn(position, false, 0, false, Vector3(1, 1, 1));
        return combatant;
    }

    // Keeps a reference to the groups made by NewGroup for as long as the fixture lives.
    List<Ref<Group>> groups;
};

}  // namespace QarnFramework
