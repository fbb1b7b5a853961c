/*
 * Checks how a combatant and its group learn, raise, forget, save and find abilities, and how the
 * base attack chain moves on and falls back with time. Tests that need a project start one, take a
 * hero from the shared fixture and drive its CombatantAbilities directly. Base attacks and
 * available times are set before StartProject. Look-ups by id are compared with plain walks over
 * the held list during seeded random edits. The cost tests run the same work at two sizes and
 * bound the growth between them.
 */
#include <random>

#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/abilities/abilities_test.h"
#include "framework/combatants/abilities/auto_attack.h"
#include "framework/combatants/abilities/group_abilities.h"
#include "framework/combatants/abilities/held_instances.h"
#include "framework/combatants/abilities/learn_ability.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/growth.h"

namespace QarnFramework {
namespace {

class CombatantAbilitiesTest : public AbilitiesTest {
protected:
    // Order and repeats are kept, so comparing the result with a list of ids checks content,
    // sequence and count at once, but not the level or which instance is held.
    static List<int> Ids(const List<Ref<AbilityShortcut>>& list) {
        List<int> ids;
        for (auto ability : list) {
            ids.Add(ability->ID());
        }
        return ids;
    }

    static Ref<CombatantAbilities> Of(Ref<Combatant> combatant) { return combatant->Abilities(); }

