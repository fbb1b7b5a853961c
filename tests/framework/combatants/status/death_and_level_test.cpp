#include <unistd.h>

#include "engine/storage/input_limits.h"
#include "framework/battle/end/battle_end_settings.h"
#include "framework/battle/end/gains_texts.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/learn_ability.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_records.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/level_up_bonus.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/combatants/status_combatant_test.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_actor.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/status/status_value_steps.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/value_steps.h"
#include "framework/values/formulas/variable_steps.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"
#include "support/limit_settings.h"
#include "support/test_log.h"

namespace QarnFramework {

/// A game's own dice, which gives 1, 2, 3 and so on.
class CountingDice : public Managed {
    QARN_DECLARE(CountingDice);

public:
    static inline int rolled = 0;
    static int Roll(int /*min*/, int /*max*/) { return ++rolled; }
};

QARN_CLASS(CountingDice, Managed) {
    QARN_STATICS(Roll);
}

namespace {

constexpr int kHealthMax = 0;
constexpr int kHealth = 1;
constexpr int kStrength = 2;
constexpr int kExperience = 3;
constexpr int kClassExperience = 4;

/// Health, strength and experience; a development over five levels at 100 experience each, in which strength
/// grows by 2 a level.
class DeathAndLevelTest : public StatusCombatantTest {
protected:
    Ref<StatusValuesSettings> values = Make<StatusValuesSettings>();
    Ref<StatusDevelopmentsSettings> developments = Make<StatusDevelopmentsSettings>();
    Ref<ClassesSettings> classes = Make<ClassesSettings>();
    Ref<DataObject> kind = Make<DataObject>();

    DeathAndLevelTest() {
        auto healthMax = Make<StatusValueSetting>("Health max");
        healthMax->maxValue = 9999;
        auto health = Make<StatusValueSetting>("Health");
        health->type = StatusValueType::Consumable;
        health->maxStatusID = kHealthMax;
        health->deathOn = StatusValueDeathType::OnMinimum;
        auto strength = Make<StatusValueSetting>("Strength");
        strength->maxValue = 999;
        auto experience = Make<StatusValueSetting>("Experience");
        experience->type = StatusValueType::Experience;
        experience->expType = ExperienceType::Level;
        experience->maxValue = 99999;
        auto classExperience = Make<StatusValueSetting>("Class experience");
        classExperience->type = StatusValueType::Experience;
        classExperience->expType = ExperienceType::ClassLevel;
        classExperience->maxValue = 99999;
        values->data = {healthMax, health, strength, experience, classExperience};

        auto development = Make<StatusDevelopment>("Hero");
        development->maxLevel = 5;
        development->statusValue = {
            Curve({100, 100, 100, 100, 100}), {}, Curve({10, 12, 14, 16, 18}), Curve({0, 100, 200, 300, 400})};
        auto training = Make<StatusDevelopment>("Training");
        training->maxLevel = 5;
        training->statusValue = {{}, {}, Curve({10, 10, 10, 10, 10}), {}, Curve({0, 100, 200, 300, 400})};
        developments->data = {development, training};
    }

    /// The hero's strength is 10 at the first level and grows by the first of `formulas` a level.
    void GrowStrengthBy(Ref<FormulasSettings> formulas) {
        SetData(SettingsKind::FormulasSettings, formulas);
        auto grown = Make<LearnStatusValue>();
        grown->type = StatDevType::Formula;
        grown->startValue = 10;
        developments->data[0]->statusValue[kStrength] = grown;
    }

    /// Two classes that level with the training, which gives 10 strength.
    void TrainedClasses() {
        for (const char* name : {"Knight", "Mage"}) {
            auto trained = Make<Class>(name);
            trained->useClassLevel = true;
            trained->statusDevelopmentID = 1;
            classes->data.Add(trained);
        }
        SetData(SettingsKind::ClassesSettings, classes);
    }

    static Ref<LearnStatusValue> Curve(const List<int>& levels) {
        auto learn = Make<LearnStatusValue>();
        learn->type = StatDevType::Curve;
        learn->levelValue = levels;
        return learn;
    }

