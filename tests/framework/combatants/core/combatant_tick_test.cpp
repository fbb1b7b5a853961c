#include <sstream>

#include "engine/animation/animator.h"
#include "engine/render/renderers.h"
#include "engine/scene/time.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/use_block.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_condition.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/effects/status_effect_records.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/direct_changes.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/items/inventory/inventory.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/float_value.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

constexpr int kHealth = 1;
constexpr int kBleeding = 0;
constexpr int kShortHaste = 1;
constexpr int kInert = 2;

/// Health and its maximum, a bleeding that takes 1 every second, a haste that ends after one second and an effect that
/// does nothing.
class CombatantTickTest : public FrameworkTest {
protected:
    void SetUp() override {
        auto values = Make<StatusValuesSettings>();
        auto healthMax = Make<StatusValueSetting>("Health max");
        healthMax->maxValue = 9999;
        auto health = Make<StatusValueSetting>("Health");
        health->type = StatusValueType::Consumable;
        health->maxStatusID = 0;
        values->data = {healthMax, health};

        auto bleed = Make<StatusConditionSetting>();
        bleed->statusID = kHealth;
        bleed->setter = ValueSetter::Value;
        bleed->value = Make<FloatValue>(-1.0f);
        bleed->setOn = StatusConditionSetOn::Time;
        bleed->setEvery = Make<FloatValue>(1.0f);
        bleed->showText = bleed->showConsole = false;
        auto bleeding = Make<StatusEffectSetting>("Bleeding");
        bleeding->condition = {bleed};
        auto haste = Make<StatusEffectSetting>("Haste");
        haste->endAfter = EndAfterType::Time;
        haste->endAfterDuration = Make<FloatValue>(1.0f);
        auto effects = Make<StatusEffectsSettings>();
        effects->data = {bleeding, haste, Make<StatusEffectSetting>("Inert")};

        auto kind = Make<DataObject>();
        kind->Set("noStatusDevelopment", true);
        kind->Set("startValue", List<int>{500, 250});
        auto data = Make<DataObject>();
        data->Set("data", List<Ref<DataObject>>{kind});
        SetFile(FileKey(SettingsKind::CombatantsSettings),
                data->GetDataFile(FileKey(SettingsKind::CombatantsSettings)));
        SetData(SettingsKind::StatusValuesSettings, values);
        SetData(SettingsKind::StatusEffectsSettings, effects);
        Start();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
        }
        Qarn::Game()->SetRunning(true);
        Qarn::Combatants()->Get(0)->model->model->Set(WorldObject::CreateModel("Body"));
    }

    /// A member of a new group, in play: it is registered and so ticked by the handler while it has work.
    static Ref<Combatant> InPlay() {
        auto combatant = TickedByHand();
        combatant->Object()->Spawn({}, /*setRotation=*/false, 0, /*setScale=*/false, Vector3(1, 1, 1));
        return combatant;
    }

    /// One of the same kind, with its start values, that no handler holds; `StepBoth` ticks it and every one of its
    /// parts every frame, as every combatant was ticked before any slept.
    static Ref<Combatant> TickedByHand() {
        auto combatant = Qarn::Combatants()->Create(0, Make<Group>(0), /*showNotification=*/false,
                                                    /*showConsole=*/false);
        auto status = combatant->Status();
        status->Init(1);
        status->ResetStatus(/*checkDeath=*/false);
        status->SetConsumableStartValues();
        return combatant;
    }

    void StepBoth(Ref<Combatant> byHand, int frames) { StepAll({byHand}, frames); }
    void StepAll(std::initializer_list<Ref<Combatant>> byHand, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            for (const auto& combatant : byHand) {
                // A part that its last tick found idle would be left out of this one too: the twin would then stop
                // with the combatant in play and not tell it.
                combatant->TickEveryPart(Qarn::Game()->DeltaTime(), Qarn::Game()->DeltaBattleTime());
            }
        }
    }

    /// Puts in the combatant's effects an instance that does nothing, carried by another combatant: its effects part
    /// then leaves every frame's count to the effects themselves, as it does for any effect carried elsewhere.
    static void LeaveTheCountToTheEffects(Ref<Combatant> combatant, Ref<StatusEffect> inert) {
        if (!Effects(combatant)->Contains(inert)) {
            auto list = Effects(combatant)->GetEffects();
            list.Add(inert);
            Effects(combatant)->SetEffects(list);
        }
    }

    struct TickCase {
        const char* path;
        std::function<void(Ref<Combatant>)> start;
        /// Whether the combatant in play is still ticked at the end.
        bool tickedAfter;
    };
    /// Each kind of timed work that a combatant's tick does, by what starts it.
    static std::vector<TickCase> TickCases() {
        return {
            {"an effect with a timer", [](Ref<Combatant> c) { AddEffect(c, kBleeding); }, true},
            {"an effect that ends", [](Ref<Combatant> c) { AddEffect(c, kShortHaste); }, false},
            {"a load of effects",
             [](Ref<Combatant> c) {
                 auto saved = TickedByHand();
                 AddEffect(saved, kBleeding);
                 c->Status()->Effects()->LoadGame(saved->Status()->Effects()->SaveGame());
             },
             true},
            {"a change of equipment", [](Ref<Combatant> c) { c->Equipment()->FireChanged(); }, false},
            {"a status reset",
             [](Ref<Combatant> c) {
                 // The maximum below its base until the reset works it out again.
                 c->Status()->Get(0)->Set(500, 400);
                 c->Status()->MarkResetStatus();
             },
             false},
            {"a check of the values' bounds",
             [](Ref<Combatant> c) {
                 // Above its maximum until the check brings it back.
                 c->Status()->Get(kHealth)->InitValue(600);
                 c->Status()->MarkStatusBoundsCheck();
             },
             false},
        };
    }

    static int Health(Ref<Combatant> combatant) { return combatant->Status()->Get(kHealth)->GetValue(); }

    /// What the tick leaves of each part's timed work, a line a part: the status's values and what they show, each
    /// effect with the time it has left and its conditions' timers, and what the battle part counts down. Work that a
    /// part's tick counts down or waits on shows in that part's line, so that one that sleeps through it differs from
    /// one ticked all along.
    static std::string Left(Ref<Combatant> combatant) {
        std::ostringstream out;
        out << "status:";
        for (const int id : {0, kHealth}) {
            const auto value = combatant->Status()->Get(id);
            out << ' ' << value->GetValue() << " shown " << value->GetDisplayValue();
        }
        out << "\neffects:";
        for (const auto& effect : Effects(combatant)->GetEffects()) {
            // One carried by another combatant counts where that one stands.
            if (effect->Target() != combatant) {
                continue;
            }
            out << ' ' << effect->RealID() << " for " << effect->RemainingTime();
            for (const auto& condition : effect->Conditions()) {
                out << ", next change in " << condition->SetAfter();
            }
        }
        const auto battle = combatant->Battle();
        out << "\nbattle: delay " << battle->DelayTime() << ", action " << battle->ActionTime() << ", reuse "
            << battle->GetReuseTime(UseBlockType::Ability, 0);
        return out.str();
    }
    static Ref<CombatantEffects> Effects(Ref<Combatant> combatant) { return combatant->Status()->Effects(); }
    static void AddEffect(Ref<Combatant> combatant, int effectID) {
        Effects(combatant)->Add(effectID, combatant, {}, /*force=*/false, /*isAuto=*/false, {}, {}, {});
    }

    /// Change notices counted for the combatant in play and the one ticked by hand.
    int notices[2] = {0, 0};
    /// The one that a callback gives an effect, or the work below.
    Ref<Combatant> given;
    /// What a combatant's change notice gives `given`, once.
    std::function<void(Ref<Combatant>)> work;
};