    /// Adds spells to the project's abilities until it has `count`.
    void SpellsUpTo(int count) {
        // Only adds, so a list that is already long enough stays as it is. Growing in steps
        // therefore keeps the earlier spells, and the ids from the old count upwards stay valid.
        while (Qarn::Abilities()->data.Count() < count) {
            Qarn::Abilities()->data.Add(Spell());
        }
    }
};

TEST_F(CombatantAbilitiesTest, LearningAHigherLevelRaisesTheHeldInstanceInPlace) {
    StartProject();
    auto hero = Hero();
    int added = 0;
    Of(hero)->Added() += Bind(hero, [&added](Ref<Combatant>, Ref<AbilityShortcut>) { ++added; });

    ASSERT_TRUE(Of(hero)->Learn(kSpell, 2, false, false));
    EXPECT_EQ(added, 1);
    auto learned = Of(hero)->GetLearned(kSpell);
    const std::string guid = learned->GUID();
    // A held level is not lowered by id: against a held 2, both 1 and 2 are refused with false.
    EXPECT_FALSE(Of(hero)->Learn(kSpell, 1, false, false));
    EXPECT_FALSE(Of(hero)->Learn(kSpell, 2, false, false));

    ASSERT_TRUE(Of(hero)->Learn(kSpell, 3, false, false));
    EXPECT_EQ(added, 1);  // raised, not added again
    // The same instance must come back, not an equal one, so references and GUIDs taken before the
    // raise still lead to the ability.
    EXPECT_EQ(Of(hero)->GetLearned(kSpell), learned);
    EXPECT_EQ(learned->GUID(), guid);
    EXPECT_EQ(learned->Level(), 3);
    EXPECT_TRUE(Of(hero)->HasLearned(kSpell, 3));

    EXPECT_TRUE(Of(hero)->Forget(kSpell, false, false));
    // The second call has nothing left to forget and says so with false.
    EXPECT_FALSE(Of(hero)->Forget(kSpell, false, false));
    EXPECT_FALSE(Of(hero)->HasLearned(kSpell, 1));
}

TEST_F(CombatantAbilitiesTest, TheListsHoldEachAbilityOnceAtItsHighestLevel) {
    StartProject();
    auto hero = Hero();
    Of(hero)->Learn(kSpell, 2, false, false);
    // This gives two instances of one id, learned at 2 and temporary at 3, which compete for a
    // single place in the lists.
    Of(hero)->AddTemporaryAbility(Make<AbilityShortcut>(kSpell, 3, AbilityState::None), EndAfter::None, 0);
    Of(hero)->Learn(kTrait, 1, false, false);

    auto both = Of(hero)->GetAbilities(UseableIn::Both, IncludeCheckType::Yes);
    ASSERT_EQ(Ids(both), (List<int>{kSpell}));
    EXPECT_EQ(both[0]->Level(), 3);  // the stronger instance stands in the learned one's place
    EXPECT_TRUE(both[0]->IsTemporary());
    EXPECT_TRUE(Of(hero)->GetAbilities(UseableIn::Both, IncludeCheckType::No).IsEmpty());
    // The passive trait is missing from the lists of useable abilities and turns up only under
    // UseableIn::None.
    EXPECT_EQ(Ids(Of(hero)->GetAbilities(UseableIn::None, IncludeCheckType::Yes)), (List<int>{kTrait}));
    // Base and counter attacks are held, but listed by use only as attacks.
    EXPECT_EQ(Of(hero)->GetUseable(kAttack), Of(hero)->GetCurrentBaseAttack());
    EXPECT_FALSE(Of(hero)->GetUseable(kTrait));
    // A passive ability is found, but not had as something to use.
    auto trait = Make<AbilityShortcut>(kTrait, 1, AbilityState::None);
    // The shortcut made here is not itself held. Get matches it to the held instance and returns
    // that one.
    EXPECT_EQ(Of(hero)->Get(trait), Of(hero)->GetLearned(kTrait));
    EXPECT_FALSE(Of(hero)->Has(trait));
    EXPECT_TRUE(Of(hero)->Has(Make<AbilityShortcut>(kSpell, 3, AbilityState::None)));
    // The cases sit on both sides of the two accepted values: -1 and 0 are found, their neighbours
    // -2 and 1 are not.
    for (auto [typeID, has] : {std::pair{-1, true}, std::pair{0, true}, std::pair{-2, false}, std::pair{1, false}}) {
        EXPECT_EQ(Of(hero)->HasType(typeID, UseableIn::Both, IncludeCheckType::Yes), has) << typeID;
    }

    // Only the temporary instance goes. The learned one was hidden, not replaced, so level 2 shows
    // again.
    Of(hero)->RemoveTemporaryAbility(kSpell);
    both = Of(hero)->GetAbilities(UseableIn::Both, IncludeCheckType::Yes);
    ASSERT_EQ(both.Count(), 1);
    EXPECT_EQ(both[0]->Level(), 2);
}

TEST_F(CombatantAbilitiesTest, AGroupAbilityOfTheSameLevelLeavesTheOwnInPlace) {
    StartProject();
    auto hero = Hero();
    auto group = hero->Group();
    Of(hero)->Learn(kSpell, 2, false, false);
    auto own = Of(hero)->GetLearned(kSpell);
    // At equal levels the combatant's own instance wins. The group's must be strictly higher, 3
    // against 2, before Get returns it.
    ASSERT_TRUE(group->Abilities()->Learn(kSpell, 2, false, false));
    EXPECT_EQ(Of(hero)->Get(kSpell), own);
    ASSERT_TRUE(group->Abilities()->Learn(kSpell, 3, false, false));
    EXPECT_EQ(Of(hero)->Get(kSpell), group->Abilities()->GetLearned(kSpell));
    // The second Learn raised the group's instance from 2 to 3, so there is still one entry.
    EXPECT_EQ(group->Abilities()->GetAbilities().Count(), 1);

    // Learning through an instance may also lower the held level.
    EXPECT_TRUE(group->Abilities()->Learn(Make<AbilityShortcut>(kSpell, 1, AbilityState::None), false, false));
    EXPECT_EQ(group->Abilities()->GetLearned(kSpell)->Level(), 1);
    EXPECT_FALSE(group->Abilities()->Forget(kFire, false, false));
}

TEST_F(CombatantAbilitiesTest, TheListsAreCollectedInProportionToTheAbilitiesHeld) {
    StartProject();
    auto hero = Hero();
    // Ability ids are positions in the project's list, so its count before any are added is the id
    // of the first new spell.
    const int first = Qarn::Abilities()->data.Count();
    // Each ability held twice, the second time higher, so that every second one replaces the first in the lists.
    const double growth = Growth(
        300, 8,
        [&](int size) {
            SpellsUpTo(first + size);
            List<Ref<AbilityShortcut>> held;
            // Level is the outer loop, so all ids come at level 1 before any comes at level 2.
            // With a size of 300 that is 600 instances, and each higher one lies 300 places after
            // the one it replaces.
            for (int level = 1; level <= 2; ++level) {
                for (int i = 0; i < size; ++i) {
                    held.Add(Make<AbilityShortcut>(first + i, level, AbilityState::Learned));
                }
            }
            Of(hero)->SetAbilities(held);
            // Settles the change made by SetAbilities here in the setup, so that the measured step
            // pays only for its own collection.
            Of(hero)->CheckAbilityChanges();
        },
        [&] {
            // Without the mark the check would have no new change to act on, and the collection
            // would not be measured.
            Of(hero)->MarkAbilitiesChanged();
            Of(hero)->CheckAbilityChanges();
        });
    // Eight times the abilities should cost about 8 times as much, while a search of the whole
    // list for each ability would come near 64. The limit of 24 tells the two apart and leaves
    // room for uneven timing.
    EXPECT_LT(growth, 24) << "8 times the abilities";
    const auto both = Of(hero)->GetAbilities(UseableIn::Both, IncludeCheckType::Yes);
    // The larger size is 300 * 8 = 2400 ids. 4800 instances are held, but each id is listed once.
    ASSERT_EQ(both.Count(), 2400);
    // The level 2 instance takes the position of the level 1 one, so the order of the ids is kept.
    EXPECT_EQ(both[7]->ID(), first + 7);
    EXPECT_EQ(both[7]->Level(), 2);
}

// What a walk over the whole held list finds, as the look-ups by id must.
Ref<AbilityShortcut> FirstHeld(const List<Ref<AbilityShortcut>>& held, AbilityState state, int id, int level) {
    // Takes the first match in held order, not the highest level, and gives null if there is none.
    // A level of 0 sets no bar, since the levels used here start at 1.
    return held.Find([&](const Ref<AbilityShortcut>& ability) {
        return ability->State() == state && ability->ID() == id && ability->Level() >= level;
    });
}

TEST_F(CombatantAbilitiesTest, FindingByIdGivesWhatAWalkOverTheHeldListGives) {
    StartProject();
    auto hero = Hero();
    // The seed is fixed and pick uses a plain remainder instead of a library distribution, whose
    // results may differ between standard libraries. A step number in a failure thus names the
    // same choices in every run.
    std::mt19937 random(7);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    const List<int> ids{kFire, kTrait, kSpell};
    // Keeps a reference to each instance seen, so those that have left the held list can still be
    // asked about.
    List<Ref<AbilityShortcut>> met;
    const auto compare = [&](int step) {
        const auto& held = Of(hero)->GetAll();
        for (auto ability : held) {
            if (!met.Contains(ability)) {
                met.Add(ability);
            }
        }
        for (int id : ids) {
            EXPECT_EQ(Of(hero)->GetLearned(id), FirstHeld(held, AbilityState::Learned, id, 0)) << step << " " << id;
            // Learned levels go from 1 to 3, so 4 also covers a level that no instance reaches.
            for (int level = 1; level <= 4; ++level) {
                EXPECT_EQ(Of(hero)->HasLearned(id, level), !FirstHeld(held, AbilityState::Learned, id, level).IsNull())
                    << step << " " << id << " " << level;
                EXPECT_EQ(Of(hero)->HasTemporary(id, level),
                          !FirstHeld(held, AbilityState::Temporary, id, level).IsNull())
                    << step << " " << id << " " << level;
            }
        }
        // Every instance met so far, held or not: those that were removed, forgotten or never held hold nothing.
        for (auto ability : met) {
            // An instance may still carry its state after it was removed, so the state alone can't
            // give the answer. The expected value also needs it to be in the held list.
            const auto state = ability->State();
            const bool isHeld = held.Contains(ability);
            EXPECT_EQ(Of(hero)->IsLearned(ability), isHeld && state == AbilityState::Learned) << step;
            // Temporary instances are held as well, but using them gives no experience.
            EXPECT_EQ(Of(hero)->CanGetUseExperience(ability),
                      isHeld && (state == AbilityState::Learned || state == AbilityState::Equipment ||
                                 state == AbilityState::BaseAttack || state == AbilityState::CounterAttack))
                << step;
        }
    };
    // Learning, raising and lowering, forgetting, temporary instances beside learned ones of the same id, removals by
    // GUID, a list set whole (with an instance given twice) and a save loaded, mixed at random.
    for (int step = 0; step < 600; ++step) {
        // Three ids and three levels are few enough that the steps keep hitting abilities already
        // held, which brings out raising, lowering and repeated ids.
        const int id = ids[pick(3)];
        const int level = 1 + pick(3);
        // Learning by id takes two of the eight values and the default takes the last, so lists
        // tend to fill up between the removals.
        switch (pick(8)) {
            case 0:
            case 1:
                Of(hero)->Learn(id, level, false, false);
                break;
            case 2:
                Of(hero)->Learn(Make<AbilityShortcut>(id, level, AbilityState::None), false, false);
                break;
            case 3:
                Of(hero)->Forget(id, false, false);
                break;
            case 4:
                Of(hero)->AddTemporaryAbility(Make<AbilityShortcut>(id, level, AbilityState::None), EndAfter::None, 0);
                break;
            case 5: {
                // The temporary instances of the id go, and nothing else moves.
                const bool all = pick(4) == 0;
                // The expected list is built before the removal, because GetAll gives a reference
                // to the live list. Comparing whole lists also checks that the remaining instances
                // keep their order.
                const auto kept = Of(hero)->GetAll().Filter([&](const Ref<AbilityShortcut>& ability) {
                    return !ability->IsTemporary() || (!all && ability->ID() != id);
                });
                if (all) {
                    Of(hero)->ClearTemporaryAbilities();
                } else {
                    Of(hero)->RemoveTemporaryAbility(id);
                }
                EXPECT_EQ(Of(hero)->GetAll(), kept) << step;
                break;
            }
            case 6:
                // The check for an empty list also guards pick, which would otherwise take a
                // remainder by 0.
                if (const auto& held = Of(hero)->GetAll(); !held.IsEmpty()) {
                    Of(hero)->Remove(held[pick(held.Count())]->GUID());
                }
                break;
            default:
                if (pick(2) == 0) {
                    auto twice = Make<AbilityShortcut>(id, level, AbilityState::Learned);
                    // The first entry may share the id of the others. Finding by id must then give
                    // that earlier level 1 entry, while HasLearned must still see a higher level
                    // in the later one.
                    Of(hero)->SetAbilities({Make<AbilityShortcut>(ids[pick(3)], 1, AbilityState::Learned), twice,
                                            Make<AbilityShortcut>(id, 1, AbilityState::Temporary), twice});
                } else {
                    Of(hero)->LoadGame(Of(hero)->SaveGame());
                }
        }
        // Comparing after each step ties a mismatch to the one operation that caused it.
        compare(step);
    }
}

TEST_F(CombatantAbilitiesTest, AGroupFindsByIdWhatAWalkOverItsLearnedListFinds) {
    StartProject();
    auto group = Hero()->Group()->Abilities();
    std::mt19937 random(11);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    const List<int> ids{kFire, kTrait, kSpell};
    // Learning, raising and lowering, forgetting, and saves loaded, one of them holding each instance twice.
    for (int step = 0; step < 400; ++step) {
        const int id = ids[pick(3)];
        const int level = 1 + pick(3);
        switch (pick(6)) {
            case 0:
            case 1:
                group->Learn(id, level, false, false);
                break;
            case 2:
                group->Learn(Make<AbilityShortcut>(id, level, AbilityState::None), false, false);
                break;
            case 3:
                group->Forget(id, false, false);
                break;
            case 4:
                group->LoadGame(group->SaveGame());
                break;
            default: {
                auto saved = group->SaveGame();
                // Each load of such a save doubles what is held, so it is loaded only while little is.
                List<Ref<DataObject>> twice;
                // The count doesn't change inside the loop, so the entries are added either twice
                // or not at all. Three held give a save of six; with four or more held, the list
                // that is loaded is empty.
                for (int time = 0; time < 2 && group->GetAbilities().Count() <= 3; ++time) {
                    for (auto entry : saved->GetFileArray("learned")) {
                        twice.Add(entry);
                    }
                }
                auto doubled = Make<DataObject>();
                doubled->Set("learned", twice);
                group->LoadGame(doubled);
            }
        }
        const auto& held = group->GetAbilities();
        for (int id : ids) {
            const auto of = [id](const Ref<AbilityShortcut>& ability) { return ability->ID() == id; };
            // With repeated ids the first in the list counts, as Find stops there.
            EXPECT_EQ(group->GetLearned(id), held.Find(of)) << step << " " << id;
            for (int level = 1; level <= 4; ++level) {
                // One instance of sufficient level is enough, even if an earlier one of the same
                // id is lower.
                EXPECT_EQ(group->HasLearned(id, level), held.Any([&](const Ref<AbilityShortcut>& ability) {
                    return of(ability) && ability->Level() >= level;
                })) << step
                    << " " << id << " " << level;
            }
        }
    }
}

// A menu or a battle asks of each ability whether it is learned and whether its use gives experience.
TEST_F(CombatantAbilitiesTest, AskingOfEachHeldAbilityCostsInProportionToThem) {
    StartProject();
    auto hero = Hero();
    const int first = Qarn::Abilities()->data.Count();
    int asked = 0;
    const double growth = Growth(
        1000, 8,
        [&](int size) {
            SpellsUpTo(first + size);
            List<Ref<AbilityShortcut>> held;
            for (int i = 0; i < size; ++i) {
                // Even positions are learned and odd ones temporary, so both the yes and the no
                // answers are part of the cost.
                held.Add(
                    Make<AbilityShortcut>(first + i, 1, i % 2 == 0 ? AbilityState::Learned : AbilityState::Temporary));
            }
            Of(hero)->SetAbilities(held);
            // Reset in each setup, so the final sum belongs to the last run alone.
            asked = 0;
        },
        [&] {
            for (auto ability : Of(hero)->GetAll()) {
                // A learned ability adds 2, one for each question, and a temporary one adds 0.
                asked += (Of(hero)->IsLearned(ability) ? 1 : 0) + (Of(hero)->CanGetUseExperience(ability) ? 1 : 0);
            }
        });
    EXPECT_LT(growth, 24) << "8 times the abilities";
    // At the larger size of 8000, half are learned: 4000 * 2 = 8000.
    EXPECT_EQ(asked, 8000);
}

TEST_F(CombatantAbilitiesTest, AGroupLearningManyAbilitiesOneByOneCostsInProportionToThem) {
    StartProject();
    auto group = Hero()->Group()->Abilities();
    const int first = Qarn::Abilities()->data.Count();
    int count = 0;
    const double growth = Growth(
        300, 8,
        [&](int size) {
            SpellsUpTo(first + size);
            // Each run starts from an empty group, so its first pass adds and its second pass
            // raises.
            group->Clear();
            count = size;
        },
        [&] {
            // Both ways of learning are measured: level 1 has to find that the id is not held,
            // level 2 has to find the held instance.
            for (int level = 1; level <= 2; ++level) {
                for (int i = 0; i < count; ++i) {
                    group->Learn(first + i, level, false, false);
                }
            }
        });
    EXPECT_LT(growth, 24) << "8 times the abilities";
    // 2400 and not 4800, since the second pass raised what the first had added.
    ASSERT_EQ(group->GetAbilities().Count(), 2400);
    EXPECT_EQ(group->GetLearned(first + 2399)->Level(), 2);
}

TEST_F(CombatantAbilitiesTest, LearningManyAbilitiesOneByOneCostsInProportionToThem) {
    StartProject();
    auto hero = Hero();
    const int first = Qarn::Abilities()->data.Count();
    int count = 0;
    const double growth = Growth(
        300, 8,
        [&](int size) {
            SpellsUpTo(first + size);
            // Removes the attacks the hero came with too, which is why the count at the end is
            // exactly 2400.
            Of(hero)->SetAbilities({});
            count = size;
        },
        [&] {
            for (int i = 0; i < count; ++i) {
                Of(hero)->Learn(first + i, 1, false, false);
            }
            // A second pass over the same ids, so the look-up of a held ability is measured at
            // full length as well as the adding.
            for (int i = 0; i < count; ++i) {
                Of(hero)->Learn(first + i, 2, false, false);
            }
        });
    EXPECT_LT(growth, 24) << "8 times the abilities";
    ASSERT_EQ(Of(hero)->GetAll().Count(), 2400);
    EXPECT_EQ(Of(hero)->GetLearned(first + 2399)->Level(), 2);
}

TEST_F(CombatantAbilitiesTest, ClearingManyTemporaryAbilitiesCostsInProportionToThem) {
    StartProject();
    auto hero = Hero();
    const int first = Qarn::Abilities()->data.Count();
    // Ids is a copy of what the hero holds at the start, so it can still be compared after the
    // list has changed.
    const List<int> own = Ids(Of(hero)->GetAll());
    int count = 0;
    const double growth = Growth(
        1000, 8,
        [&](int size) {
            SpellsUpTo(first + size);
            count = size;
            // The instances are added in the setup, so only the clearing is measured. The run
            // before has cleared its own, so each size starts from what the hero held at first.
            for (int i = 0; i < size; ++i) {
                Of(hero)->AddTemporaryAbility(Make<AbilityShortcut>(first + i, 1, AbilityState::None), EndAfter::None,
                                              0);
            }
        },
        [&] { Of(hero)->ClearTemporaryAbilities(); });
    EXPECT_LT(growth, 24) << "8 times the abilities";
    EXPECT_EQ(Ids(Of(hero)->GetAll()), own);
}

TEST_F(CombatantAbilitiesTest, ManyTemporaryInstancesOfOneAbilityComeAndGoInTimeInProportionToThem) {
    StartProject();
    auto hero = Hero();
    const List<int> own = Ids(Of(hero)->GetAll());
    int count = 0;
    int held = 0;
    // The setup only notes the size. Adding and removing are both part of the measured work here.
    const double growth = Growth(
        2000, 8, [&](int size) { count = size; },
        [&] {
            for (int i = 0; i < count; ++i) {
                // All instances share one id, so a look-up by id alone doesn't narrow the search.
                // Removing each by a walk over the others would cost the square of their number.
                Of(hero)->AddTemporaryAbility(Make<AbilityShortcut>(kSpell, 1, AbilityState::None), EndAfter::None, 0);
            }
            // Read between adding and removing, as the final list alone would look the same if
            // nothing had ever been added.
            held = Of(hero)->GetAll().Count();
            Of(hero)->RemoveTemporaryAbility(kSpell);
        });
    EXPECT_LT(growth, 24) << "8 times the instances";
    // The larger size is 2000 * 8 = 16000, and each instance is held separately although the ids
    // are equal.
    EXPECT_EQ(held, own.Count() + 16000);
    EXPECT_EQ(Ids(Of(hero)->GetAll()), own);
    EXPECT_FALSE(Of(hero)->HasTemporary(kSpell, 1));
}

TEST_F(CombatantAbilitiesTest, TheHeldInstancesOfAnAbilityAreWhatAListSearchedFromItsStartWouldHold) {
    List<Ref<AbilityShortcut>> instances;
    // The five have the same id, level and state, so only the instance itself tells them apart.
    for (int i = 0; i < 5; ++i) {
        instances.Add(Make<AbilityShortcut>(kSpell, 1, AbilityState::Temporary));
    }
    std::mt19937 random(11);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    // Rounds grow past the length from which a list counts its instances, and some gather their removals.
    for (int round = 0; round < 40; ++round) {
        HeldInstances held;
        List<Ref<AbilityShortcut>> model;
        // Adds take 2 to 5 of 6 to 9 possible moves, against 3 for removals. With 2 of 6 the list
        // hovers near empty; with 5 of 9 it grows by about 66 over 300 steps.
        const int adds = 2 + round % 4;
        for (int step = 0; step < 300; ++step) {
            const auto& ability = instances[pick(5)];
            const int move = pick(adds + 4);
            if (move < adds) {
                held.Add(ability);
                model.Add(ability);
            } else if (move < adds + 3) {
                // Two of the three removal moves gather. Removing an instance that isn't held is
                // also tried and must change nothing.
                held.Remove(ability, /*gather=*/move != adds);
                model.Remove(ability);
            } else if (pick(3) == 0) {
                // Goes on with a copy in place of the original, so whatever the container keeps
                // for its look-ups must still be right after copying.
                held = HeldInstances(held);
            } else {
                held.CloseGaps();
            }
            // Asked after each step, so Contains must be right even while gathered removals have
            // not been closed.
            for (const auto& each : instances) {
                ASSERT_EQ(held.Contains(each), model.Contains(each)) << round << " " << step;
            }
            // The values are read only in about a quarter of the steps, so removals can also pile
            // up over several steps before the list is compared.
            if (pick(4) == 0) {
                ASSERT_EQ(held.Values(), model) << round << " " << step;
            }
        }
        ASSERT_EQ(held.Values(), model) << round;
    }
}

TEST_F(CombatantAbilitiesTest, GroupTimestampsRiseWithinAFrame) {
    StartProject();
    auto hero = Hero();
    auto learned = hero->Group()->Abilities();
    learned->Learn(kSpell, 1, false, false);
    learned->Learn(kFire, 1, false, false);
    const float first = learned->GetLearned(kSpell)->Timestamp();
    // No frame passes between the two calls, so the group itself has to keep the times apart. The
    // second ability is stamped 0.01 after the first.
    EXPECT_FLOAT_EQ(learned->GetLearned(kFire)->Timestamp() - first, 0.01f);
    EXPECT_FLOAT_EQ(learned->LastTimestamp(), first + 0.01f);
}

TEST_F(CombatantAbilitiesTest, PassiveAbilitiesGiveTheirBonusesWhileHeld) {
    StartProject();
    auto hero = Hero();
    const auto bonus = [&] {
        // Each call fills new information, so bonuses don't add up from one call to the next. A
        // missing entry reads as 0.
        auto info = Make<StatusPreviewInformation>(hero);
        Of(hero)->GetStatusChanges(info);
        return info->statusValue.GetOr(kExperience, 0);
    };
    EXPECT_EQ(bonus(), 0);
    Of(hero)->Learn(kTrait, 1, false, false);
    EXPECT_EQ(bonus(), 5);
    auto guid = Of(hero)->GetLearned(kTrait)->GUID();
    Of(hero)->Remove(guid);  // a learned instance removed by its GUID is forgotten
    EXPECT_FALSE(Of(hero)->HasLearned(kTrait, 1));
    EXPECT_EQ(bonus(), 0);
}

TEST_F(CombatantAbilitiesTest, TreesAreLearnedOnceAndFoundThroughTheirParents) {
    StartProject();
    auto hero = Hero();
    int addedTrees = 0;
    Of(hero)->TreeAdded() += Bind(hero, [&addedTrees](Ref<Combatant>, int) { ++addedTrees; });
    EXPECT_TRUE(Of(hero)->LearnTree(1, false));
    EXPECT_FALSE(Of(hero)->LearnTree(1, false));
    EXPECT_EQ(addedTrees, 1);
    // Tree 0 was never learned. It counts as known only when parents are checked, because tree 1
    // lies below it.
    EXPECT_TRUE(Of(hero)->HasTree(/*checkParent=*/true, 0, false));
    EXPECT_FALSE(Of(hero)->HasTree(/*checkParent=*/false, 0, false));
    // Asking from -1 gives the tree at the top, 0, and not the learned tree 1 beneath it.
    EXPECT_EQ(Of(hero)->GetTrees(-1), (List<int>{0}));
    Of(hero)->ForgetTree(1, false);
    EXPECT_FALSE(Of(hero)->HasTrees());
}

TEST_F(CombatantAbilitiesTest, ATreeListThatIsSetIsTheCombatantsOwnListOfKnownTrees) {
    StartProject();
    auto hero = Hero();
    auto trees = Make<SharedList<int>>();
    // The combatant keeps this list itself and not a copy, so changes on either side are seen by
    // both.
    Of(hero)->SetAbilityTrees(trees);
    EXPECT_TRUE(Of(hero)->LearnTree(1, false));
    EXPECT_EQ(trees->Items(), (List<int>{1})) << "what the combatant learns joins the list it was given";

    trees->Add(0);
    EXPECT_TRUE(Of(hero)->HasTree(/*checkParent=*/false, 0, false)) << "and what the giver adds, it knows";
    Of(hero)->ForgetTree(1, false);
    EXPECT_EQ(trees->Items(), (List<int>{0}));
    // Compares addresses, since two equal copies would pass a comparison of the contents.
    EXPECT_EQ(&Of(hero)->GetAbilityTrees(), &trees->Items());
}

TEST_F(CombatantAbilitiesTest, ASavedAndLoadedCombatantKeepsEveryAbilityLevelAndTree) {
    StartProject();
    auto hero = Hero();
    Of(hero)->Learn(kSpell, 2, false, false);
    // The use level is set below the level of 2, so a load that confused the two would be noticed.
    Of(hero)->GetLearned(kSpell)->SetUseLevel(1);
    Of(hero)->Learn(kTrait, 1, false, false);
    Of(hero)->AddTemporaryAbility(Make<AbilityShortcut>(kFire, 1, AbilityState::None), EndAfter::None, 0);
    Of(hero)->LearnTree(1, false);
    auto saved = Of(hero)->SaveGame();

    auto loaded = Spawn();
    // Spawn gives a combatant without abilities, as the checks at the end of this test show, so
    // the attacks found below can only come from the save.
    Of(loaded)->LoadGame(saved);
    EXPECT_EQ(Of(loaded)->GetLearned(kSpell)->GUID(), Of(hero)->GetLearned(kSpell)->GUID());
    EXPECT_EQ(Of(loaded)->GetLearned(kSpell)->Level(), 2);
    EXPECT_EQ(Of(loaded)->GetLearned(kSpell)->UseLevel(), 1);
    EXPECT_TRUE(Of(loaded)->HasLearned(kTrait, 1));
    EXPECT_TRUE(Of(loaded)->HasTemporary(kFire, 1));
    EXPECT_EQ(Of(loaded)->GetAbilityTrees(), (List<int>{1}));
    ASSERT_TRUE(Of(loaded)->GetCurrentBaseAttack());
    EXPECT_EQ(Of(loaded)->GetCurrentBaseAttack()->GUID(), Of(hero)->GetCurrentBaseAttack()->GUID());
    ASSERT_TRUE(Of(loaded)->GetCounterAttack());
    EXPECT_EQ(Of(loaded)->GetCounterAttack()->GUID(), Of(hero)->GetCounterAttack()->GUID());
    // Five entries: the learned spell and trait, the temporary fire, the base attack and the
    // counter attack.
    EXPECT_EQ(Of(loaded)->SaveGame()->GetFileArray("abilityList").Count(), 5);

    // Nothing held saves no list; the trees are always written.
    auto empty = Spawn();
    auto nothing = Of(empty)->SaveGame();
    EXPECT_FALSE(nothing->ContainsArray<Ref<DataObject>>("abilityList"));
    EXPECT_FALSE(nothing->Contains<std::string>("counterGUID"));
    EXPECT_TRUE(nothing->ContainsArray<int>("abilityTree"));
}

TEST_F(CombatantAbilitiesTest, OlderSavesKeepEachKindApartAndSkipWhatIsGone) {
    StartProject();
    const auto instance = [](int id, int level) {
        // The instances are saved without a state, so the key they are stored under has to decide
        // which kind they become.
        return Make<AbilityShortcut>(id, level, AbilityState::None)->SaveGame();
    };
    auto older = Make<DataObject>();
    older->Set("attack", List<Ref<DataObject>>{instance(kAttack, 1)});
    // The project has no ability 99, so that entry must be dropped without losing the spell beside
    // it.
    older->Set("learned", List<Ref<DataObject>>{instance(kSpell, 2), instance(99, 1)});
    auto classes = Make<DataObject>();
    // The keys are class ids written as text. Class 0 exists and 7 does not, though both hold a
    // valid ability.
    classes->Set("0", instance(kFire, 1));
    classes->Set("7", instance(kFire, 1));
    older->Set("cab", classes);
    auto hero = Spawn();
    Of(hero)->LoadGame(older);
    EXPECT_TRUE(Of(hero)->HasLearned(kSpell, 2));
    EXPECT_FALSE(Of(hero)->HasLearned(99, 1));
    ASSERT_TRUE(Of(hero)->GetCurrentBaseAttack());
    EXPECT_TRUE(Of(hero)->GetCurrentBaseAttack()->IsBaseAttack());
    ASSERT_TRUE(Of(hero)->GetClassAbility());
    EXPECT_EQ(Of(hero)->GetClassAbility()->State(), AbilityState::Class);
    EXPECT_EQ(Of(hero)->GetAll().Count(), 3);  // the class that does not exist is skipped
}

TEST_F(CombatantAbilitiesTest, TheBaseAttackChainAdvancesAndFallsBackWhenIdle) {
    SetBaseAttacks({kAttack, kFire, kSpell});
    abilities->data[kFire]->level[0]->active->availableTime = 2.0f;
    StartProject();
    auto hero = Hero();
    ASSERT_EQ(Of(hero)->GetCurrentBaseAttack()->ID(), kAttack);
    Of(hero)->NextBaseAttack();
    EXPECT_EQ(Of(hero)->GetCurrentBaseAttack()->ID(), kFire);
    // Uses up 1.5 of the 2 seconds that started when the fire became due, so the chain still
    // stands at 1.
    Of(hero)->TickBaseAttackTimeout(1.5f);
    EXPECT_EQ(Of(hero)->AttackIndex(), 1);
    Of(hero)->TickBaseAttackTimeout(0.5f);
    EXPECT_EQ(Of(hero)->AttackIndex(), 0);  // two idle seconds bring the chain back to its start

    Of(hero)->SetAttackIndex(2);
    // From the last of three attacks, index 2, the chain wraps round to 0.
    Of(hero)->NextBaseAttack();
    EXPECT_EQ(Of(hero)->AttackIndex(), 0);
    // The setter takes an index past the end. Asking for the current attack is what sets it back,
    // so the index is read only after that call.
    Of(hero)->SetAttackIndex(5);
    EXPECT_EQ(Of(hero)->GetCurrentBaseAttack()->ID(), kAttack);  // a stale index is set back
    EXPECT_EQ(Of(hero)->AttackIndex(), 0);
    EXPECT_FALSE(Of(hero)->GetBaseAttack(-1));
}

// The time out is that of the attack now due, counted only while the combatant is free to act; an attack due
// without an available time turns it off.
TEST_F(CombatantAbilitiesTest, TheChainTimesOutByTheAttackDueAndOnlyWhileTheCombatantIsFree) {
    SetBaseAttacks({kAttack, kFire, kSpell});
    abilities->data[kAttack]->level[0]->active->availableTime = 3.0f;
    abilities->data[kFire]->level[0]->active->availableTime = 2.0f;
    StartProject();
    auto hero = Hero();
    auto attacks = Of(hero);
    attacks->NextBaseAttack();
    ASSERT_EQ(attacks->AttackIndex(), 1);
    for (auto busy :
         {CombatantActionState::Casting, CombatantActionState::InAction, CombatantActionState::EndingAction}) {
        hero->Actions()->SetActionState(busy);
        // Five seconds would end a 2 second time out at once, so an unchanged index shows that no
        // time was counted while busy.
        attacks->TickBaseAttackTimeout(5);
        EXPECT_EQ(attacks->AttackIndex(), 1) << EnumName(busy);
    }
    hero->Actions()->SetActionState(CombatantActionState::Available);
    // Leaves 0.01 of the full 2 seconds, which also confirms that the busy ticks took nothing
    // away.
    attacks->TickBaseAttackTimeout(1.99f);
    EXPECT_EQ(attacks->AttackIndex(), 1);
    attacks->NextBaseAttack();  // the spell has no available time: the fire's time out is gone
    attacks->TickBaseAttackTimeout(100);
    EXPECT_EQ(attacks->AttackIndex(), 2);
    attacks->NextBaseAttack();  // back to the plain attack, whose 3 seconds count from now
    ASSERT_EQ(attacks->AttackIndex(), 0);
    // Moves the index off 0, where a fall back could not be seen. The running time is left alone:
    // 2.5 seconds pass without a fall back, more than the fire's own 2, so the plain attack's 3
    // still count.
    attacks->SetAttackIndex(1);
    attacks->TickBaseAttackTimeout(2.5f);
    EXPECT_EQ(attacks->AttackIndex(), 1);
    attacks->TickBaseAttackTimeout(0.5f);
    EXPECT_EQ(attacks->AttackIndex(), 0) << "reaching 0 exactly ends the chain";

    // The list starts with the second attack. The others are then appended in chain order, giving
    // fire, attack, spell.
    List<Ref<AbilityShortcut>> listed{attacks->GetBaseAttack(1)};
    attacks->GetBaseAttacks(listed);
    EXPECT_EQ(Ids(listed), (List<int>{kFire, kAttack, kSpell})) << "what the list holds is not added again";
}

// In play, the frames count the time out: the part that had nothing to do is ticked again once the chain advances.
TEST_F(CombatantAbilitiesTest, TheFramesOfACombatantInPlayBringTheChainBack) {
    SetBaseAttacks({kAttack, kFire});
    abilities->data[kFire]->level[0]->active->availableTime = 1.0f;
    StartProject();
    // A handler that is already there is kept, and one is created only if the game has none.
    if (!Qarn::Game()->Combatants()) {
        Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
    }
    Qarn::Game()->SetRunning(true);
    auto hero = Hero();
    Qarn::Game()->Combatants()->Add(hero, /*isJoiningBattle=*/false);
    // Lets frames pass while the chain is at its start and there is nothing to count, so the
    // advance below has to bring the ticking back.
    Step(3);
    Of(hero)->NextBaseAttack();
    ASSERT_EQ(Of(hero)->AttackIndex(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(Of(hero)->AttackIndex(), 1);
    // Brings the total to 1.5 seconds against an available time of 1, enough to spare for the
    // length of single frames.
    StepSeconds(1.0f);
    EXPECT_EQ(Of(hero)->AttackIndex(), 0);
}

TEST_F(CombatantAbilitiesTest, AnAutoAttackMayUseAnAbilityThatWasNeverLearned) {
    StartProject();
    auto hero = Hero();
    auto automatic = Make<AutoAttack>();
    automatic->type = AutoAttackType::Ability;
    automatic->ability->abilityID = kFire;
    auto unlearned = automatic->GetAbility(hero);
    ASSERT_TRUE(unlearned);
    EXPECT_EQ(unlearned->ID(), kFire);
    // The state None marks an instance made for the use alone, which the hero doesn't hold.
    EXPECT_EQ(unlearned->State(), AbilityState::None);
    Of(hero)->Learn(kFire, 1, false, false);
    // Once the ability is learned, the held instance is returned instead of a new one.
    EXPECT_EQ(automatic->GetAbility(hero), Of(hero)->GetLearned(kFire));

    automatic->type = AutoAttackType::BaseAttack;
    EXPECT_EQ(automatic->GetAbility(hero), Of(hero)->GetCurrentBaseAttack());
    automatic->type = AutoAttackType::None;
    EXPECT_FALSE(automatic->GetAbility(hero));

    auto older = Make<DataObject>();
    // The older form has two flags and an id where the type now stands. Loading must turn
    // useAbility into the type and move the id into the ability setting.
    older->Set("active", true);
    older->Set("useAbility", true);
    older->Set("abilityID", kSpell);
    older->Set("interval", 2.5f);
    auto loaded = Make<AutoAttack>();
    loaded->SetData(older);
    EXPECT_EQ(loaded->type, AutoAttackType::Ability);
    EXPECT_EQ(loaded->ability->abilityID, kSpell);
    EXPECT_FLOAT_EQ(loaded->GetInterval(hero), 2.5f);
}

TEST_F(CombatantAbilitiesTest, LevelLearningTeachesAtExactlyItsLevelAndInitialisationAtOrAbove) {
    StartProject();
    auto setting = Make<LearnAbilitySetting>();
    auto entry = Make<LearnAbility>();
    entry->atLevel = 5;
    entry->ability->abilityID = kSpell;
    entry->showNotification = false;
    entry->showConsole = false;
    setting->atLevel = {entry};

    auto hero = Hero();
    // Level 6 is past the entry's 5, so Learn, which asks for the exact level, gives nothing,
    // while Init accepts 6 as at or above 5.
    hero->Status()->Init(6);
    setting->Learn(hero);
    EXPECT_FALSE(Of(hero)->HasLearned(kSpell, 1));
    setting->Init(hero, /*isClassChange=*/false);
    EXPECT_TRUE(Of(hero)->HasLearned(kSpell, 1));

    // Keeps the ability through a class change only. The later call without a class change still
    // forgets it.
    entry->classChangeForget = false;
    setting->Forget(hero, /*isClassChange=*/true);
    EXPECT_TRUE(Of(hero)->HasLearned(kSpell, 1));
    setting->Forget(hero, /*isClassChange=*/false);
    EXPECT_FALSE(Of(hero)->HasLearned(kSpell, 1));

    // A second hero is needed to try the exact level, since the first one already stands above it.
    auto fresh = Hero();
    fresh->Status()->Init(5);
    setting->Learn(fresh);
    EXPECT_TRUE(Of(fresh)->HasLearned(kSpell, 1));
}

}  // namespace
}  // namespace QarnFramework
