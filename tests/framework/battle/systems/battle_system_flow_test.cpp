#include "framework/battle/actions/battle_flow_events.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/systems/battle_system_test.h"
#include "framework/battle/systems/phase_combatant_choice.h"
#include "framework/battle/systems/system_records.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/event_asset.h"
#include "framework/events/event_probes.h"
#include "framework/events/steps/status/combatant_status_steps.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_fade.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/float_value.h"
#include "support/limit_settings.h"

namespace QarnFramework {
namespace {

/// A plain action whose cast runs until it is cancelled.
class EndlessCastAction : public PlainAction {
    QARN_DECLARE(EndlessCastAction);

public:
    using PlainAction::PlainAction;

    bool IsCasting() override {
        if (castTime >= 0) {
            return false;
        }
        castTime = 0;
        castTimeMax = 1000;
        Qarn::Battle()->Actions()->AddCasting(this);
        user->Actions()->CastAction(this);
        return true;
    }
    bool CancelCasting() override {
        Qarn::Battle()->Actions()->RemoveCasting(this);
        return true;
    }
};

}  // namespace

QARN_CLASS(EndlessCastAction, PlainAction) {}

namespace {

class BattleSystemFlowTest : public BattleSystemTest {
protected:
    /// An active time battle of the line, whose bars gain by formula 0 and skip the time in which nobody may choose.
    Ref<ActiveTimeBattle> StartSkippingActiveTime() {
        auto activeTime = systems->activeTime;
        activeTime->timeFormulaID = 0;
        activeTime->startFormulaID = 1;
        activeTime->timeSkip = true;
        StartProject();
        Line();
        StartBattle(BattleSystemType::ActiveTime);
        return Qarn::Battle()->SystemSettings()->activeTime;
    }

    Ref<Combatant> a, b, x, y;

    void Line() {
        a = Fighter("A", 0);
        b = Fighter("B", 1);
        auto monsters = Enemies();
        x = Fighter("X", 2, monsters);
        y = Fighter("Y", 3, monsters);
    }

    /// Starts the line in active time where a combatant chooses and acts once its bar is full (100).
    void StartFullBarActiveTime() {
        auto activeTime = systems->activeTime;
        activeTime->timeFormulaID = 0;
        activeTime->startFormulaID = 1;
        activeTime->menuBorder = 100;
        activeTime->actionBorder = 100;
        activeTime->maxTimebar = 100;
        StartProject();
        Line();
        StartBattle(BattleSystemType::ActiveTime);
    }

    /// The settings before the start, the running system after it.
    Ref<TurnBasedBattle> TurnBased() {
        return Qarn::Battle() ? Qarn::Battle()->SystemSettings()->turnBased : systems->turnBased;
    }

    Ref<SequencedBattle> Sequenced(BattleSystemType type) {
        auto settings = Qarn::Battle() ? Qarn::Battle()->SystemSettings() : systems;
        switch (type) {
            case BattleSystemType::Phase:
                return settings->phase;
            case BattleSystemType::ActiveTime:
                return settings->activeTime;
            default:
                return settings->turnBased;
        }
    }

