#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/next_nodes.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/base_steps.h"
#include "framework/values/formulas/combatant_value_steps.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/selected_data_steps.h"
#include "framework/values/formulas/step_work.h"
#include "framework/values/formulas/value_steps.h"
#include "framework/values/formulas/variable_steps.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/requirements/status_changed.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/value_templates.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace {

using namespace QarnFramework;
using namespace QarnFramework::Formulas::Steps;

constexpr int kHealthMax = 0;
constexpr int kHealth = 1;
constexpr int kStrength = 2;

class StatusNotices : public Managed, public virtual IStatusChanged {
    QARN_DECLARE(StatusNotices);

public:
    int notices = 0;

    void OnStatusChanged(Ref<Combatant>) override { ++notices; }
};

QARN_CLASS(StatusNotices, Managed) {}

/// One kind of combatant with 100 health of 100 and 12 strength.
class StatusFormulaTest : public FrameworkTest {
protected:
    struct Change {
        const char* name;
        std::function<void(Ref<Formula>)> change;
    };

    /// Each change, made to a formula that has run three times, gives what it gives on the first run of a formula
    /// made with it; and it changes what the formula gives.
    static void ExpectEachChangeAsOnAFirstRun(const std::function<Ref<Formula>()>& make,
                                              const std::vector<Change>& changes,
                                              const std::function<float(Ref<Formula>, bool)>& run) {
        for (bool preview : {false, true}) {
            const float unchanged = run(make(), preview);
            for (const Change& test : changes) {
                auto ran = make();
                for (int round = 0; round < 3; ++round) {
                    ASSERT_EQ(run(ran, preview), unchanged) << test.name;
                }
                test.change(ran);
                auto fresh = make();
                test.change(fresh);
                const float first = run(fresh, preview);
                EXPECT_NE(first, unchanged) << test.name;
                EXPECT_EQ(run(ran, preview), first) << test.name << (preview ? ", previewed" : "");
                EXPECT_EQ(run(ran, preview), first) << test.name << ", again" << (preview ? ", previewed" : "");
            }
        }
    }

    void StartProject(Ref<FormulasSettings> formulas = {}) {
        if (formulas) {
            SetData(SettingsKind::FormulasSettings, formulas);
        }
        List<Ref<DataObject>> values;
        for (auto setting : {Normal("Health max"), Consumable("Health"), Normal("Strength")}) {
            values.Add(setting->GetData());
        }
        SetEntries(SettingsKind::StatusValuesSettings, values);
        auto kind = Make<DataObject>();
        kind->Set("noStatusDevelopment", true);
        kind->Set("startValue", List<int>{100, 0, 12});
        SetEntries(SettingsKind::CombatantsSettings, {kind});
        Start();
        Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
    }

    static Ref<StatusValueSetting> Normal(const std::string& name) {
        auto setting = Make<StatusValueSetting>(name);
        setting->maxValue = 9999;
        return setting;
    }

    static Ref<StatusValueSetting> Consumable(const std::string& name) {
        auto setting = Normal(name);
        setting->type = StatusValueType::Consumable;
        setting->maxStatusID = kHealthMax;
        return setting;
    }

    void SetEntries(SettingsKind settingsKind, const List<Ref<DataObject>>& stored) {
        auto data = Make<DataObject>();
        data->Set("data", stored);
        const std::string key = FileKey(settingsKind);
        SetFile(key, data->GetDataFile(key));
    }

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

    static Ref<StatusValueStep> Read(FormulaOperator op, StatusOrigin whose, int status, int next) {
        auto step = Make<StatusValueStep>();
        step->formulaOperator = op;
        step->origin->origin = whose;
        step->status = status;
        step->next = next;
        return step;
    }

    static Ref<ValueStep> Apply(FormulaOperator op, float value, int next) {
        auto step = Make<ValueStep>();
        step->formulaOperator = op;
        step->value = Make<FormulaFloat>(value);
        step->next = next;
        return step;
    }

    static Ref<RandomValueStep> Draw(FormulaOperator op, float min, float max, bool asInt, int next) {
        auto step = Make<RandomValueStep>();
        step->formulaOperator = op;
        step->min = Make<FormulaFloat>(min);
        step->max = Make<FormulaFloat>(max);
        step->asInt = asInt;
        step->next = next;
        return step;
    }

    static Ref<CheckFormulaValueStep> Check(ValueCheckType type, float value, int next, int nextFail) {
        auto step = Make<CheckFormulaValueStep>();
        step->check = Make<FormulaValueCheck>(value);
        step->check->type = type;
        step->next = next;
        step->nextFail = nextFail;
        return step;
    }

    static Ref<RoundingStep> Round(Rounding rounding, bool doSum, int next) {
        auto step = Make<RoundingStep>();
        step->rounding = rounding;
        step->doSum = doSum;
        step->next = next;
        return step;
    }

    static Ref<LimitValueStep> Limit(std::optional<float> min, std::optional<float> max, int next) {
        auto step = Make<LimitValueStep>();
        step->useMin = min.has_value();
        step->minValue = Make<FormulaFloat>(min.value_or(0.0f));
        step->useMax = max.has_value();
        step->maxValue = Make<FormulaFloat>(max.value_or(0.0f));
        step->next = next;
        return step;
    }

    static Ref<Formula> Graph(List<Ref<BaseFormulaStep>> steps) {
        auto formula = Make<Formula>("Graph");
        formula->step = steps;
        formula->startIndex = 0;
        return formula;
    }
};

/// A value step that doubles the result whatever its operator says.
class DoublingStep : public ValueStep {
    QARN_DECLARE(DoublingStep);

public:
    int Calculate(FormulaCall& call) override {
        call.result *= 2;
        return next;
    }
};

QARN_CLASS(DoublingStep, ValueStep) {}