    void StartProject() {
        auto data = Make<DataObject>();
        data->Set("data", List<Ref<DataObject>>{kind});
        SetFile(FileKey(SettingsKind::CombatantsSettings),
                data->GetDataFile(FileKey(SettingsKind::CombatantsSettings)));
        SetData(SettingsKind::StatusValuesSettings, values);
        SetData(SettingsKind::StatusDevelopmentsSettings, developments);
        Start();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
        }
    }
};

TEST_F(DeathAndLevelTest, ExperienceForThreeLevelsRaisesThemOneAtATime) {
    StartProject();
    auto hero = Spawn();
    ASSERT_EQ(Value(hero, kStrength), 10);
    List<int> announced;
    hero->Status()->LevelChanged() += Bind(hero, [&announced](Ref<Combatant>, int level) { announced.Add(level); });

    Add(hero, kExperience, 350);
    std::string changes;
    EXPECT_TRUE(hero->Status()->CheckLevelUp(changes));

    EXPECT_EQ(hero->Status()->Level(), 4);
    EXPECT_EQ(Value(hero, kStrength), 16);
    EXPECT_EQ(announced, (List<int>{2, 3, 4}));
    // Nothing more to gain from the same experience.
    EXPECT_FALSE(hero->Status()->CheckLevelUp(changes));
    EXPECT_EQ(announced.Count(), 3);
}

// Each level-up's text joins the changes, after the level-up separator when level-ups are combined and after a new
// page otherwise; a separator comes first only when the changes already hold a text.
TEST_F(DeathAndLevelTest, TheTextsOfSeveralLevelUpsAreJoinedBySeparatorOrNewPage) {
    StartProject();
    auto texts = Qarn::BattleEnd()->levelUp;
    texts->levelText = {"%l"};
    texts->levelUpText = {"L%"};
    texts->levelUpSeparator = {" / "};
    struct Case {
        bool combine;
        std::string before, after;
    };
    for (const auto& [combine, before, after] :
         {Case{true, "", "L2 / L3 / L4"}, Case{false, "", "L2#>L3#>L4"}, Case{false, "Gold", "Gold#>L2#>L3#>L4"}}) {
        texts->combineLevelUps = combine;
        auto hero = Spawn();
        Add(hero, kExperience, 350);
        std::string changes = before;
        EXPECT_TRUE(hero->Status()->CheckLevelUp(changes));
        EXPECT_EQ(changes, after);
    }
}

// An experience that no level counts grows on a level-up only when it earns on level-ups: by its curve's difference,
// or, counted from its minimum, by its value at the new level less that minimum. The levelling experience that is not
// counted from its minimum records the threshold of the new level.
TEST_F(DeathAndLevelTest, ALevelUpRaisesAnExperienceThatEarnsOnLevelUpsByItsCurve) {
    constexpr int kSkill = 5;
    auto skill = Make<StatusValueSetting>("Skill");
    skill->type = StatusValueType::Experience;
    skill->expType = ExperienceType::None;
    skill->minValue = 4;
    skill->maxValue = 999;
    values->data.Add(skill);
    developments->data[0]->statusValue.Resize(kSkill + 1, {});
    developments->data[0]->statusValue[kSkill] = Curve({4, 10, 25, 45, 70});
    struct Case {
        bool earns, fromMinimum;
        int atTwo, atThree;
    };
    for (auto [earns, fromMinimum, atTwo, atThree] :
         {Case{true, false, 4 + 6, 4 + 6 + 15}, Case{true, true, 4 + 6, 4 + 6 + 21}, Case{false, false, 4, 4}}) {
        SCOPED_TRACE(testing::Message() << earns << " " << fromMinimum);
        skill->expEarnOnLevelUp = earns;
        skill->expFromMinimum = fromMinimum;
        StartProject();
        auto hero = Spawn();
        ASSERT_EQ(Value(hero, kSkill), 4);
        hero->Status()->LevelUp();
        EXPECT_EQ(Value(hero, kSkill), atTwo);
        hero->Status()->LevelUp();
        EXPECT_EQ(Value(hero, kSkill), atThree);
        int recorded = 0;
        ASSERT_TRUE(hero->Status()->GetBaseDevelopmentAtLevel(recorded, 3, kExperience));
        EXPECT_EQ(recorded, 200);
    }
}

TEST_F(DeathAndLevelTest, ExperienceCountedFromItsMinimumCountsThroughTheOldLevelIntoTheNewOne) {
    values->data[kExperience]->expFromMinimum = true;
    values->data[kExperience]->countToValue = true;
    values->data[kExperience]->countTime = 1.0f;
    StartProject();
    auto hero = Spawn();
    auto experience = hero->Status()->Get(kExperience);
    ASSERT_EQ(experience->GetDisplayValue(), 0);

    experience->AddValueAccess(150, /*isCritical=*/false, /*checkDeath=*/false, /*checkLevelUp=*/true,
                               /*ignoreBarrier=*/false, /*showFlyingText=*/false, /*showConsole=*/false, {});
    EXPECT_EQ(hero->Status()->Level(), 2);
    EXPECT_EQ(experience->RealValue(), 50) << "the threshold of level 2 is taken off";

    // The count runs on to the old maximum of 100 and then from the new level's minimum to 50.
    struct Step {
        float seconds;
        int shown, shownMaximum;
    };
    for (auto [seconds, shown, shownMaximum] : {Step{0.5f, 75, 100}, Step{0.25f, 112, 200}, Step{0.25f, 50, 200}}) {
        hero->Status()->Tick(seconds);
        EXPECT_EQ(experience->GetDisplayValue(), shown) << "after " << seconds;
        EXPECT_EQ(experience->GetDisplayMaxValue(), shownMaximum) << "after " << seconds;
        EXPECT_EQ(experience->GetDisplayMinValue(), 0);
    }
    EXPECT_FALSE(experience->DisplayFading());
}

// A save that gave the hero the level 2147483647 took minutes to load: a formula's growth was worked out once for
// every level up to it. The development runs a formula again only where another call could give another result.
TEST_F(DeathAndLevelTest, AFormulaGrowsByOneResultALevelFarPastTheLastAndRunsAgainOnlyWhereTheResultCanDiffer) {
    using namespace Formulas::Steps;
    // Formula 0 gives 3, formula 1 a whole number drawn from 0 to 9, formula 2 one more than the global "n", which it
    // then stores.
    auto three = Make<ValueStep>();
    three->value = Make<FormulaFloat>(3.0f);
    auto drawn = Make<RandomValueStep>();
    drawn->asInt = true;
    drawn->max = Make<FormulaFloat>(10.0f);
    auto read = Make<ValueStep>();
    read->value = Make<FormulaFloat>();
    read->value->type = FormulaFloatType::GameVariable;
    read->value->name = "n";
    read->value->variableOrigin->variableOrigin = VariableOrigin::Global;
    read->next = 1;
    auto addOne = Make<ValueStep>();
    addOne->formulaOperator = FormulaOperator::Add;
    addOne->value = Make<FormulaFloat>(1.0f);
    addOne->next = 2;
    auto store = Make<StoreFormulaValueStep>();
    store->variableOrigin->variableOrigin = VariableOrigin::Global;
    store->key = Make<FormulaString>("n");
    auto formulas = Make<FormulasSettings>();
    formulas->data = {Make<Formula>("Three"), Make<Formula>("Drawn"), Make<Formula>("Counted")};
    formulas->data[0]->step = {three};
    formulas->data[1]->step = {drawn};
    formulas->data[2]->step = {read, addOne, store};
    for (auto formula : formulas->data) {
        formula->startIndex = 0;
    }
    GrowStrengthBy(formulas);
    StartProject();
    auto hero = Spawn();
    auto development = Qarn::StatusDevelopments()->Get(0);
    auto learn = development->statusValue[kStrength];
    Engine::Random::InjectAlways(0.5f);

    struct Case {
        int formulaID;
        int level;
        int value;
        int draws;
    };
    for (const auto& [formulaID, level, value, draws] : {
             Case{0, 4, 19, 0},
             Case{0, 100000000, 10 + 3 * 99999999, 0},
             Case{0, kMaxInt, kMaxInt, 0},
             Case{1, 4, 25, 3},
             Case{1, 1001, 5010, 1000},
             Case{2, 5, 20, 0},
         }) {
        learn->formulaID = formulaID;
        Qarn::Game()->Variables()->Set("n", 0.0f);
        const int drawsBefore = Engine::Random::DrawCount();
        const auto valueAt = [&] { return development->GetValueAtLevel(hero, kStrength, level, true); };
        if (formulaID == 0) {
            // Level by level this took minutes; a child process finds out first, stopped by an alarm if it must be.
            ASSERT_EXIT((alarm(2), valueAt(), std::_Exit(0)), testing::ExitedWithCode(0), "") << level;
        }
        EXPECT_EQ(valueAt(), value) << formulaID << " at " << level;
        EXPECT_EQ(Engine::Random::DrawCount() - drawsBefore, draws) << formulaID << " at " << level;
    }
    development->percentFormulaID = 0;
    development->percentStartValue = 1;
    EXPECT_EQ(development->GetValueAtLevel(hero, -1, kMaxInt, true), kMaxInt) << "the percent points grow alike";
    EXPECT_EQ(development->GetValueAtLevel(hero, -1, 3, true), 7);
}

// The game's own dice draws past the engine's count; a formula that rolls it is still run once a level.
TEST_F(DeathAndLevelTest, AFormulaThatRollsTheGamesOwnDiceRollsItOnceALevel) {
    auto rolled = Make<Formulas::Steps::RandomValueStep>();
    rolled->asInt = true;
    rolled->max = Make<FormulaFloat>(10.0f);
    auto formulas = Make<FormulasSettings>();
    formulas->data = {Make<Formula>("Rolled")};
    formulas->data[0]->step = {rolled};
    formulas->data[0]->startIndex = 0;
    GrowStrengthBy(formulas);
    StartProject();
    auto wrapper = Qarn::GameSettings()->engineWrapper;
    wrapper->useCustomRandomNumber = true;
    wrapper->randomNumberClassName = "QarnFramework.CountingDice";
    wrapper->randomNumberIntFunctionName = "Roll";
    auto hero = Spawn();
    CountingDice::rolled = 0;

    EXPECT_EQ(Qarn::StatusDevelopments()->Get(0)->GetValueAtLevel(hero, kStrength, 5, true), 10 + 1 + 2 + 3 + 4);
    EXPECT_EQ(CountingDice::rolled, 4);
}

TEST_F(DeathAndLevelTest, LevelUpsStopAtTheLastLevel) {
    StartProject();
    auto hero = Spawn();
    Add(hero, kExperience, 5000);
    std::string changes;
    hero->Status()->CheckLevelUp(changes);
    EXPECT_EQ(hero->Status()->Level(), 5);
    EXPECT_EQ(hero->Status()->LevelUp(), "");
    EXPECT_EQ(hero->Status()->Level(), 5);
    EXPECT_EQ(Value(hero, kStrength), 18);
}

// The combatant's own lessons and those of its class come as one list of lines.
TEST_F(DeathAndLevelTest, ALevelUpListsTheAbilitiesOfTheCombatantAndItsClassLineByLine) {
    auto abilities = Make<AbilitiesSettings>();
    abilities->data = {Make<Ability>("Fire"), Make<Ability>("Ice")};
    SetData(SettingsKind::AbilitiesSettings, abilities);
    StartProject();
    auto lesson = [](int abilityID) {
        auto entry = Make<LearnAbility>();
        entry->atLevel = 2;
        entry->ability->abilityID = abilityID;
        entry->showNotification = false;
        entry->showConsole = false;
        return entry;
    };
    auto hero = Spawn();
    hero->Setting()->abilityDevelopment->atLevel = {lesson(0)};
    hero->Class()->Current()->abilityDevelopment->atLevel = {lesson(1)};

    const std::string text = hero->Status()->LevelUp();
    EXPECT_NE(text.find("Fire learned!\nIce learned!"), std::string::npos) << text;
}

// An effect's events on applying start before the bounds check that its changes on applying call for, as they do
// on removal: here the event still sees the strength of the level before.
TEST_F(DeathAndLevelTest, AnEffectsApplyEventStartsBeforeItsChangesRaiseTheLevel) {
    auto store = Make<Events::Steps::StatusValueToVariableStep>();
    store->statusValueID = kStrength;
    store->key = Make<EventString>("seen");
    auto event = EffectEvent(store);

    auto training = Make<StatusConditionSetting>();
    training->statusID = kExperience;
    training->setter = ValueSetter::Value;
    training->value = Make<FloatValue>(100.0f);
    training->showText = false;
    training->showConsole = false;
    auto effect = Make<StatusEffectSetting>("Training");
    effect->condition = {training};
    effect->effectEvent = {event};
    auto effects = Make<StatusEffectsSettings>();
    effects->data = {effect};
    SetData(SettingsKind::StatusEffectsSettings, effects);
    StartProject();

    auto hero = Spawn();
    hero->Status()->Effects()->Add(0, hero, {}, /*force=*/false, /*isAuto=*/false, {}, {}, {});
    EXPECT_EQ(hero->Status()->Level(), 2);
    EXPECT_EQ(Value(hero, kStrength), 12);
    EXPECT_FLOAT_EQ(Qarn::Game()->Variables()->GetFloat("seen"), 10.0f);
}

// A living combatant regenerates whatever its kind says of revival, and raises no death state change; a value that
// does not regenerate is left as it is.
TEST_F(DeathAndLevelTest, TheLivingRegenerateEveryValueThatRegenerates) {
    StartProject();
    Qarn::Combatants()->Get(0)->noRevive = true;
    auto hero = Spawn();
    int changes = 0;
    hero->Status()->DeathStateChanged() += Bind(hero, [&changes](Ref<Combatant>) { ++changes; });
    Add(hero, kHealth, -50);
    hero->Status()->Regenerate(/*revive=*/true);
    EXPECT_EQ(Value(hero, kHealth), 100);
    EXPECT_EQ(changes, 0);
    Add(hero, kHealth, -50);
    Qarn::StatusValues()->Get(kHealth)->noRegeneration = true;
    hero->Status()->Regenerate(/*revive=*/false);
    EXPECT_EQ(Value(hero, kHealth), 50);
}

// A level-up bonus that recovers fills a living combatant's values; a dead one is filled and revived only with
// revive, and otherwise left as it is.
TEST_F(DeathAndLevelTest, ALevelUpBonusRecoversTheLivingAndRevivesOnlyWhenItSaysSo) {
    StartProject();
    struct Case {
        bool recover, revive, dead;
        CombatantDeathState state;
        int health;
    };
    for (auto [recover, revive, dead, state, health] : {Case{true, false, false, CombatantDeathState::Alive, 100},
                                                        Case{true, true, true, CombatantDeathState::Alive, 100},
                                                        Case{true, false, true, CombatantDeathState::Dead, 40},
                                                        Case{false, true, true, CombatantDeathState::Dead, 40},
                                                        Case{false, false, false, CombatantDeathState::Alive, 40}}) {
        SCOPED_TRACE(testing::Message() << recover << " " << revive << " " << dead);
        auto bonus = Make<LevelUpBonus>();
        bonus->recover = recover;
        bonus->revive = revive;
        auto hero = Spawn();
        Add(hero, kHealth, -60);
        if (dead) {
            hero->Status()->SetDeathState(CombatantDeathState::Dead);
        }
        bonus->LevelUp(hero);
        EXPECT_EQ(hero->Status()->DeathState(), state);
        EXPECT_EQ(Value(hero, kHealth), health);
    }
}

TEST_F(DeathAndLevelTest, ForcingALevelUpRaisesTheExperienceToTheNextLevel) {
    StartProject();
    auto hero = Spawn();
    hero->Status()->ForceLevelUp();
    EXPECT_EQ(hero->Status()->Level(), 2);
    EXPECT_EQ(Value(hero, kExperience), 100);
    EXPECT_EQ(Value(hero, kStrength), 12);
}

TEST_F(DeathAndLevelTest, RegenerationRevivesOnlyWhenAskedAndAllowed) {
    struct Case {
        bool revive, noRevive;
        CombatantDeathState state;
        int health;
    };
    StartProject();
    for (auto [revive, noRevive, state, health] :
         {Case{false, false, CombatantDeathState::Dead, 0}, Case{true, true, CombatantDeathState::Dead, 0},
          Case{true, false, CombatantDeathState::Alive, 100}}) {
        Qarn::Combatants()->Get(0)->noRevive = noRevive;
        auto hero = Spawn();
        Add(hero, kHealth, -100);
        hero->Status()->SetDeathState(CombatantDeathState::Dead);
        int changes = 0;
        hero->Status()->DeathStateChanged() += Bind(hero, [&changes](Ref<Combatant>) { ++changes; });

        hero->Status()->Regenerate(revive);
        EXPECT_EQ(hero->Status()->DeathState(), state) << revive << noRevive;
        EXPECT_EQ(Value(hero, kHealth), health) << revive << noRevive;
        EXPECT_EQ(changes, state == CombatantDeathState::Alive ? 1 : 0);
    }
}

// A bounds check brings every value back inside its bounds, with one notice for each that moved, kills at the
// minimum, and raises only the levels that the kind lets the combatant gain. Without the development the maximum
// health is 1 and the experience has no room at all.
TEST_F(DeathAndLevelTest, ABoundsCheckClampsNotifiesKillsAndRaisesTheLevelsTheKindAllows) {
    struct Case {
        bool canLevelUp, noDevelopment, canLevelUpClass;
        int healthSet;
        List<int> healthAdds;
        List<std::pair<int, int>> notices;
        CombatantDeathState state;
        int health, strength, experience, level, classLevel;
    };
    using enum CombatantDeathState;
    const Case cases[] = {
        {true, false, true, 5000, {}, {{kHealth, -4899}, {kStrength, 5}, {kStrength, 2}}, Alive, 101, 2, 150, 2, 2},
        // Twice in one frame: the first change stops at the maximum, the second finds nothing to move, and so does
        // the check.
        {true, true, true, 40, {50, 50}, {{kHealth, -39}, {kStrength, 5}, {kExperience, -150}}, Alive, 1, 0, 0, 1, 2},
        {false, false, false, -30, {}, {{kHealth, 30}, {kStrength, 5}}, Dead, 0, 0, 150, 1, 1},
        {true,
         false,
         false,
         100,
         {-100, 20},
         {{kHealth, -100}, {kHealth, 20}, {kStrength, 5}, {kStrength, 2}},
         Alive,
         20,
         2,
         150,
         2,
         1},
        {false, true, true, 100, {}, {{kHealth, -99}, {kStrength, 5}, {kExperience, -150}}, Alive, 1, 0, 0, 1, 2},
    };
    TrainedClasses();
    StartProject();
    for (const auto& test : cases) {
        auto kind = Qarn::Combatants()->Get(0);
        kind->canLevelUp = test.canLevelUp;
        kind->noStatusDevelopment = test.noDevelopment;
        kind->canLevelUpClass = test.canLevelUpClass;
        auto hero = Spawn();
        auto status = hero->Status();
        status->Get(kExperience)->Set(150, 150);
        status->Get(kClassExperience)->Set(150, 150);
        status->Get(kHealth)->Set(test.healthSet, test.healthSet);
        status->Get(kStrength)->Set(-5, -5);
        List<std::pair<int, int>> notices;
        for (int id : {kHealthMax, kHealth, kStrength, kExperience, kClassExperience}) {
            status->Get(id)->ValueChanged() += Bind(hero, [&notices](Ref<Combatant>, int statusID, int change) {
                notices.Add({statusID, change});
            });
        }
        for (int add : test.healthAdds) {
            Add(hero, kHealth, add);
        }

        status->CheckStatusBounds();
        const std::string row = std::to_string(test.healthSet) + " " + std::to_string(test.canLevelUp) +
                                std::to_string(test.noDevelopment) + std::to_string(test.canLevelUpClass);
        EXPECT_EQ(notices, test.notices) << row;
        EXPECT_EQ(Value(hero, kHealth), test.health) << row;
        EXPECT_EQ(Value(hero, kStrength), test.strength) << row;
        // Base values are held inside the same bounds.
        EXPECT_EQ(status->Get(kHealth)->GetBaseValue(), std::clamp(test.healthSet, 0, test.noDevelopment ? 1 : 101))
            << row;
        EXPECT_EQ(status->Get(kStrength)->GetBaseValue(), test.strength) << row;
        EXPECT_EQ(Value(hero, kExperience), test.experience) << row;
        EXPECT_EQ(status->DeathState(), test.state) << row;
        EXPECT_EQ(status->Level(), test.level) << row;
        EXPECT_EQ(hero->Class()->Level(), test.classLevel) << row;
    }
}

// Experience gained that can raise no level, whatever its amount, is told with why: the combatant's or its class's
// level is shut, at its development's last level, or the value raises no level at all. Where enough of it would
// raise one, nothing is told, whether it does or not.
TEST_F(DeathAndLevelTest, TheTraceTellsOfExperienceGainedThatCanRaiseNoLevel) {
    struct Case {
        std::string name;
        std::function<void()> change;
        int statusID;
        /// Gained first, without the trace, and then, traced.
        int before, gained;
        /// The combatant's level, or its class's for class experience, after both.
        int level;
        std::string why;
    };
    TrainedClasses();
    StartProject();
    auto kinds = Qarn::Combatants();
    auto experience = Qarn::StatusValues()->Get(kExperience);
    auto first = Spawn();
    auto knight = first->Class()->Current();
    const std::string hero = "\"" + first->GetName() + "\"";
    const List<Case> cases = {
        {"a level-up", [] {}, kExperience, 0, 150, 2, ""},
        {"too little for the next level", [] {}, kExperience, 0, 50, 1, ""},
        {"a level-up to the last level", [] {}, kExperience, 350, 150, 5, ""},
        {"canLevelUp off", [&] { kinds->Get(0)->canLevelUp = false; }, kExperience, 0, 150, 1,
         hero + " has canLevelUp off"},
        {"noStatusDevelopment", [&] { kinds->Get(0)->noStatusDevelopment = true; }, kExperience, 0, 150, 1,
         hero + " has noStatusDevelopment on"},
        {"the last level", [] {}, kExperience, 5000, 150, 5,
         hero + " is at level 5, the maxLevel of its status development \"Hero\""},
        {"expType None", [&] { experience->expType = ExperienceType::None; }, kExperience, 0, 150, 1,
         "its expType is None (Level would raise the combatant's level, ClassLevel its class's)"},
        {"a class level-up", [] {}, kClassExperience, 0, 150, 2, ""},
        {"a class level-up to the last level", [] {}, kClassExperience, 350, 150, 5, ""},
        {"canLevelUpClass off", [&] { kinds->Get(0)->canLevelUpClass = false; }, kClassExperience, 0, 150, 1,
         hero + " has canLevelUpClass off"},
        {"a class without levels", [&] { knight->useClassLevel = false; }, kClassExperience, 0, 150, 1,
         "the class \"Knight\" of " + hero + " has useClassLevel off, so it has no class level to raise"},
        {"the class's last level", [] {}, kClassExperience, 5000, 150, 5,
         "the class \"Knight\" of " + hero + " is at level 5, the maxLevel of its status development \"Training\""},
    };
    for (const auto& [name, change, statusID, before, gained, level, why] : cases) {
        kinds->Get(0)->canLevelUp = true;
        kinds->Get(0)->noStatusDevelopment = false;
        kinds->Get(0)->canLevelUpClass = true;
        knight->useClassLevel = true;
        experience->expType = ExperienceType::Level;
        change();
        auto combatant = Spawn();
        auto value = combatant->Status()->Get(statusID);
        const auto gain = [&value](int amount) {
            value->AddValueAccess(amount, /*isCritical=*/false, /*checkDeath=*/false, /*checkLevelUp=*/true,
                                  /*ignoreBarrier=*/false, /*showFlyingText=*/false, /*showConsole=*/false, {});
        };
        gain(before);
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        gain(gained);
        PlayTrace::Set(false, false);
        List<std::string> told;
        if (!why.empty()) {
            told.Add("trace status value \"" + value->Setting()->GetName() + "\" of " + hero + ": gains " +
                     ToString(gained) + " and raises no level, since " + why);
        }
        EXPECT_EQ(TestLog::TakeInfos(), told) << name;
        EXPECT_EQ(statusID == kExperience ? combatant->Status()->Level() : combatant->Class()->Level(), level) << name;
    }
}

TEST_F(DeathAndLevelTest, FallingToTheMinimumStartsDyingOnce) {
    StartProject();
    auto hero = Spawn();
    List<CombatantDeathState> changes;
    hero->Status()->DeathStateChanged() +=
        Bind(hero, [&changes](Ref<Combatant> combatant) { changes.Add(combatant->Status()->DeathState()); });
    Add(hero, kHealth, -100);
    EXPECT_TRUE(hero->Status()->CheckDeath());
    EXPECT_FALSE(hero->Status()->CheckDeath());
    // Outside a battle the death action is performed at once and, without a death animation, completes the death.
    EXPECT_EQ(changes, (List<CombatantDeathState>{CombatantDeathState::Dying, CombatantDeathState::Dead}));
    hero->Status()->HasDied();
    EXPECT_EQ(hero->Status()->DeathState(), CombatantDeathState::Dead);
    EXPECT_EQ(changes.Count(), 2);
}

// A consumable value's minimum follows the maximums of consumable values as far as the setting `statusValueChain`,
// held within the stack; the one past it gives its own minimum, with a warning that names the limit.
TEST_F(DeathAndLevelTest, AMinimumFollowsConsumableMaximumsAsFarAsTheSettingAllows) {
    // Each value of a chain is told of once, when a combatant's values are first set: the deepest setting comes first,
    // so that the link that each chain stops at has not been told of for a lower one.
    const List<int> settings = {Engine::kMostStatusValueChain * 1000, 64, 3};
    // For each setting, a chain of consumable values one longer than it allows, each the maximum of the one before,
    // the last with health's maximum for its own.
    List<int> chains;
    for (const int setting : settings) {
        const int length = std::min(setting, Engine::kMostStatusValueChain) + 1;
        chains.Add(values->data.Count());
        for (int k = 0; k < length; ++k) {
            auto link = Make<StatusValueSetting>("Link");
            link->type = StatusValueType::Consumable;
            link->maxStatusID = k + 1 < length ? values->data.Count() + 1 : kHealthMax;
            values->data.Add(link);
        }
    }
    StartProject();
    EXPECT_EQ(Engine::Limits().statusValueChain, 64);
    ForEachSetting(&Engine::InputLimits::statusValueChain, settings, [&](int setting) {
        const int i = settings.IndexOf(setting);
        const int depth = std::min(setting, Engine::kMostStatusValueChain);
        // The chain's first value reaches its last link; the longer chains stop too, at the links as far from their
        // ends as theirs.
        auto hero = Spawn();
        const List<std::string> told = TestLog::TakeWarnings();
        const auto stopsAt = [depth](int link) {
            return "Status value " + ToString(link) + " (Link) follows the maximums of consumable values more than " +
                   ToString(depth) + " deep for its minimum (statusValueChain); its own minimum is taken.";
        };
        EXPECT_TRUE(told.Contains(stopsAt(chains[i] + depth))) << told.Count() << " told";
        EXPECT_FALSE(told.Contains(stopsAt(chains[i] + depth - 1)))
            << "a chain as long as the setting allows is followed to its end";
        hero->Status()->Get(chains[i])->GetMinValue();
        EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty()) << "it is told once";
    });
}