    /// The battle menu key opens the menu of the combatant that chooses, and closes it where the system says so.
    void CheckBattleMenuKey(BattleSystemType type) {
        // The menu's own accept and cancel keys (3 and 4) differ from the battle menu key, as in a project.
        auto keys = Make<InputKeysSettings>();
        keys->data = {Make<InputKey>("Menu", KeyCode::Space, KeyCode::None, InputHandling::Down)};
        for (const char* name : {"H", "V", "Accept", "Cancel"}) {
            keys->data.Add(Make<InputKey>(name, KeyCode::None, KeyCode::None, InputHandling::Down));
        }
        // In a phase the player picks who chooses, by the key for the next combatant (5).
        keys->data.Add(Make<InputKey>("Next", KeyCode::N, KeyCode::None, InputHandling::Down));
        SetData(SettingsKind::InputKeysSettings, keys);
        auto choice = systems->phase->combatantChoice;
        choice->showSelectionBox = false;
        choice->useKeys = true;
        choice->endPhaseKeyID = 1;
        choice->nextCombatantKeyID = 5;
        choice->previousCombatantKeyID = 5;
        Sequenced(type)->autoCallBattleMenu = false;
        // In active time A's bar is full after four time ticks.
        systems->activeTime->timeFormulaID = 0;
        systems->activeTime->startFormulaID = 1;
        systems->activeTime->menuBorder = 100;
        systems->activeTime->maxTimebar = 100;
        speeds = {30, 11, 19, 5};
        StartProject();
        Line();
        StartBattle(type);
        if (type == BattleSystemType::Phase) {
            Step();
            PlayInput("0 down N\n1 up N");
        }
        for (int frame = 0; frame < 30 && !a->Actions()->IsChoosing(); ++frame) {
            Step();
        }
        ASSERT_TRUE(a->Actions()->IsChoosing());
        auto menu = a->Battle()->BattleMenu();
        ASSERT_TRUE(menu);
        EXPECT_FALSE(menu->IsOpen()) << "no menu of its own accord";
        PlayInput("0 down Space\n2 up Space");
        Step();
        EXPECT_TRUE(menu->IsOpen());
        EXPECT_TRUE(a->Actions()->IsChoosing());
        // A second press closes the open menu where the system says so, and the chooser goes on choosing.
        Sequenced(type)->battleMenuKeyCloses = true;
        PlayInput("0 down Space\n2 up Space");
        Step();
        EXPECT_FALSE(menu->IsOpen());
        EXPECT_TRUE(a->Actions()->IsChoosing());
        EXPECT_EQ(Qarn::Battle()->System()->SelectingCombatant(), a);
    }
};

TEST_F(BattleSystemFlowTest, ActiveTimeActsWhenTheTimebarsFill) {
    StartFullBarActiveTime();
    // Bars of 30, 11, 19 and 5 a time tick: A after 4 ticks, X after 6, A after 8, B after 10, A and X after 12.
    EXPECT_EQ(Joined(Perform(6)), "A X A B A X");
}

TEST_F(BattleSystemFlowTest, ActiveTimeGoesOnWhenItsQueueRunsOutBeforeTheNextActionIsTaken) {
    StartFullBarActiveTime();
    auto battle = Qarn::Battle();
    auto running = battle->SystemSettings()->activeTime;
    // At the start no bar allows an action: the chain finds none to take and tries again one frame later.
    battle->Actions()->Add(Make<PlainAction>(x));
    running->PerformNextAction3();
    ASSERT_TRUE(battle->Actions()->Has());
    // X's action goes before that frame, as when its user falls.
    battle->Actions()->RemoveFromUser(x);
    Step();
    battle->Actions()->Add(Make<PlainAction>(a));
    for (int frame = 0; frame < 300 && order->names.IsEmpty(); ++frame) {
        Step();
    }
    EXPECT_EQ(Joined(order->names), "A");
}

TEST_F(BattleSystemFlowTest, ATimeSkipThatNeverReachesABorderStopsWithinTheFrame) {
    auto activeTime = systems->activeTime;
    activeTime->timeFormulaID = 2;  // every bar loses 1 a tick
    activeTime->startFormulaID = 1;
    activeTime->timeSkip = true;
    activeTime->separateTicks = false;
    StartProject();
    Line();
    StartBattle(BattleSystemType::ActiveTime);
    for (int frame = 0; frame < 10; ++frame) {
        Step();
    }
    // Without a bound the first time tick would never have returned.
    EXPECT_EQ(a->Battle()->ActionBar(), 0.0f);
    EXPECT_TRUE(order->names.IsEmpty());
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>{"The time skip made 10000 passes in one tick (timeSkipPasses) without a bar reaching a "
                                "border; it goes on in the next tick."});
}

TEST_F(BattleSystemFlowTest, ActiveTimeChoosersTakeTheirBordersAndTheBarStopsAtItsMaximum) {
    speeds = {20, 11, 10, 5};
    auto activeTime = systems->activeTime;
    activeTime->timeFormulaID = 0;
    activeTime->startFormulaID = 1;
    activeTime->actionBorder = 800;
    activeTime->actionTime->useActionTime = true;
    activeTime->actionTime->actionTime = Make<FloatValue>(5.0f);
    StartProject();
    Line();
    StartBattle(BattleSystemType::ActiveTime);
    auto system = Qarn::Battle()->SystemSettings()->activeTime;
    a->Battle()->SetActionBar(990);
    system->TickGroup({a});
    // The player's combatant passes its border of 1000 and is held there; its action time starts once.
    EXPECT_EQ(a->Battle()->ActionBar(), 1000.0f);
    EXPECT_EQ(a->Battle()->ActionTime(), 5.0f);
    EXPECT_TRUE(a->Actions()->IsChoosing());
    EXPECT_EQ(system->SelectingCombatant(), a);
    system->TickGroup({a});
    EXPECT_EQ(a->Battle()->ActionTime(), 5.0f) << "a full bar starts no second action time";
    // The computer's combatant chooses at the action border, below the menu border (without a time limit, which
    // would only start at the menu border).
    system->actionTime->useActionTime = false;
    x->Battle()->SetActionBar(795);
    system->TickGroup({x});
    EXPECT_EQ(x->Battle()->ActionBar(), 805.0f);
    EXPECT_TRUE(x->Actions()->IsChoosing() || x->Actions()->FinishedChoosing());
    EXPECT_EQ(system->SelectingCombatant(), a) << "only the player's combatants wait for the player";
    // Commands that end the turn cost the action border, the others their own use.
    EXPECT_EQ(system->GetDefendActionCost(a), 800.0f);
    system->defendEndTurn = false;
    system->defendTimebarUse = 250;
    EXPECT_EQ(system->GetDefendActionCost(a), 250.0f);
}

TEST_F(BattleSystemFlowTest, ATimeSkipRunsPassesUntilSomebodyMayChoose) {
    auto system = StartSkippingActiveTime();
    system->TimeTick();
    // A gains 30 a pass and reaches 1000 in the 34th, which the others finish too.
    EXPECT_EQ(a->Battle()->ActionBar(), 1000.0f);
    EXPECT_EQ(b->Battle()->ActionBar(), 11.0f * 34);
    EXPECT_EQ(y->Battle()->ActionBar(), 5.0f * 34);
    EXPECT_EQ(system->SelectingCombatant(), a);
    // While somebody waits for the player, a tick is a single pass.
    system->TimeTick();
    EXPECT_EQ(b->Battle()->ActionBar(), 11.0f * 35);
}

// A time skip makes as many passes in a tick as the setting `timeSkipPasses` allows; the next tick goes on from there.
TEST_F(BattleSystemFlowTest, ATimeSkipMakesAsManyPassesInATickAsTheSettingAllows) {
    auto system = StartSkippingActiveTime();
    EXPECT_EQ(Engine::Limits().timeSkipPasses, 10'000);
    // B gains 11 a pass; A, 30 a pass, reaches 1000 in the 34th.
    ForEachSetting(&Engine::InputLimits::timeSkipPasses, {10, 20}, [&](int setting) {
        system->TimeTick();
        EXPECT_FALSE(system->SelectingCombatant());
    });
    EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{}) << "bars that rise reach their borders in a later tick";
    EXPECT_EQ(b->Battle()->ActionBar(), 11.0f * 30);
    system->TimeTick();
    EXPECT_EQ(system->SelectingCombatant(), a) << "at the default, the passes go on until A may choose";
    EXPECT_EQ(b->Battle()->ActionBar(), 11.0f * 34);
}

struct TickIntervalCase {
    bool separateTicks;
    List<float> bars;  ///< A's bar after each frame of the fixed series below.
};

class ActiveTimeTickIntervalTest : public BattleSystemFlowTest, public testing::WithParamInterface<TickIntervalCase> {};

TEST_P(ActiveTimeTickIntervalTest, AFrameTakesAtMostOneIntervalAndKeepsTheRest) {
    auto activeTime = systems->activeTime;
    activeTime->timeFormulaID = 0;
    activeTime->startFormulaID = 1;
    activeTime->separateTicks = GetParam().separateTicks;
    StartProject();
    Line();
    Qarn::Game()->SetTimeScale(0.0f);
    StartBattle(BattleSystemType::ActiveTime);
    Step();
    auto system = Qarn::Battle()->SystemSettings()->activeTime;
    Qarn::Game()->SetTimeScale(1.0f);
    // The interval is exactly one frame's step: a frame's step alone reaches it but does not pass it.
    system->tickInterval = Qarn::Game()->DeltaBattleTime();
    List<float> bars;
    for (float scale : {1.0f, 3.0f, 0.0f, 0.0f}) {
        Qarn::Game()->SetTimeScale(scale);
        system->Tick();
        bars.Add(a->Battle()->ActionBar());
    }
    EXPECT_EQ(bars, GetParam().bars);
}

// A gains 30 a time tick. The step of three frames (4 steps gathered) ticks once and leaves three intervals, two of
// which the frames without time then use one at a time.
INSTANTIATE_TEST_SUITE_P(Ticks, ActiveTimeTickIntervalTest,
                         testing::Values(TickIntervalCase{false, {0, 30, 60, 90}},
                                         // Time ticks and action ticks take turns.
                                         TickIntervalCase{true, {0, 30, 30, 60}}));

struct PhaseCase {
    bool activeCommand;
    bool autoSelect;  ///< The player's combatant choice picks the first one at once; else it is not used.
    bool calculatePhase;
    List<int> speeds;
    std::string expected;
};

class PhaseOrderTest : public BattleSystemFlowTest, public testing::WithParamInterface<PhaseCase> {};

TEST_P(PhaseOrderTest, EachFactionActsInItsPhase) {
    const auto& [activeCommand, autoSelect, calculatePhase, factionSpeeds, expected] = GetParam();
    auto phase = systems->phase;
    phase->activeCommand = activeCommand;
    phase->combatantChoice->autoSelect = autoSelect;
    phase->calculatePhase = calculatePhase;
    phase->phaseFormulaID = 0;
    speeds = factionSpeeds;
    phase->combatantChoice->useCombatantChoice = autoSelect;
    StartProject();
    Line();
    StartBattle(BattleSystemType::Phase);
    EXPECT_EQ(Joined(Perform(8)), expected);
}

INSTANTIATE_TEST_SUITE_P(Phases, PhaseOrderTest,
                         testing::Values(PhaseCase{false, false, false, {30, 11, 19, 5}, "A B X Y A B X Y"},
                                         PhaseCase{true, false, false, {30, 11, 19, 5}, "A B X Y A B X Y"},
                                         PhaseCase{false, true, false, {30, 11, 19, 5}, "A B X Y A B X Y"},
                                         PhaseCase{true, true, false, {30, 11, 19, 5}, "A B X Y A B X Y"},
                                         // The faction with the fastest member goes first.
                                         PhaseCase{false, false, true, {5, 11, 19, 30}, "X Y A B X Y A B"}));

TEST_F(BattleSystemFlowTest, RealTimePerformsEachActionAsItIsAdded) {
    StartProject();
    Line();
    StartBattle(BattleSystemType::RealTime);
    auto actions = Qarn::Battle()->Actions();
    actions->Add(Make<PlainAction>(y));
    actions->Add(Make<PlainAction>(b));
    EXPECT_EQ(Joined(order->names), "Y B");
}

TEST_F(BattleSystemFlowTest, AClassicTurnWhoseLastChooserAddsNothingEndsAndTheNextBegins) {
    // A is the slowest and the only one with an action point; it gives up its choice, and nothing is queued.
    auto actionPoints = Make<FloatValue>();
    actionPoints->type = NumberValueType::Formula;
    actionPoints->id = 3;
    TurnBased()->actionsPerTurn->actionsPerTurn = actionPoints;
    speeds = {5, 30, 19, 11};
    points = {1, 0, 0, 0};
    StartProject();
    Line();
    StartBattle(BattleSystemType::TurnBased);
    auto battle = Qarn::Battle();
    for (int frame = 0; frame < 120 && battle->Turn() < 3; ++frame) {
        // As the battle menu does when the player cancels it.
        if (a->Actions()->IsChoosing()) {
            a->Actions()->SetIsChoosing(false);
            battle->BattleMenuCanceled(a);
        }
        Step();
    }
    EXPECT_GE(battle->Turn(), 3);
    EXPECT_TRUE(order->names.IsEmpty()) << Joined(order->names);
}

// The phase start event plays over the phase battle's own list of the faction's members, so whoever leaves the battle
// group while it runs is no longer among its actors. Here the event waits, then refills actor 0's health.
TEST_F(BattleSystemFlowTest, AMemberWhoLeavesDuringThePhaseStartEventIsNoLongerItsActor) {
    StartProject();
    Line();
    auto wait = Make<Events::Steps::ProbePollStep>();
    wait->timeout = 0.5f;
    wait->next = 1;
    wait->nextFail = 1;
    auto refill = Make<Events::Steps::RegenerateStep>();
    refill->next = -1;
    auto opening = Make<PhaseChangeEvent>();
    opening->step = {wait, refill};
    opening->startIndex = 0;
    auto asset = Make<QarnPhaseChangeEvent>();
    asset->SetData(EventFileOf(opening));
    Qarn::Factions()->Get(0)->phaseStartAsset->Set(asset);
    for (auto hero : {a, b}) {
        hero->Status()->Get(1)->SetValue(40, /*isCritical=*/false, /*ignoreBarrier=*/true, /*showFlyingText=*/false,
                                         /*showConsole=*/false, {});
    }
    StartBattle(BattleSystemType::Phase);
    auto phase = Qarn::Battle()->SystemSettings()->phase;
    for (int frame = 0; frame < 30 && !phase->PhaseEventRunning(); ++frame) {
        Step();
    }
    ASSERT_TRUE(phase->PhaseEventRunning()) << "the heroes' phase begins with its event";
    Qarn::Game()->ActiveGroup()->LeaveBattle(b, /*destroyModel=*/false);
    for (int frame = 0; frame < 300 && phase->PhaseEventRunning(); ++frame) {
        Step();
    }
    EXPECT_FALSE(phase->PhaseEventRunning());
    EXPECT_EQ(a->Status()->Get(1)->GetValue(), 100);
    EXPECT_EQ(b->Status()->Get(1)->GetValue(), 40) << "B left before the event reached its actors";
}

TEST_F(BattleSystemFlowTest, APhaseWhoseLastChooserAddsNothingHandsOnToTheNextFaction) {
    // B, the faster hero, has no action point and is passed over; A, the last to choose, loses its choice without
    // queueing anything, as a combatant whose turn cannot begin does. The monsters' phase must follow.
    auto phase = systems->phase;
    auto actionPoints = Make<FloatValue>();
    actionPoints->type = NumberValueType::Formula;
    actionPoints->id = 3;
    phase->actionsPerTurn->actionsPerTurn = actionPoints;
    phase->calculateCombatantOrder = true;
    phase->combatantOrderFormulaID = 0;
    phase->combatantChoice->useCombatantChoice = false;
    speeds = {5, 30, 19, 11};
    points = {1, 0, 1, 1};
    StartProject();
    Line();
    StartBattle(BattleSystemType::Phase);
    auto battle = Qarn::Battle();
    for (int frame = 0; frame < 300 && order->names.Count() < 4; ++frame) {
        if (a->Actions()->IsChoosing()) {
            a->Actions()->SetIsChoosing(false);
            a->Battle()->SetUsedActionBar(a->Battle()->ActionBar());
            battle->Actions()->AddAccess({});
        }
        for (auto monster : {x, y}) {
            if (monster->Actions()->GetNextAction().IsNull()) {
                monster->Actions()->AddNextAction(Make<PlainAction>(monster), NextBattleActionChange::Add);
            }
        }
        Step();
    }
    EXPECT_EQ(Joined(order->names), "X Y X Y") << "each turn the heroes pass and the monsters act";
}

TEST_F(BattleSystemFlowTest, APhaseMemberWhoCancelsItsMenuWaitsBehindTheOthers) {
    systems->phase->combatantChoice->useCombatantChoice = false;
    StartProject();
    Line();
    StartBattle(BattleSystemType::Phase);
    auto battle = Qarn::Battle();
    bool cancelled = false;
    for (int frame = 0; frame < 300 && order->names.Count() < 2; ++frame) {
        if (!cancelled && a->Actions()->IsChoosing()) {
            // As the battle menu does when the player cancels it.
            cancelled = true;
            a->Actions()->SetIsChoosing(false);
            battle->BattleMenuCanceled(a);
        }
        if (cancelled) {
            KeepDefending();
        }
        Step();
    }
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(Joined(order->names), "B A");
}

TEST_F(BattleSystemFlowTest, ACancelledCastLetsTheQueueGoOn) {
    StartProject();
    Line();
    StartBattle(BattleSystemType::TurnBased);
    a->Actions()->AddNextAction(Make<EndlessCastAction>(a), NextBattleActionChange::First);
    Perform(1, 30);
    ASSERT_TRUE(a->Actions()->IsCasting());
    EXPECT_TRUE(order->names.IsEmpty());
    a->Actions()->CancelCast();
    EXPECT_EQ(Joined(Perform(4)), "X B Y A");
}

TEST_F(BattleSystemFlowTest, TheTurnOrderCountsPlacesFromTheNextToAct) {
    TurnBased()->mode = TurnBasedMode::MultiTurns;
    TurnBased()->turnOrderCounter = EnemyCounting::Letters;
    StartProject();
    Line();
    StartBattle(BattleSystemType::TurnBased);
    // Nobody chooses yet: the next to act has the first place, not one before it.
    EXPECT_EQ(TurnBased()->GetTurnOrderInfo(a, false), "A");
    EXPECT_EQ(TurnBased()->GetTurnOrderInfo(x, false), "B");
}

TEST_F(BattleSystemFlowTest, OrderChangesMoveACombatantWithinTheOrderToBe) {
    struct Case {
        float change;
        const char* expected;
    };
    StartProject();
    Line();
    StartBattle(BattleSystemType::TurnBased);
    auto names = [](const List<Ref<Combatant>>& list) {
        List<std::string> result;
        for (auto combatant : list) {
            result.Add(combatant->GetName());
        }
        return Joined(result);
    };
    // Before anybody chooses the order to be is A X B Y.
    ASSERT_EQ(names(TurnBased()->GetTurnOrder(/*addSelecting=*/false, -1, /*usePreview=*/false)), "A X B Y");
    EXPECT_EQ(names(TurnBased()->GetTurnOrder(/*addSelecting=*/false, 3, /*usePreview=*/false)), "A X");
    for (auto [change, expected] : {Case{2.7f, "X B A Y"}, Case{10, "X B Y A"}, Case{-10, "A X B Y"}}) {
        TurnBased()->OrderChange(a, change);
        EXPECT_EQ(names(TurnBased()->GetTurnOrder(false, -1, false)), expected) << change;
    }
}

TEST_F(BattleSystemFlowTest, ThePlayerPicksWhoActsNextInThePhaseChoice) {
    StartProject();
    Line();
    StartBattle(BattleSystemType::Phase);
    int shown = 0;
    for (int frame = 0; frame < 600 && order->names.Count() < 4; ++frame) {
        KeepDefending();
        auto box = Qarn::GUI()->Focus();
        auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
        if (content && content->Choice() && box->IsOpened()) {
            // B first, then whoever is left.
            const int count = content->Choice()->Count();
            content->ControlInterface()->ChoiceSelected(shown == 0 ? count - 1 : 0, box);
            ++shown;
        }
        Step();
    }
    EXPECT_EQ(Joined(order->names), "B A X Y");
    EXPECT_EQ(shown, 2);
}

struct WaitingChoiceCase {
    std::string name;
    /// What happens after the next pick was asked for, while the last box is still closing: `listed` is the hero
    /// left to pick, `other` a hero out of the battle, `monster` the first to act in the monsters' phase.
    void (*meanwhile)(Ref<PhaseBattle> phase, Ref<Combatant> listed, Ref<Combatant> other, Ref<Combatant> monster);
    std::string offered;  ///< Whom the first entry of the dialogue that opens next picks; "none" without one.
};

class WaitingPhaseChoiceTest : public BattleSystemFlowTest, public testing::WithParamInterface<WaitingChoiceCase> {};

/// The focused dialogue that lists combatants, if one is open.
Ref<GUIBox> OpenCombatantDialogue() {
    auto box = Qarn::GUI()->Focus();
    auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
    return content && content->Choice() && !box->IsClosing() && !box->IsClosed() ? box : Ref<GUIBox>();
}

// The pick that is asked for while the last box still closes waits for it, and then lists the heroes of the phase as
// the battle holds them by now: a member who has come in for a listed one is offered in its place, and a phase that
// the player has ended offers nobody.
TEST_P(WaitingPhaseChoiceTest, APickAskedForWhileTheLastBoxClosesOffersThePhasesHeroesAsTheyAreOnceItHasClosed) {
    auto boxes = Make<GUIBoxesSettings>();
    auto slow = Make<GUIBoxSetting>();
    slow->closeBoxBehaviour->useFade = true;
    slow->closeBoxBehaviour->fade->time = 1;
    boxes->data = {slow};
    SetData(SettingsKind::GUIBoxesSettings, boxes);
    StartProject();
    Line();
    StartBattle(BattleSystemType::Phase);
    auto phase = Qarn::Battle()->SystemSettings()->phase;
    // C waits out of the battle, with the action bar of those in it.
    auto c = Fighter("C", 1);
    c->Battle()->SetActionBar(b->Battle()->ActionBar());
    ASSERT_TRUE(StepUntil([&] {
        KeepDefending();
        return !OpenCombatantDialogue().IsNull();
    }));
    auto first = OpenCombatantDialogue();
    // Clicking A closes the box; A takes its action, and the battle asks for the pick of the next hero.
    ASSERT_TRUE(phase->CombatantClicked(a));
    for (int frame = 0; frame < 5; ++frame) {
        KeepDefending();
        Step();
    }
    ASSERT_TRUE(phase->SelectingCombatant().IsNull()) << "A has chosen";
    ASSERT_TRUE(first->IsClosing()) << "the box still fades out";
    GetParam().meanwhile(phase, b, c, x);
    ASSERT_TRUE(StepUntil([&] { return first->IsClosed() || !first->Registered(); }));
    auto next = OpenCombatantDialogue();
    std::string offered = "none";
    if (next) {
        As<DialogueContent>(next->Content())->ControlInterface()->ChoiceSelected(0, next);
        EXPECT_TRUE(StepUntil([&] { return next->IsClosed() || !next->Registered(); }));
        auto picked = phase->SelectingCombatant();
        offered = picked ? picked->GetName() : "nobody";
    }
    EXPECT_EQ(offered, GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Meanwhile, WaitingPhaseChoiceTest,
    testing::Values(WaitingChoiceCase{"NothingChanges",
                                      [](Ref<PhaseBattle>, Ref<Combatant>, Ref<Combatant>, Ref<Combatant>) {}, "B"},
                    WaitingChoiceCase{"AnotherMemberComesIn",
                                      [](Ref<PhaseBattle>, Ref<Combatant> listed, Ref<Combatant> other,
                                         Ref<Combatant>) { Qarn::Battle()->CombatantChanged(listed, other); },
                                      "C"},
                    // The monsters' phase outlasts the fade, as X's cast never ends.
                    WaitingChoiceCase{
                        "ThePlayerEndsThePhase",
                        [](Ref<PhaseBattle> phase, Ref<Combatant>, Ref<Combatant>, Ref<Combatant> monster) {
                            monster->Actions()->AddNextAction(Make<EndlessCastAction>(monster),
                                                              NextBattleActionChange::Set);
                            phase->CombatantSelected({});
                        },
                        "none"}),
    [](const auto& info) { return info.param.name; });

TEST_F(BattleSystemFlowTest, AnOpenBattleMenuStopsActiveTimeAndItsCastsOnlyWhereAsked) {
    auto activeTime = systems->activeTime;
    activeTime->timeFormulaID = 0;
    activeTime->startFormulaID = 1;
    StartProject();
    Line();
    StartBattle(BattleSystemType::ActiveTime);
    auto system = Qarn::Battle()->SystemSettings()->activeTime;
    for (int frame = 0; frame < 10; ++frame) {
        Step();
    }
    const float before = a->Battle()->ActionBar();
    EXPECT_GT(before, 0.0f);
    Qarn::Battle()->AddMenuUser(a);
    for (int frame = 0; frame < 10; ++frame) {
        Step();
    }
    EXPECT_EQ(a->Battle()->ActionBar(), before);
    EXPECT_FALSE(system->DoCombatantTick());
    EXPECT_TRUE(system->IsCastTimeTick());
    system->menuPauseCastTime = true;
    EXPECT_FALSE(system->IsCastTimeTick());
    Qarn::Battle()->RemoveMenuUser(a);
    system->SetBlockTick(true);
    EXPECT_FALSE(system->CanTick());
    system->SetBlockTick(false);
    system->SetBlockTick(false);  // one unblock too many changes nothing
    EXPECT_TRUE(system->CanTick());
    for (int frame = 0; frame < 10; ++frame) {
        Step();
    }
    EXPECT_GT(a->Battle()->ActionBar(), before);
}

TEST_F(BattleSystemFlowTest, EachActiveTimePauseStopsTimeAndItsCastsOnlyWhereAsked) {
    StartProject();
    Line();
    StartBattle(BattleSystemType::ActiveTime);
    auto battle = Qarn::Battle();
    auto system = battle->SystemSettings()->activeTime;
    auto action = Make<PlainAction>(a);
    enum class Pause { Menu, Choosing, Action };
    struct Case {
        Pause pause;
        bool paused;
        bool castsPaused;
        bool canTick;
        bool castTick;
    };
    const Case cases[] = {
        {Pause::Menu, false, true, true, true},      {Pause::Menu, true, false, false, true},
        {Pause::Menu, true, true, false, false},     {Pause::Choosing, false, true, true, true},
        {Pause::Choosing, true, false, false, true}, {Pause::Choosing, true, true, false, false},
        {Pause::Action, false, true, true, true},    {Pause::Action, true, false, false, true},
        {Pause::Action, true, true, false, false},
    };
    for (const auto& c : cases) {
        system->menuPause = c.pause == Pause::Menu && c.paused;
        system->menuPauseCastTime = c.pause == Pause::Menu && c.castsPaused;
        system->choosingPause = c.pause == Pause::Choosing && c.paused;
        system->choosingPauseCastTime = c.pause == Pause::Choosing && c.castsPaused;
        system->actionPause = c.pause == Pause::Action && c.paused;
        system->actionPauseCastTime = c.pause == Pause::Action && c.castsPaused;
        // Each pause's cause holds in every case: only the settings differ.
        battle->AddMenuUser(a);
        battle->AddChoosingCombatant(b);
        battle->Actions()->AddActive(action);
        EXPECT_EQ(system->CanTick(), c.canTick) << static_cast<int>(c.pause) << c.paused << c.castsPaused;
        EXPECT_EQ(system->IsCastTimeTick(), c.castTick) << static_cast<int>(c.pause) << c.paused << c.castsPaused;
        battle->RemoveMenuUser(a);
        battle->RemoveChoosingCombatant(b);
        battle->Actions()->RemoveActive(action);
        EXPECT_TRUE(system->CanTick());
        EXPECT_TRUE(system->IsCastTimeTick());
    }
}

TEST_F(BattleSystemFlowTest, DynamicActiveTimeGoesOnAFixedTimeAfterAnActionStarts) {
    systems->activeTime->minTimeBetween = 0.5f;
    StartProject();
    Line();
    StartBattle(BattleSystemType::ActiveTime);
    auto system = Qarn::Battle()->SystemSettings()->activeTime;
    auto still = Make<PlainAction>(x);
    system->PerformingAction(still);
    EXPECT_FALSE(still->isPerforming) << "only dynamic combat follows a started action";
    system->dynamicCombat = true;
    auto action = Make<PlainAction>(x);
    system->PerformingAction(action);
    EXPECT_TRUE(action->isPerforming);
    StepSeconds(0.4f);
    EXPECT_FALSE(action->notifiedFinished);
    StepSeconds(0.2f);
    EXPECT_TRUE(action->notifiedFinished);
    system->minTimeBetween = 0;
    auto next = Make<PlainAction>(y);
    system->PerformingAction(next);
    EXPECT_TRUE(next->notifiedFinished) << "without a delay at once";
}

TEST_F(BattleSystemFlowTest, TheRealTimeChooserIsAlwaysThePlayersLeader) {
    StartProject();
    Line();
    StartBattle(BattleSystemType::RealTime);
    auto system = Qarn::Battle()->System();
    EXPECT_EQ(system->SelectingCombatant(), a);
    EXPECT_TRUE(system->IsMenuBackAllowed());
    EXPECT_TRUE(system->IsDynamicCombat());
    Qarn::Battle()->AddMenuUser(b);
    EXPECT_FALSE(system->DoCombatantTick());
    EXPECT_EQ(system->SelectingCombatant(), a);
}

// In real time the key opens the leader's menu, closes it again only where the system says so, and does nothing for a
// dead leader.
TEST_F(BattleSystemFlowTest, TheRealTimeBattleMenuKeyServesOnlyALivingLeader) {
    auto keys = Make<InputKeysSettings>();
    keys->data = {Make<InputKey>("Menu", KeyCode::Space, KeyCode::None, InputHandling::Down)};
    for (const char* name : {"H", "V", "Accept", "Cancel"}) {
        keys->data.Add(Make<InputKey>(name, KeyCode::None, KeyCode::None, InputHandling::Down));
    }
    SetData(SettingsKind::InputKeysSettings, keys);
    StartProject();
    Line();
    StartBattle(BattleSystemType::RealTime);
    auto system = Qarn::Battle()->SystemSettings()->realTime;
    auto menu = a->Battle()->BattleMenu();
    ASSERT_TRUE(menu);
    auto Press = [&] {
        PlayInput("0 down Space\n2 up Space");
        Step();
    };
    Step();
    ASSERT_FALSE(a->Actions()->IsChoosing());
    Press();
    ASSERT_TRUE(a->Actions()->IsChoosing());
    EXPECT_TRUE(menu->IsOpen());
    Press();
    EXPECT_TRUE(menu->IsOpen()) << "a second press changes nothing unless the key closes";
    EXPECT_TRUE(a->Actions()->IsChoosing());
    system->keyCloses = true;
    a->Status()->SetDeathState(CombatantDeathState::Dead);
    Press();
    EXPECT_TRUE(menu->IsOpen()) << "the key does nothing for a dead leader";
    a->Status()->SetDeathState(CombatantDeathState::Alive);
    Press();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(a->Actions()->IsChoosing()) << "the choice is given up";
}

TEST_F(BattleSystemFlowTest, TheBattleMenuKeyOpensTheChoosersMenu) {
    CheckBattleMenuKey(BattleSystemType::TurnBased);
}

TEST_F(BattleSystemFlowTest, TheBattleMenuKeyOpensTheChoosersMenuInActiveTime) {
    CheckBattleMenuKey(BattleSystemType::ActiveTime);
    // Where closing by key ends the turn, the chooser stops choosing and no longer waits for the player.
    auto system = Qarn::Battle()->SystemSettings()->activeTime;
    system->battleMenuKeyEndsTurn = true;
    PlayInput("0 down Space\n2 up Space");
    Step();
    ASSERT_TRUE(a->Battle()->BattleMenu()->IsOpen());
    PlayInput("0 down Space\n2 up Space");
    Step();
    EXPECT_FALSE(a->Battle()->BattleMenu()->IsOpen());
    EXPECT_FALSE(a->Actions()->IsChoosing());
    EXPECT_NE(system->SelectingCombatant(), a);
}

TEST_F(BattleSystemFlowTest, TheBattleMenuKeyOpensTheChoosersMenuInAPhase) {
    CheckBattleMenuKey(BattleSystemType::Phase);
}

TEST_F(BattleSystemFlowTest, PhaseKeysEndThePlayersPhaseAndPickWhoActs) {
    auto keys = Make<InputKeysSettings>();
    keys->data = {Make<InputKey>("End", KeyCode::E, KeyCode::None, InputHandling::Down),
                  Make<InputKey>("Next", KeyCode::N, KeyCode::None, InputHandling::Down)};
    SetData(SettingsKind::InputKeysSettings, keys);
    auto choice = systems->phase->combatantChoice;
    choice->showSelectionBox = false;
    choice->useKeys = true;
    choice->endPhaseKeyID = 0;
    choice->nextCombatantKeyID = 1;
    choice->previousCombatantKeyID = 1;
    StartProject();
    Line();
    StartBattle(BattleSystemType::Phase);
    Perform(2, 10);
    EXPECT_TRUE(order->names.IsEmpty()) << "the heroes wait for the player";
    // Ending the heroes' phase lets the monsters act at once.
    PlayInput("0 down E\n1 up E");
    EXPECT_EQ(Joined(Perform(2)), "X Y");
    Perform(3, 10);
    EXPECT_EQ(Joined(order->names), "X Y") << "the heroes wait again in the next turn";
    // The key for the next combatant picks the first one; its action waits until the whole faction has chosen.
    PlayInput("0 down N\n1 up N");
    Perform(3, 10);
    EXPECT_EQ(Joined(order->names), "X Y");
    PlayInput("0 down N\n1 up N");
    EXPECT_EQ(Joined(Perform(4)), "X Y A B");
}

TEST_F(BattleSystemFlowTest, TheCombatantKeysStepThroughThePhaseAndWrapAtItsEnds) {
    auto keys = Make<InputKeysSettings>();
    keys->data = {Make<InputKey>("End", KeyCode::E, KeyCode::None, InputHandling::Down),
                  Make<InputKey>("Next", KeyCode::N, KeyCode::None, InputHandling::Down),
                  Make<InputKey>("Previous", KeyCode::P, KeyCode::None, InputHandling::Down)};
    SetData(SettingsKind::InputKeysSettings, keys);
    auto choice = systems->phase->combatantChoice;
    choice->showSelectionBox = false;
    choice->useKeys = true;
    choice->endPhaseKeyID = 0;
    choice->nextCombatantKeyID = 1;
    choice->previousCombatantKeyID = 2;
    StartProject();
    Line();
    // The player leads three heroes.
    auto c = Fighter("C", 0);
    for (auto hero : {b, c}) {
        hero->AI()->SetAIControlled(false);
    }
    StartBattle(BattleSystemType::Phase);
    Step();
    // Nobody chooses yet: the next key picks the first. After that the one picked leaves the heroes' list and the
    // keys count from where it stood; the previous key before the first and the next key past the last wrap round.
    std::string picked;
    for (char key : std::string("NPPNN")) {
        PlayInput(std::string("0 down ") + key + "\n1 up " + key);
        Step();
        Step();
        auto selecting = Qarn::Battle()->System()->SelectingCombatant();
        picked += selecting ? selecting->GetName() : "-";
    }
    EXPECT_EQ(picked, "ACBCA");
    EXPECT_TRUE(order->names.IsEmpty());
}

struct PhaseTurnStartCase {
    PhaseTurnStartType autoStartTurn;
    std::string expected;  ///< Whose turns and actions start, in order.
};

class PhaseTurnStartTest : public BattleSystemFlowTest, public testing::WithParamInterface<PhaseTurnStartCase> {};

TEST_P(PhaseTurnStartTest, TurnsStartWhenThePhaseStartsOrWhenEachChooses) {
    // Each action is performed as soon as it is chosen, so that the turns that start early show.
    auto phase = systems->phase;
    phase->activeCommand = true;
    phase->autoStartTurn = GetParam().autoStartTurn;
    phase->combatantChoice->useCombatantChoice = false;
    StartProject();
    Line();
    StartBattle(BattleSystemType::Phase);
    Perform(4);
    EXPECT_EQ(Joined(order->turnsAndActions), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Phases, PhaseTurnStartTest,
                         testing::Values(PhaseTurnStartCase{PhaseTurnStartType::PhaseEnd, "+A A +B B +X X +Y Y"},
                                         PhaseTurnStartCase{PhaseTurnStartType::None, "+A A +B B +X X +Y Y"},
                                         PhaseTurnStartCase{PhaseTurnStartType::PhaseStart, "+A +B A B +X +Y X Y"}));

class PhaseEndKeyTest : public BattleSystemFlowTest, public testing::WithParamInterface<PhaseTurnStartCase> {};

TEST_P(PhaseEndKeyTest, EndingThePhaseEndsTheTurnsOfThoseWhoHaveNotChosenWhereAsked) {
    auto keys = Make<InputKeysSettings>();
    keys->data = {Make<InputKey>("End", KeyCode::E, KeyCode::None, InputHandling::Down),
                  Make<InputKey>("Next", KeyCode::N, KeyCode::None, InputHandling::Down)};
    SetData(SettingsKind::InputKeysSettings, keys);
    auto choice = systems->phase->combatantChoice;
    choice->showSelectionBox = false;
    choice->useKeys = true;
    choice->endPhaseKeyID = 0;
    choice->nextCombatantKeyID = 1;
    choice->previousCombatantKeyID = 1;
    systems->phase->autoStartTurn = GetParam().autoStartTurn;
    StartProject();
    Line();
    StartBattle(BattleSystemType::Phase);
    Perform(2, 10);
    ASSERT_TRUE(order->turnsAndActions.IsEmpty()) << Joined(order->turnsAndActions);
    PlayInput("0 down E\n1 up E");
    Perform(2);
    EXPECT_EQ(Joined(order->turnsAndActions), GetParam().expected);
    // A turn that is started and ended at once never lets its combatant act, so only its state tells.
    EXPECT_EQ(a->Battle()->TurnState(), GetParam().autoStartTurn == PhaseTurnStartType::PhaseEnd
                                            ? CombatantTurnState::AfterTurn
                                            : CombatantTurnState::BeforeTurn);
}

INSTANTIATE_TEST_SUITE_P(Phases, PhaseEndKeyTest,
                         testing::Values(PhaseTurnStartCase{PhaseTurnStartType::PhaseEnd, "+X +Y X Y"},
                                         PhaseTurnStartCase{PhaseTurnStartType::None, "+X +Y X Y"}));

TEST_F(BattleSystemFlowTest, AForecastOfAllTurnsEndsWhenSomebodyNeverActs) {
    TurnBased()->mode = TurnBasedMode::MultiTurns;
    speeds = {30, 11, 19, 0};
    StartProject();
    Line();
    StartBattle(BattleSystemType::TurnBased);
    auto forecast = TurnBased()->GetTurnOrder(/*addSelecting=*/true, -1, /*usePreview=*/false);
    EXPECT_FALSE(forecast.Contains(y));
    EXPECT_GT(forecast.Count(), 3);
    auto six = TurnBased()->GetTurnOrder(/*addSelecting=*/true, 6, /*usePreview=*/false);
    EXPECT_EQ(six.Count(), 6);
}

// A forecast of all turns looks as many turns ahead as the setting `turnOrderForecastSteps` allows.
TEST_F(BattleSystemFlowTest, AForecastOfAllTurnsLooksAsFarAheadAsTheSettingAllows) {
    TurnBased()->mode = TurnBasedMode::MultiTurns;
    speeds = {30, 11, 19, 0};
    StartProject();
    Line();
    StartBattle(BattleSystemType::TurnBased);
    const auto forecast = [&] { return TurnBased()->GetTurnOrder(/*addSelecting=*/true, -1, /*usePreview=*/false); };
    EXPECT_EQ(Engine::Limits().turnOrderForecastSteps, 1000);
    // With no turns to look ahead, the forecast holds who comes first as things stand.
    int before = 0;
    ForEachSetting(&Engine::InputLimits::turnOrderForecastSteps, {0}, [&](int) { before = forecast().Count(); });
    ForEachSetting(&Engine::InputLimits::turnOrderForecastSteps, {10, 1000},
                   [&](int setting) { EXPECT_EQ(forecast().Count(), before + setting) << "Y never acts"; });
}

TEST_F(BattleSystemFlowTest, AForecastOfMultiTurnsRestartsWhoeverComesFirst) {
    // A gains 10 a turn and is choosing; X gains 4 from 0. X's 4, 8, 12 overtakes A's 10 at the third step.
    TurnBased()->mode = TurnBasedMode::MultiTurns;
    speeds = {10, 4};
    StartProject();
    a = Fighter("A", 0);
    x = Fighter("X", 1, Enemies());
    StartBattle(BattleSystemType::TurnBased);
    for (int frame = 0; frame < 30 && !a->Actions()->IsChoosing(); ++frame) {
        Step();
    }
    ASSERT_EQ(Qarn::Battle()->System()->SelectingCombatant(), a);
    x->Battle()->SetTurnValue(0.0f);
    List<std::string> names;
    for (auto combatant : TurnBased()->GetTurnOrder(/*addSelecting=*/true, 6, /*usePreview=*/false)) {
        names.Add(combatant->GetName());
    }
    EXPECT_EQ(Joined(names), "A A A X A A");
}

}  // namespace
}  // namespace QarnFramework
