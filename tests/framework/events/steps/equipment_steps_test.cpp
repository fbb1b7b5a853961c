/*
 * Equips, unequips, switches, locks and wears out pieces through event steps, and tests the steps
 * that check or branch on what is worn or stored. A test first starts a project with two members,
 * then puts pieces on directly or through a step, runs its steps in an event whose actors are
 * those members, and reads the parts, inventories and two probes that tell a pass from a fail.
 * Three tests call the equipping itself, to see when it refuses a piece and what the trace says
 * about it. Settings are shared through Qarn, so a test that changes them for several cases starts
 * the project anew for each.
 */
#include "framework/events/steps/equipment/equipment_steps.h"

#include "engine/scene/transform.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/events/actors/event_actor.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/next_nodes.h"
#include "framework/events/event_probes.h"
#include "framework/events/steps/equipment/durability_steps.h"
#include "framework/events/steps/equipment/equipment_part_steps.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/items/definitions/equipment_viewer.h"
#include "framework/items/definitions/start_equipment.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/menu/parts/menu_parts_test.h"
#include "framework/values/requirements/base_status_requirement_type.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/value_check.h"
#include "support/drawn_values.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using StepRef = Ref<BaseEventStep>;

/// The sword that takes both hands and the dagger of the menu tests, a blade for either hand, a shield for the off hand
/// and a helmet for the top; the blade and the helmet wear out from 10. Actor k of an event is member k.
class EquipmentStepsTest : public MenuPartsTest {
protected:
    // Ids are places in the settings' lists: the blade is appended behind the two weapons of the
    // menu tests, while shield and helmet follow the order in which StartProject lists the
    // armours.
    static constexpr int kBlade = 2;
    static constexpr int kShield = 0;
    static constexpr int kHelmet = 1;
    // Parts are places in the class's equipment parts, and the lists of three flags used below
    // follow the same order: main hand, off hand, top.
    static constexpr int kMainHand = 0;
    static constexpr int kOffHand = 1;
    static constexpr int kTop = 2;

    // Starts a project and makes both members. The armours are set before StartParts, the blade is
    // added after it, and the members come last, so that they are made with the finished settings.
    // Calling it again replaces the members and the armours.
    void StartProject(CombatantScope inventories = CombatantScope::Individual) {
        auto armors = Make<ArmorsSettings>();
        armors->data = {Armour("Shield", {false, true, false}), Armour("Helmet", {false, false, true})};
        WearsOut(armors->data[kHelmet]);
        SetData(SettingsKind::ArmorsSettings, armors);
        StartParts();
        auto blade = Make<QarnFramework::Weapon>();
        blade->partSet = {On(EquipType::Single, {true, true, false})};
        blade->level = {Make<EquipmentLevel>()};
        WearsOut(blade);
        // Appending gives the blade the id 2 that kBlade relies on.
        Qarn::Weapons()->data.Add(blade);
        auto available = Qarn::Classes()->Get(0)->equipment;
        // One flag for each weapon and each armour by id; a piece whose flag is off cannot be put
        // on, as later tests show.
        available->weapon = {true, true, true};
        available->armor = {true, true};
        // Set before the members are made. With Group both share one inventory; otherwise each has
        // an inventory of its own.
        Qarn::InventorySettings()->type = inventories;
        first = Member("First");
        second = Member("Second");
    }

    // A part set for pieces that block nothing: the lists of blocked parts and viewers are as long
    // as `parts`, with every flag off.
    static Ref<EquipableOn> On(EquipType type, const List<bool>& parts) {
        auto on = Make<EquipableOn>();
        on->equipType = type;
        on->equipPart = parts;
        on->blockPart = {false, false, false};
        on->blockViewer = {false, false, false};
        return on;
    }

    static Ref<Armor> Armour(const std::string& name, const List<bool>& parts) {
        auto armour = Make<Armor>();
        armour->SetLanguageName(name);
        armour->partSet = {On(EquipType::Single, parts)};
        // Levels count from 1 in a shortcut and from 0 in this list, so the one entry here is
        // level 1.
        armour->level = {Make<EquipmentLevel>()};
        return armour;
    }

    // Changes the first level in place, so the equipment must already have one.
    static void WearsOut(Ref<Equipment> equipment) {
        equipment->level[0]->useDurability = true;
        equipment->level[0]->maxDurability = Make<FloatValue>(10.0F);
    }

    // Each call makes a new instance. Two pieces of the same kind and id are equal but not the
    // same, which several steps tell apart.
    static Ref<EquipShortcut> Piece(EquipSet kind, int id, int level = 1) {
        return Make<EquipShortcut>(kind, id, level, 1);
    }

    /// Puts a new piece on the part, and answers the piece that is worn there.
    static Ref<EquipShortcut> PutOn(Ref<Combatant> combatant, EquipSet kind, int id, int part) {
        combatant->Equipment()->Equip(part, Piece(kind, id), Ref<Combatant>(), Ref<Combatant>(), /*reset=*/true);
        // Reads the piece back from the part instead of returning the one passed in. If the
        // equipping was refused, this is whatever the part held before, possibly null.
        return combatant->Equipment()->Item(part)->Equipment();
    }

    // Null for an empty part, which is why tests use the result directly as a condition.
    static Ref<EquipShortcut> Worn(Ref<Combatant> combatant, int part) {
        return combatant->Equipment()->Item(part)->Equipment();
    }