TEST_F(DeathAndLevelTest, ACountedHealthThatTheGameReadsKillsWhenTheCountReachesTheMinimum) {
    values->data[kHealth]->countToValue = true;
    values->data[kHealth]->realValueCount = true;
    values->data[kHealth]->countTime = 1.0f;
    StartProject();
    auto hero = Spawn();
    auto health = hero->Status()->Get(kHealth);
    ASSERT_EQ(Value(hero, kHealth), 100);

    health->AddValueAccess(-100, /*isCritical=*/false, /*checkDeath=*/true, /*checkLevelUp=*/false,
                           /*ignoreBarrier=*/false, /*showFlyingText=*/false, /*showConsole=*/false, {});
    EXPECT_EQ(health->RealValue(), 0);
    EXPECT_EQ(Value(hero, kHealth), 100) << "the game reads the count";
    hero->Status()->Tick(0.5f);
    EXPECT_EQ(Value(hero, kHealth), 50);
    EXPECT_EQ(hero->Status()->DeathState(), CombatantDeathState::Alive);
    hero->Status()->Tick(0.6f);
    EXPECT_EQ(Value(hero, kHealth), 0);
    EXPECT_NE(hero->Status()->DeathState(), CombatantDeathState::Alive) << "the count reached the minimum";
}