TEST_F(StatusFormulaTest, StatusValuesOfUserAndTargetFeedTheFormula) {
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    ASSERT_EQ(user->Status()->Get(kHealth)->GetValue(), 100);

    // user strength * 5 - target health / 4, rounded down, at least 1.
    auto quarter = Make<ValueStep>();
    quarter->formulaOperator = FormulaOperator::Divide;
    quarter->value = Make<FormulaFloat>(4.0f);
    quarter->next = 3;
    auto times = Make<ValueStep>();
    times->formulaOperator = FormulaOperator::Multiply;
    times->value = Make<FormulaFloat>(5.0f);
    times->next = 2;
    auto rounding = Make<RoundingStep>();
    rounding->rounding = Rounding::Floor;
    auto formula = Make<Formula>("Damage");
    formula->step = {Read(FormulaOperator::Set, StatusOrigin::User, kStrength, 1), times,
                     Read(FormulaOperator::Sub, StatusOrigin::Target, kHealth, 4), rounding, quarter};
    formula->startIndex = 0;
    formula->useMinValue = true;
    formula->minValue = Make<FormulaFloat>(1.0f);

    // 12 * 5 = 60; 60 - 100 = -40; -40 / 4 = -10; the minimum makes it 1.
    EXPECT_EQ(formula->Calculate(FormulaCall(0, user, target)), 1);
    EXPECT_EQ(formula->CalculatePreview(FormulaCall(0, user, target)), 1);
    formula->useMinValue = false;
    EXPECT_EQ(formula->Calculate(FormulaCall(0, user, target)), -10);
}

/// What a reading throws, or an empty text when it gives a number.
template <class Work>
std::string ErrorOf(Work work) {
    try {
        work();
    } catch (const Foundation::Error& error) {
        return error.what();
    }
    return {};
}

TEST_F(StatusFormulaTest, AReadingTakesTheValueOfItsOwnCombatantAsItStandsAndFailsAsTheStatusDoes) {
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    target->Status()->Value(kHealth).Set(100, 35);
    target->Status()->Value(kStrength).Set(20, 20);
    // Made from the save, the copy reads its own values, which start as the target's.
    auto loaded = Make<Combatant>(target->SaveGame(), /*loadPosition=*/false, Make<Group>(0));
    loaded->Status()->Value(kStrength).Set(7, 7);

    struct Case {
        Ref<Combatant> whose;
        int status;
        StatusValueOrigin origin;
        int expected;
    };
    const std::vector<Case> cases = {
        {user, kHealth, StatusValueOrigin::Current, 100},   {user, kStrength, StatusValueOrigin::Current, 12},
        {target, kHealth, StatusValueOrigin::Current, 35},  {target, kHealth, StatusValueOrigin::Base, 100},
        {target, kHealth, StatusValueOrigin::Maximum, 100}, {target, kStrength, StatusValueOrigin::Current, 20},
        {loaded, kHealth, StatusValueOrigin::Current, 35},  {loaded, kStrength, StatusValueOrigin::Current, 7},
        {loaded, kStrength, StatusValueOrigin::Base, 7},    {user, kHealthMax, StatusValueOrigin::Current, 100},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& test = cases[index];
        auto read = Read(FormulaOperator::Set, StatusOrigin::User, test.status, -1);
        read->svOrigin = test.origin;
        auto formula = Graph({read});
        const std::string name = "case " + std::to_string(index);
        EXPECT_EQ(formula->Calculate(FormulaCall(0, test.whose, user)), test.expected) << name;
        // Unchanged, the preview reads what the value holds.
        EXPECT_EQ(formula->CalculatePreview(FormulaCall(0, test.whose, user)), test.expected) << name;
    }
    // A change made between two readings is read by the second.
    auto health = Graph({Read(FormulaOperator::Set, StatusOrigin::Target, kHealth, -1)});
    EXPECT_EQ(health->Calculate(FormulaCall(0, user, target)), 35);
    target->Status()->Value(kHealth).Set(100, 60);
    EXPECT_EQ(health->Calculate(FormulaCall(0, user, target)), 60);

    // No status, or a value that the status lacks: the reading throws what the status's own reading throws.
    auto unmade = Make<Combatant>();
    const std::string noStatus = ErrorOf([&] { unmade->Status()->Value(kHealth); });
    const std::string noValue = ErrorOf([&] { user->Status()->Value(kStrength + 1); });
    const std::string belowFirst = ErrorOf([&] { user->Status()->Value(-1); });
    ASSERT_FALSE(noStatus.empty());
    ASSERT_FALSE(noValue.empty());
    ASSERT_FALSE(belowFirst.empty());
    struct Failure {
        Ref<Combatant> whose;
        int status;
        std::string expected;
    };
    for (const Failure& test :
         std::vector<Failure>{{unmade, kHealth, noStatus}, {user, kStrength + 1, noValue}, {user, -1, belowFirst}}) {
        auto formula = Graph({Read(FormulaOperator::Set, StatusOrigin::User, test.status, -1)});
        for (bool preview : {false, true}) {
            FormulaCall call(0, test.whose, user);
            EXPECT_EQ(ErrorOf([&] { preview ? formula->CalculatePreview(call) : formula->Calculate(call); }),
                      test.expected)
                << test.status << (preview ? ", previewed" : "");
        }
    }
    // A maximum read from another value that the status lacks fails as that value's own reading does.
    Qarn::StatusValues()->Get(kHealth)->maxStatusID = kStrength + 1;
    auto maximum = Read(FormulaOperator::Set, StatusOrigin::User, kHealth, -1);
    maximum->svOrigin = StatusValueOrigin::Maximum;
    FormulaCall call(0, user, user);
    EXPECT_EQ(ErrorOf([&] { Graph({maximum})->Calculate(call); }), noValue);
}

TEST_F(StatusFormulaTest, AStatusValueStepReadsTheCombatantOfItsOriginOrTheLeaderOfItsGroup) {
    StartProject();
    auto leader = Spawn();
    auto user = Spawn();
    auto target = Spawn();
    auto party = Make<Group>(0);
    party->Join(leader, /*showNotification=*/false, /*showConsole=*/false);
    party->Join(user, /*showNotification=*/false, /*showConsole=*/false);
    ASSERT_EQ(user->Group()->Leader(), leader);
    leader->Status()->Get(kStrength)->SetBaseValue(20);
    user->Status()->Get(kStrength)->SetBaseValue(30);
    target->Status()->Get(kStrength)->SetBaseValue(40);

    struct Case {
        StatusOrigin whose;
        bool groupLeader;
        float read;
    };
    for (auto [whose, groupLeader, read] : {Case{StatusOrigin::User, false, 30}, Case{StatusOrigin::Target, false, 40},
                                            Case{StatusOrigin::User, true, 20}, Case{StatusOrigin::Target, true, 40}}) {
        auto step = Read(FormulaOperator::Add, whose, kStrength, -1);
        step->origin->groupLeader = groupLeader;
        step->svOrigin = StatusValueOrigin::Base;
        auto formula = Make<Formula>("Reading");
        formula->step = {step};
        formula->startIndex = 0;
        EXPECT_EQ(formula->Calculate(FormulaCall(1, user, target)), 1 + read)
            << EnumName(whose) << (groupLeader ? ", the leader" : "");
        step->formulaOperator = FormulaOperator::Divide;
        EXPECT_EQ(formula->Calculate(FormulaCall(60, user, target)), 60 / read) << "divided by " << read;
    }
}