    // Compares kind and id; level and instance do not count, and an empty part answers false.
    static bool Wearing(Ref<Combatant> combatant, int part, EquipSet kind, int id) {
        auto worn = Worn(combatant, part);
        return worn && worn->IsType(kind) && worn->ID() == id;
    }

    static int Stored(Ref<Combatant> combatant, EquipSet kind, int id) {
        auto inventory = combatant->Inventory();
        return kind == EquipSet::Weapon ? inventory->Weapons()->GetCount(id, -1)
                                        : inventory->Armors()->GetCount(id, -1);
    }

    static Ref<EventObjectSetting> Actor(int index) {
        auto selection = Make<EventObjectSetting>();
        selection->aID = index;
        return selection;
    }

    static Ref<EventSelectedData> Selected(const std::string& key) {
        auto list = Make<EventSelectedData>();
        list->key = Make<EventString>(key);
        return list;
    }

    /// Runs the steps one after another with both members as actors; a check that fails goes to `failed`, the last
    /// step on to `passed`.
    Ref<GameEvent> Play(const List<StepRef>& steps, const std::map<std::string, List<Ref<Managed>>>& selected = {},
                        const List<Ref<WorldObject>>& found = {}) {
        // The probes live as long as the fixture, so their counts start from 0 for each run.
        passed->runs = 0;
        failed->runs = 0;
        List<StepRef> graph;
        for (auto step : steps) {
            // The count before adding is this step's own index, so one more is the next step, or
            // `passed` after the last one. For a single check the graph is check 0, passed 1,
            // failed 2: a pass goes on at 1, a fail at 2.
            step->next = graph.Count() + 1;
            if (auto check = As<BaseEventCheckStep>(step)) {
                check->nextFail = steps.Count() + 1;
            }
            graph.Add(step);
        }
        // With n steps the probes sit at n and n + 1, so n + 2 lies past the end and ends the
        // event after one probe.
        passed->next = steps.Count() + 2;
        failed->next = steps.Count() + 2;
        graph.Add(passed);
        graph.Add(failed);
        auto event = Make<GameEvent>();
        event->step = graph;
        event->startIndex = 0;
        // The found objects are put in before the event starts and must survive the start.
        event->clearFoundObjects = false;
        for (int index = 0; index < 2; ++index) {
            auto actor = Make<EventActor>(ActorType::Member);
            actor->memberIndex = index;
            event->actor.Add(actor);
        }
        // The lists are filled before the start, so the first step can already select from them. A
        // key that is not given stays without entries, which tests use to select nobody.
        for (const auto& [key, entries] : selected) {
            Selected(key)->Change(event, entries, ListChangeType::Add);
        }
        event->ChangeFoundObjects("found", found, ListChangeType::Set);
        event->StartEvent(nullptr, nullptr);
        return event;
    }

    bool Passes(StepRef check, const std::map<std::string, List<Ref<Managed>>>& selected = {}) {
        Play({check}, selected);
        // Exactly one probe must have run. An event that stops on its way runs neither, and would
        // otherwise pass for a failed check.
        EXPECT_EQ(passed->runs + failed->runs, 1);
        return passed->runs == 1;
    }

    // Selects whatever the run holds under "both", in the order of the list. A test has to hand
    // that list to Play or Passes; without it nobody is selected.
    static Ref<EventObjectSetting> Both() {
        auto selection = Make<EventObjectSetting>();
        selection->type = EventObjectType::SelectedData;
        selection->selectedData = Selected("both");
        return selection;
    }

    List<Ref<Managed>> BothMembers() const { return {first, second}; }

    Ref<Combatant> first;
    Ref<Combatant> second;
    // Shared by all runs of a test. Play resets and rewires them, so a test that builds its own
    // event must do so itself.
    Ref<ProbeCountStep> passed = Make<ProbeCountStep>();
    Ref<ProbeCountStep> failed = Make<ProbeCountStep>();
};

// Changing what is worn