TEST_F(DeathAndLevelTest, AClassChangeTakesAndGivesTheClassBonus) {
    struct Case {
        bool removeOldBonus, statusBonus;
        int change;
    };
    TrainedClasses();
    StartProject();
    for (auto [removeOldBonus, statusBonus, change] :
         {Case{true, true, 0}, Case{false, true, 10}, Case{true, false, -10}}) {
        auto hero = Spawn();
        const int before = Value(hero, kStrength);
        hero->Class()->Change(1, /*unequipAll=*/false, /*forgetAbilities=*/false, /*learnAbilities=*/false,
                              /*resetClassLevel=*/false, removeOldBonus, statusBonus, /*resetAtkAttrStart=*/false,
                              /*resetDefAttrStart=*/false);
        EXPECT_EQ(hero->Class()->ID(), 1);
        EXPECT_EQ(Value(hero, kStrength) - before, change) << removeOldBonus << statusBonus;
    }
}

TEST_F(DeathAndLevelTest, TakingAClassBackFindsItsLevelAndExperience) {
    TrainedClasses();
    StartProject();
    auto hero = Spawn();
    int changes = 0;
    hero->Class()->Changed() += Bind(hero, [&changes](Ref<Combatant>, int) { ++changes; });
    hero->Status()->Get(kClassExperience)->SetValueAccess(150, false, false, false, false, {});
    std::string texts;
    hero->Status()->CheckLevelUp(texts);
    ASSERT_EQ(hero->Class()->Level(), 2);

    auto change = [&](int classID) {
        hero->Class()->Change(classID, false, false, false, false, false, false, false, false);
    };
    change(1);
    EXPECT_EQ(hero->Class()->Level(), 1);
    EXPECT_EQ(Value(hero, kClassExperience), 0);
    change(0);
    EXPECT_EQ(hero->Class()->Level(), 2);
    EXPECT_EQ(Value(hero, kClassExperience), 150);
    EXPECT_EQ(changes, 2);
}

