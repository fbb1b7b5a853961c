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
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/base_steps.h"
#include "framework/values/formulas/combatant_value_steps.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/selected_data_steps.h"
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
};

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

}  // namespace