TEST_F(EquipmentStepsTest, AStepEquipsANewOrAStoredPieceAndUnequipsAPartOrEverything) {
    StartProject();
    // Builds a step for the first member; with `equip` at None the same step takes the piece off
    // the part instead.
    auto change = [](EquipSet equip, int id, int part, bool fromInventory, int level = 1) {
        auto step = Make<ChangeEquipmentStep>();
        step->usedObject = Actor(0);
        step->equip = equip;
        step->equipID = id;
        step->partID = part;
        step->fromInventory = fromInventory;
        step->lvl = level;
        return step;
    };
    Play({change(EquipSet::Weapon, kDagger, kMainHand, false)});
    EXPECT_TRUE(Wearing(first, kMainHand, EquipSet::Weapon, kDagger));
    EXPECT_FALSE(Worn(second, kMainHand)) << "only the selected combatant";

    auto blade = Piece(EquipSet::Weapon, kBlade);
    Give(first, blade);
    // Asks for level 2 while the stored blade has level 1. Nothing is found, and the worn dagger
    // must not be taken off for it.
    Play({change(EquipSet::Weapon, kBlade, kMainHand, true, 2)});
    EXPECT_TRUE(Wearing(first, kMainHand, EquipSet::Weapon, kDagger)) << "no stored blade of level 2";
    Play({change(EquipSet::Weapon, kBlade, kMainHand, true)});
    EXPECT_TRUE(Wearing(first, kMainHand, EquipSet::Weapon, kBlade));
    EXPECT_EQ(Stored(first, EquipSet::Weapon, kBlade), 0) << "taken from the inventory";
    // The replaced piece goes back to the inventory here because keepEquipment keeps its default;
    // the next step turns it off.
    EXPECT_EQ(Stored(first, EquipSet::Weapon, kDagger), 1) << "the dagger is kept";

    auto off = change(EquipSet::None, 0, kMainHand, false);
    off->keepEquipment = false;
    Play({off});
    EXPECT_FALSE(Worn(first, kMainHand));
    EXPECT_EQ(Stored(first, EquipSet::Weapon, kBlade), 0) << "not kept";

    PutOn(first, EquipSet::Weapon, kDagger, kMainHand);
    PutOn(first, EquipSet::Armor, kHelmet, kTop);
    auto all = change(EquipSet::None, 0, kMainHand, false);
    all->all = true;
    all->keepEquipment = false;
    Play({all});
    EXPECT_FALSE(Worn(first, kMainHand));
    EXPECT_FALSE(Worn(first, kTop));
    // One dagger was stored when the blade replaced it, and the one worn now joins it, which makes
    // 2 although keepEquipment is off.
    EXPECT_EQ(Stored(first, EquipSet::Weapon, kDagger), 2) << "taking everything off always keeps it";
    EXPECT_EQ(Stored(first, EquipSet::Armor, kHelmet), 1);

    auto older = Make<ChangeEquipmentStep>();
    // Starts from the data of a new step, so the fields that the older keys do not cover stay
    // filled.
    auto data = older->GetData();
    // Read as actor 1, part 1 and piece 0, the older keys put the shield on the off hand of the
    // second member.
    data->Set("id", 1);
    data->Set("id2", kOffHand);
    data->Set("id3", kShield);
    older->SetData(data);
    // The older keys carry the piece's id but not its kind, which is therefore set after the data
    // is read.
    older->equip = EquipSet::Armor;
    Play({older});
    EXPECT_TRUE(Wearing(second, kOffHand, EquipSet::Armor, kShield)) << "actor, part and piece from older keys";
}

/// A requirement that the combatant's level is below `bound`.
Ref<StatusRequirement> LevelBelow(float bound) {
    auto level = Make<Requirements::LevelRequirementType>();
    level->check = Make<ValueCheck>(bound);
    level->check->type = ValueCheckType::IsLess;
    auto selection = Make<Requirements::StatusRequirementSelection>();
    selection->settings = level;
    // The selection names its requirement type by class name as well as holding its settings, so
    // the two have to agree.
    selection->type = level->GetClassInfo().FullName();
    auto requirement = Make<StatusRequirement>();
    requirement->status = selection;
    return requirement;
}

/// Used up, the helmet comes off or stays on as its level's durabilityType says.
Ref<EquipShortcut> UsedUpHelmet(EquipmentDurabilityType whenUsedUp) {
    // Changes the armour's settings, not this one piece, so it holds for every helmet until
    // StartProject sets new armours.
    Qarn::Armors()->Get(1)->level[0]->durabilityType = whenUsedUp;
    auto helmet = Make<EquipShortcut>(EquipSet::Armor, 1, 1, 1);
    // Durability 0 of 10, which is what used up means here.
    helmet->SetDurability(0, 10);
    return helmet;
}

/// Whether a piece may be put on at all: its equipment, its durability, the combatant's available equipment, its part
/// sets and its equipRequirements, each of which alone says no.
TEST_F(EquipmentStepsTest, APieceMayBePutOnWhereEachOfItsTestsHolds) {
    // The piece comes from a function, since it has to be made after StartProject, and since
    // several cases change that project's settings first.
    struct Case {
        std::function<Ref<EquipShortcut>()> piece;
        bool equips;
    };
    auto helmet = [] { return Piece(EquipSet::Armor, kHelmet); };
    List<Case> cases = {
        {helmet, true},
        {[] { return Piece(EquipSet::Weapon, kBlade); }, true},
        {[] { return Piece(EquipSet::None, 0); }, false},
        {[] { return Piece(EquipSet::Armor, 5); }, false},
        {[] { return UsedUpHelmet(EquipmentDurabilityType::Unequip); }, false},
        {[] { return UsedUpHelmet(EquipmentDurabilityType::Destroy); }, false},
        {[] { return UsedUpHelmet(EquipmentDurabilityType::NoBonuses); }, true},
        {[=] {
             // The second flag belongs to the helmet, id 1, so it alone becomes unavailable.
             Qarn::Classes()->Get(0)->equipment->armor = {true, false};
             return helmet();
         },
         false},
        {[=] {
             Qarn::Armors()->Get(kHelmet)->partSet = {On(EquipType::Single, {false, false, false})};
             return helmet();
         },
         false},
        {[=] {
             // The first set names no part and the second names the top; one usable set is enough.
             Qarn::Armors()->Get(kHelmet)->partSet = {On(EquipType::Single, {false, false, false}),
                                                      On(EquipType::Single, {false, false, true})};
             return helmet();
         },
         true},
        {[=] {
             // A new member's level is below 10 but not below 0, so the first requirement holds
             // and the second fails. All are needed by default, which refuses the piece.
             Qarn::Armors()->Get(kHelmet)->equipRequirements->statusRequirement = {LevelBelow(10), LevelBelow(0)};
             return helmet();
         },
         false},
        {[=] {
             Qarn::Armors()->Get(kHelmet)->equipRequirements->statusRequirement = {LevelBelow(10)};
             return helmet();
         },
         true},
        {[=] {
             auto requirements = Qarn::Armors()->Get(kHelmet)->equipRequirements;
             requirements->statusRequirement = {LevelBelow(0), LevelBelow(10)};
             // The same mix of one failing and one holding requirement now passes, because one is
             // enough.
             requirements->needed = Needed::One;
             return helmet();
         },
         true},
        {[=] {
             // Availability, requirements and durability all say no together, so the piece is
             // still refused when several tests fail at once.
             Qarn::Classes()->Get(0)->equipment->armor = {true, false};
             Qarn::Armors()->Get(kHelmet)->equipRequirements->statusRequirement = {LevelBelow(0)};
             return UsedUpHelmet(EquipmentDurabilityType::Unequip);
         },
         false},
    };
    for (int i = 0; i < cases.Count(); ++i) {
        // A new project for each case undoes what the case before changed in classes and armours.
        StartProject();
        auto piece = cases[i].piece();
        EXPECT_EQ(piece->CanEquip(first), cases[i].equips) << i;
    }
}

