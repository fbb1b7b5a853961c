/*
 * Checks the distance limits behind targeting, from single range values up to use ranges with a
 * minimum, a maximum and a line of sight, along with the fighter searches that take such ranges.
 * Tests place fighters at chosen distances, so the numbers in the expectations can be worked out
 * by hand from the positions, the radii and the threshold. A threshold splits one limit in two: a
 * target is in range up to the limit less the threshold, and out of range from the limit plus the
 * threshold. Scene changes are followed by Step() before a search for newly placed fighters or a
 * sight test against new colliders.
 */
#include "engine/physics/collider.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/battle/grid/grid_range_setting.h"
#include "framework/battle/targeting/battle_range_template.h"
#include "framework/battle/targeting/range_checks.h"
#include "framework/battle/targeting/range_value.h"
#include "framework/battle/targeting/targeting_test.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/range.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

// Fighters have a radius of 0.5 here. Unless a range ignores radii, a distance between two
// fighters therefore loses 1, and one between a fighter and a point loses 0.5.
class RangesTest : public TargetingTest {
protected:
    void SetUp() override { StartScene(); }
};

// Both limits are inclusive, so with no threshold a target exactly on the limit is in range and
// out of range at once. With a threshold there is a band in which it is neither.
TEST_F(RangesTest, ARangeValueHasABandBetweenInAndOutOfRange) {
    const auto user = At(NewGroup(kHeroes), {0, 0, 0});
    const auto target = At(NewGroup(kWolves), {6, 10, 0});
    auto range = Make<RangeValue>();
    EXPECT_TRUE(range->InRange(user, target)) << "6 less both radii is 5, the height is left out";
    EXPECT_TRUE(range->OutOfRange(user, target)) << "with no threshold, the limit is both";

    struct Case {
        float x, threshold;
        bool in, out;
    };
    // With a threshold of 1 on the default limit of 5, in range ends at 4 and out of range starts
    // at 6. A wolf at 6 is 5 away after both radii and falls between them; at 4.9 it is 3.9 away,
    // and at 7 exactly 6.
    for (auto [x, threshold, in, out] :
         {Case{6.1f, 0, false, true}, Case{6, 1, false, false}, Case{4.9f, 1, true, false}, Case{7, 1, false, true}}) {
        target->WorldObject()->GetTransform()->SetPosition({x, 0, 0});
        range->threshold = Make<FloatValue>(threshold);
        EXPECT_EQ(range->InRange(user, target), in) << x << " " << threshold;
        EXPECT_EQ(range->OutOfRange(user, target), out) << x << " " << threshold;
        for (bool invert : {false, true}) {
            // The remembered state is written only when the target is clearly in or out. In the
            // band it stays as it was, here true, which keeps a target near the limit from
            // flickering between the two.
            bool remembered = true;
            range->CheckInRangeStatus(user, target, invert, remembered);
            EXPECT_EQ(remembered, in ? !invert : out ? invert : true) << x << " " << threshold << " " << invert;
        }
    }
    EXPECT_EQ(RangeValue::Distance(user, Member(NewGroup(kWolves)), true, false),
              std::numeric_limits<float>::infinity())
        << "not in the scene";
    // For a fighter outside the scene both questions are answered with false, so one must not be
    // taken as the negation of the other.
    EXPECT_FALSE(range->InRange(user, Member(NewGroup(kWolves))));
    EXPECT_FALSE(range->OutOfRange(user, Member(NewGroup(kWolves))));
}