TEST_F(CombatantTickTest, ASleepingCombatantWokenByItsPartsTicksAsIfEveryoneWereTicked) {
    for (const auto& [path, start, tickedAfter] : TickCases()) {
        const auto inPlay = InPlay();
        const auto byHand = TickedByHand();
        StepBoth(byHand, 3);
        ASSERT_FALSE(inPlay->IsTicked()) << path;

        notices[0] = notices[1] = 0;
        inPlay->Equipment()->CollectedChange() += Bind(inPlay, [this](Ref<Combatant>) { ++notices[0]; });
        byHand->Equipment()->CollectedChange() += Bind(byHand, [this](Ref<Combatant>) { ++notices[1]; });
        start(inPlay);
        start(byHand);
        const std::string started = Left(byHand);
        EXPECT_TRUE(inPlay->IsTicked()) << path;
        // Compared after every frame: a part that wakes for its work but does not tell of it sleeps again after one
        // frame, and so falls behind at once, even where its work would end the same way later.
        bool showed = false;
        for (int frame = 0; frame < static_cast<int>(2.5f / kFrameTime); ++frame) {
            StepBoth(byHand, 1);
            ASSERT_EQ(Left(inPlay), Left(byHand)) << path << ", frame " << frame;
            ASSERT_EQ(notices[0], notices[1]) << path << ", frame " << frame;
            showed = showed || Left(byHand) != started || notices[1] > 0;
        }
        // A case whose work leaves nothing that is compared from where it started would pass whether or not the part
        // slept through it.
        EXPECT_TRUE(showed) << path << ": its work changes nothing that the twins compare";
        ASSERT_GT(Health(byHand), 0) << path;
        EXPECT_EQ(inPlay->IsTicked(), tickedAfter) << path;
    }
}

