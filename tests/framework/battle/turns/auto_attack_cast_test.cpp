/*
 * Checks when a fighter starts its automatic attack, whether such an attack gets through its cast,
 * and whom it aims at. The fixture's constructor changes the project's settings before a test
 * starts it with StartAI, so the fighters made afterwards attack by themselves. The first two
 * tests drive the combatant's action part by ticking it directly in a real-time battle, while the
 * last one asks separate AutoAttack objects for their action. Chosen targets go into slot 0, which
 * matches the one target selection the constructor sets up.
 */
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/ai/battle_ai_test.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/real_time_battle.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/targeting/target_selection.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/auto_attack.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// Remembers whether its combatant has begun to perform an action.
class InActionProbe : public Managed {
    QARN_DECLARE(InActionProbe);

public:
    bool inAction = false;

    void StateChanged(Ref<Combatant> combatant) {
        // The flag stays set once InAction has been seen. A combatant can enter and leave that
        // state within one frame, so a look at the state between frames could miss it.
        inAction = inAction || combatant->Actions()->ActionState() == CombatantActionState::InAction;
    }
};

QARN_CLASS(InActionProbe, Managed) {}

namespace {

/// A fighter that attacks by itself, with an attack that takes half a second to cast.
class AutoAttackCastTest : public BattleAITest {
protected:
    AutoAttackCastTest() {
        auto cast = Make<CastTimeSettings>();
        cast->useCastTime = true;
        cast->castTimeValue = Make<FloatValue>(0.5f);
        // The ability has to be told to use its own cast time as well as be given one, so that the
        // half second set here applies.
        abilities->data[kAttack]->level[0]->active->ownCastTime = true;
        abilities->data[kAttack]->level[0]->active->castTime = cast;
        auto automatic = Make<AutoAttack>();
        automatic->type = AutoAttackType::Ability;
        automatic->ability->abilityID = kAttack;
        automatic->intervalValue = Make<FloatValue>(0.0f);
        // The automatic attack goes into the fighter's kind as saved data, so it has to be
        // complete before this line: later changes to the local object are not part of that data
        // unless it is taken again.
        kind->Set("autoAttack", automatic->GetData());
        auto targets = Make<BattleTargetSettings>();
        auto selection = Make<TargetSelection>();
        selection->autoAttackTarget = true;
        // This selection stands at index 0, which is why the tests set the fighter's target with
        // index 0.
        targets->individualTargetSelection = {selection};
        SetData(SettingsKind::BattleTargetSettings, targets);
    }
};

TEST_F(AutoAttackCastTest, AnAutomaticAttackWithACastTimeCastsAndActs) {
    StartAI();
    auto hero = Fighter({}, Vector3(0, 0, 0));
    auto foe = Foe(Vector3(1, 0, 0));
    hero->SelectedTargets()->Set(0, foe);
    auto battle = Qarn::Battle();
    battle->Join(List<Ref<Combatant>>{hero, foe});
    battle->SetType(BattleSystemType::RealTime);
    battle->StartBattle(/*allowEscape=*/true);
    auto probe = Make<InActionProbe>();
    // The probe has to listen before the first tick, since it learns of the state only through
    // this event and not by asking.
    hero->Actions()->ActionStateChanged() += QARN_BIND(probe, StateChanged);
    bool cast = false;
    bool acted = false;
    // The limit of 200 frames makes a cast that never begins or never ends fail the expectations
    // below instead of looping forever.
    for (int frame = 0; frame < 200 && !acted; ++frame) {
        // The part ticks with the battle time, as the combatant's own tick calls it.
        hero->Actions()->Tick(0.1f);
        Step();
        cast = cast || hero->Actions()->IsCasting();
        // An action counts only after a cast has been seen. If the attack were performed at once,
        // without casting, acted would stay false and the test would fail.
        acted = cast && probe->inAction;
    }
    EXPECT_TRUE(cast) << "the automatic attack began its cast";
    EXPECT_TRUE(acted) << "the cast ran out and the attack was performed";
}

TEST_F(AutoAttackCastTest, AFighterAttacksByItselfOnlyWhileItIsFreeToAct) {
    StartAI();
    auto foe = Foe(Vector3(1, 0, 0));
    auto battle = Qarn::Battle();
    battle->Join(foe);
    battle->SetType(BattleSystemType::RealTime);
    battle->StartBattle(/*allowEscape=*/true);
    auto system = As<RealTimeBattle>(battle->System());
    // The cases below write to the system directly, so the test stops here if the running battle
    // is not a real-time one.
    ASSERT_TRUE(system);
    struct Case {
        const char* state;
        bool attacks;
        std::function<void(Ref<Combatant>)> set;
    };
    // Each case changes one thing on a fighter that would otherwise attack, except the last two,
    // which show that the menu block counts together with choosing: blocked while choosing gives
    // false, blocked while not choosing gives true.
    const Case cases[] = {
        {"free", true, [](Ref<Combatant>) {}},
        {"defending", false, [](Ref<Combatant> hero) { hero->Battle()->SetDefending(true); }},
        {"its automatic attack switched off", false,
         [](Ref<Combatant> hero) { hero->Battle()->SetEnableAutoAttack(false); }},
        {"in action", false,
         [](Ref<Combatant> hero) { hero->Actions()->SetActionState(CombatantActionState::InAction); }},
        {"choosing, with a menu that lets it attack", true,
         [](Ref<Combatant> hero) { hero->Actions()->SetIsChoosing(true); }},
        {"choosing, with a menu that blocks it", false,
         [&](Ref<Combatant> hero) {
             system->blockAutoAttackMenu = true;
             hero->Actions()->SetIsChoosing(true);
         }},
        {"not choosing, with a menu that would block it", true,
         [&](Ref<Combatant>) { system->blockAutoAttackMenu = true; }},
    };
    for (const auto& c : cases) {
        // The block belongs to the battle system that all cases share, so a case that sets it
        // would otherwise decide the next one too.
        system->blockAutoAttackMenu = false;
        auto hero = Fighter({}, Vector3(0, 0, 0));
        battle->Join(hero);
        hero->SelectedTargets()->Set(0, foe);
        c.set(hero);
        hero->Actions()->Tick(0.1f);
        EXPECT_EQ(hero->Actions()->AutoAttacking(), c.attacks) << c.state;
        // Earlier heroes stay in the battle, so an attack begun in this case is cleared before the
        // next hero joins.
        hero->Actions()->Clear(/*start=*/false);
    }
}

// Whom an automatic attack aims at: the group's chosen target (this project chooses none for groups), the fighter's
// own, or, for the target type All, anyone within the battle range; without a target there is no action, unless the
// attack needs none.
TEST_F(AutoAttackCastTest, AnAutomaticAttackAimsWhereItsTargetTypeLooks) {
    StartAI();
    Qarn::TargetSettings()->individualTargetSelection[0]->aaPlayerOnly = false;
    auto foe = Foe(Vector3(1, 0, 0));
    auto battle = Qarn::Battle();
    battle->Join(foe);
    battle->SetType(BattleSystemType::RealTime);
    battle->StartBattle(/*allowEscape=*/true);
    Qarn::Control()->SetInBattle(1);  // as the arena of a battle does, so that chosen targets count
    // Builds an automatic attack apart from the one in the fighter's kind, so that the target type
    // can differ from case to case and GetAction can be called without a tick.
    const auto aimedBy = [](AutoAttackTargetType type) {
        auto automatic = Make<AutoAttack>();
        automatic->type = AutoAttackType::Ability;
        automatic->ability->abilityID = kAttack;
        automatic->targetType = type;
        return automatic;
    };
    struct Case {
        AutoAttackTargetType type;
        bool ownTarget, aims;
    };
    // The third value says whether an action is expected. An own target does not help
    // GroupTargets, IndividualTargets follows it, and GroupAndIndividual falls back on it because
    // the group has none. All finds the foe one unit away without a chosen target.
    for (auto [type, ownTarget, aims] :
         {Case{AutoAttackTargetType::GroupTargets, true, false},
          Case{AutoAttackTargetType::IndividualTargets, true, true},
          Case{AutoAttackTargetType::IndividualTargets, false, false},
          Case{AutoAttackTargetType::GroupAndIndividual, true, true},
          Case{AutoAttackTargetType::GroupAndIndividual, false, false}, Case{AutoAttackTargetType::All, false, true}}) {
        SCOPED_TRACE(testing::Message() << EnumName(type) << " " << ownTarget);
        auto hero = Fighter({}, Vector3(0, 0, 0));
        battle->Join(hero);
        if (ownTarget) {
            hero->SelectedTargets()->Set(0, foe);
        }
        auto action = As<AbilityAction>(aimedBy(type)->GetAction(hero));
        // A fatal check, because going on with a null action where one is expected would skip the
        // checks of its target unnoticed.
        ASSERT_EQ(bool(action), aims);
        if (action) {
            EXPECT_EQ(action->target, List<Ref<Combatant>>{foe});
            EXPECT_TRUE(action->autoAttackFlag);
        }
    }

    // This changes the ability for the rest of the test, so it comes after the cases above, where
    // a missing target has to mean no action. GroupTargets, which gave none there, now gives an
    // action with an empty target list.
    Qarn::Abilities()->Get(kAttack)->level[0]->active->targetSettings->targetRange = TargetRange::None;
    auto hero = Fighter({}, Vector3(0, 0, 0));
    battle->Join(hero);
    auto action = aimedBy(AutoAttackTargetType::GroupTargets)->GetAction(hero);
    ASSERT_TRUE(action) << "an attack that needs no target goes ahead without one";
    EXPECT_TRUE(action->target.IsEmpty());
}

}  // namespace
}  // namespace QarnFramework