TEST_F(RangesTest, ARangeValuesLimitsAreReadAtEachTestWhateverTheirSource) {
    const auto user = At(NewGroup(kHeroes), {0, 0, 0});
    const auto target = At(NewGroup(kWolves), {4, 0, 0});
    // Radii and threshold are left out, which makes the distance a plain 4.
    auto range = Make<RangeValue>(3.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/true, 0.0f);
    EXPECT_FALSE(range->InRange(user, target)) << "a fixed limit of 3 against a distance of 4";
    // The value is changed inside the range that has already been used, so a limit stored at the
    // first test would show up here.
    range->range->value = 4.5f;
    EXPECT_TRUE(range->InRange(user, target)) << "a fixed limit is read as it stands now";

    // The 9 is a decoy: once the type is a game variable, only the variable named "reach" counts.
    // A limit of 5 passes just as 9 would, so it is the later 3.5 against a distance of 4 that
    // tells the two apart.
    auto reach = Make<FloatValue>(9.0f);
    reach->type = NumberValueType::GameVariable;
    reach->name = "reach";
    range->range = reach;
    Qarn::Game()->Variables()->Set("reach", 5.0f);
    EXPECT_TRUE(range->InRange(user, target)) << "the variable's 5, not the value beside its name";
    Qarn::Game()->Variables()->Set("reach", 3.5f);
    EXPECT_FALSE(range->InRange(user, target));
    EXPECT_TRUE(range->OutOfRange(user, target));
    // Range and threshold now share one value object, so setting the variable to 2 changes both.
    // In range then ends at 2 - 2 = 0 and out of range starts at 2 + 2 = 4, exactly where the wolf
    // stands.
    range->threshold = reach;
    Qarn::Game()->Variables()->Set("reach", 2.0f);
    EXPECT_FALSE(range->InRange(user, target)) << "2 less a threshold of 2 leaves nothing";
    EXPECT_TRUE(range->OutOfRange(user, target)) << "2 and 2 reach exactly 4";
    // An empty threshold is read as zero, so the limit stays 2.
    range->threshold = {};
    EXPECT_FLOAT_EQ(range->GetInRangeDistance(user), 2.0f) << "no threshold counts as none";
}

TEST_F(RangesTest, ARangeValueMeasuresPositionsWithOneRadiusOrAnExplicitLimit) {
    const auto user = At(NewGroup(kHeroes), {0, 0, 0});
    // With a threshold of 0.5 the limits are 4.5 and 5.5, measured from a point to the edge of the
    // user.
    auto range = Make<RangeValue>(5.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.5f);
    EXPECT_TRUE(range->InRange(Vector3(5, 3, 0), user)) << "5 less the user's radius is 4.5";
    EXPECT_FALSE(range->InRange(Vector3(5.1f, 0, 0), user));
    EXPECT_TRUE(range->OutOfRange(Vector3(6, 0, 0), user));
    // The explicit limit of 0.1 replaces the range's own, and the radius is left out on request.
    // Otherwise the point at 0.2 would lie within the user's radius and pass.
    EXPECT_TRUE(range->InRange(Vector3(0.05f, 2, 0), user, /*withoutRadius=*/true, 0.1f));
    EXPECT_FALSE(range->InRange(Vector3(0.2f, 0, 0), user, /*withoutRadius=*/true, 0.1f));
    // An explicit limit is used as it is, without the threshold: 2 less 0.5 is 1.5 and passes,
    // while 1.9 gives 1.4 and does not.
    EXPECT_TRUE(range->OutOfRange(Vector3(2, 0, 0), user, 1.5f)) << "2 less the radius reaches 1.5";
    EXPECT_FALSE(range->OutOfRange(Vector3(1.9f, 0, 0), user, 1.5f));
    // The two kinds of range differ here: a Range disregards the limit handed to it. The point at
    // 2 is out of 1.5 but not out of 5, so the answer is false.
    auto fixed = Make<Range>(5.0f);
    EXPECT_FALSE(fixed->OutOfRange(Vector3(2, 0, 0), user, 1.5f)) << "a fixed range keeps its own limit";
    EXPECT_TRUE(fixed->OutOfRange(Vector3(5.5f, 0, 0), user, 1.5f)) << "5.5 less the radius reaches 5";
    EXPECT_FALSE(fixed->OutOfRange(Vector3(5.4f, 0, 0), user, 9.0f));
    // Between two bare points there is no radius to take off, so the limit of 4.5 applies to the
    // full distance.
    EXPECT_TRUE(range->InRange(Vector3(0, 0, 0), Vector3(4.5f, 0, 0)));
    EXPECT_FALSE(range->InRange(Vector3(0, 0, 0), Vector3(4.6f, 0, 0)));
    // These distances are measured from the centre of the user and so include its radius: 5 - 0.5
    // + 0.5 is 5 and 5 + 0.5 + 0.5 is 6. The ranges made from the same limits below leave the
    // radius out, giving 4.5 and 5.5.
    EXPECT_FLOAT_EQ(range->GetInRangeDistance(user), 5.0f);
    EXPECT_FLOAT_EQ(range->GetOutOfRangeDistance(user), 6.0f);
    EXPECT_FLOAT_EQ(range->GetInRange(user)->range, 4.5f);
    EXPECT_FLOAT_EQ(range->GetOutOfRange(user)->range, 5.5f);
    EXPECT_FALSE(range->IsInfinity());

    const Vector3 ahead = range->GetAngledPosition(user, 90, /*localSpace=*/false, HorizontalPlaneType::XZ);
    EXPECT_NEAR(ahead.x, 5, 0.001f);
    EXPECT_NEAR(ahead.z, 0, 0.001f);
    const Vector3 flat = range->GetAngledPosition(user, 90, /*localSpace=*/false, HorizontalPlaneType::XY);
    EXPECT_NEAR(flat.x, 5, 0.001f) << "the angle turns the other way on this plane";
    EXPECT_NEAR(flat.y, 0, 0.001f);
}