/// Traced, a piece that is not put on says why, in the order in which the equipping tests it.
TEST_F(EquipmentStepsTest, TheTraceSaysWhyAPieceIsNotPutOn) {
    struct Case {
        // Runs after StartProject, so `first` is the member of the current case when the lambda
        // that locks the parts uses it.
        std::function<void()> setUp;
        EquipSet kind;
        int id, part;
        std::string reason;
    };
    // A part of -1 leaves the choice of the part to the equipping, which is why that case speaks
    // of no available part, while the others are refused at the part they name or before any part
    // is looked at.
    List<Case> cases = {
        {[] {}, EquipSet::Armor, kShield, kMainHand,
         "none of its part sets fits part 0, or a part that it takes or blocks is locked"},
        {[this] { first->Equipment()->LockAll(/*lockParts=*/true); }, EquipSet::Armor, kHelmet, -1,
         "no available part of the combatant fits one of its part sets, or a part that it takes or blocks is locked"},
        {[] {
             Qarn::Classes()->Get(0)->equipment->armor = {true, false};
         },
         EquipSet::Armor, kHelmet, kTop, "the combatant's available equipment leaves it out"},
        {[&] {
             // The index in the reason counts from 0: bound 10 holds, bound 0 fails, so
             // requirement 1 is named.
             Qarn::Armors()->Get(kHelmet)->equipRequirements->statusRequirement = {LevelBelow(10), LevelBelow(0)};
         },
         EquipSet::Armor, kHelmet, kTop, "its equipRequirements fail (All needed; statusRequirement 1 fails first)"},
        {[] {
             Qarn::Armors()->Get(kHelmet)->partSet = {On(EquipType::Single, {false, false, false})};
         },
         EquipSet::Armor, kHelmet, kTop, "none of its part sets names an equipment part that the combatant has"},
        {[] {}, EquipSet::Weapon, kBlade, 7, "part 7 is not one of the combatant's 3 parts"},
        {[] {}, EquipSet::None, 0, kTop, "it is no weapon or armour"},
        {[] {}, EquipSet::Armor, 5, kTop, "it names no equipment"},
    };
    for (int i = 0; i < cases.Count(); ++i) {
        StartProject();
        cases[i].setUp();
        // Cases change the class, the armours or the locks after the member was made, so its parts
        // are worked out again before the piece is tried.
        first->Equipment()->CheckAvailableParts(/*reset=*/false);
        // Starting the project may log too; the comparison below expects the refusal as the one
        // line in the log.
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        EXPECT_FALSE(first->Equipment()->Equip(cases[i].part, Piece(cases[i].kind, cases[i].id), Ref<Combatant>(),
                                               Ref<Combatant>(), /*reset=*/true))
            << i;
        PlayTrace::Set(false, false);
        // The name is taken from an equal piece, so the cases that name no real equipment get
        // whatever name such a piece has.
        const std::string name = Piece(cases[i].kind, cases[i].id)->GetName();
        EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{"trace equipment of \"First\": does not put on \"" + name +
                                                          "\", since " + cases[i].reason})
            << i;
    }
}

/// Working out why a piece is not put on tests its requirements again, and a bound drawn at random is drawn again; the
/// trace gives that draw back, so that the game draws on as it does untraced.
TEST_F(EquipmentStepsTest, TheTraceOfAPieceNotPutOnLeavesTheRandomNumbersAsTheyWere) {
    // Holds the number of draws and the next random number of the first round, which is why the
    // untraced round has to come first.
    std::optional<std::pair<std::int64_t, float>> untraced;
    for (const bool traced : {false, true}) {
        SCOPED_TRACE(traced);
        StartProject();
        auto drawnBound = LevelBelow(0);
        // Whatever is drawn between -5 and -3 lies below the member's level, so the requirement
        // fails in both rounds and the refusal does not depend on the draw.
        As<Requirements::LevelRequirementType>(drawnBound->status->settings)->check->value =
            DrawnValues::Between(-5, -3);
        Qarn::Armors()->Get(kHelmet)->equipRequirements->statusRequirement = {drawnBound};
        TestLog::TakeInfos();
        // Seeding after the project has started keeps its own draws out of the comparison, so both
        // rounds begin at the same number.
        Engine::Random::Seed(11);
        PlayTrace::Set(traced, /*tracesAI=*/false);
        EXPECT_FALSE(first->Equipment()->Equip(kTop, Piece(EquipSet::Armor, kHelmet), Ref<Combatant>(),
                                               Ref<Combatant>(), /*reset=*/true));
        PlayTrace::Set(false, false);
        EXPECT_EQ(TestLog::TakeInfos().Count(), traced ? 1 : 0);
        const auto after = DrawnValues::CountAndNext();
        if (!untraced) {
            // Without at least one draw the two rounds would agree even if the trace drew again
            // and kept the draw.
            EXPECT_GE(after.first, 1) << "the bound is drawn";
            untraced = after;
        } else {
            EXPECT_EQ(after, *untraced);
        }
    }
}