TEST_F(StatusFormulaTest, AFormulaReadFromTextLoopsCallsAnotherAndReadsStatusValues) {
    // Formula 1 takes a tenth of the target's health and stores it locally.
    auto tenth = Make<ValueStep>();
    tenth->formulaOperator = FormulaOperator::Divide;
    tenth->value = Make<FormulaFloat>(10.0f);
    tenth->next = 2;
    auto store = Make<StoreFormulaValueStep>();
    store->variableOrigin->variableOrigin = VariableOrigin::Local;
    store->key = Make<FormulaString>("share");
    auto inner = Make<Formula>("Share");
    inner->step = {Read(FormulaOperator::Set, StatusOrigin::Target, kHealth, 1), tenth, store};
    inner->startIndex = 0;

    // Formula 0 adds the user's strength until it reaches 50, then formula 1 and the stored share.
    auto below = Make<CheckFormulaValueStep>();
    below->check = Make<FormulaValueCheck>(50.0f);
    below->check->type = ValueCheckType::IsLess;
    below->next = 0;
    below->nextFail = 2;
    auto nested = Make<FormulaFloat>();
    nested->type = FormulaFloatType::Formula;
    nested->id = 1;
    auto addNested = Make<ValueStep>();
    addNested->formulaOperator = FormulaOperator::Add;
    addNested->value = nested;
    addNested->next = 3;
    auto shared = Make<FormulaFloat>();
    shared->type = FormulaFloatType::GameVariable;
    shared->name = "share";
    shared->variableOrigin->variableOrigin = VariableOrigin::Local;
    auto addShared = Make<ValueStep>();
    addShared->formulaOperator = FormulaOperator::Add;
    addShared->value = shared;
    auto outer = Make<Formula>("Damage");
    outer->step = {Read(FormulaOperator::Add, StatusOrigin::User, kStrength, 1), below, addNested, addShared};
    outer->startIndex = 0;

    auto formulas = Make<FormulasSettings>();
    formulas->data = {outer, inner};
    StartProject(formulas);
    auto user = Spawn();
    auto target = Spawn();
    auto loaded = Qarn::Formulas()->Get(0);

    // 12 four times is 48, a fifth makes 60; then 10 from formula 1 and the 10 it shared.
    FormulaCall call(0, user, target);
    EXPECT_EQ(loaded->Calculate(call), 80);
    EXPECT_EQ(call.Variables()->GetFloat("share"), 10);
    EXPECT_EQ(loaded->CalculatePreview(FormulaCall(0, user, target)), 80);
}

TEST_F(StatusFormulaTest, ANestedTemplateHearsOfAStatusChangeUntilItUnregisters) {
    StartProject();
    auto combatant = Spawn();
    auto health = Make<Requirements::StatusValueRequirementType>();
    health->statusValueID = kHealth;
    auto single = Make<StatusRequirement>();
    single->status = Make<Requirements::StatusRequirementSelection>();
    single->status->settings = health;
    auto inner = Make<StatusRequirement>();
    inner->requirementType = StatusRequirementType::Requirements;
    inner->req = {single};
    auto shared = Make<StatusRequirementTemplate>("Health");
    shared->req = {inner};
    Qarn::StatusRequirementTemplates()->data.Add(shared);
    auto requirement = Make<StatusRequirement>();
    requirement->requirementType = StatusRequirementType::Template;
    requirement->templateID = 1;
    auto listener = Make<StatusNotices>();

    requirement->RegisterStatusChanges(combatant, listener);
    combatant->Status()->Get(kHealth)->Set(60, 60);
    EXPECT_EQ(listener->notices, 1);
    requirement->UnregisterStatusChanges(combatant, listener);
    combatant->Status()->Get(kHealth)->Set(40, 40);
    EXPECT_EQ(listener->notices, 1);
}

TEST_F(StatusFormulaTest, StatusValueRequirementsCompareValuesAndPercentages) {
    StartProject();
    auto combatant = Spawn();
    combatant->Status()->Get(kHealth)->Set(40, 40);

    struct Case {
        ValueSetter setter;
        ValueCheckType check;
        float value;
        bool passes;
    };
    for (auto [setter, check, value, passes] : {Case{ValueSetter::Value, ValueCheckType::IsGreater, 39, true},
                                                Case{ValueSetter::Value, ValueCheckType::IsGreater, 40, false},
                                                Case{ValueSetter::Percent, ValueCheckType::IsLessEqual, 40, true},
                                                Case{ValueSetter::Percent, ValueCheckType::IsLess, 40, false}}) {
        auto health = Make<Requirements::StatusValueRequirementType>();
        health->statusValueID = kHealth;
        health->setter = setter;
        health->check = Make<ValueCheck>(value);
        health->check->type = check;
        EXPECT_EQ(health->Check(combatant), passes) << static_cast<int>(setter) << static_cast<int>(check) << value;
    }

    // Compared with another value: 40 health lies between 12 strength and 100 health max.
    auto between = Make<Requirements::StatusValueRequirementType>();
    between->statusValueID = kHealth;
    between->compareWithOther = true;
    between->otherCheckType = ValueCheckType::RangeInclusive;
    between->otherStatusValueID = kStrength;
    between->otherStatusValueID2 = kHealthMax;
    EXPECT_TRUE(between->Check(combatant));
    between->otherStatusValueID2 = kStrength;
    EXPECT_FALSE(between->Check(combatant));
}

TEST_F(StatusFormulaTest, FilteringKeepsTheOrderOfThoseWhoPass) {
    StartProject();
    List<Ref<Combatant>> list;
    for (int health : {90, 10, 20, 80, 5}) {
        auto combatant = Spawn();
        combatant->Status()->Get(kHealth)->Set(health, health);
        list.Add(combatant);
    }
    auto healthy = Make<Requirements::StatusValueRequirementType>();
    healthy->statusValueID = kHealth;
    healthy->check = Make<ValueCheck>(50.0f);
    healthy->check->type = ValueCheckType::IsGreater;
    auto single = Make<StatusRequirement>();
    single->status = Make<Requirements::StatusRequirementSelection>();
    single->status->settings = healthy;
    auto requirement = Make<SimpleCombatantRequirement>();
    requirement->req = {single};

    const auto first = list[0];
    const auto fourth = list[3];
    requirement->FilterList(list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], first);
    EXPECT_EQ(list[1], fourth);
    EXPECT_FALSE(requirement->Check(Ref<Combatant>()));
}