// Range and RangeValue must give the same positions, so both run through one table by way of their
// common interface. The user stands away from the origin, which shows that the offset is added to
// its position and that the axis outside the plane keeps its value.
TEST_F(RangesTest, EveryKindOfRangePlacesItsAngledPositionOnItsPlaneAndAPlaneThatNamesNoneLeavesTheUsersPosition) {
    const auto user = At(NewGroup(kHeroes), {2, 0, 3});
    // Turned a quarter about both up axes, which only the local space takes.
    user->Object()->WorldObject()->GetTransform()->SetEulerAngles({0, 90, 90});
    struct Case {
        float angle;
        bool localSpace;
        HorizontalPlaneType plane;
        Vector3 expected;
    };
    const std::pair<std::string, Ref<IRange>> ranges[] = {
        {"Range", Make<Range>(5.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/true, 0.0f)},
        {"RangeValue", Make<RangeValue>(5.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/true, 0.0f)}};
    for (const auto& [kind, range] : ranges) {
        // In world space the user's rotation has no effect: 90 degrees on XZ leads 5 along x, from
        // 2 to 7. In local space its quarter turn is added, so 0 already leads there and 90 leads
        // along negative z, from 3 to -2. On XY the turn about z points the local up at negative
        // x, from 2 to -3. A plane value outside the enum adds no offset.
        for (const auto& [angle, localSpace, plane, expected] : {
                 Case{90, false, HorizontalPlaneType::XZ, {7, 0, 3}},
                 // The angle turns the other way on this plane.
                 Case{90, false, HorizontalPlaneType::XY, {7, 0, 3}},
                 Case{0, true, HorizontalPlaneType::XZ, {7, 0, 3}},
                 Case{90, true, HorizontalPlaneType::XZ, {2, 0, -2}},
                 Case{0, true, HorizontalPlaneType::XY, {-3, 0, 3}},
                 Case{90, false, static_cast<HorizontalPlaneType>(7), {2, 0, 3}},
                 Case{90, true, static_cast<HorizontalPlaneType>(-1), {2, 0, 3}},
             }) {
            const Vector3 at = range->GetAngledPosition(user, angle, localSpace, plane);
            const std::string label = kind + " at " + std::to_string(angle) + (localSpace ? " local" : "") +
                                      " on plane " + std::to_string(static_cast<int>(plane));
            EXPECT_NEAR(at.x, expected.x, 0.001f) << label;
            EXPECT_NEAR(at.y, expected.y, 0.001f) << label;
            EXPECT_NEAR(at.z, expected.z, 0.001f) << label;
        }
    }
}

