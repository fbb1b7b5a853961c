#pragma once

#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_rule.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/combatants/abilities/abilities_test.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/registries/battle_registries.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {

/// A project of battle AI over the abilities project: graphs, behaviours and rulesets that each test fills, and
/// fighters of the one kind, each with health 100, in groups of their own making.
class BattleAITest : public AbilitiesTest {
protected:
    Ref<BattleAIsSettings> graphs = Make<BattleAIsSettings>();
    Ref<AIBehavioursSettings> behaviours = Make<AIBehavioursSettings>();
    Ref<AIRulesetsSettings> rulesets = Make<AIRulesetsSettings>();
    Ref<AITypesSettings> types = Make<AITypesSettings>();

    BattleAITest() {
        graphs->data = {};
        types->data = {Make<AIType>()};
    }

    void StartAI() {
        SetData(SettingsKind::BattleAIsSettings, graphs);
        SetData(SettingsKind::AIBehavioursSettings, behaviours);
        SetData(SettingsKind::AIRulesetsSettings, rulesets);
        SetData(SettingsKind::AITypesSettings, types);
        auto factions = Make<FactionsSettings>();
        factions->data = {Make<FactionSetting>("Heroes"), Make<FactionSetting>("Monsters")};
        SetData(SettingsKind::FactionsSettings, factions);
        StartProject();
        FactionHandler::Instance()->ChangeSympathy(0, 1, -100, SimpleOperator::Set);
        TestLog::TakeWarnings();
    }

    /// A graph that starts at its first step.
    static Ref<BattleAI> Graph(const List<Ref<AI::Steps::BaseAIStep>>& steps) {
        auto graph = Make<BattleAI>("Graph");
        graph->startIndex = steps.IsEmpty() ? -1 : 0;
        graph->step = steps;
        return graph;
    }

    static Ref<BattleAISelection> Selection(int graph) {
        auto selection = Make<BattleAISelection>();
        selection->battleAI = graph;
        return selection;
    }

    /// A combatant set up as the project creates one, with its AI slots, in the group given or a new one.
    static Ref<Combatant> Fighter(Ref<Group> group = {}, std::optional<Vector3> position = std::nullopt) {
        auto combatant = Make<Combatant>();
        combatant->BaseInit(Qarn::Combatants()->Get(0), 0, group ? group : Make<Group>(0),
                            /*showNotification=*/false, /*showConsole=*/false, /*loadGame=*/false);
        auto status = combatant->Status();
        status->Init(1);
        status->ResetStatus(/*checkDeath=*/false);
        status->SetConsumableStartValues();
        if (position) {
            combatant->Object()->SetWorldObjectSimple(NewObject("Fighter", *position));
        }
        return combatant;
    }

    /// A fighter of the other faction, which is at enmity with the first.
    static Ref<Combatant> Foe(std::optional<Vector3> position = std::nullopt) {
        return Fighter(Make<Group>(1), position);
    }

    static Ref<BattleAICall> Call(Ref<Combatant> user, const List<Ref<Combatant>>& allies,
                                  const List<Ref<Combatant>>& enemies) {
        return Make<BattleAICall>(user, allies, enemies, /*checkTime=*/false, /*checkUseCosts=*/false);
    }
};

}  // namespace QarnFramework