TEST_F(DeathAndLevelTest, ClassLevelsAreSavedAndUnknownClassesDropped) {
    StartProject();
    auto hero = Spawn();
    auto classes = hero->Class();
    EXPECT_EQ(classes->GetLevel(5), 0) << "a class never had";
    EXPECT_EQ(classes->Level(), 1) << "the start class level";
    auto saved = classes->SaveGame();
    saved->GetFile("clvl")->Set("7", 3);

    auto loaded = Spawn()->Class();
    loaded->LoadGame(saved);
    EXPECT_EQ(loaded->ID(), 0);
    EXPECT_EQ(loaded->GetLevel(0), 1);
    EXPECT_EQ(loaded->GetLevel(7), 0);
}

/// A definition whose construction failed after it had handed itself out: what is left of it is a husk.
class BrokenStatusValueSetting : public StatusValueSetting {
public:
    explicit BrokenStatusValueSetting(Ref<StatusValueSetting>* left) {
        *left = this;
        throw Error("broken");
    }
};

TEST_F(DeathAndLevelTest, AValueIsReadAsItStandsWhateverChangedSinceItWasLastRead) {
    values->data[kHealth]->countToValue = true;
    values->data[kHealth]->countTime = 1.0f;
    StartProject();
    Ref<StatusValueSetting> husk;
    EXPECT_THROW(Make<BrokenStatusValueSetting>(&husk), Error);
    ASSERT_FALSE(husk.IsNull());
    auto hero = Spawn();
    // Entered once the hero has its values, which are made for every entry.
    Qarn::StatusValues()->data.Add(husk);
    const int huskID = Qarn::StatusValues()->data.Count() - 1;
    Ref<StatusValue> value = hero->Status()->Get(kHealth);
    const Ref<StatusValueSetting> own = value->Setting();
    auto loaded = [&](int realID, int current) {
        auto saved = Make<DataObject>();
        saved->Set("realID", realID);
        saved->Set("b", 100);
        saved->Set("c", current);
        value->LoadGame(saved);
    };
    constexpr int kThrows = -1;
    struct Case {
        const char* what;
        std::function<void()> change;
        int reading;  // `kThrows` where reading it throws
        bool preview = false;
    };
    const Case cases[] = {
        {"settled", [] {}, 100},
        {"a loss being counted, the game reading the real value", [&] { Add(hero, kHealth, -50); }, 50},
        {"the definition now has the game read the count", [&] { own->realValueCount = true; }, 100},
        {"half the count", [&] { hero->Status()->Tick(0.5f); }, 75},
        {"the count done", [&] { hero->Status()->Tick(0.6f); }, 50},
        {"the definition has the game read the real value again", [&] { own->realValueCount = false; }, 50},
        {"a gain being counted", [&] { Add(hero, kHealth, 30); }, 80},
        {"loaded with a husk for its definition", [&] { loaded(huskID, 40); }, kThrows},
        {"a husk read again", [] {}, kThrows},
        {"a husk's preview, which needs no definition", [] {}, 40, true},
        {"loaded with its own definition again", [&] { loaded(kHealth, 60); }, 60},
        {"its count read once more", [&] { own->realValueCount = true; }, 60},
        {"made without a definition", [&] { value = Make<StatusValue>(kHealth, nullptr, hero); }, kThrows},
        {"no definition read again", [] {}, kThrows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        if (c.preview) {
            EXPECT_EQ(value->GetPreviewValue(/*display=*/false), c.reading);
        } else if (c.reading == kThrows) {
            EXPECT_THROW(value->GetValue(), Error);
        } else {
            EXPECT_EQ(value->GetValue(), c.reading);
        }
    }
}

}  // namespace
}  // namespace QarnFramework