TEST_F(RangesTest, TheFightersSearchMeasuresFromTheUserWhateverKindOfRangeItIsGiven) {
    const auto heroes = NewGroup(kHeroes);
    const auto user = At(heroes, {0, 0, 0});
    const auto ally = At(heroes, {-2, 0, 0});
    const auto nearWolf = At(NewGroup(kWolves), {3.8f, 5, 0});
    const auto farWolf = At(NewGroup(kWolves), {5, 0, 0});
    // Made without being placed, so it has no scene object and serves as the user that cannot be
    // measured from.
    const auto unspawned = Member(NewGroup(kWolves));
    Step();
    auto combatants = Qarn::Game()->Combatants();
    // Without height and less both radii, the near wolf stands 2.8 away, the far one 4, the ally 1.
    auto plain = Make<Range>(3.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.0f);
    auto value = Make<RangeValue>(3.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.0f);
    // It accepts every pair, so it must not change the result; the row that uses it covers a
    // search with a check against those without.
    const CheckCombatant2 everyone = [](Ref<Combatant>, Ref<Combatant>) { return true; };
    struct Case {
        const char* name;
        Ref<IRange> range;
        CheckCombatant2 check;
    };
    for (const auto& [name, range, check] :
         {Case{"a plain range", plain, {}}, Case{"a plain range with a check", plain, everyone},
          Case{"a range of values", value, {}}}) {
        List<Ref<Combatant>> allies;
        List<Ref<Combatant>> enemies;
        // The user counts among its own allies, at the head of the list. The near wolf is found
        // despite its height of 5, since the ranges ignore height.
        combatants->Get(allies, enemies, user, /*addPlayerGroup=*/true, range, Consider::Ignore, Consider::Ignore,
                        check);
        EXPECT_EQ(allies, List<Ref<Combatant>>({user, ally})) << name;
        EXPECT_EQ(enemies, List<Ref<Combatant>>({nearWolf})) << name;
        EXPECT_EQ(combatants->Get(user, true, range, Consider::Yes, Consider::Ignore, Consider::Ignore, check),
                  List<Ref<Combatant>>({nearWolf}))
            << name;

        // One list serves for allies and enemies alike, so a single test for emptiness covers
        // both.
        List<Ref<Combatant>> none;
        combatants->Get(none, none, unspawned, true, range, Consider::Ignore, Consider::Ignore, check);
        EXPECT_TRUE(none.IsEmpty()) << name << ": a user without a scene object reaches nobody";
    }
    // There is no Step() after the move, so the search has to read the current position: at 2 the
    // wolf is 1 away after both radii and now within 3.
    farWolf->Object()->WorldObject()->GetTransform()->SetPosition({2, 0, 0});
    EXPECT_EQ(combatants->Get(user, true, plain, Consider::Yes, Consider::Ignore, Consider::Ignore, {}),
              List<Ref<Combatant>>({nearWolf, farWolf}))
        << "each search finds the positions anew";
    // A Range comes back as the very same object, and a RangeValue gives nothing, as its limits
    // can change between tests.
    EXPECT_FALSE(Range::Plain(value));
    EXPECT_EQ(Range::Plain(plain), plain);
}