TEST_F(EquipmentStepsTest, ASelectedPieceGoesToTheFirstCombatantThatHoldsIt) {
    StartProject();
    auto shield = Piece(EquipSet::Armor, kShield);
    Give(second, shield);
    auto change = Make<ChangeEquipmentStep>();
    // Both members are tried in the order of the list, first before second.
    change->usedObject = Both();
    change->partID = kOffHand;
    change->useSelectedData = true;
    change->selectedData = Selected("pieces");
    // Skips a member whose inventory lacks the selected piece, so the first one is passed over
    // although it comes first.
    change->selectedDataOnlyInInventory = true;
    change->selectedDataFromInventory = true;
    Play({change}, {{"both", BothMembers()}, {"pieces", {shield}}});
    EXPECT_FALSE(Worn(first, kOffHand));
    EXPECT_TRUE(Wearing(second, kOffHand, EquipSet::Armor, kShield));
    EXPECT_EQ(Stored(second, EquipSet::Armor, kShield), 0);

    // Nobody holds this instance; the first member gets another shield that merely equals it.
    auto copy = Piece(EquipSet::Armor, kShield);
    Give(first, Piece(EquipSet::Armor, kShield));
    change->selectedDataOnlyInstance = true;
    Play({change}, {{"both", BothMembers()}, {"pieces", {copy}}});
    EXPECT_FALSE(Worn(first, kOffHand)) << "an equal piece is not the instance";
    // Equality now counts, and the first member's stored shield matches the selected copy.
    change->selectedDataOnlyInstance = false;
    Play({change}, {{"both", BothMembers()}, {"pieces", {copy}}});
    EXPECT_TRUE(Wearing(first, kOffHand, EquipSet::Armor, kShield)) << "an equal piece will do";

    auto unequip = Make<UnequipSelectedDataStep>();
    unequip->usedObject = Both();
    unequip->selectedData = Selected("worn");
    // Both members wear a shield at this point, and the list names the one on the second member.
    Play({unequip}, {{"both", BothMembers()}, {"worn", {Worn(second, kOffHand)}}});
    EXPECT_FALSE(Worn(second, kOffHand));
    EXPECT_TRUE(Worn(first, kOffHand)) << "only that very piece comes off";
    EXPECT_EQ(Stored(second, EquipSet::Armor, kShield), 1);
}

TEST_F(EquipmentStepsTest, SwitchingPartsMovesWhatFitsAndStoresWhatDoesNot) {
    StartProject();
    PutOn(first, EquipSet::Weapon, kBlade, kMainHand);
    PutOn(first, EquipSet::Armor, kShield, kOffHand);
    // The blade may sit in either hand and moves to the off hand. The shield fits the off hand
    // alone, so it cannot take the blade's old place and goes to the inventory.
    auto pair = Make<SwitchEquipment>();
    pair->partID = kMainHand;
    pair->partID2 = kOffHand;
    auto swap = Make<SwapEquipmentStep>();
    swap->usedObject = Actor(0);
    swap->equipPart = {pair};
    Play({swap});
    EXPECT_TRUE(Wearing(first, kOffHand, EquipSet::Weapon, kBlade));
    EXPECT_FALSE(Worn(first, kMainHand)) << "the shield fits its own part only";
    EXPECT_EQ(Stored(first, EquipSet::Armor, kShield), 1);
}

// Testing what is worn

