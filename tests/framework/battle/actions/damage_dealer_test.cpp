#include "framework/battle/actions/damage_dealer.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/actions_test.h"
#include "framework/battle/actions/damage_zone.h"

namespace QarnFramework {
namespace {

/// A blade of the first hero's that its actions tagged "blade" activate, and a damage zone on each wolf.
class DamageDealerTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        blade = Make<WorldObject>("_Blade")->AddComponent<DamageDealer>();
        blade->type = DamageDealerType::Custom;
        blade->activationTag = {"blade"};
        for (auto wolf : wolves) {
            auto zone = wolf->WorldObject()->AddComponent<DamageZone>();
            zone->damageFactor = 0.5f;
            zones.Add(zone);
        }
        Step();
        for (int i = 0; i < zones.Count(); ++i) {
            zones[i]->SetCombatant(wolves[i]);
        }
        action = Probe(heroes[0]);
        blade->SetAction(action);
        blade->SetDamageActive(true, {"blade"});
    }

    void Hit(int wolf) {
        auto object = wolves[wolf]->WorldObject();
        blade->CustomDamage(object, object->GetTransform()->Position(), object->GetTransform()->Rotation());
    }

    Ref<DamageDealer> blade;
    List<Ref<DamageZone>> zones;
    Ref<ProbeAction> action;
};

TEST_F(DamageDealerTest, AHitLetsTheActionCalculateWithTheZonesFactor) {
    EXPECT_EQ(blade->Combatant(), heroes[0]) << "the action's user owns a dealer that had nobody";
    Hit(0);
    Hit(1);
    EXPECT_EQ(action->factors, (List<float>{0.5f, 0.5f}));
}

TEST_F(DamageDealerTest, OneTargetKeepsHittingTheFirstCombatantAndNobodyElse) {
    blade->oneTarget = true;
    Hit(0);
    Hit(1);
    Hit(0);
    EXPECT_EQ(action->factors.Count(), 2);
}

TEST_F(DamageDealerTest, OneTimeDamageHitsEachCombatantOnceUntilItsTimeRunsOut) {
    blade->oneTimeDamage = true;
    blade->resetTargets = true;
    blade->targetResetTime = 1;
    Hit(0);
    Hit(0);
    EXPECT_EQ(action->factors.Count(), 1);
    StepSeconds(1.2f);
    Hit(0);
    EXPECT_EQ(action->factors.Count(), 2);
}

TEST_F(DamageDealerTest, DeactivationForgetsWhoWasHit) {
    blade->oneTimeDamage = true;
    Hit(0);
    blade->SetDamageActive(false, {});
    Hit(0);
    EXPECT_EQ(action->factors.Count(), 1) << "an inactive dealer deals nothing";
    blade->SetDamageActive(true, {"blade"});
    Hit(0);
    EXPECT_EQ(action->factors.Count(), 2);
}

TEST_F(DamageDealerTest, OnlyTheExactTagActivatesTheDealer) {
    EXPECT_FALSE(blade->CheckTags({"Blade"}));
    EXPECT_FALSE(blade->CheckTags({}));
    EXPECT_TRUE(blade->CheckTags({"axe", "blade"}));
    blade->SetDamageActive(true, {"Blade"});
    Hit(0);
    EXPECT_EQ(action->factors.Count(), 0) << "a refused activation leaves the dealer off";
}

TEST_F(DamageDealerTest, ABlockingZoneTakesTheHitWithoutEffect) {
    zones[0]->blockDamage = true;
    Hit(0);
    EXPECT_EQ(action->factors.Count(), 0);
}

TEST_F(DamageDealerTest, ADealerNeverHitsItsOwnCombatantAndDestroysItselfOnAnyMatchingContact) {
    auto heroZone = heroes[0]->WorldObject()->AddComponent<DamageZone>();
    heroZone->SetCombatant(heroes[0]);
    auto own = heroes[0]->WorldObject();
    blade->CustomDamage(own, {}, {});
    EXPECT_EQ(action->factors.Count(), 0);

    blade->oneTarget = true;
    Hit(0);
    blade->destroyOnCollision = true;
    Hit(1);  // refused, and still a contact
    EXPECT_EQ(action->factors.Count(), 1);
    Step();
    EXPECT_FALSE(blade->Object());
}

TEST_F(DamageDealerTest, DamageEveryWaitsInBattleTimeBetweenHitsOfOneCombatant) {
    blade->damageEvery = 0.5f;
    Hit(0);
    Hit(0);
    Hit(1);
    EXPECT_EQ(action->factors.Count(), 2) << "the wait is kept for each combatant";
    StepSeconds(0.3f);
    Hit(0);
    EXPECT_EQ(action->factors.Count(), 2);
    StepSeconds(0.3f);
    Hit(0);
    Hit(0);
    EXPECT_EQ(action->factors.Count(), 3);
}

TEST_F(DamageDealerTest, ParticlesHitForACollisionEnterDealer) {
    blade->type = DamageDealerType::CollisionEnter;
    blade->OnParticleCollision(wolves[0]->WorldObject());
    EXPECT_EQ(action->factors.Count(), 1);
    blade->type = DamageDealerType::TriggerEnter;
    blade->OnParticleCollision(wolves[1]->WorldObject());
    EXPECT_EQ(action->factors.Count(), 1);
}

}  // namespace
}  // namespace QarnFramework
