#pragma once

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect_records.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_actor.h"
#include "framework/events/core/event_step.h"
#include "framework/events/core/game_event.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// Tests of a combatant's status: combatants of the project's first kind, with their values set up as at a spawn.
class StatusCombatantTest : public FrameworkTest {
protected:
    /// The combatant only points at its group; joining one is not needed for its status.
    static Ref<Combatant> Spawn() {
        auto combatant = Make<Combatant>();
        combatant->BaseInit(Qarn::Combatants()->Get(0), 0, Make<Group>(0), /*showNotification=*/false,
                            /*showConsole=*/false, /*loadGame=*/true);
        auto status = combatant->Status();
        status->Init(1);
        status->ResetStatus(/*checkDeath=*/false);
        status->SetConsumableStartValues();
        return combatant;
    }

    static int Value(Ref<Combatant> combatant, int statusID) { return combatant->Status()->Get(statusID)->GetValue(); }

    /// An effect's event of one step, whose actor is the combatant that the event runs for.
    static Ref<StatusEffectEvent> EffectEvent(Ref<Events::Steps::BaseEventStep> only) {
        auto steps = Make<GameEvent>();
        steps->actor = {Make<EventActor>(ActorType::Object)};
        steps->step = {only};
        steps->startIndex = 0;
        auto asset = Make<QarnGameEvent>();
        asset->SetData(steps->GetData()->GetDataFile("event"));
        auto event = Make<StatusEffectEvent>();
        event->gameEvent = Make<AssetSource<QarnGameEvent>>();
        event->gameEvent->Set(asset);
        return event;
    }

    /// Changes a value as the access handler does, without death or level-up checks, texts or console.
    static void Add(Ref<Combatant> combatant, int statusID, int change) {
        combatant->Status()->Get(statusID)->AddValueAccess(change, /*isCritical=*/false, /*checkDeath=*/false,
                                                           /*checkLevelUp=*/false, /*ignoreBarrier=*/false,
                                                           /*showFlyingText=*/false, /*showConsole=*/false, {});
    }
};

}  // namespace QarnFramework