// In a frame in which none of its effects' times falls due, the effects part counts them down by itself and leaves the
// effects unread. A twin whose part never does that, since it also lists an effect carried by another combatant, must
// leave the same after every frame: timed work that the part counts only where it reads the effects, or a time that the
// part counts otherwise than the effects would, falls behind or runs ahead of the twin's.
TEST_F(CombatantTickTest, ACombatantWhoseEffectsPartCountsTheirTimesTicksAsOneWhoseEffectsCountThem) {
    // A frame of a 64th of a second, so that a time of whole seconds runs out at zero exactly, where a count that
    // differs only in whether zero is due parts the twins.
    Qarn::Game()->SetTimeScale(60.0f / 64);
    for (const TickCase& tickCase : TickCases()) {
        const auto kept = TickedByHand();
        const auto counted = TickedByHand();
        const auto inert = Make<StatusEffect>(kInert, TickedByHand(), "inert", /*displayOnly=*/false, 0.0f, 0.0f);
        LeaveTheCountToTheEffects(counted, inert);
        StepAll({kept, counted}, 3);
        ASSERT_EQ(Qarn::Game()->DeltaBattleTime(), 1.0f / 64);
        tickCase.start(kept);
        tickCase.start(counted);
        // A load takes the inert one out with the rest.
        LeaveTheCountToTheEffects(counted, inert);
        // Two and a half seconds.
        for (int frame = 0; frame < 160; ++frame) {
            StepAll({kept, counted}, 1);
            ASSERT_TRUE(Effects(counted)->Contains(inert)) << tickCase.path << ", frame " << frame;
            ASSERT_EQ(Left(kept), Left(counted)) << tickCase.path << ", frame " << frame;
        }
    }
}