TEST_F(EquipmentStepsTest, TheForkTestsThePieceThatCoversALinkedPart) {
    StartProject();
    auto sword = PutOn(first, EquipSet::Weapon, kSword, kMainHand);
    // The sword sits on the main hand but covers the off hand too. The fork looks at the off hand,
    // so this link is what the whole test rests on.
    ASSERT_TRUE(first->Equipment()->Item(kOffHand)->IsLinked());
    auto branch = [](EquipSet equip, int id, int next) {
        auto node = Make<EquipmentConditionNextNode>();
        node->equip = equip;
        node->id = id;
        node->next = next;
        return node;
    };
    auto fork = Make<EquipmentForkStep>();
    fork->usedObject = Actor(0);
    fork->partID = kOffHand;
    auto empty = Make<ProbeCountStep>();
    auto swordBranch = Make<ProbeCountStep>();
    auto selectedBranch = Make<ProbeCountStep>();
    for (auto probe : {empty, swordBranch, selectedBranch}) {
        // Lies past the end of the five steps, so the event ends after one probe.
        probe->next = 99;
    }
    auto bySelection = branch(EquipSet::None, 0, 4);
    bySelection->useSelectedData = true;
    bySelection->selectedData = Selected("pieces");
    // The conditions are tried in this order and the first that holds decides. In the event below,
    // 1 is `failed`, 2 `empty`, 3 `swordBranch` and 4 `selectedBranch`. The selection stands
    // before the sword, so the sword's branch is reached just when the selection does not match.
    fork->condition = {branch(EquipSet::Weapon, kDagger, 1), bySelection, branch(EquipSet::Weapon, kSword, 3),
                       branch(EquipSet::None, 0, 2)};
    fork->next = 1;
    // Builds an event of its own, since the fork leads to more probes than the two that Play adds
    // to a graph. The counts are reset here for the same reason.
    auto run = [&](Ref<EquipShortcut> selected) {
        for (auto probe : {empty, swordBranch, selectedBranch}) {
            probe->runs = 0;
        }
        auto event = Make<GameEvent>();
        event->step = {fork, failed, empty, swordBranch, selectedBranch};
        event->startIndex = 0;
        auto actor = Make<EventActor>(ActorType::Member);
        event->actor = {actor};
        failed->next = 99;
        failed->runs = 0;
        if (selected) {
            Selected("pieces")->Change(event, Ref<Managed>(selected), ListChangeType::Add);
        }
        event->StartEvent(nullptr, nullptr);
    };
    run(nullptr);
    EXPECT_EQ(swordBranch->runs, 1) << "the sword's level does not count";
    // This is the very instance that PutOn answered, so the condition on selected data holds and
    // comes before the one for the sword.
    run(sword);
    EXPECT_EQ(selectedBranch->runs, 1) << "the selected piece is worn there";
    run(Piece(EquipSet::Weapon, kSword));
    EXPECT_EQ(swordBranch->runs, 1) << "an equal piece is not the one worn";
    // One exit for next and one for each of the four conditions. Exit 3 is therefore condition 2,
    // the sword, which goes on at 3.
    EXPECT_EQ(fork->GetNextCount(), 5);
    EXPECT_EQ(fork->GetNext(3), 3);
    first->Equipment()->UnequipAll(Ref<Combatant>());
    run(nullptr);
    EXPECT_EQ(empty->runs, 1);
}

TEST_F(EquipmentStepsTest, ACheckPassesWhenAnyCombatantWearsThePieceOrHasAnEmptyPart) {
    StartProject();
    auto blade = PutOn(second, EquipSet::Weapon, kBlade, kOffHand);
    auto check = [](EquipSet equip, int id, int part, bool anyPart) {
        auto step = Make<CheckEquipmentStep>();
        // Both members are asked, and the check passes if one of them fits.
        step->usedObject = Both();
        step->equip = equip;
        step->equipID = id;
        step->partID = part;
        step->anyPart = anyPart;
        return step;
    };
    const std::map<std::string, List<Ref<Managed>>> both = {{"both", BothMembers()}};
    EXPECT_TRUE(Passes(check(EquipSet::Weapon, kBlade, kOffHand, false), both));
    EXPECT_FALSE(Passes(check(EquipSet::Weapon, kBlade, kMainHand, false), both));
    // With anyPart on, the part of -1 is not looked up.
    EXPECT_TRUE(Passes(check(EquipSet::Weapon, kBlade, -1, true), both));
    auto higher = check(EquipSet::Weapon, kBlade, kOffHand, false);
    higher->level = 2;
    EXPECT_FALSE(Passes(higher, both)) << "its level is below the one asked for";
    auto anyWeapon = check(EquipSet::Weapon, kDagger, kOffHand, false);
    // The step still names the dagger, but with checkPart on the kind is enough, and the blade on
    // that part is a weapon.
    anyWeapon->checkPart = true;
    EXPECT_TRUE(Passes(anyWeapon, both));
    EXPECT_FALSE(Passes(check(EquipSet::Weapon, kBlade, kOffHand, false), {})) << "nobody selected";

    // Fills the five parts that are still empty; the second member already has the blade in the
    // off hand. A check for None looks for an empty part, so it fails now and passes once one
    // helmet comes off.
    PutOn(first, EquipSet::Weapon, kDagger, kMainHand);
    PutOn(first, EquipSet::Armor, kShield, kOffHand);
    PutOn(first, EquipSet::Armor, kHelmet, kTop);
    PutOn(second, EquipSet::Weapon, kDagger, kMainHand);
    PutOn(second, EquipSet::Armor, kHelmet, kTop);
    EXPECT_FALSE(Passes(check(EquipSet::None, 0, -1, true), both)) << "every part is taken";
    second->Equipment()->Unequip(kTop, Ref<Combatant>(), /*reset=*/true, /*force=*/false);
    EXPECT_TRUE(Passes(check(EquipSet::None, 0, -1, true), both));

    auto selected = check(EquipSet::None, 0, -1, true);
    // From here on the selected list decides and the None above no longer asks for an empty part.
    selected->useSelectedData = true;
    selected->selectedData = Selected("pieces");
    // The list holds an equal blade and the worn one. The run after it leaves out the worn
    // instance and fails, so equality is not enough.
    EXPECT_TRUE(Passes(selected, {{"both", BothMembers()}, {"pieces", {Piece(EquipSet::Weapon, kBlade), blade}}}));
    EXPECT_FALSE(Passes(selected, {{"both", BothMembers()}, {"pieces", {Piece(EquipSet::Weapon, kBlade)}}}));
    EXPECT_FALSE(Passes(selected, {{"both", BothMembers()}})) << "no piece selected";
}

// Parts, locks and viewers