// The callback records whom it is asked about, which proves both the order of the search and the
// point at which it stops. The stranger must never show up in that record, since it is not an
// enemy.
TEST_F(RangesTest, AskingWhetherAnyFighterPassesStopsAtTheFirstThatDoes) {
    const auto user = At(NewGroup(kHeroes), {0, 0, 0});
    List<Ref<Combatant>> wolves;
    for (float x : {1.0f, 2.0f, 3.0f}) {
        wolves.Add(At(NewGroup(kWolves), {x, 0, 0}));
    }
    At(NewGroup(kStrangers), {1, 0, 0});
    Step();
    auto combatants = Qarn::Game()->Combatants();
    // The loop runs one step past the last wolf on purpose. With `wanted` at 1, two wolves are
    // asked and the second passes; with `wanted` at 3, all three are asked and none passes.
    for (int wanted = 0; wanted <= wolves.Count(); ++wanted) {
        List<Ref<Combatant>> asked;
        const bool found = combatants->Any(user, /*addPlayerGroup=*/true, {}, Consider::Yes, Consider::Ignore,
                                           Consider::Ignore, [&](Ref<Combatant> candidate) {
                                               asked.Add(candidate);
                                               // The bound is tested first, since in the last round
                                               // `wolves[wanted]` would read past the end of the
                                               // list.
                                               return wanted < wolves.Count() && candidate == wolves[wanted];
                                           });
        EXPECT_EQ(found, wanted < wolves.Count()) << wanted;
        EXPECT_EQ(asked, wolves.Slice(0, std::min(wanted + 1, wolves.Count()))) << wanted;
    }
    // Without a user the answer is false even though the callback accepts everyone.
    EXPECT_FALSE(combatants->Any({}, true, {}, Consider::Yes, Consider::Ignore, Consider::Ignore, [](Ref<Combatant>) {
        return true;
    })) << "nobody is the enemy of no one";
}

/// A game's own registry, whose searches by a user find nobody.
class HidingCombatantHandler : public CombatantHandler {
public:
    using CombatantHandler::Get;
    // Leaves the list untouched, so the search comes back empty. Overriding one `Get` would hide
    // the other overloads of the base class by name, and the using declaration above keeps them
    // callable.
    void Get(List<Ref<Combatant>>&, Ref<Combatant>, bool, Ref<IRange>, Consider, Consider, Consider,
             const CheckCombatant2&) override {}
};

TEST_F(RangesTest, AskingWhetherAnyFighterPassesGoesThroughTheSearchesOfAGamesOwnRegistry) {
    // The registry is replaced before the fighters are placed, so they end up in the new one. The
    // count of 2 below confirms it; without that, an empty registry would also make the final
    // expectation hold.
    Qarn::Game()->SetCombatants(Make<HidingCombatantHandler>());
    const auto user = At(NewGroup(kHeroes), {0, 0, 0});
    At(NewGroup(kWolves), {1, 0, 0});
    Step();
    auto combatants = Qarn::Game()->Combatants();
    ASSERT_EQ(combatants->GetAll().Count(), 2);
    EXPECT_FALSE(combatants->Any(user, /*addPlayerGroup=*/true, {}, Consider::Yes, Consider::Ignore, Consider::Ignore,
                                 [](Ref<Combatant>) { return true; }))
        << "the registry's own search lists no enemy";
}

TEST_F(RangesTest, OlderRangeValuesAndBattleRangesReadTheirFlatKeys) {
    auto data = Make<DataObject>();
    data->Set("range", 3.0f);
    data->Set("threshold", 0.5f);
    // A range value leaves height out by default, so only a false here shows that the old key is
    // really read into `ignoreHeightDistance`.
    data->Set("ignoreYDistance", false);
    auto range = Make<RangeValue>();
    range->SetData(data);
    // A fixed value needs no fighter to be read, so an empty one is enough.
    EXPECT_FLOAT_EQ(range->range->GetValue(Ref<Combatant>()), 3.0f);
    EXPECT_FLOAT_EQ(range->threshold->GetValue(Ref<Combatant>()), 0.5f);
    EXPECT_FALSE(range->ignoreHeightDistance);

    // The grid keys lie directly in the battle range's data, yet they must arrive in its nested
    // grid settings. The enum is stored as its number.
    auto flat = Make<DataObject>();
    flat->Set("gridRange", 4);
    flat->Set("gridShapeType", static_cast<int>(GridShapeType::Range));
    auto setting = Make<BattleRangeSetting>();
    setting->SetData(flat);
    EXPECT_EQ(setting->gridSettings->gridRange, 4);
    EXPECT_EQ(setting->gridSettings->gridShapeType, GridShapeType::Range);
}

