/*
 * Checks whom an action may target, whom it offers as targets and whom its effect reaches, along
 * with the use range and the helpers that choose among candidates. The main fixture sets up four
 * combatants in a row, and tests change one settings object at a time and ask it about them.
 * CanTarget judges one combatant by type, death and orientation, GetPossibleTargets also applies
 * the use range, and GetInAffectRange starts from targets already chosen. The last fixture follows
 * a use through the access handler, which edits the caller's list.
 */
#include "framework/battle/targeting/target_settings.h"

#include "framework/battle/targeting/target_helper.h"
#include "framework/battle/targeting/target_range_settings.h"
#include "framework/battle/targeting/targeting_test.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/combatants/abilities/use_range_settings.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {
namespace {

// The user, a friend of the same group, a stranger who is an ally from another group, and an enemy
// wolf stand at x 0, 2, 3 and 4. Measured distances are 1 less than those between positions, so
// from the user they are 1, 2 and 3. Template 1, 2 or 3 acts as a range of that length, which
// makes each step in templateID decide about one more of them.
class TargetSettingsTest : public TargetingTest {
protected:
    void SetUp() override {
        auto effects = Make<StatusEffectsSettings>();
        // The confusion effect has index 0 in this list, and the test of a confused user adds it
        // by that number.
        effects->data = {Make<StatusEffectSetting>("Confusion")};
        effects->data[0]->attackAllies = true;
        SetData(SettingsKind::StatusEffectsSettings, effects);
        StartScene();
        heroes = NewGroup(kHeroes);
        user = At(heroes, {0, 0, 0});
        friend_ = At(heroes, {2, 0, 0});
        stranger = At(NewGroup(kStrangers), {3, 0, 0});
        wolf = At(NewGroup(kWolves), {4, 0, 0});
        Step();
    }

    /// Those whom the affect range reaches from the targets.
    List<Ref<Combatant>> Affected(Ref<TargetSettings> settings, const List<Ref<Combatant>>& targets) {
        // The targets go into a new shared list, so a caller's own list stays as it was even where
        // the answer is the list passed in.
        return settings->GetInAffectRange(user, Make<SharedList<Ref<Combatant>>>(targets), {})->Items();
    }

    static Ref<TargetSettings> Targeting(TargetType type) {
        auto settings = Make<TargetSettings>();
        settings->targetType = type;
        return settings;
    }

    static void Kill(Ref<Combatant> combatant) { combatant->Status()->SetDeathState(CombatantDeathState::Dead); }