TEST_F(EquipmentStepsTest, PartsAreLockedAddedAndBlockedForEachCombatant) {
    StartProject();
    auto lock = Make<LockEquipmentPartStep>();
    // Locks the part for the second member alone; the check selects both and passes for one locked
    // part.
    lock->usedObject = Actor(1);
    lock->partID = kTop;
    auto locked = Make<CheckPartLockedStep>();
    locked->usedObject = Both();
    locked->partID = kTop;
    const std::map<std::string, List<Ref<Managed>>> both = {{"both", BothMembers()}};
    EXPECT_FALSE(Passes(locked, both));
    Play({lock});
    EXPECT_TRUE(Passes(locked, both)) << "one of them is locked";
    EXPECT_FALSE(Passes(locked, {{"both", {first}}}));
    // With `all` on and lockPart off, every part of the member is unlocked in one step.
    lock->all = true;
    lock->lockPart = false;
    Play({lock});
    EXPECT_FALSE(second->Equipment()->IsPartLocked(kTop));
    lock->all = false;
    // The combatants have three parts, 0 to 2, so 7 names none of them.
    lock->partID = 7;
    locked->partID = 7;
    Play({lock});
    EXPECT_FALSE(Passes(locked, both)) << "a part that does not exist is left alone";

    PutOn(first, EquipSet::Armor, kHelmet, kTop);
    auto block = Make<ChangeBlockedPartStep>();
    block->usedObject = Actor(0);
    block->partID = kTop;
    auto available = Make<CheckPartAvailableStep>();
    available->usedObject = Actor(0);
    available->partID = kTop;
    // The block comes first in the same event, so the check already sees its effect and leaves at
    // `failed`.
    Play({block, available});
    EXPECT_EQ(failed->runs, 1);
    EXPECT_FALSE(Worn(first, kTop)) << "a blocked part loses its piece";
    block->change = SimpleChangeType::Remove;
    Play({block, available});
    EXPECT_EQ(passed->runs, 1);

    // Takes the top out of the class's own parts. The member's parts are worked out again at once,
    // so the part has to come from the step that adds it.
    Qarn::Classes()->Get(0)->equipment->equipPart = {true, true, false};
    first->Equipment()->CheckAvailableParts(/*reset=*/false);
    auto add = Make<ChangeEquipmentPartStep>();
    add->usedObject = Actor(0);
    add->partID = kTop;
    Play({add, available});
    EXPECT_EQ(passed->runs, 1) << "an added part is available";

    auto viewer = Make<ChangeBlockedViewerStep>();
    viewer->usedObject = Actor(0);
    viewer->partID = kOffHand;
    Play({viewer});
    EXPECT_FALSE(first->Equipment()->Item(kOffHand)->DisplayViewer());
}

TEST_F(EquipmentStepsTest, EnabledViewersBelowTheObjectsTakeTheCombatantOfTheirObject) {
    StartProject();
    auto body = NewObject("Body");
    body->AddComponent<CombatantComponent>()->SetCombatant(first);
    auto hand = NewObject("Hand");
    // The viewer on the hand lies below the found object, not on it, so the step has to search the
    // children as well.
    hand->GetTransform()->SetParent(body->GetTransform());
    auto shown = hand->AddComponent<EquipmentViewer>();
    auto off = body->AddComponent<EquipmentViewer>();
    // Sits on the found object itself but is disabled, so being disabled is the reason why it gets
    // no combatant.
    off->SetEnabled(false);
    auto find = Make<EquipmentViewerCombatantStep>();
    find->usedObject = Make<EventObjectSetting>();
    // Play stores the given objects under "found", the key that this selection reads.
    find->usedObject->type = EventObjectType::FoundObjects;
    find->usedObject->objectKey = Make<EventString>("found");
    Play({find}, {}, {body});
    EXPECT_EQ(shown->Combatant(), first);
    EXPECT_FALSE(off->Combatant()) << "a disabled viewer";
}

// Durability

TEST_F(EquipmentStepsTest, DurabilityChangesOnWornAndStoredPiecesAndEachStoredPieceOnce) {
    // A shared inventory makes both members lead to the same stored pieces, which the later part
    // of the test needs.
    StartProject(CombatantScope::Group);
    ASSERT_EQ(first->Inventory(), second->Inventory());
    auto helmet = PutOn(first, EquipSet::Armor, kHelmet, kTop);
    auto blade = PutOn(first, EquipSet::Weapon, kBlade, kMainHand);
    ASSERT_FLOAT_EQ(helmet->Durability(), 10);
    auto worn = Make<ChangeEquipDurabilityStep>();
    worn->usedObject = Actor(0);
    worn->partID = kTop;
    worn->op = SimpleOperator::Sub;
    worn->value = Make<EventFloat>(4.0F);
    Play({worn});
    EXPECT_FLOAT_EQ(helmet->Durability(), 6);
    EXPECT_FLOAT_EQ(blade->Durability(), 10);
    // All worn parts lose 7: the helmet goes from 6 to 0 instead of -1, the blade from 10 to 3.
    worn->allParts = true;
    worn->value = Make<EventFloat>(7.0F);
    Play({worn});
    EXPECT_FLOAT_EQ(helmet->Durability(), 0) << "never below 0";
    EXPECT_FLOAT_EQ(blade->Durability(), 3);
    // Operator and value are still set to take 7 away, yet with `reset` on both pieces return to
    // their maximum of 10.
    worn->reset = true;
    Play({worn});
    EXPECT_FLOAT_EQ(helmet->Durability(), 10);
    EXPECT_FLOAT_EQ(blade->Durability(), 10);

    Give(first, Piece(EquipSet::Armor, kHelmet));
    Give(first, Piece(EquipSet::Weapon, kBlade));
    auto stored = Make<ChangeInventoryDurabilityStep>();
    stored->usedObject = Both();
    stored->partID = kTop;
    stored->op = SimpleOperator::Sub;
    stored->value = Make<EventFloat>(2.0F);
    // Asks the inventory anew each time, since the stored pieces need not be the instances handed
    // to Give.
    auto storedPieces = [&] { return first->Inventory()->GetEquipmentByPart(-1, true, true); };
    for (auto piece : storedPieces()) {
        piece->InitDurability(first);
    }
    // Both members reach the helmet through their shared inventory. Changed once it has 10 - 2 =
    // 8; changed for each member it would have 6.
    Play({stored}, {{"both", BothMembers()}});
    for (auto piece : storedPieces()) {
        EXPECT_FLOAT_EQ(piece->Durability(), piece->IsType(EquipSet::Armor) ? 8 : 10)
            << "the shared helmet changes once, the blade fits no top";
    }

    // Works on the pieces in the list and needs no combatant to be selected.
    auto selected = Make<ChangeSelectedDurabilityStep>();
    selected->selectedData = Selected("pieces");
    selected->op = SimpleOperator::Set;
    selected->value = Make<EventFloat>(1.0F);
    Play({selected}, {{"pieces", {blade}}});
    EXPECT_FLOAT_EQ(blade->Durability(), 1);
}