TEST_F(StatusFormulaTest, SelectingAllItemsListsTheWholeInventoryUnlessLimitedToAType) {
    SetEntries(SettingsKind::ItemsSettings, {Make<Item>()->GetData()});
    StartProject();
    auto user = Spawn();
    user->Inventory()->Items()->Add(Make<ItemShortcut>(0, 2), false, false, false);
    for (const auto& [limit, count] : {std::pair{false, 1}, std::pair{true, 0}}) {
        auto select = Make<SelectItemStep>();
        select->allItems = true;
        select->limitItemType = limit;
        select->itemTypeID = 5;
        select->selectedData->selectedKey = Make<FormulaString>("found");
        FormulaCall call(0, user, user);
        select->Calculate(call);
        EXPECT_EQ(select->selectedData->GetCount(call), count) << "limited: " << limit;
    }
}

TEST_F(StatusFormulaTest, NodeTextsNameTheStatusValueTheItemAndTheCheck) {
    StartProject();
    auto gold = Make<Currency>();
    gold->SetLanguageName("Gold");
    Qarn::Currencies()->data = {gold};
    EXPECT_EQ(Read(FormulaOperator::Add, StatusOrigin::Target, kHealth, -1)->GetNodeDetails(),
              "Add Target Current Health");
    auto quantity = Make<InventoryQuantityStep>();
    quantity->type = ItemDropType::Currency;
    EXPECT_EQ(quantity->GetNodeDetails(), "Set User: Gold");

    // The operator is only used, and shown, when the count is the value.
    auto count = Make<SelectedDataCountStep>();
    count->selectedData->selectedKey = Make<FormulaString>("found");
    count->check->type = ValueCheckType::IsGreater;
    EXPECT_EQ(count->GetNodeDetails(), "found(Local) IsGreater 0");
    count->useAsValue = true;
    count->formulaOperator = FormulaOperator::Add;
    EXPECT_EQ(count->GetNodeDetails(), "Add found(Local)");
}

TEST_F(StatusFormulaTest, DebugTextsNameBothCombatantsAndForksTakeTheFirstHoldingEntry) {
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    user->SetRenameableName("Hero");
    target->SetRenameableName("Wolf");
    auto set = [](float value) {
        auto step = Make<ValueStep>();
        step->value = Make<FormulaFloat>(value);
        return step;
    };
    auto run = [&](Ref<Formulas::Steps::BaseFormulaStep> first, float initial) {
        auto formula = Make<Formula>("Fork");
        formula->step = {first, set(1), set(2)};
        formula->startIndex = 0;
        return formula->Calculate(FormulaCall(initial, user, target));
    };

    // The names go in before the bare percent sign takes the result.
    auto debug = Make<DebugStep>();
    debug->text = "%un hits %tn for % (100%)";
    EXPECT_EQ(run(debug, 12.5f), 12.5f);
    EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{"Hero hits Wolf for 12.50 (10012.50)"});
    debug->type = DebugType::Warning;
    debug->text = "%un";
    run(debug, 0);
    EXPECT_TRUE(TestLog::TakeWarning("Hero"));

    // A draw of 45 lies in both ranges; the first decides.
    auto chances = Make<ChanceForkStep>();
    chances->range = {Make<ChanceFormulaNextNode>(), Make<ChanceFormulaNextNode>()};
    chances->range[0]->maximum = Make<FormulaFloat>(50.0f);
    chances->range[0]->next = 1;
    chances->range[1]->minimum = Make<FormulaFloat>(40.0f);
    chances->range[1]->maximum = Make<FormulaFloat>(100.0f);
    chances->range[1]->next = 2;
    struct Draw {
        float fraction, result;
    };
    for (auto [fraction, result] : {Draw{0.45f, 1}, Draw{0.7f, 2}}) {
        Draws({fraction});
        EXPECT_EQ(run(chances, 0), result) << fraction;
    }

    // The first condition that holds for the variable gives the exit; none leaves at "Failed".
    auto above = [](float limit, int next) {
        auto condition = Make<CheckVariableNextNode>();
        condition->type = GameVariableType::Float;
        condition->check = Make<ValueCheck>(limit);
        condition->check->type = ValueCheckType::IsGreater;
        condition->next = next;
        return condition;
    };
    auto fork = Make<GameVariableForkStep>();
    fork->key = Make<FormulaString>("x");
    fork->condition = {above(10, 1), above(0, 2)};
    struct Case {
        float x, result;
    };
    for (auto [x, result] : {Case{20, 1}, Case{5, 2}, Case{0, 7}}) {
        Qarn::Game()->Variables()->Set("x", x);
        EXPECT_EQ(run(fork, 7), result) << x;
    }
}

TEST(RunningResultTest, ADebugBuildRefusesTheCopyOfTheResultWhileWorkOutOfLineHoldsTheCall) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is made in debug builds only";
#endif
    FormulaCall call(2, {}, {});
    RunningResult result(call);
    result.Call().result = 5;
    EXPECT_THROW(result.Get(), Error);
    EXPECT_THROW(result.Set(1), Error);
    result.Reread();
    EXPECT_EQ(result.Get(), 5.0f);
    // Work that changes nothing is caught as well, and reading the call in line hands nothing out.
    result.Call();
    EXPECT_THROW(result.Get(), Error);
    result.Reread();
    EXPECT_EQ(result.Peek().result, 5.0f);
    result.Set(6);
    EXPECT_EQ(call.result, 6.0f);
}

}  // namespace