// The frame asks the combatant whether it is dead, of which the status tells it each change: the effects of one dying
// or dead stand still, and those of one brought back count on, however the state was changed.
TEST_F(CombatantTickTest, TheFrameFollowsEachChangeOfTheDeathState) {
    // A status's save holds its effects, which a load puts in place of those applied.
    const auto saved = [](CombatantDeathState state) {
        const auto other = TickedByHand();
        AddEffect(other, kBleeding);
        other->Status()->SetDeathState(state);
        return other->Status()->SaveGame();
    };
    const auto savedDead = saved(CombatantDeathState::Dead);
    const auto savedAlive = saved(CombatantDeathState::Alive);
    struct Change {
        const char* what;
        std::function<void(Ref<CombatantStatus>)> make;
        bool dead;
    };
    const Change changes[] = {
        {"dying", [](Ref<CombatantStatus> s) { s->SetDeathState(CombatantDeathState::Dying); }, true},
        {"alive again", [](Ref<CombatantStatus> s) { s->SetDeathState(CombatantDeathState::Alive); }, false},
        {"dead", [](Ref<CombatantStatus> s) { s->SetDeathState(CombatantDeathState::Dead); }, true},
        {"revived", [](Ref<CombatantStatus> s) { s->Regenerate(/*revive=*/true); }, false},
        {"killed", [](Ref<CombatantStatus> s) { s->Death(); }, true},
        {"loaded alive", [&](Ref<CombatantStatus> s) { s->LoadGame(savedAlive); }, false},
        {"done dying", [](Ref<CombatantStatus> s) { s->HasDied(); }, true},
        {"loaded alive after that", [&](Ref<CombatantStatus> s) { s->LoadGame(savedAlive); }, false},
        {"loaded dead", [&](Ref<CombatantStatus> s) { s->LoadGame(savedDead); }, true},
    };
    // The bleeding outlasts a death, so that its timer shows each frame whether the combatant's effects counted.
    Qarn::StatusEffects()->Get(kBleeding)->endOnDeath = false;
    const auto combatant = TickedByHand();
    AddEffect(combatant, kBleeding);
    StepBoth(combatant, 3);
    const auto timer = [&] { return Effects(combatant)->GetEffects()[0]->Conditions()[0]->SetAfter(); };
    for (const auto& [what, make, dead] : changes) {
        make(combatant->Status());
        ASSERT_EQ(combatant->Status()->IsDead(), dead) << what;
        ASSERT_EQ(Effects(combatant)->Count(), 1) << what;
        const float before = timer();
        StepBoth(combatant, 1);
        EXPECT_EQ(timer() == before, dead) << what;
    }
}

// Whether one may sleep is asked right after its own tick: work that a later combatant gives it in the same frame must
// wake it again.
TEST_F(CombatantTickTest, ACombatantGivenWorkByALaterOnesTickInTheSameFrameDoesIt) {
    const auto first = InPlay();
    const auto second = InPlay();
    Step(3);
    ASSERT_FALSE(first->IsTicked());
    given = first;
    second->Changed() += Bind(second, [this](Ref<Combatant>) {
        if (Effects(given)->Count() == 0) {
            AddEffect(given, kBleeding);
        }
    });
    AddEffect(second, kBleeding);
    StepSeconds(1.5f);
    ASSERT_EQ(Effects(first)->Count(), 1);
    EXPECT_TRUE(first->IsTicked());
    const int health = Health(first);
    StepSeconds(2.0f);
    EXPECT_EQ(Health(first), health - 2);
    EXPECT_TRUE(first->IsTicked());
}

// The interface's periodic check wakes a sleeping combatant when it falls due, also where one that fell asleep before
// it has a later check: the hasted one checks at once but sleeps only when its haste ends, after the later one fell
// asleep with a check that comes half a second after its own.
TEST_F(CombatantTickTest, ASleepingCombatantsCheckComesWhenItFallsDueInWhateverOrderTheyFellAsleep) {
    Qarn::MenuSettings()->hudCheckTime = 2;
    const float start = Engine::Time::RealNow();
    const auto hasted = InPlay();
    AddEffect(hasted, kShortHaste);
    StepSeconds(0.5f);
    const auto later = InPlay();
    StepSeconds(0.7f);
    ASSERT_FALSE(hasted->IsTicked());
    ASSERT_FALSE(later->IsTicked());

    // What each check finds, and so when it comes: a renderer that the combatant takes.
    const Ref<Combatant> both[] = {hasted, later};
    float takenAt[] = {0, 0};
    for (auto combatant : both) {
        combatant->WorldObject()->AddComponent<Engine::ShapeRenderer>();
    }
    while (Engine::Time::RealNow() < start + 3 && (takenAt[0] == 0 || takenAt[1] == 0)) {
        Step();
        for (int index = 0; index < 2; ++index) {
            if (takenAt[index] == 0 && both[index]->Object()->Renderer()) {
                takenAt[index] = Engine::Time::RealNow();
            }
        }
    }
    // A newcomer has its first tick, and so its first check, in the second frame after it joins.
    EXPECT_NEAR(takenAt[0], start + 2 + 2 * kFrameTime, kFrameTime / 2);
    EXPECT_NEAR(takenAt[1], start + 2.5f + 2 * kFrameTime, kFrameTime / 2);
}