    Ref<Group> heroes;
    Ref<Combatant> user, friend_, stranger, wolf;
};

TEST_F(TargetSettingsTest, WhomEachTargetTypeAccepts) {
    struct Case {
        TargetType type;
        bool onlyGroup, notSelf;
        // The four answers are in the order of the list "everyone" below; the two must stay in
        // step.
        List<bool> self_friend_stranger_wolf;
    };
    for (const auto& [type, onlyGroup, notSelf, accepted] : {
             Case{TargetType::Self, false, false, {true, false, false, false}},
             Case{TargetType::Ally, false, false, {true, true, true, false}},
             Case{TargetType::Ally, true, false, {true, true, false, false}},
             Case{TargetType::Ally, false, true, {false, true, true, false}},
             Case{TargetType::Enemy, false, false, {false, false, false, true}},
             Case{TargetType::All, false, true, {false, true, true, true}},
         }) {
        auto settings = Targeting(type);
        settings->onlyGroup = onlyGroup;
        settings->notSelf = notSelf;
        const List<Ref<Combatant>> everyone = {user, friend_, stranger, wolf};
        for (int i = 0; i < everyone.Count(); ++i) {
            EXPECT_EQ(settings->CanTarget(user, everyone[i]), accepted[i])
                << static_cast<int>(type) << " " << onlyGroup << notSelf << " target " << i;
        }
        // An empty reference is refused whatever the type, so callers need not check for it first.
        EXPECT_FALSE(settings->CanTarget(user, Ref<Combatant>()));
        // Range and type are separate questions: settings for the user alone refuse the wolf, yet
        // it is within their use range. For the other types the second half makes this true.
        EXPECT_TRUE(settings->InUseRange(user, wolf, {}) || type != TargetType::Self);
    }
}

TEST_F(TargetSettingsTest, TheDeadConsiderationDecidesFirst) {
    Kill(wolf);
    struct Case {
        Consider isDead;
        bool living, dead;
    };
    for (auto [isDead, living, dead] :
         {Case{Consider::No, true, false}, Case{Consider::Yes, false, true}, Case{Consider::Ignore, true, true}}) {
        // The type All accepts everyone here, so the difference between the living stranger and
        // the dead wolf comes from isDead alone.
        auto settings = Targeting(TargetType::All);
        settings->isDead = isDead;
        EXPECT_EQ(settings->CanTarget(user, stranger), living) << static_cast<int>(isDead);
        EXPECT_EQ(settings->CanTarget(user, wolf), dead) << static_cast<int>(isDead);
    }
    EXPECT_TRUE(TargetHelper::CheckDeath(wolf, Consider::Ignore));
    // Ignore skips the question of death but not that of presence: without a combatant the check
    // still fails.
    EXPECT_FALSE(TargetHelper::CheckDeath({}, Consider::Ignore));
}

TEST_F(TargetSettingsTest, PossibleTargetsComeFromTheUseRangeWithEnemiesOnlyForEnemyActions) {
    auto enemies = Targeting(TargetType::Enemy);
    // Passing no list makes the settings gather the candidates themselves, while a given list is
    // merely filtered.
    EXPECT_EQ(enemies->GetPossibleTargets(user, std::nullopt, {}), List<Ref<Combatant>>({wolf}));
    auto allies = Targeting(TargetType::Ally);
    EXPECT_EQ(allies->GetPossibleTargets(user, std::nullopt, {}), List<Ref<Combatant>>({user, friend_, stranger}));
    EXPECT_EQ(allies->GetPossibleTargets(user, List<Ref<Combatant>>{wolf, friend_}, {}),
              List<Ref<Combatant>>({friend_}))
        << "a given list is only filtered";
    // Self is the exception to the filtering: the user is offered although the given list holds
    // only the wolf.
    EXPECT_EQ(Targeting(TargetType::Self)->GetPossibleTargets(user, List<Ref<Combatant>>{wolf}, {}),
              List<Ref<Combatant>>({user}));
    EXPECT_TRUE(enemies->HasPossibleTargets(user, std::nullopt, {}));

    enemies->useRange->ownUseRange = true;
    enemies->useRange->range = Make<UseRangeSettings>();
    enemies->useRange->range->rangeDefault->type = BattleRangeType::Template;
    enemies->useRange->range->rangeDefault->templateID = 2;
    EXPECT_TRUE(enemies->GetPossibleTargets(user, std::nullopt, {}).IsEmpty()) << "the wolf is 3 away, past range 2";
    EXPECT_FALSE(enemies->HasPossibleTargets(user, std::nullopt, {}));
    // Nobody is in range at this point, so the true result comes from targetRange alone.
    enemies->targetRange = TargetRange::None;
    EXPECT_TRUE(enemies->HasPossibleTargets(user, std::nullopt, {})) << "an action at a point needs nobody";

    List<Ref<Combatant>> checked = {stranger, wolf, friend_};
    allies->useRange->ownUseRange = true;
    // Both settings now share one range object, so the later change of templateID to 1 reaches
    // both.
    allies->useRange->range = enemies->useRange->range;
    // CheckTargets edits the list in place and keeps its order. The stranger is 2 away and stays
    // within range 2.
    allies->CheckTargets(user, checked, {});
    EXPECT_EQ(checked, List<Ref<Combatant>>({stranger, friend_})) << "the wolf is no ally";
    checked = {wolf, stranger};
    allies->useRange->range->rangeDefault->templateID = 1;
    allies->CheckTargets(user, checked, {});
    EXPECT_TRUE(checked.IsEmpty()) << "now the stranger is out of range too";
}

TEST_F(TargetSettingsTest, AnEnemyActionOfAConfusedUserAcceptsAlliesButOnlyOffersEnemies) {
    auto enemies = Targeting(TargetType::Enemy);
    EXPECT_FALSE(enemies->CanTarget(user, friend_));
    user->Status()->Effects()->Add(0, user, {}, /*force=*/true, /*isAuto=*/false, {}, {}, {});
    // Asserted before going on, because the expectations below mean nothing unless the effect took
    // hold.
    ASSERT_TRUE(user->Status()->Effects()->AttackAllies());
    EXPECT_TRUE(enemies->CanTarget(user, friend_));
    // The effect widens what CanTarget accepts but not what is gathered: the friend, accepted a
    // line earlier, is not among the targets offered.
    EXPECT_EQ(enemies->GetPossibleTargets(user, std::nullopt, {}), List<Ref<Combatant>>({wolf}));
}

TEST_F(TargetSettingsTest, OrientationLimitsTheSidesOnWhichUserAndTargetStand) {
    auto settings = Targeting(TargetType::Enemy);
    settings->orientation->checkUserOrientation = true;
    settings->orientation->userFront = true;
    user->WorldObject()->GetTransform()->SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(settings->CanTarget(user, wolf)) << "the user looks along +x at the wolf";
    user->WorldObject()->GetTransform()->SetEulerAngles({0, -90, 0});
    EXPECT_FALSE(settings->CanTarget(user, wolf)) << "the wolf is behind";
    // The allowed sides add up: with both front and back on, the wolf behind passes, and it would
    // pass in front too.
    settings->orientation->userBack = true;
    EXPECT_TRUE(settings->CanTarget(user, wolf));

    settings->orientation->checkTargetOrientation = true;
    // This side is seen from the target. The wolf turned to +x has the user at its back; turned to
    // -x it faces the user and is refused. The user's own check passes in both cases, because its
    // back is allowed.
    settings->orientation->targetBack = true;
    wolf->WorldObject()->GetTransform()->SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(settings->CanTarget(user, wolf)) << "the wolf looks away from the user";
    wolf->WorldObject()->GetTransform()->SetEulerAngles({0, -90, 0});
    EXPECT_FALSE(settings->CanTarget(user, wolf));
}

TEST_F(TargetSettingsTest, OlderDataSetsTheAffectAndUseRanges) {
    auto older = Make<DataObject>();
    // The older flag alone chooses the Calculation type but brings no range object, and the
    // affected are then just the targets given.
    older->Set("useAffectRange", true);
    auto settings = Make<TargetSettings>();
    settings->SetData(older);
    EXPECT_TRUE(settings->CheckAffectRangeType(AffectRangeType::Calculation));
    EXPECT_FALSE(settings->affectRange->range) << "without a range the targets alone are affected";
    EXPECT_EQ(Affected(settings, {wolf}), List<Ref<Combatant>>({wolf}));

    auto range = Make<DataObject>();
    range->Set("range", 3.5f);
    older->Set("affectRange", range);
    // The same data, now with a range, is read into new settings, so nothing is left over from the
    // first reading. The plain number becomes a custom range with its maximum switched on.
    settings = Make<TargetSettings>();
    settings->SetData(older);
    ASSERT_TRUE(settings->affectRange->range);
    auto custom = settings->affectRange->range->rangeDefault;
    EXPECT_EQ(custom->type, BattleRangeType::Custom);
    ASSERT_TRUE(custom->custom);
    EXPECT_TRUE(custom->custom->useMax);

    // Here the older values lie flat, and each moves into the part it belongs to. Choosing an own
    // use range or an affect range type also creates the range object, though the data holds no
    // range.
    auto flat = Make<DataObject>();
    flat->Set("useRequirements", true);
    flat->Set("ownUseRange", true);
    flat->Set("affectRangeType", static_cast<int>(AffectRangeType::Execution));
    flat->Set("useAutoTarget", true);
    flat->Set("checkUserOrientation", true);
    settings = Make<TargetSettings>();
    settings->SetData(flat);
    EXPECT_TRUE(settings->useRange->ownUseRange);
    EXPECT_TRUE(settings->useRange->range);
    EXPECT_TRUE(settings->CheckAffectRangeType(AffectRangeType::Execution));
    EXPECT_TRUE(settings->affectRange->range);
    EXPECT_TRUE(settings->requirement->useRequirements);
    EXPECT_TRUE(settings->autoTarget->useAutoTarget);
    EXPECT_TRUE(settings->orientation->checkUserOrientation);
}

TEST_F(TargetSettingsTest, AnAffectRangeAddsWhomItReachesAroundEachTargetOnce) {
    auto settings = Targeting(TargetType::Enemy);
    auto pack = NewGroup(kWolves);
    const auto second = At(pack, {6, 0, 0});
    const auto far = At(pack, {20, 0, 0});
    Step();
    settings->affectRange->type = AffectRangeType::Calculation;
    settings->affectRange->range = Make<UseRangeSettings>();
    settings->affectRange->range->rangeDefault->type = BattleRangeType::Template;
    settings->affectRange->range->rangeDefault->templateID = 2;
    // The wolves at 4 and 6 are 1 apart by measure, so each is found around the other; the result
    // still names each once.
    EXPECT_EQ(Affected(settings, {wolf, second}), List<Ref<Combatant>>({wolf, second}))
        << "each reaches the other, and both are there already";
    // The given target comes first, then those found around it. The stranger, 2 away from this
    // wolf, is in reach but is left out as no enemy.
    EXPECT_EQ(Affected(settings, {second}), List<Ref<Combatant>>({second, wolf}));
    EXPECT_FALSE(Affected(settings, {far}).Contains(second));

    // The range is now measured from the user, to whom the nearest wolf is 3 away.
    settings->affectRange->fromUser = true;
    EXPECT_EQ(Affected(settings, {}), List<Ref<Combatant>>()) << "no enemy within 2 of the user";
    // The first target decides which side is gathered. The stranger at distance 2 is just inside
    // the range, and the user comes first although the friend was the one given.
    EXPECT_EQ(Affected(settings, {friend_}), List<Ref<Combatant>>({user, friend_, stranger}))
        << "an ally as first target makes it gather non-enemies";
}

// Where the affect range adds nobody, the answer is the very list that it was given; where it may add, a list of its
// own, which leaves the given one as it was.
TEST_F(TargetSettingsTest, WithoutAnAffectRangeTheTargetsThemselvesAreTheAnswer) {
    auto settings = Targeting(TargetType::Enemy);
    const auto reaching = Make<UseRangeSettings>();
    reaching->rangeDefault->type = BattleRangeType::Template;
    reaching->rangeDefault->templateID = 2;
    const struct {
        const char* name;
        AffectRangeType type;
        Ref<UseRangeSettings> range;
        // Whether the answer must be the same list object as the one given.
        bool same;
    } cases[] = {
        {"no affect range", AffectRangeType::None, reaching, true},
        {"a type without a range", AffectRangeType::Calculation, nullptr, true},
        {"a range around the targets", AffectRangeType::Calculation, reaching, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        settings->affectRange->type = test.type;
        settings->affectRange->range = test.range;
        // Each case needs a fresh list, because the checks below add to it.
        auto given = Make<SharedList<Ref<Combatant>>>(List<Ref<Combatant>>{wolf});
        auto answer = settings->GetInAffectRange(user, given, {});
        ASSERT_TRUE(answer);
        // Adding on one side and looking on the other tells a shared list from a copy. It is done
        // in both directions, so neither list may see the other's addition when they are separate.
        answer->Add(friend_);
        EXPECT_EQ(given->Contains(friend_), test.same);
        given->Add(stranger);
        EXPECT_EQ(answer->Contains(stranger), test.same);
    }
}

TEST_F(TargetSettingsTest, TheFirstConditionalUseRangeThatHoldsReplacesTheOwnRange) {
    const auto reaching = [](int templateID) {
        auto range = Make<UseRangeSettings>();
        range->rangeDefault->type = BattleRangeType::Template;
        range->rangeDefault->templateID = templateID;
        return range;
    };
    // An entry built this way carries no condition and therefore holds whenever it is reached.
    const auto conditional = [&](int templateID) {
        auto entry = Make<ConditionalUseRange>();
        entry->range = reaching(templateID);
        return entry;
    };
    // Both entries that must fail get range 5, which would reach the wolf at 3. If one of them
    // held by mistake, the second order of the list below would give true instead of false.
    auto flagged = conditional(5);
    flagged->variableOrigin = UseRangeVariableOrigin::Local;
    auto flag = Make<CheckGameVariable>();
    flag->key = Make<StringValue>("charged");
    flag->variable->type = GameVariableType::Bool;
    flag->variable->isValid = true;
    // The check asks for a local variable, and InRange is called below without anything that could
    // supply one, so it fails.
    flagged->variableCondition->gameVariable = {flag};
    auto dead = conditional(5);
    auto requirement = Make<StatusRequirement>();
    requirement->status = Make<Requirements::StatusRequirementSelection>();
    // Left at its defaults, the death type asks for a dead combatant, which the living user is
    // not.
    requirement->status->settings = Make<Requirements::DeathRequirementType>();
    dead->statusRequirement = {requirement};

    // The settings object around it is a temporary; the reference taken here keeps the use range
    // alive.
    auto settings = Targeting(TargetType::Enemy)->useRange;
    settings->ownUseRange = true;
    settings->range = reaching(1);
    EXPECT_FALSE(settings->InRange(user, wolf, {})) << "the wolf is 3 away, past range 1";
    settings->conditionalRange = {flagged, dead, conditional(3), conditional(1)};
    EXPECT_TRUE(settings->InRange(user, wolf, {}))
        << "without a shortcut's variables and with a living user the first two fail; the third holds, unconditioned";
    settings->conditionalRange = {flagged, dead, conditional(1), conditional(3)};
    EXPECT_FALSE(settings->InRange(user, wolf, {})) << "only the first that holds counts";
    // Without an own range the conditional list is passed over as well: its first entry that holds
    // has range 1 and would still refuse the wolf.
    settings->ownUseRange = false;
    EXPECT_TRUE(settings->InRange(user, wolf, {})) << "the battle's default use range has no limit";
}

TEST_F(TargetSettingsTest, TheNearestAndRandomChoicesKeepListOrder) {
    // The twin stands as far from the user as the wolf, on the other side, so the order of the
    // list has to settle the tie.
    const auto twin = At(NewGroup(kWolves), {-4, 0, 0});
    Step();
    EXPECT_EQ(TargetHelper::GetNearestTarget(user, {wolf, twin}, Consider::No), wolf);
    EXPECT_EQ(TargetHelper::GetNearestTarget(user, {twin, wolf}, Consider::No), twin) << "a tie keeps the first";
    EXPECT_EQ(TargetHelper::GetNearestTarget(user, {wolf, user}, Consider::No), user) << "the origin itself counts";
    // This member is not placed in the scene and has no object to return. The choice of an object
    // is random, so it is repeated to show that the wolf's is the one found.
    const auto unseen = Member(NewGroup(kWolves));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(TargetHelper::GetRandomTargetObject({unseen, wolf}, Consider::No), wolf->WorldObject());
    }
    EXPECT_FALSE(TargetHelper::GetRandomTargetObject({unseen}, Consider::No));
    // Fixes the next random number. A draw close to 1 takes the last of the three, and the member
    // without an object may be chosen here because the result is a combatant.
    Draws({0.99f});
    EXPECT_EQ(TargetHelper::GetRandomTarget({wolf, twin, unseen}, Consider::No), unseen);
    Kill(twin);
    // The dead twin comes first in the list but is passed over. With Ignore in the next check its
    // death no longer matters, and it wins the tie again.
    EXPECT_EQ(TargetHelper::GetAutoTarget({twin, wolf}, {}, Consider::No), wolf);
    EXPECT_EQ(TargetHelper::GetNearestTargetObject(user, {twin, wolf}, Consider::Ignore), twin->WorldObject());
}

class ShortcutUseTargetsTest : public TargetSettingsTest {
protected:
    void SetUp() override {
        // The items are registered before the base SetUp runs, because that is what starts the
        // scene.
        auto items = Make<ItemsSettings>();
        items->data = {Make<Item>()};
        // The filtering in the test below comes from this type: allies pass, and the wolf does
        // not.
        items->data[0]->targetSettings->targetType = TargetType::Ally;
        SetData(SettingsKind::ItemsSettings, items);
        TargetSettingsTest::SetUp();
    }
};

// A use through the access handler works on the caller's own list: whom the item cannot target leaves it, with the
// empty entries, and what is left is whom the use reached.
TEST_F(ShortcutUseTargetsTest, AUseDropsWhomItCannotTargetFromTheCallersOwnList) {
    auto potion = Make<ItemShortcut>(0, 1);
    List<Ref<Combatant>> targets = {wolf, Ref<Combatant>(), friend_, stranger};
    // The list is passed by reference and changed by the call. From four entries the wolf and the
    // empty one go, and the other two keep their order.
    EXPECT_TRUE(Qarn::Access()->Action()->UseShortcut(potion, user, targets, /*useAction=*/false));
    EXPECT_EQ(targets, List<Ref<Combatant>>({friend_, stranger}));

    targets = {wolf, Ref<Combatant>()};
    // The return value says whether anyone was left. The list is emptied even when the use fails,
    // so a caller who still needs it has to keep a copy.
    EXPECT_FALSE(Qarn::Access()->Action()->UseShortcut(potion, user, targets, /*useAction=*/false));
    EXPECT_TRUE(targets.IsEmpty()) << "nobody left to use it on";
}

}  // namespace
}  // namespace QarnFramework