TEST_F(StatusFormulaTest, EveryKindOfStepGivesTheResultsAndDrawsItAlwaysGave) {
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    auto party = Make<Group>(0);
    party->Join(user, /*showNotification=*/false, /*showConsole=*/false);
    party->Join(Spawn(), /*showNotification=*/false, /*showConsole=*/false);
    user->Status()->Get(kStrength)->SetBaseValue(17);
    target->Status()->Get(kHealth)->SetValue(61, /*isCritical=*/false, /*ignoreBarrier=*/true,
                                             /*showFlyingText=*/false, /*showConsole=*/false, {});

    auto disabled = Apply(FormulaOperator::Add, 1000.0f, 2);
    disabled->active = false;
    auto group = Read(FormulaOperator::Add, StatusOrigin::User, kStrength, -1);
    group->wholeGroup = true;
    group->onlyBattle = false;
    group->multiValueType = MultiFloatValueUse::Average;
    group->svOrigin = StatusValueOrigin::Base;
    auto base = Read(FormulaOperator::Add, StatusOrigin::Target, kHealth, 1);
    base->svOrigin = StatusValueOrigin::Base;
    auto maximum = Read(FormulaOperator::Multiply, StatusOrigin::Target, kHealth, -1);
    maximum->svOrigin = StatusValueOrigin::Maximum;
    auto minimum = Make<MinimumValueStep>();
    minimum->formulaOperator = FormulaOperator::Add;
    minimum->min = Make<FormulaFloat>(10.0f);
    minimum->max = Make<FormulaFloat>(3.5f);
    minimum->next = 3;
    auto largest = Make<MaximumValueStep>();
    largest->formulaOperator = FormulaOperator::Multiply;
    largest->min = Make<FormulaFloat>(0.5f);
    largest->max = Make<FormulaFloat>(-2.0f);
    largest->next = 4;
    auto drawnValue = Make<FormulaFloat>();
    drawnValue->type = FormulaFloatType::Random;
    drawnValue->value = 3.0f;
    drawnValue->value2 = 4.0f;
    auto drawnApply = Apply(FormulaOperator::PowerOf, 0.0f, 1);
    drawnApply->value = drawnValue;
    auto fork = Make<RandomStep>();
    fork->random = {1, 2, 3};
    auto chance = Make<CheckChanceStep>();
    chance->chance = Make<FormulaFloat>(40.0f);
    chance->next = 4;
    chance->nextFail = 3;
    auto comment = Make<CommentStep>();
    comment->next = 5;

    auto bench = Graph({Read(FormulaOperator::Set, StatusOrigin::User, kStrength, 1),
                        Read(FormulaOperator::Add, StatusOrigin::User, kHealth, 2),
                        Read(FormulaOperator::Sub, StatusOrigin::Target, kHealth, 3),
                        Draw(FormulaOperator::Multiply, 0.9f, 1.1f, /*asInt=*/false, 4), Limit(1.0f, 9999.0f, 5),
                        Round(Rounding::Floor, /*doSum=*/false, 6), Check(ValueCheckType::IsGreater, 50.0f, 7, -1),
                        Apply(FormulaOperator::Multiply, 0.5f, -1)});
    auto shaping = Graph({Apply(FormulaOperator::Set, -7.25f, 1), Make<AbsoluteValueStep>(), minimum, largest,
                          Round(Rounding::Round, /*doSum=*/false, 5), Apply(FormulaOperator::Divide, 0.0f, 6),
                          Apply(FormulaOperator::Modulo, 3.0f, 7), Round(Rounding::Ceil, /*doSum=*/true, -1)});
    shaping->step[1]->next = 2;
    struct Case {
        const char* name;
        Ref<Formula> formula;
        float initial;
        List<float> results;
        int draws;
    };
    auto loop = Graph({Read(FormulaOperator::Add, StatusOrigin::User, kStrength, 1),
                       Check(ValueCheckType::IsLess, 100.0f, 0, 2), Limit(std::nullopt, 95.5f, 3), disabled,
                       Apply(FormulaOperator::Sub, 0.25f, -1)});
    loop->step[3]->next = 4;
    auto limited =
        Graph({Draw(FormulaOperator::Add, 1.0f, 7.0f, /*asInt=*/true, 1),
               Draw(FormulaOperator::Multiply, 2.0f, 1.0f, /*asInt=*/false, 2), Limit(4.0f, std::nullopt, -1)});
    limited->startValue = Make<FormulaFloat>(3.0f);
    limited->formulaOperator = FormulaOperator::Multiply;
    limited->useMaxValue = true;
    limited->maxValue = Make<FormulaFloat>(12.5f);
    auto readings = Graph({base, maximum});
    auto grouped = Graph({group});
    auto drawn = Graph({drawnApply, Round(Rounding::None, /*doSum=*/true, -1)});
    auto fallback =
        Graph({fork, Apply(FormulaOperator::Add, 1.0f, 4), chance, Apply(FormulaOperator::Add, 2.0f, 4), comment});
    fallback->step.Add(Apply(FormulaOperator::Multiply, 3.0f, -1));

    const std::vector<Case> cases = {
        {"the damage of the benchmark", bench, 0, {47, 26.5f, 49, 26.5f, 46, 48, 27.5f, 26}, 8},
        {"absolute, minimum, maximum, rounding, a divisor of 0, modulo and a sum",
         shaping,
         0,
         {3, 3, 3, 3, 3, 3, 3, 3},
         0},
        {"a loop through a check, a limit and a disabled step",
         loop,
         2,
         {95.25f, 95.25f, 95.25f, 95.25f, 95.25f, 95.25f, 95.25f, 95.25f},
         0},
        {"int and reversed float draws, limits of the step and of the formula",
         limited,
         1,
         {7.09370327f, 10.1917686f, 5.1359396f, 12.5f, 12.5f, 5.49302578f, 12.5f, 6.5796752f},
         16},
        {"base and maximum readings", readings, 2, {10200, 10200, 10200, 10200, 10200, 10200, 10200, 10200}, 0},
        {"a reading of the whole group", grouped, 0, {14.5f, 14.5f, 14.5f, 14.5f, 14.5f, 14.5f, 14.5f, 14.5f}, 0},
        {"a drawn operand and a sum without rounding",
         drawn,
         2,
         {8.97376251f, 13.6745911f, 10.3964949f, 12.9836864f, 8.33226585f, 9.74042606f, 14.8677702f, 12.7320137f},
         8},
        {"random exits, a chance, a comment and an added step", fallback, 0, {3, 6, 6, 3, 3, 6, 6, 6}, 10},
    };
    // Each formula runs four times in each interpreter from the same seed; the results and the number of draws are
    // those that the steps gave when each ran through its own class alone.
    for (const Case& test : cases) {
        Engine::Random::Seed(11);
        List<float> results;
        for (int round = 0; round < 4; ++round) {
            results.Add(test.formula->Calculate(FormulaCall(test.initial, user, target)));
            results.Add(test.formula->CalculatePreview(FormulaCall(test.initial, user, target)));
        }
        EXPECT_EQ(results, test.results) << test.name;
        EXPECT_EQ(Engine::Random::DrawCount(), test.draws) << test.name;
    }
}