// One that its check wakes and that does not fall asleep again says so, though no part of its started work: here the
// editor gave its kind something to do every frame while it slept.
TEST_F(CombatantTickTest, OneThatItsCheckWokeAndThatStaysAwakeIsTicked) {
    Qarn::MenuSettings()->hudCheckTime = 1;
    const float start = Engine::Time::RealNow();
    const auto inPlay = InPlay();
    Step(3);
    ASSERT_FALSE(inPlay->IsTicked());
    inPlay->Setting()->fieldStatusChange.Add(Make<StatusTimeChange>());
    while (Engine::Time::RealNow() < start + 1.5f) {
        Step();
    }
    EXPECT_TRUE(inPlay->IsTicked());
    inPlay->Setting()->fieldStatusChange.Clear();
}

TEST_F(CombatantTickTest, ASleepingMemberRaisesItsGroupsInventoryChangeInTheFrame) {
    const auto inPlay = InPlay();
    Step(3);
    ASSERT_FALSE(inPlay->IsTicked());
    inPlay->InventoryChanged() += Bind(inPlay, [this](Ref<Combatant>) { ++notices[0]; });
    inPlay->Inventory()->MarkFireChanged();
    EXPECT_EQ(notices[0], 0);
    Step();
    EXPECT_EQ(notices[0], 1);
    EXPECT_FALSE(inPlay->IsTicked());
}

// A part that had nothing to do is left out of its combatant's frames until it is given work, whoever gives it: a call
// between frames, or a combatant ticked ahead of it or after it in the same frame. It does that work once, in the frame
// it was given or the next, whether its combatant slept or ticked for an effect of its own, and is left out again
// after.
TEST_F(CombatantTickTest, APartLeftOutOfTheFrameDoesTheWorkItIsGiven) {
    struct Work {
        const char* what;
        std::function<void(Ref<Combatant>)> give;
        std::function<NotifyCombatant&(Ref<Combatant>)> done;
    };
    const auto abilitiesDone = [](Ref<Combatant> c) -> NotifyCombatant& { return c->Abilities()->AbilitiesChanged(); };
    const Work works[] = {
        {"a change of abilities", [](Ref<Combatant> c) { c->Abilities()->MarkAbilitiesChanged(); }, abilitiesDone},
        {"a load of abilities", [](Ref<Combatant> c) { c->Abilities()->LoadGame(c->Abilities()->SaveGame()); },
         abilitiesDone},
        {"a change of equipment", [](Ref<Combatant> c) { c->Equipment()->FireChanged(); },
         [](Ref<Combatant> c) -> NotifyCombatant& { return c->Equipment()->CollectedChange(); }},
    };
    enum class Giver { BetweenFrames, TickedAhead, TickedAfter };
    for (const auto& [what, give, done] : works) {
        for (const Giver giver : {Giver::BetweenFrames, Giver::TickedAhead, Giver::TickedAfter}) {
            for (const bool ownEffect : {false, true}) {
                const std::string path = std::string(what) + ", giver " + std::to_string(static_cast<int>(giver)) +
                                         (ownEffect ? ", ticked for its effect" : ", asleep");
                const auto ahead = InPlay();
                const auto target = InPlay();
                const auto after = InPlay();
                if (ownEffect) {
                    AddEffect(target, kBleeding);
                }
                Step(3);
                ASSERT_EQ(target->IsTicked(), ownEffect) << path;
                notices[0] = 0;
                done(target) += Bind(target, [this](Ref<Combatant>) { ++notices[0]; });

                if (giver == Giver::BetweenFrames) {
                    give(target);
                } else {
                    const auto from = giver == Giver::TickedAhead ? ahead : after;
                    given = target;
                    work = give;
                    from->Equipment()->CollectedChange() += Bind(from, [this](Ref<Combatant>) {
                        if (work) {
                            const auto once = work;
                            work = {};
                            once(given);
                        }
                    });
                    from->Equipment()->FireChanged();
                }
                Step(2);
                EXPECT_EQ(notices[0], 1) << path;
                Step(2);
                EXPECT_EQ(notices[0], 1) << path;
                EXPECT_EQ(target->IsTicked(), ownEffect) << path;
                for (const auto& combatant : {ahead, target, after}) {
                    Qarn::Game()->Combatants()->Remove(combatant);
                }
            }
        }
    }
}

