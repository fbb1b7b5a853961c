/*
 * Drives a damage dealer by hand and reads its effect from a probe action of the first hero, whose
 * factors list gains one entry for each hit that gets calculated. The fixture hands the action to
 * the dealer and activates it, so a test only has to set the dealer's options and feed it contacts
 * through CustomDamage or OnParticleCollision. A refused contact leaves the list as it was, which
 * is why most checks compare its length. Options that depend on time are tested by stepping the
 * battle between contacts.
 */
#include "framework/battle/actions/damage_dealer.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/actions_test.h"
#include "framework/battle/actions/damage_dealer_action.h"
#include "framework/battle/actions/damage_zone.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/core/play_trace.h"
#include "support/test_log.h"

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
        // The zones get their combatants only after this step, so the assignment below has the
        // last word over anything the new components do in their first frame.
        Step();
        for (int i = 0; i < zones.Count(); ++i) {
            zones[i]->SetCombatant(wolves[i]);
        }
        action = Probe(heroes[0]);
        blade->SetAction(action);
        // The tag has to match activationTag, or the activation is refused and each later Hit
        // would count for nothing.
        blade->SetDamageActive(true, {"blade"});
    }

    // Reports a contact with the wolf's own object at the wolf's own pose. The argument is an
    // index into wolves, and zones has the same order, so Hit(0) meets zones[0].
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
    // Both zones carry 0.5 and the factor arrives unchanged for each hit; it is not multiplied up
    // from one hit to the next.
    EXPECT_EQ(action->factors, (List<float>{0.5f, 0.5f}));
}

TEST_F(DamageDealerTest, OneTargetKeepsHittingTheFirstCombatantAndNobodyElse) {
    blade->oneTarget = true;
    Hit(0);
    // The first contact binds the dealer to wolf 0, so this one is refused and the next passes:
    // two entries. Without the binding there would be three, and with a limit of one hit there
    // would be one.
    Hit(1);
    Hit(0);
    EXPECT_EQ(action->factors.Count(), 2);
}

TEST_F(DamageDealerTest, OneTimeDamageHitsEachCombatantOnceUntilItsTimeRunsOut) {
    blade->oneTimeDamage = true;
    blade->resetTargets = true;
    // Wolf 0 may be hit again after one second. The second contact comes with no time passed and
    // is refused; the step of 1.2 seconds then goes past the limit and the third contact counts.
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
    // No time is stepped in this test, so only the switch off and on can have cleared the memory
    // of wolf 0 that oneTimeDamage keeps. The count goes from 1 to 2.
    blade->SetDamageActive(true, {"blade"});
    Hit(0);
    EXPECT_EQ(action->factors.Count(), 2);
}

TEST_F(DamageDealerTest, OnlyTheExactTagActivatesTheDealer) {
    // Tags are compared with their case, an empty list matches nothing, and one match among
    // several tags is enough.
    EXPECT_FALSE(blade->CheckTags({"Blade"}));
    EXPECT_FALSE(blade->CheckTags({}));
    EXPECT_TRUE(blade->CheckTags({"axe", "blade"}));
    // The dealer is still active from the set-up here. A call with a wrong tag therefore switches
    // it off, and does not merely leave its state alone.
    blade->SetDamageActive(true, {"Blade"});
    Hit(0);
    EXPECT_EQ(action->factors.Count(), 0) << "a refused activation leaves the dealer off";
}

// A hit is no action of its own: its owner calculates it, keeps the cost state, and neither ends its set-up nor hears
// of a finish, however often its dealer hits.
TEST_F(DamageDealerTest, AHitCalculatesThroughItsOwnerAndLeavesTheOwnersLifeCycleAlone) {
    // The factor 0.25 differs from the 0.5 of the zones, so the entries checked below can only
    // come from this argument.
    auto hit =
        Make<DamageDealerAction>(action, List<Ref<Combatant>>{wolves[0]}, nullptr, List<Ref<BattleEvent>>{}, 0.25f);
    EXPECT_EQ(hit->User(), heroes[0]);
    // Asks for each type by its number, from 0 up to GridMove. The hit must answer no to all of
    // these, so that no rule meant for an action of some type applies to it.
    for (int kind = 0; kind <= static_cast<int>(ActionType::GridMove); ++kind) {
        EXPECT_FALSE(hit->IsType(static_cast<ActionType>(kind))) << kind;
    }
    hit->PerformAction();
    hit->PerformAction();
    EXPECT_EQ(action->factors, (List<float>{0.25f, 0.25f}));
    EXPECT_EQ(action->endSetups, 0);
    EXPECT_EQ(action->finished, 0);
    EXPECT_TRUE(wolves[0]->Battle()->AttackedBy().Contains(heroes[0])) << "the wolf is an enemy of the hero";
    EXPECT_FALSE(action->ConsumeDone());
    // Written through the hit and read through its owner, which shows that the two share one
    // state.
    hit->SetConsumeDone(true);
    EXPECT_TRUE(action->ConsumeDone()) << "the cost state is the owner's";
}

TEST_F(DamageDealerTest, ABlockingZoneTakesTheHitWithoutEffect) {
    zones[0]->blockDamage = true;
    Hit(0);
    EXPECT_EQ(action->factors.Count(), 0);
}

TEST_F(DamageDealerTest, ADealerNeverHitsItsOwnCombatantAndDestroysItselfOnAnyMatchingContact) {
    // With a zone of its own on the hero, the contact can't fail for lack of one; it is refused
    // because the zone's combatant owns the dealer.
    auto heroZone = heroes[0]->WorldObject()->AddComponent<DamageZone>();
    heroZone->SetCombatant(heroes[0]);
    auto own = heroes[0]->WorldObject();
    blade->CustomDamage(own, {}, {});
    EXPECT_EQ(action->factors.Count(), 0);

    blade->oneTarget = true;
    Hit(0);
    // Switched on only after the first hit, as that contact would otherwise have destroyed the
    // dealer before the refused one could be tried.
    blade->destroyOnCollision = true;
    Hit(1);  // refused, and still a contact
    EXPECT_EQ(action->factors.Count(), 1);
    Step();
    EXPECT_FALSE(blade->Object());
}