TEST_F(StatusFormulaTest, AChangedStepIsRunAsItNowStands) {
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    auto add = Apply(FormulaOperator::Add, 5.0f, 1);
    auto formula = Graph({add, Apply(FormulaOperator::Multiply, 2.0f, -1)});
    auto run = [&] { return formula->Calculate(FormulaCall(1, user, target)); };
    ASSERT_EQ(run(), 12);

    add->value->value = 6;
    EXPECT_EQ(run(), 14) << "a changed operand";
    add->formulaOperator = FormulaOperator::Sub;
    EXPECT_EQ(run(), -10) << "a changed operator";
    add->active = false;
    EXPECT_EQ(run(), 2) << "a disabled step";
    add->active = true;
    add->next = -1;
    EXPECT_EQ(run(), -5) << "a changed exit";
    formula->step[0] = Round(Rounding::Ceil, /*doSum=*/true, 1);
    EXPECT_EQ(run(), 2) << "a step replaced by another kind";
    formula->step[0] = Make<DoublingStep>();
    formula->step[0]->next = 1;
    EXPECT_EQ(run(), 4) << "a class derived from a value step does its own work";
    formula->step.RemoveAt(1);
    EXPECT_EQ(run(), 2) << "a step removed";
    formula->step[0]->next = 1;
    formula->step.Add(Read(FormulaOperator::Add, StatusOrigin::Target, kStrength, -1));
    EXPECT_EQ(run(), 14) << "a step added";
    formula->step.Insert(0, Apply(FormulaOperator::Set, 3.0f, 1));
    formula->step[1]->next = 2;
    EXPECT_EQ(run(), 18) << "a step inserted before the others";
}

/// A step of its own class that changes, while it runs, what the formula that runs it stands on.
class ChangingStep : public ValueStep {
    QARN_DECLARE(ChangingStep);

public:
    /// Made with the step and the call before the step gives its exit.
    std::function<void(ChangingStep&, FormulaCall&)> change;

    int Calculate(FormulaCall& call) override;
};

QARN_CLASS(ChangingStep, ValueStep) {}

int ChangingStep::Calculate(FormulaCall& call) {
    change(*this, call);
    return next;
}

TEST_F(StatusFormulaTest, WhatAStepChangesWhileItRunsHoldsForTheStepsAfterIt) {
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    auto other = Spawn();
    other->Status()->Get(kHealth)->SetValue(30, /*isCritical=*/false, /*ignoreBarrier=*/true, /*showFlyingText=*/false,
                                            /*showConsole=*/false, {});
    struct Case {
        const char* name;
        std::function<void(Ref<Formula>, ChangingStep&, FormulaCall&)> change;
        float result;
    };
    // 1, then the target's health added, then doubled: (1 + 100) * 2 unchanged.
    const std::vector<Case> cases = {
        {"nothing", [](Ref<Formula>, ChangingStep&, FormulaCall&) {}, 202},
        {"the result", [](Ref<Formula>, ChangingStep&, FormulaCall& call) { call.result = 10; }, 220},
        {"the target replaced", [&](Ref<Formula>, ChangingStep&, FormulaCall& call) { call.target = other; }, 62},
        {"the target cleared", [](Ref<Formula>, ChangingStep&, FormulaCall& call) { call.target = {}; }, 2},
        {"its own exit", [](Ref<Formula>, ChangingStep& self, FormulaCall&) { self.next = 2; }, 2},
        {"its own exit past the end", [](Ref<Formula>, ChangingStep& self, FormulaCall&) { self.next = 3; }, 1},
        {"the next step's exit", [](Ref<Formula> formula, ChangingStep&, FormulaCall&) { formula->step[1]->next = -1; },
         101},
        {"the next step disabled",
         [](Ref<Formula> formula, ChangingStep&, FormulaCall&) { formula->step[1]->active = false; }, 2},
        {"the next step replaced",
         [](Ref<Formula> formula, ChangingStep&, FormulaCall&) {
             formula->step[1] = Apply(FormulaOperator::Sub, 4.0f, 2);
         },
         -6},
        {"the steps after it removed",
         [](Ref<Formula> formula, ChangingStep&, FormulaCall&) { formula->step.RemoveRange(1, 2); }, 1},
        {"a step inserted where the next one stood",
         [](Ref<Formula> formula, ChangingStep&, FormulaCall&) {
             formula->step.Insert(1, Apply(FormulaOperator::Add, 1000.0f, -1));
         },
         1001},
    };
    for (bool preview : {false, true}) {
        for (const Case& test : cases) {
            auto changing = Make<ChangingStep>();
            changing->next = 1;
            auto formula = Graph({changing, Read(FormulaOperator::Add, StatusOrigin::Target, kHealth, 2),
                                  Apply(FormulaOperator::Multiply, 2.0f, -1)});
            Ref<Formula> held = formula;
            changing->change = [&test, held](ChangingStep& self, FormulaCall& call) { test.change(held, self, call); };
            FormulaCall call(1, user, target);
            const float result = preview ? formula->CalculatePreview(call) : formula->Calculate(call);
            EXPECT_EQ(result, test.result) << test.name << (preview ? ", previewed" : "");
        }
    }
}