// The battle and actions parts are left out of the frames of a combatant outside a battle with nothing to count down;
// a delay or a use block given to it then is counted down as if they had been ticked all along, whether the
// combatant slept or ticked for an effect of its own, and they are left out again once it has run out.
TEST_F(CombatantTickTest, ABattlePartLeftOutOfTheFrameCountsDownWhatItIsGiven) {
    struct Work {
        const char* what;
        std::function<void(Ref<Combatant>)> give;
        std::function<float(Ref<Combatant>)> left;
    };
    const Work works[] = {
        {"a delay", [](Ref<Combatant> c) { c->Battle()->SetDelayTime(0.5f); },
         [](Ref<Combatant> c) { return c->Battle()->DelayTime(); }},
        {"a use block",
         [](Ref<Combatant> c) {
             c->Battle()->AddUseBlock(
                 Make<UseBlock>(UseBlockType::Ability, UseBlockScope::Single, 0, 0.5f, EndAfter::Time));
         },
         [](Ref<Combatant> c) { return c->Battle()->GetReuseTime(UseBlockType::Ability, 0); }},
    };
    for (const auto& [what, give, left] : works) {
        for (const bool ownEffect : {false, true}) {
            const std::string path = std::string(what) + (ownEffect ? ", ticked for its effect" : ", asleep");
            const auto inPlay = InPlay();
            const auto byHand = TickedByHand();
            if (ownEffect) {
                AddEffect(inPlay, kBleeding);
                AddEffect(byHand, kBleeding);
            }
            StepBoth(byHand, 3);
            ASSERT_EQ(inPlay->IsTicked(), ownEffect) << path;
            notices[0] = notices[1] = 0;
            for (int side = 0; side < 2; ++side) {
                const auto combatant = side == 0 ? inPlay : byHand;
                combatant->Changed() += Bind(combatant, [this, side](Ref<Combatant>) { ++notices[side]; });
                combatant->Battle()->DelayTimeChanged() += Bind(combatant, [this, side]() { ++notices[side]; });
            }
            give(inPlay);
            give(byHand);
            float expected = 0.5f;
            for (int frame = 0; frame < static_cast<int>(0.25f / kFrameTime); ++frame) {
                StepBoth(byHand, 1);
                expected -= Qarn::Game()->DeltaBattleTime();
                ASSERT_FLOAT_EQ(left(inPlay), expected) << path << ", frame " << frame;
                ASSERT_FLOAT_EQ(left(byHand), expected) << path << ", frame " << frame;
            }
            StepBoth(byHand, static_cast<int>(0.5f / kFrameTime));
            EXPECT_EQ(left(inPlay), 0.0f) << path;
            EXPECT_GT(notices[1], 0) << path;
            EXPECT_EQ(notices[0], notices[1]) << path;
            EXPECT_EQ(inPlay->IsTicked(), ownEffect) << path;
            Qarn::Game()->Combatants()->Remove(inPlay);
        }
    }
}

// An effect that counts down in the field only stops while its carrier takes part in a battle, which the carrier's
// battle part, left out of the frame before, says from the battle's start.
TEST_F(CombatantTickTest, AFieldTimerStopsInABattleThatAnIdleBattlePartJoins) {
    Qarn::StatusEffects()->Get(kShortHaste)->endAfterTimeInBattle = false;
    const auto combatant = InPlay();
    AddEffect(combatant, kBleeding);
    AddEffect(combatant, kShortHaste);
    Step(3);
    const auto haste = Effects(combatant)->Get(kShortHaste);
    ASSERT_TRUE(haste);
    const float before = haste->RemainingTime();
    combatant->Battle()->StartBattle();
    Step(10);
    EXPECT_FLOAT_EQ(haste->RemainingTime(), before);
    combatant->Battle()->EndBattle();
    Step(10);
    EXPECT_LT(haste->RemainingTime(), before);
}