TEST_F(EquipmentStepsTest, DurabilityChecksLeaveOutPiecesWithoutDurability) {
    StartProject();
    PutOn(first, EquipSet::Weapon, kDagger, kMainHand);  // no durability
    PutOn(second, EquipSet::Weapon, kDagger, kMainHand);
    // Asks for a durability above 5. `needed` joins the tested pieces of one member; neededCom,
    // set further down, joins the members.
    auto check = [](bool allParts, Needed needed) {
        auto step = Make<CheckEquipDurabilityStep>();
        step->usedObject = Both();
        step->partID = kMainHand;
        step->allParts = allParts;
        step->needed = needed;
        step->check->type = ValueCheckType::IsGreater;
        step->check->value = Make<EventFloat>(5.0F);
        return step;
    };
    const std::map<std::string, List<Ref<Managed>>> both = {{"both", BothMembers()}};
    // The daggers have no durability, so no piece is left to test: One fails for want of a match,
    // while All passes further down because nothing contradicts it.
    EXPECT_FALSE(Passes(check(false, Needed::One), both)) << "nobody counts";
    auto nowhere = check(false, Needed::One);
    nowhere->partID = 7;
    EXPECT_FALSE(Passes(nowhere, both));
    EXPECT_TRUE(Passes(check(true, Needed::All), both)) << "no piece tested passes under All";

    auto helmet = PutOn(second, EquipSet::Armor, kHelmet, kTop);
    EXPECT_TRUE(Passes(check(true, Needed::One), both));
    auto full = check(true, Needed::One);
    // Asks for full durability in place of the bound: at 9 of 10 the helmet fails, although 9 is
    // above 5.
    full->isMax = true;
    helmet->ChangeDurability(second, 1, SimpleOperator::Sub);
    EXPECT_FALSE(Passes(full, both));
    // The first member wears just a dagger and has no piece that passes, so requiring both members
    // fails whatever the helmet's state.
    full->neededCom = Needed::All;
    EXPECT_FALSE(Passes(full, both)) << "the first has nothing to test and fails";
    full->neededCom = Needed::One;
    // Back at 10 of 10 the second member passes, and one member is enough.
    helmet->ResetDurability(second);
    EXPECT_TRUE(Passes(full, both));

    auto stored = Make<CheckInventoryDurabilityStep>();
    stored->usedObject = Actor(0);
    stored->anyPart = true;
    stored->check->type = ValueCheckType::IsLess;
    stored->check->value = Make<EventFloat>(5.0F);
    // The first member's inventory is still empty, so no piece can be below 5.
    EXPECT_FALSE(Passes(stored));
    auto worn = Piece(EquipSet::Weapon, kBlade);
    Give(first, worn);
    // Sets the piece that the inventory holds, not the one handed to Give; 3 of 10 is below the
    // bound of 5.
    first->Inventory()->GetEquipmentByPart(-1, true, true)[0]->SetDurability(3, 10);
    EXPECT_TRUE(Passes(stored));

    auto selected = Make<CheckSelectedDurabilityStep>();
    // No list is given under this key in the next two runs, so the result depends on `needed`
    // alone.
    selected->selectedData = Selected("pieces");
    selected->needed = Needed::All;
    EXPECT_TRUE(Passes(selected)) << "no piece under All";
    selected->needed = Needed::One;
    EXPECT_FALSE(Passes(selected)) << "no piece under One";

    auto older = Make<CheckSelectedDurabilityStep>();
    auto data = older->GetData();
    data->Set("check", 2);  // older checks numbered "is greater" 2
    // The older bound and the older key are objects of their own and have to end up in the step's
    // check and in its selected data.
    data->Set("value", Make<EventFloat>(9.0F)->GetData());
    auto key = Make<EventString>("old");
    data->Set("selectedKey", key->GetData());
    older->SetData(data);
    // The helmet was reset to 10, which is above the bound of 9; taking 2 away leaves 8, and the
    // same check fails.
    EXPECT_TRUE(Passes(older, {{"old", {helmet}}}));
    helmet->ChangeDurability(second, 2, SimpleOperator::Sub);
    EXPECT_FALSE(Passes(older, {{"old", {helmet}}}));
}

}  // namespace
}  // namespace QarnFramework