TEST_F(StatusFormulaTest, AReadingOrDrawChangedAfterItsRunsGivesWhatItGivesOnItsFirstRun) {
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    auto party = Make<Group>(0);
    party->Join(Spawn(), /*showNotification=*/false, /*showConsole=*/false);
    party->Join(user, /*showNotification=*/false, /*showConsole=*/false);
    auto setHealth = [](Ref<Combatant> combatant, int health) {
        combatant->Status()->Get(kHealth)->SetValue(health, /*isCritical=*/false, /*ignoreBarrier=*/true,
                                                    /*showFlyingText=*/false, /*showConsole=*/false, {});
    };
    setHealth(user, 30);
    setHealth(target, 61);
    setHealth(party->Leader(), 7);
    // The user's health added to 2, then drawn between 1 and 3 and multiplied in.
    auto make = [] {
        return Graph({Read(FormulaOperator::Add, StatusOrigin::User, kHealth, 1),
                      Draw(FormulaOperator::Multiply, 1.0f, 3.0f, /*asInt=*/false, -1)});
    };
    auto reading = [](Ref<Formula> formula) { return Ref<StatusValueStep>(As<StatusValueStep>(formula->step[0])); };
    auto draw = [](Ref<Formula> formula) { return Ref<RandomValueStep>(As<RandomValueStep>(formula->step[1])); };
    const std::vector<Change> cases = {
        {"another of the common operators", [&](auto f) { reading(f)->formulaOperator = FormulaOperator::Sub; }},
        {"an operator outside them", [&](auto f) { reading(f)->formulaOperator = FormulaOperator::Divide; }},
        {"the target in place of the user", [&](auto f) { reading(f)->origin->origin = StatusOrigin::Target; }},
        {"an origin replaced by one of the target",
         [&](auto f) {
             auto origin = Make<FormulaStatusOrigin>();
             origin->origin = StatusOrigin::Target;
             reading(f)->origin = origin;
         }},
        {"the maximum in place of the current value",
         [&](auto f) { reading(f)->svOrigin = StatusValueOrigin::Maximum; }},
        {"another status value", [&](auto f) { reading(f)->status = kStrength; }},
        {"the user's whole group",
         [&](auto f) {
             reading(f)->wholeGroup = true;
             reading(f)->onlyBattle = false;
         }},
        {"the leader of the user's group", [&](auto f) { reading(f)->origin->groupLeader = true; }},
        {"a disabled reading", [&](auto f) { reading(f)->active = false; }},
        {"a draw added", [&](auto f) { draw(f)->formulaOperator = FormulaOperator::Add; }},
        {"a draw by an operator outside the common ones",
         [&](auto f) { draw(f)->formulaOperator = FormulaOperator::PowerOf; }},
        {"a draw of ints", [&](auto f) { draw(f)->asInt = true; }},
        {"a draw with other bounds", [&](auto f) { draw(f)->min->value = 5.0f; }},
    };
    ExpectEachChangeAsOnAFirstRun(make, cases, [&](Ref<Formula> formula, bool preview) {
        Engine::Random::Seed(5);
        FormulaCall call(2, user, target);
        return preview ? formula->CalculatePreview(call) : formula->Calculate(call);
    });
}

TEST_F(StatusFormulaTest, ARoundingOrCheckChangedAfterItsRunsGivesWhatItGivesOnItsFirstRun) {
    StartProject();
    auto user = Spawn();
    // 2.5 floored is below 5, so 100 is added; a failed check adds 1000 instead.
    auto make = [] {
        return Graph({Round(Rounding::Floor, /*doSum=*/false, 1), Check(ValueCheckType::IsLess, 5.0f, 2, 3),
                      Apply(FormulaOperator::Add, 100.0f, -1), Apply(FormulaOperator::Add, 1000.0f, -1)});
    };
    auto rounding = [](Ref<Formula> formula) { return Ref<RoundingStep>(As<RoundingStep>(formula->step[0])); };
    auto check = [](Ref<Formula> formula) {
        return Ref<CheckFormulaValueStep>(As<CheckFormulaValueStep>(formula->step[1]));
    };
    const std::vector<Change> cases = {
        {"another mode", [&](auto f) { rounding(f)->rounding = Rounding::Ceil; }},
        {"a sum", [&](auto f) { rounding(f)->doSum = true; }},
        {"no rounding", [&](auto f) { rounding(f)->rounding = Rounding::None; }},
        {"a mode outside the known ones", [&](auto f) { rounding(f)->rounding = static_cast<Rounding>(7); }},
        {"a disabled rounding", [&](auto f) { rounding(f)->active = false; }},
        {"another comparison", [&](auto f) { check(f)->check->type = ValueCheckType::IsGreater; }},
        {"a range",
         [&](auto f) {
             check(f)->check->type = ValueCheckType::RangeExclusive;
             check(f)->check->value2 = Make<FormulaFloat>(9.0f);
         }},
        {"a comparison outside the known ones",
         [&](auto f) { check(f)->check->type = static_cast<ValueCheckType>(12); }},
        {"a check replaced by one of another comparison",
         [&](auto f) {
             auto other = Make<FormulaValueCheck>(5.0f);
             other->type = ValueCheckType::IsGreaterEqual;
             check(f)->check = other;
         }},
        {"another value to check against", [&](auto f) { check(f)->check->value->value = 1.0f; }},
    };
    auto run = [&](Ref<Formula> formula, bool preview) {
        FormulaCall call(2.5f, user, user);
        return preview ? formula->CalculatePreview(call) : formula->Calculate(call);
    };
    ASSERT_EQ(run(make(), false), 102);
    ExpectEachChangeAsOnAFirstRun(make, cases, run);
}

TEST_F(StatusFormulaTest, EachStepRunsInTheFormulaAsThroughItsOwnClass) {
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    user->Status()->Get(kStrength)->SetBaseValue(17);
    target->Status()->Get(kHealth)->SetValue(61, /*isCritical=*/false, /*ignoreBarrier=*/true,
                                             /*showFlyingText=*/false, /*showConsole=*/false, {});
    auto pair = [](auto first, auto second) {
        auto step = first;
        step->min = Make<FormulaFloat>(second.first);
        step->max = Make<FormulaFloat>(second.second);
        step->formulaOperator = FormulaOperator::Add;
        return step;
    };
    auto chance = Make<CheckChanceStep>();
    chance->chance = Make<FormulaFloat>(40.0f);
    auto maximum = Read(FormulaOperator::Add, StatusOrigin::Target, kHealth, 1);
    maximum->svOrigin = StatusValueOrigin::Maximum;
    List<Ref<BaseFormulaStep>> steps;
    for (FormulaOperator op : {FormulaOperator::Set, FormulaOperator::Add, FormulaOperator::Sub,
                               FormulaOperator::Multiply, FormulaOperator::Divide}) {
        steps.Add(Apply(op, 2.5f, 1));
        steps.Add(Draw(op, 1.5f, 4.0f, /*asInt=*/false, 1));
        steps.Add(Read(op, StatusOrigin::User, kStrength, 1));
        steps.Add(Read(op, StatusOrigin::Target, kHealth, 1));
    }
    steps.Add(Draw(FormulaOperator::Add, 1.0f, 9.0f, /*asInt=*/true, 1));
    steps.Add(maximum);
    steps.Add(pair(Make<MinimumValueStep>(), std::pair{3.0f, -2.0f}));
    steps.Add(pair(Make<MaximumValueStep>(), std::pair{3.0f, -2.0f}));
    // Every comparison, against a value on either side of the result and, for the ranges, a second one.
    for (int type = 0; type <= static_cast<int>(ValueCheckType::NotApproximately); ++type) {
        for (float value : {-9.0f, -7.6f, 5.0f}) {
            auto check = Check(static_cast<ValueCheckType>(type), value, 1, -1);
            check->check->value2 = Make<FormulaFloat>(-7.0f);
            steps.Add(check);
        }
    }
    steps.Add(Check(ValueCheckType::IsLess, 5.0f, 1, -1));
    for (Rounding rounding : {Rounding::None, Rounding::Ceil, Rounding::Floor, Rounding::Round}) {
        steps.Add(Round(rounding, /*doSum=*/false, 1));
        steps.Add(Round(rounding, /*doSum=*/true, 1));
    }
    steps.Add(Limit(-5.0f, 5.0f, 1));
    steps.Add(Make<AbsoluteValueStep>());
    steps.Add(Make<CommentStep>());
    steps.Add(chance);
    // A class derived from one that the loop works in line runs through its own class.
    steps.Add(Make<DoublingStep>());
    for (auto step : steps) {
        step->next = 1;
    }
    // Among them a step of every class that the loop works in line, and one that it runs through its class.
    std::vector<bool> kindSeen(LoopSteps::size + 1);
    for (auto step : steps) {
        kindSeen[step->LoopKind()] = true;
    }
    for (std::size_t kind = 0; kind < kindSeen.size(); ++kind) {
        EXPECT_TRUE(kindSeen[kind]) << "no step of loop kind " << kind;
    }
    // Each step runs alone through its class, and then as the first of a formula whose second step shows the exit
    // taken, three times, so that the later runs take the step in the form that the first gave it.
    for (bool preview : {false, true}) {
        for (int index = 0; index < steps.Count(); ++index) {
            auto step = steps[index];
            Engine::Random::Seed(3);
            FormulaCall alone(-7.6f, user, target);
            const int exit = preview ? step->CalculatePreview(alone) : step->Calculate(alone);
            const float expected = alone.result + (exit == 1 ? 1000.0f : 0.0f);
            const int draws = Engine::Random::DrawCount();
            auto formula = Graph({step, Apply(FormulaOperator::Add, 1000.0f, -1)});
            for (int round = 0; round < 3; ++round) {
                Engine::Random::Seed(3);
                FormulaCall call(-7.6f, user, target);
                const float result = preview ? formula->CalculatePreview(call) : formula->Calculate(call);
                EXPECT_EQ(result, expected)
                    << "step " << index << ", round " << round << (preview ? ", previewed" : "");
                EXPECT_EQ(Engine::Random::DrawCount(), draws) << "step " << index;
            }
        }
    }
}