// The group's despawn check is left out while the group has no spawn origin; one given to the group later counts down
// from the next frame, in the leader's frames, whether the leader slept or ticked for an effect of its own.
TEST_F(CombatantTickTest, ASpawnOriginGivenToAnIdleGroupDespawnsItInTime) {
    for (const bool ownEffect : {false, true}) {
        const auto leader = InPlay();
        if (ownEffect) {
            AddEffect(leader, kBleeding);
        }
        Step(3);
        ASSERT_EQ(leader->IsTicked(), ownEffect);
        ASSERT_TRUE(leader->IsLeader());
        leader->Group()->SetSpawnOrigin(Make<SpawnOrigin>(leader->Group(), 0.5f));
        StepSeconds(0.4f);
        EXPECT_TRUE(leader->WorldObject()) << ownEffect;
        StepSeconds(0.2f);
        EXPECT_FALSE(leader->WorldObject()) << ownEffect;
    }
}

// A member that left keeps its group, so coming back is no change of group; one given while it was away still
// despawns the group in the frames of that member once it leads it.
TEST_F(CombatantTickTest, AMemberBackInAGroupGivenASpawnOriginWhileItWasAwayDespawnsItAsItsLeader) {
    for (const bool ownEffect : {false, true}) {
        const auto first = InPlay();
        const auto group = first->Group();
        const auto member = InPlay();
        group->Join(member, /*showNotification=*/false, /*showConsole=*/false);
        group->Leave(member, /*destroyModel=*/false, /*showNotification=*/false, /*showConsole=*/false);
        if (ownEffect) {
            AddEffect(member, kBleeding);
        }
        Step(3);
        ASSERT_EQ(member->IsTicked(), ownEffect);
        group->SetSpawnOrigin(Make<SpawnOrigin>(group, 0.5f));
        group->Leave(first, /*destroyModel=*/false, /*showNotification=*/false, /*showConsole=*/false);
        group->Join(member, /*showNotification=*/false, /*showConsole=*/false);
        ASSERT_TRUE(member->IsLeader());
        StepSeconds(0.4f);
        EXPECT_TRUE(member->WorldObject()) << ownEffect;
        StepSeconds(0.2f);
        EXPECT_FALSE(member->WorldObject()) << ownEffect;
    }
}

// The animations are fed every frame while the model has an animation system, which a new model can bring.
TEST_F(CombatantTickTest, AModelWithAnAnimationSystemKeepsItsCombatantTicked) {
    Qarn::Combatants()->Get(0)->animationSystem = AnimationSystem::StateMachine;
    const auto combatant = InPlay();
    Step(3);
    ASSERT_FALSE(combatant->IsTicked());
    auto model = WorldObject::CreateModel("Animated body");
    model->AddComponent<Engine::Animator>();
    combatant->SetWorldObject(model);
    Step(3);
    EXPECT_TRUE(combatant->IsTicked());
}

TEST_F(CombatantTickTest, RegistrationChangesKeepEachCombatantInItsPlace) {
    const auto first = InPlay();
    const auto second = InPlay();
    const auto third = InPlay();
    Step(3);
    AddEffect(third, kBleeding);
    Qarn::Game()->Combatants()->Remove(first);
    EXPECT_FALSE(first->IsTicked());
    first->Status()->MarkResetStatus();
    EXPECT_FALSE(first->IsTicked());
    StepSeconds(1.5f);
    EXPECT_EQ(Health(third), 498);
    EXPECT_FALSE(second->IsTicked());

    Qarn::Game()->Combatants()->Add(first, /*isJoiningBattle=*/false);
    EXPECT_TRUE(first->IsTicked());
    AddEffect(second, kBleeding);
    StepSeconds(1.0f);
    EXPECT_EQ(Health(second), 499);
    EXPECT_EQ(Health(third), 497);
    EXPECT_FALSE(first->IsTicked());
}

}  // namespace
}  // namespace QarnFramework
