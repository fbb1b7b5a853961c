/*
 * Holds the project's battle rules as public fields whose defaults apply until SetData loads
 * stored values over them. Many rules are small settings objects of their own, made together with
 * this one, so code such as SetData can use them without first creating them. On/off flags stand
 * beside the ranges and counts they govern, and those count only while their flag is set.
 */
#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/core/battle_start_settings.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/settings/base_settings.h"
#include "framework/values/text/text_enums.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

/// The project's general rules of battle, and the defaults that combatants may override.
class BattleSettings : public BaseSettings {
    QARN_DECLARE(BattleSettings);

public:
    EnemyCounting enemyCounter = EnemyCounting::None;
    EnemyCountingType enemyCounterType = EnemyCountingType::ID;
    bool playDamageAnim = false;
    bool playVictoryAnimation = true;
    bool clearCombatantLinksBattleEnd = true;
    bool autoClearDeadCombatantLinks = false;

    // The share that still gets through, not the share held back: at 50, a loss of 80 lands as 40,
    // and a higher number means a weaker defence.
    Ref<FloatValue> defendRate = Make<FloatValue>(50.0f);
    Ref<FloatValue> counterChance = MakeDefault();
    Ref<FloatValue> blockChance = MakeDefault();
    Ref<FloatValue> escapeChance = Make<FloatValue>(50.0f);
    // A plain factor, where 1 changes nothing, unlike the percent below, where 100 does.
    Ref<FloatValue> experienceFactor = Make<FloatValue>(1.0f);
    Ref<FloatValue> randomBattleFactor = Make<FloatValue>(100.0f);

    bool useBattleRange = true;
    Ref<Range> battleRange = Make<Range>(20.0f);
    bool useAIRange = true;
    float aiRecheckTime = 4.0f;
    Ref<Range> aiRange = Make<Range>(100.0f);
    bool useMoveAIRange = true;
    Ref<Range> moveAIRange = Make<Range>(100.0f);
    Ref<AutoJoinBattle> autoJoin = MakeDefault();
    // Passing true picks the constructor that also makes a range of 2, so coming that near starts
    // a battle unless the data says otherwise. Settings made without it have no way of noticing
    // anyone.
    Ref<AutoStartBattleSettings> autoStartBattles = Make<AutoStartBattleSettings>(/*useRange=*/true);
    Ref<UseRangeSettings> useRange = MakeDefault();

    Ref<CastTimeSettings> abilityCastTime = MakeDefault();
    Ref<CastTimeSettings> itemCastTime = MakeDefault();
    Ref<CastTimeSettings> defendCastTime = MakeDefault();
    Ref<CastTimeSettings> escapeCastTime = MakeDefault();
    Ref<CastTimeSettings> noneCastTime = MakeDefault();
    Ref<CastTimeSettings> gridMoveCastTime = MakeDefault();

    Ref<LevelUpBonus> lvlUp = MakeDefault();
    Ref<LevelUpBonus> cLvlUp = MakeDefault();
    Ref<BattleAdvantage> playerAdvantage = MakeDefault();
    Ref<BattleAdvantage> enemyAdvantage = MakeDefault();

    Ref<BattleMenuSelection> battleMenu = MakeDefault();
    bool bmDrag = false;
    bool bmClick = false;
    // Read together with `bmClick`; while that is off, the count has no effect.
    int bmClickCount = 2;
    bool bmTooltip = false;

    Ref<FactionEventSetting> initEvents = MakeDefault();
    Ref<FactionEventSetting> spawnEvents = MakeDefault();
    Ref<FactionEventSetting> turnStartEvents = MakeDefault();
    Ref<FactionEventSetting> turnEndEvents = MakeDefault();
    List<Ref<KeyFactionEventSetting>> customEvents;
    // Ids of action combos, not the combos themselves.
    List<int> defaultActionCombo;
    Ref<DefaultBattleAnimations> battleAnimations = MakeDefault();
    Ref<AutoAnimationSetting> autoAnimation = MakeDefault();
    Ref<FindGroundSettings> findGround = MakeDefault();
    Ref<BattleStatisticSettings> battleStatistics = MakeDefault();

    std::string FILENAME() override { return "battleSettings"; }
    // Besides its own fields, this can change the shared camera and target settings, so loading is
    // not limited to this object.
    void SetData(Ref<DataObject> data) override;
};

}  // namespace QarnFramework
