#pragma once

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/move_ai/move_ai_reaction.h"
#include "framework/battle/move_ai/move_ai_setting.h"
#include "framework/battle/move_ai/move_detection.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/movement_settings.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/registries/battle_registries.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// A field with the player's hero and combatants of a hostile faction, whose move AIs each test writes. The
/// combatants' models are plain objects half a unit in radius that a simple mover, added on the first order, walks at 5
/// units a second.
class MoveAITest : public FrameworkTest {
protected:
    /// A move AI that walks at 5 units a second and stops on arrival after a tenth of a second.
    static Ref<MoveAISetting> Walker(const std::string& name = "Walker") {
        auto setting = Make<MoveAISetting>(name);
        setting->compAdd = true;
        setting->stopTime = 0.1f;
        for (auto speed : {setting->followSpeed, setting->giveWaySpeed, setting->huntingSpeed, setting->fleeSpeed,
                           setting->protectionSpeed, setting->waypointSpeed, setting->pointOfInterestSpeed}) {
            speed->type = MoveSpeedType::Value;
            speed->speed = 5;
        }
        return setting;
    }

    /// Detects what it sees within `angle` degrees in front, and perhaps what it hears moving behind it.
    static void Watches(Ref<MoveAISetting> setting, float angle, bool hears = false) {
        setting->useDetection = true;
        setting->detectionTimeout = 0.1f;
        auto sight = Make<MoveDetection>();
        sight->angle = angle;
        sight->additionalRangeCheck = true;
        setting->detection = {sight};
        if (hears) {
            auto sound = Make<MoveDetection>();
            sound->type = MoveDetectionType::Movement;
            sound->horizontalSpeed = true;
            setting->detection.Add(sound);
        }
    }

    void StartField(const List<Ref<MoveAISetting>>& moveAIs) {
        auto registry = Make<MoveAIsSettings>();
        registry->data = moveAIs;
        SetData(SettingsKind::MoveAIsSettings, registry);
        auto factions = Make<FactionsSettings>();
        factions->data = {Make<FactionSetting>("Heroes"), Make<FactionSetting>("Monsters")};
        SetData(SettingsKind::FactionsSettings, factions);
        Start();
        FactionHandler::Instance()->ChangeSympathy(0, 1, -100, SimpleOperator::Set);
        Kind()->model->model->Set(WorldObject::CreateModel("Body"));
        Kind()->model->boxRadius = 0.5f;
        // Meeting the hero starts no battle here.
        Qarn::BattleSettings()->autoStartBattles = nullptr;
    }

    static Ref<CombatantSetting> Kind() { return Qarn::Combatants()->Get(0); }

    /// The player's hero, standing at the place.
    static Ref<Combatant> Hero(Vector3 position) {
        auto hero = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), /*showNotification=*/false,
                                               /*showConsole=*/false);
        Place(hero, position, std::nullopt);
        return hero;
    }

    /// A combatant of the hostile faction, in the group given or a new one, with the move AI at `moveAI`.
    static Ref<Combatant> Monster(Vector3 position, std::optional<int> moveAI = 0, Ref<Group> group = {}) {
        auto monster = Qarn::Combatants()->Create(0, group ? group : Make<Group>(1), /*showNotification=*/false,
                                                  /*showConsole=*/false);
        Place(monster, position, moveAI);
        monster->SetIsAggressive(true);
        return monster;
    }

    static Ref<MoveAIComponent> MoveAI(Ref<Combatant> combatant) { return combatant->Object()->MoveAI(); }
    static Vector3 PositionOf(Ref<Combatant> combatant) { return combatant->WorldObject()->GetTransform()->Position(); }
    static void MoveTo(Ref<Combatant> combatant, Vector3 position) {
        combatant->WorldObject()->GetTransform()->SetPosition(position);
    }
    static float Distance(Ref<Combatant> combatant, Vector3 position) {
        return Vector3::Distance(PositionOf(combatant), position);
    }

private:
    static void Place(Ref<Combatant> combatant, Vector3 position, std::optional<int> moveAI) {
        auto moves = Kind()->moveSettings;
        moves->useMoveAI = moveAI.has_value();
        moves->moveAI = moveAI.value_or(0);
        combatant->Object()->Spawn(position, /*setRotation=*/true, 0, /*setScale=*/false, Vector3::One());
    }
};

}  // namespace QarnFramework