// The sight test ignores hits on the two objects it is asked about, including colliders on their
// children: the shield belongs to a child of the target and is larger than the user's own box.
TEST_F(RangesTest, LineOfSightIsBlockedOnlyByOtherObjects) {
    auto user = NewObject("User", {0, 1, 0});
    user->AddComponent<BoxCollider>()->size = {1, 1, 1};
    auto target = NewObject("Target", {10, 1, 0});
    NewChild(target, "Shield")->AddComponent<BoxCollider>()->size = {3, 3, 3};
    auto los = Make<RaycastLOS>();
    EXPECT_TRUE(los->Check(user, {})) << "without the check even a missing target passes";
    los->useRaycast = true;
    // Once the ray is in use, a missing target fails where it passed before.
    EXPECT_FALSE(los->Check(user, {}));
    Step();
    EXPECT_TRUE(los->Check(user, target)) << "their own colliders do not block";
    // The wall spans 4.5 to 5.5 on x and -1 to 3 in height, so it crosses the straight line
    // between user and target at height 1.
    auto wall = NewObject("Wall", {5, 1, 0});
    wall->AddComponent<BoxCollider>()->size = {1, 4, 4};
    Step();
    EXPECT_FALSE(los->Check(user, target));
    // A mask without any layer lets the ray hit nothing, so the wall that is still standing no
    // longer counts.
    los->layerMask = LayerMask(0);
    EXPECT_TRUE(los->Check(user, target));
}

TEST_F(RangesTest, AHeightCheckPassesTargetsAboveOrBelowWithinItsLimits) {
    struct Case {
        bool above, below, aboveUseMax;
        float height;
        bool passes;
    };
    // Level ground counts as above, so a difference of 0 passes and -0.1 does not. The maximum
    // above applies only when it is switched on, and its default lies below 6. With neither
    // direction chosen nothing is tested, and even -50 passes.
    for (auto [above, below, aboveUseMax, height, passes] :
         {Case{true, false, false, -0.1f, false}, Case{true, false, false, 0, true}, Case{true, false, true, 6, false},
          Case{false, true, false, -3, true}, Case{false, true, false, 1, false},
          Case{false, false, false, -50, true}}) {
        auto check = Make<HeightDifferenceCheck>();
        check->isAbove = above;
        check->isBelow = below;
        check->aboveUseMax = aboveUseMax;
        EXPECT_EQ(check->Check(Vector3(0, 2, 0), Vector3(1, 2 + height, 0)), passes) << height;
        // The same difference is laid along z, as that is the height axis when the ground plane is
        // XY.
        EXPECT_EQ(check->Check(Vector3(0, 0, 2), Vector3(1, 0, 2 + height), HorizontalPlaneType::XY), passes);
    }
    auto both = Make<HeightDifferenceCheck>();
    both->isAbove = both->isBelow = true;
    EXPECT_EQ(both->GetInfoText(), "Above, Below");
    EXPECT_EQ(Make<HeightDifferenceCheck>()->GetInfoText(), "");
    EXPECT_FALSE(both->Check(Member(NewGroup(kHeroes)), Vector3())) << "not in the scene";
}