/// Traced, a dealer that touches a combatant's object and hits nothing says why, once for each object until it is
/// activated again; touching what is no combatant's, or an ally, says nothing. A zone elsewhere on the model, where the
/// dealer never looks, is not taken for one of the places it names.
TEST_F(DamageDealerTest, TheTraceTellsWhyATouchOfACombatantHitsNothing) {
    const auto wolf = wolves[0]->WorldObject();
    auto pelt = Make<WorldObject>("Pelt");
    pelt->GetTransform()->SetParent(wolf->GetTransform(), /*keepWorldPose=*/false);
    auto flank = Make<WorldObject>("Flank");
    // Pelt and Flank are siblings under the wolf. A touch of Pelt looks at Pelt, its children and
    // its parents, so a zone on Flank is never met.
    flank->GetTransform()->SetParent(wolf->GetTransform(), /*keepWorldPose=*/false);
    auto rock = Make<WorldObject>("Rock");
    auto ally = heroes[1]->WorldObject();
    const std::string of = "trace damage dealer \"_Blade\" of \"" + heroes[0]->GetName() + "\": touches \"";
    const std::string wolfName = wolves[0]->GetName();
    const std::string noZone = "\" and hits nothing, since no damage zone is on it, its children or its parents";
    // Says where the zone is put and how it is set up. The two names ending in Found also turn on
    // the option that lets the dealer search there, so the same contact then hits and nothing is
    // told.
    enum class Zone { OnWolf, OnWolfFound, OnChild, OnChildFound, OnFlank, None, Untargetable, OfNobody };
    struct Case {
        Zone zone;
        Ref<WorldObject> touched;
        // All the lines expected from two touches in a row, so a single entry also proves that the
        // second touch stayed silent.
        List<std::string> told;
    };
    const Case cases[] = {
        {Zone::OnWolf, wolf, {}},
        {Zone::None, wolf, {of + wolf->Name() + noZone}},
        {Zone::OnChild,
         wolf,
         {of + wolf->Name() +
          "\" and hits nothing, since it has no damage zone; its child "
          "\"Pelt\" has one, and zoneFromChildren is off"}},
        {Zone::OnChildFound, wolf, {}},
        {Zone::OnWolf,
         pelt,
         {of + "Pelt\" and hits nothing, since it has no damage zone; its parent \"" + wolf->Name() +
          "\" has one, and zoneFromParent is off"}},
        {Zone::OnWolfFound, pelt, {}},
        {Zone::OnFlank, pelt, {of + "Pelt" + noZone}},
        {Zone::Untargetable,
         wolf,
         {of + wolf->Name() + "\" and hits nothing, since the action may not target \"" + wolfName + "\""}},
        {Zone::OfNobody,
         wolf,
         {of + wolf->Name() +
          "\" and hits nothing, since its damage zone belongs to no "
          "combatant"}},
        {Zone::None, rock, {}},
        {Zone::None, ally, {}},
    };
    for (const auto& [zone, touched, told] : cases) {
        for (auto object : {wolf, pelt, flank}) {
            if (auto present = object->GetComponent<DamageZone>()) {
                // Removed at once, since the zone for this case is added a few lines below and an
                // old one must not be found beside it. In the first round this also takes away the
                // zone from the set-up.
                DestroyNow(present);
            }
        }
        action->untargetable.Clear();
        blade->zoneFromChildren = zone == Zone::OnChildFound;
        blade->zoneFromParent = zone == Zone::OnWolfFound;
        if (zone == Zone::OnChild || zone == Zone::OnChildFound) {
            pelt->AddComponent<DamageZone>()->SetCombatant(wolves[0]);
        } else if (zone == Zone::OnFlank) {
            flank->AddComponent<DamageZone>()->SetCombatant(wolves[0]);
        } else if (zone != Zone::None) {
            auto added = wolf->AddComponent<DamageZone>();
            added->SetCombatant(zone == Zone::OfNobody ? nullptr : wolves[0]);
        }
        if (zone == Zone::Untargetable) {
            action->untargetable = {wolves[0]};
        } else if (zone == Zone::OfNobody) {
            action->untargetable = {nullptr};  // as every action but the probe refuses nobody
        }
        // Activating again empties the record of objects already told about; without it the wolf,
        // touched in several cases, would be reported only in the first.
        blade->SetDamageActive(true, {"blade"});
        // Drains what was logged before, so that the comparison sees only the lines of this case.
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        for (int again = 0; again < 2; ++again) {
            blade->CustomDamage(touched, {}, {});
        }
        PlayTrace::Set(false, false);
        EXPECT_EQ(TestLog::TakeInfos(), told) << static_cast<int>(zone) << " " << touched->Name();
    }
}

TEST_F(DamageDealerTest, DamageEveryWaitsInBattleTimeBetweenHitsOfOneCombatant) {
    // Wolf 0 is hit at 0 and refused at 0.3, then hit at 0.6 since 0.5 has passed. The refused
    // contact does not start the wait anew, or only 0.3 would have passed by then.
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
    // The second wolf has not been hit before, so the refusal comes from the dealer's type and
    // from no rule about repeated hits.
    blade->OnParticleCollision(wolves[1]->WorldObject());
    EXPECT_EQ(action->factors.Count(), 1);
}

}  // namespace
}  // namespace QarnFramework