TEST_F(StatusFormulaTest, EachStepSeesTheResultThatTheStepsBeforeItLeft) {
    StartProject();
    auto leader = Spawn();
    auto user = Spawn();
    auto party = Make<Group>(0);
    party->Join(leader, /*showNotification=*/false, /*showConsole=*/false);
    party->Join(user, /*showNotification=*/false, /*showConsole=*/false);
    leader->Status()->Get(kStrength)->SetBaseValue(20);
    auto currentResult = [] {
        auto value = Make<FormulaFloat>();
        value->type = FormulaFloatType::CurrentValue;
        return value;
    };

    auto addResult = Apply(FormulaOperator::Add, 0.0f, -1);
    addResult->value = currentResult();
    auto capped = Limit(5.0f, 0.0f, -1);
    capped->maxValue = currentResult();
    auto fromLeader = Read(FormulaOperator::Add, StatusOrigin::User, kStrength, 1);
    fromLeader->origin->groupLeader = true;
    fromLeader->svOrigin = StatusValueOrigin::Base;
    auto doubling = Make<DoublingStep>();
    doubling->next = 1;
    auto checkResult = Check(ValueCheckType::IsEqual, 0.0f, 2, -1);
    checkResult->check->value = currentResult();
    auto drawResult = Draw(FormulaOperator::Set, 0.0f, 0.0f, /*asInt=*/false, -1);
    drawResult->min = currentResult();
    drawResult->max = currentResult();
    struct Case {
        const char* name;
        Ref<Formula> formula;
        float initial, result;
    };
    const std::vector<Case> cases = {
        {"a value that is the result so far", Graph({Apply(FormulaOperator::Add, 3.0f, 1), addResult}), 1, 8},
        {"a limit whose maximum is what its minimum left", Graph({capped}), 2, 5},
        {"a reading of the leader, then a value", Graph({fromLeader, Apply(FormulaOperator::Multiply, 2.0f, -1)}), 1,
         42},
        {"a step of a derived class, then a value", Graph({doubling, Apply(FormulaOperator::Add, 1.0f, -1)}), 3, 7},
        {"a check against the result so far",
         Graph({Apply(FormulaOperator::Add, 3.0f, 1), checkResult, Apply(FormulaOperator::Multiply, 2.0f, -1)}), 1, 8},
        {"a draw between the result so far and itself", Graph({Apply(FormulaOperator::Add, 3.0f, 1), drawResult}), 1,
         4},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.formula->Calculate(FormulaCall(test.initial, user, user)), test.result) << test.name;
        EXPECT_EQ(test.formula->CalculatePreview(FormulaCall(test.initial, user, user)), test.result) << test.name;
    }
}

TEST_F(StatusFormulaTest, AStepThatCannotRunThrowsAndLeavesTheCallWithTheResultBeforeIt) {
    StartProject();
    auto user = Spawn();
    auto withoutNumber = Apply(FormulaOperator::Add, 0.0f, -1);
    withoutNumber->value = nullptr;
    auto withoutOrigin = Read(FormulaOperator::Add, StatusOrigin::User, kStrength, -1);
    withoutOrigin->origin = nullptr;
    struct Case {
        const char* name;
        Ref<BaseFormulaStep> broken;
    };
    const std::vector<Case> cases = {
        {"a value step without its number", withoutNumber},
        {"a reading without its origin", withoutOrigin},
        {"a reading of a status value that the project lacks",
         Read(FormulaOperator::Add, StatusOrigin::User, kStrength + 1, -1)},
        {"an empty step", nullptr},
        {"a check without its comparison",
         [] {
             auto check = Check(ValueCheckType::IsGreater, 0.0f, -1, -1);
             check->check = nullptr;
             return Ref<BaseFormulaStep>(check);
         }()},
    };
    for (const Case& test : cases) {
        auto formula =
            Graph({Apply(FormulaOperator::Add, 3.0f, 1), Apply(FormulaOperator::Multiply, 2.0f, 2), test.broken});
        for (bool preview : {false, true}) {
            FormulaCall call(1, user, user);
            EXPECT_ANY_THROW(preview ? formula->CalculatePreview(call) : formula->Calculate(call)) << test.name;
            EXPECT_EQ(call.result, 8) << test.name << (preview ? ", previewed" : "");
        }
    }
}