// Both ends belong to the range: with a minimum of 2 and a maximum of 5 the wolves at exactly 2
// and 5 are reached, and those at 1 and 5.5 are not. Radii are ignored so that the positions can
// be read as distances.
TEST_F(RangesTest, AUseRangeKeepsTargetsBetweenItsMinimumAndMaximum) {
    auto setting = Make<BattleRangeSetting>();
    setting->useMin = setting->useMax = true;
    setting->minRange = Make<RangeValue>(2.0f, true, /*ignoreRadius=*/true, 0.0f);
    setting->maxRange = Make<RangeValue>(5.0f, true, /*ignoreRadius=*/true, 0.0f);
    auto range = Make<UseRange>();
    range->type = BattleRangeType::Custom;
    range->custom = setting;
    const auto user = At(NewGroup(kHeroes), {0, 0, 0});
    List<Ref<Combatant>> wolves;
    for (float x : {1.0f, 2.0f, 5.0f, 5.5f}) {
        wolves.Add(At(NewGroup(kWolves), {x, 0, 0}));
    }
    Step();
    List<bool> expected = {false, true, true, false};
    for (int i = 0; i < wolves.Count(); ++i) {
        EXPECT_EQ(range->InRange(user, wolves[i]), expected[i]) << i;
        // Asking about the wolf's position must agree with asking about the wolf itself.
        EXPECT_EQ(range->InRange(user, wolves[i]->WorldObject()->GetTransform()->Position()), expected[i]) << i;
    }
    EXPECT_EQ(range->GetTargets(user, user, Consider::Yes, Consider::No, Consider::Ignore),
              List<Ref<Combatant>>({wolves[1], wolves[2]}));
    EXPECT_EQ(Make<UseRange>()->GetTargets(user, user, Consider::Yes, Consider::No, Consider::Ignore), wolves)
        << "no range reaches every enemy";
    EXPECT_TRUE(Make<UseRange>()->InRange(user, wolves[3]));

    // The limits now bind only fighters led by the AI. The wolf at 1 is still too close for the
    // first user, while a hero from the player's active group reaches all four.
    setting->onlyAIControlled = true;
    EXPECT_FALSE(range->InRange(user, wolves[0])) << "the AI controls the user";
    const auto hero = At(Qarn::Game()->PlayerHandler()->ActiveGroup(), {0, 0, 0});
    Step();
    EXPECT_TRUE(range->InRange(hero, wolves[0])) << "the player's own are never limited";
    EXPECT_EQ(range->GetTargets(hero, hero, Consider::Yes, Consider::No, Consider::Ignore), wolves);
}

// The play trace's words name the first limit a target fails, in the order the limits are tested.
TEST_F(RangesTest, AMissNamesTheFirstLimitTheTargetFails) {
    // A null `miss` stands for a target that fails no limit.
    struct Case {
        Vector3 at;
        const char* miss;
    };
    auto setting = Make<BattleRangeSetting>();
    setting->useMin = setting->useMax = true;
    setting->minRange = Make<RangeValue>(2.0f, true, /*ignoreRadius=*/true, 0.0f);
    setting->maxRange = Make<RangeValue>(5.0f, true, /*ignoreRadius=*/true, 0.0f);
    setting->raycastLOS->useRaycast = true;
    auto range = Make<UseRange>();
    range->type = BattleRangeType::Custom;
    range->custom = setting;
    const auto user = At(NewGroup(kHeroes), {0, 0, 0});
    // The wall covers 1 to 2 on x. The wolf at 6 is behind it and beyond the maximum as well, and
    // only the maximum is named, which shows that the line of sight is tested last. The wolf on
    // the z axis has a free line.
    auto wall = NewObject("Wall", {1.5f, 0, 0});
    wall->AddComponent<BoxCollider>()->size = {1, 4, 4};
    for (auto [at, miss] :
         {Case{{1, 0, 0}, "is not farther than its minRange"}, Case{{6, 0, 0}, "is beyond its maxRange"},
          Case{{4, 0, 0}, "is out of the user's line of sight (raycastLOS)"}, Case{{0, 0, 4}, nullptr}}) {
        const auto wolf = At(NewGroup(kWolves), at);
        Step();
        EXPECT_STREQ(range->Miss(user, wolf), miss) << at.x << " " << at.z;
        // The two answers must agree: a target is in range exactly when there is no miss to name.
        EXPECT_EQ(range->InRange(user, wolf), miss == nullptr) << at.x << " " << at.z;
    }
    EXPECT_EQ(Make<UseRange>()->Miss(user, user), nullptr) << "no range reaches everyone";
}

TEST_F(RangesTest, ClampingMovesAPointOntoTheNearestAllowedDistance) {
    const auto user = At(NewGroup(kHeroes), {0, 0, 0});
    auto setting = Make<BattleRangeSetting>();
    setting->useMin = setting->useMax = true;
    setting->minRange = Make<RangeValue>(2.0f, true, false, 0.5f);
    setting->maxRange = Make<RangeValue>(5.0f, true, false, 0.5f);
    struct Case {
        Vector3 from;
        float distance;
    };
    // The threshold narrows the allowed band and the user's radius is added to both ends: it
    // starts at 2 + 0.5 + 0.5 = 3 and ends at 5 - 0.5 + 0.5 = 5. So 1 is pushed out to 3, 10 is
    // pulled in to 5, and 3 already lies on the edge and stays.
    for (auto [from, distance] : {Case{{1, 0, 0}, 3}, Case{{0, 0, 10}, 5}, Case{{3, 0, 0}, 3}}) {
        // The point is clamped in place, so a copy is passed and `from` remains for comparing the
        // direction.
        Vector3 point = from;
        setting->ClampToRange(user, point);
        EXPECT_NEAR(point.Length(), distance, 0.001f) << from.x << " " << from.z;
        EXPECT_NEAR(Vector3::Distance(point.Normalized(), from.Normalized()), 0, 0.001f) << "along the same line";
    }
    setting->onlyAIControlled = true;
    Vector3 untouched(1, 0, 0);
    // The hero belongs to the player's active group, so a setting that binds only the AI leaves
    // its point alone, although 1 is below the minimum.
    setting->ClampToRange(At(Qarn::Game()->PlayerHandler()->ActiveGroup(), {}), untouched);
    EXPECT_EQ(untouched, Vector3(1, 0, 0));
    // The distance is the minimum plus its threshold, 2 + 0.5, this time without the radius.
    auto moveRange = As<Range>(setting->GetMoveAIUseRange(user));
    ASSERT_TRUE(moveRange);
    EXPECT_FLOAT_EQ(moveRange->range, 2.5f) << "the minimum decides, as the distance to stay out of";
}

TEST_F(RangesTest, TheDefaultTemplatesReachOneToFiveAndFallBackToNoRange) {
    auto templates = Qarn::BattleRangeTemplates();
    ASSERT_EQ(templates->Count(), 6);
    // The templates are numbered 0 to 5, so 6 is the first index outside. Get() then falls back to
    // the first template, while GetName() reports that there is none.
    EXPECT_EQ(templates->Get(6)->name, "No Range");
    EXPECT_EQ(templates->GetName(6), "BattleGridShape(6) not found");
    EXPECT_EQ(templates->GetName(3), "Range 3");
    EXPECT_FALSE(templates->Get(0)->range->useMax);
    // The grid takes whole cells, and the fraction is cut off: 2.7 becomes 2, where rounding would
    // give 3.
    const auto odd = Make<BattleRangeTemplate>("Odd", 2.7f);
    EXPECT_TRUE(odd->range->useMax);
    EXPECT_EQ(odd->range->gridSettings->gridRange, 2);
    EXPECT_EQ(odd->range->gridSettings->gridShapeType, GridShapeType::Range);

    const auto user = At(NewGroup(kHeroes), {0, 0, 0});
    const auto near = At(NewGroup(kWolves), {3.5f, 0, 0});
    auto range = Make<UseRange>();
    range->type = BattleRangeType::Template;
    range->templateID = 3;
    EXPECT_TRUE(range->InRange(user, near)) << "3.5 less both radii";
    // The wolf is 2.5 away after both radii, within template 3 but beyond template 1. Being out of
    // range does not rule out moving into it.
    range->templateID = 1;
    EXPECT_FALSE(range->InRange(user, near));
    EXPECT_TRUE(range->CanMoveIntoRange());
    // A wrong index therefore removes the limit instead of blocking the target: the same wolf that
    // template 1 leaves out is reached.
    range->templateID = 99;
    EXPECT_TRUE(range->InRange(user, near)) << "an unknown template is the first, which has no range";
}

}  // namespace
}  // namespace QarnFramework
