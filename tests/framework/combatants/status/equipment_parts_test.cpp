/*
 * Exercises how a combatant's usable equipment parts follow from its class, its status effects and
 * the parts added or blocked at run time, and how slots, locks and weapon lists answer their own
 * questions. Each test calls StartProject, which fills the registries and starts the framework;
 * those that need a combatant then call Spawn, which hands it back with its parts checked once.
 * Available reads the outcome as a list of part indexes. The status effect test recalculates the
 * status before it reads that list again, while the run-time lists are read straight after each
 * call.
 */
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/available_equipment.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// Index of the curse in the status effects that StartProject registers, not of an equipment part;
// the part it blocks is 1.
constexpr int kHelmet = 0;

/// Three equipment parts, all open to the one class, and a helmet curse that blocks the second.
class EquipmentPartsTest : public FrameworkTest {
protected:
    // Has to run before Spawn. The parts and effects are handed over before Start, while the class
    // is edited after it, since it is fetched from the running framework.
    void StartProject() {
        auto parts = Make<EquipmentPartsSettings>();
        parts->data = {Make<EquipmentPart>(), Make<EquipmentPart>(), Make<EquipmentPart>()};
        SetData(SettingsKind::EquipmentPartsSettings, parts);
        auto effects = Make<StatusEffectsSettings>();
        auto curse = Make<StatusEffectSetting>("Helmet curse");
        // An index into the parts set above: with the curse in force {0, 1, 2} shrinks to {0, 2}.
        curse->blockedEquipmentPart = {1};
        effects->data = {curse};
        SetData(SettingsKind::StatusEffectsSettings, effects);
        Start();
        // A handler the game already has is kept; one is created only where there is none.
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
        }
        // One flag for each part, by index, so the class offers all three and whatever is absent
        // later was blocked.
        Qarn::Classes()->Get(0)->equipment->equipPart = {true, true, true};
    }

    // Builds a combatant from the first setting without the handler's help. The status is
    // initialised after the base and before the parts are checked.
    static Ref<Combatant> Spawn() {
        auto combatant = Make<Combatant>();
        combatant->BaseInit(Qarn::Combatants()->Get(0), 0, Make<Group>(0), /*showNotification=*/false,
                            /*showConsole=*/false, /*loadGame=*/true);
        combatant->Status()->Init(1);
        // Checks the parts here so that a test can read them before any recalculation.
        combatant->Equipment()->CheckAvailableParts(/*reset=*/false);
        return combatant;
    }

    // The result is compared as an ordered list, so expectations name the indexes from low to
    // high.
    static List<int> Available(Ref<Combatant> combatant) {
        return combatant->Equipment()->GetAvailableParts(Consider::Ignore);
    }
};

TEST_F(EquipmentPartsTest, AnEffectBlocksAPartWhileItLasts) {
    StartProject();
    auto hero = Spawn();
    ASSERT_EQ(Available(hero), (List<int>{0, 1, 2}));
    auto effects = hero->Status()->Effects();

    // The recalculation that the effect marks checks the parts again.
    effects->Add(kHelmet, hero, {}, /*force=*/false, /*isAuto=*/false, {}, {}, {});
    hero->Status()->ResetStatus(/*checkDeath=*/false);
    EXPECT_EQ(Available(hero), (List<int>{0, 2}));

    effects->Remove(kHelmet, /*force=*/false, /*single=*/false, {});
    // Removing the effect needs the same recalculation as adding it before part 1 returns.
    hero->Status()->ResetStatus(/*checkDeath=*/false);
    EXPECT_EQ(Available(hero), (List<int>{0, 1, 2}));
    EXPECT_FALSE(hero->Equipment()->Item(1)->Equipped());
}

// Part 1 passes through all three sources: the class refuses it, the added list offers it, and the
// blocked list wins over the added one for as long as it holds the part.
TEST_F(EquipmentPartsTest, RunTimeListsBlockOverAddingAndChangeOnlyOnce) {
    StartProject();
    auto hero = Spawn();
    auto equipment = hero->Equipment();
    // With the class flag gone, part 1 can return after the block is lifted only because it is on
    // the added list.
    Qarn::Classes()->Get(0)->equipment->equipPart = {true, false, true};
    equipment->AddEquipmentPart(1);
    EXPECT_EQ(Available(hero), (List<int>{0, 1, 2}));
    equipment->AddBlockedEquipmentPart(1);
    // The repeat leaves a single entry. Blocks are not counted, so the one removal below is enough
    // to free the part.
    equipment->AddBlockedEquipmentPart(1);
    EXPECT_EQ(equipment->BlockedEquipmentParts(), (List<int>{1}));
    EXPECT_EQ(Available(hero), (List<int>{0, 2}));
    equipment->RemoveBlockedEquipmentPart(1);
    EXPECT_EQ(Available(hero), (List<int>{0, 1, 2}));

    auto saved = equipment->SaveGame();
    // The save is loaded into a different combatant, whose own added list was not touched, so the
    // 1 read back comes from the saved data.
    auto loaded = Spawn()->Equipment();
    loaded->LoadGame(saved);
    EXPECT_EQ(loaded->AddedEquipmentParts(), (List<int>{1}));
}

TEST_F(EquipmentPartsTest, ViewersHideWhileBlocked) {
    StartProject();
    auto hero = Spawn();
    // The block is set on the equipment but read from the slot; slot 0 shows that other parts keep
    // their viewers.
    hero->Equipment()->AddBlockedViewer(2);
    EXPECT_FALSE(hero->Equipment()->Item(2)->DisplayViewer());
    EXPECT_TRUE(hero->Equipment()->Item(0)->DisplayViewer());
    hero->Equipment()->RemoveBlockedViewer(2);
    EXPECT_TRUE(hero->Equipment()->Item(2)->DisplayViewer());
}

TEST_F(EquipmentPartsTest, TheWeaponListIncludesOrExcludes) {
    StartProject();
    auto available = Make<AvailableEquipment>();
    // Only weapon 3 of the five is marked; the flag below decides whether a mark admits or
    // refuses.
    available->weapon = {false, false, false, true, false};
    struct Case {
        bool exclude;
        int id;
        bool equipable;
    };
    // Weapon 3 is equipable when the list includes and refused when it excludes, and weapon 4 the
    // other way round. An id outside the list is refused: -1 even while excluding, where an
    // unmarked weapon would pass, and 9 while including.
    for (auto [exclude, id, equipable] : {Case{false, 3, true}, Case{false, 4, false}, Case{true, 3, false},
                                          Case{true, 4, true}, Case{true, -1, false}, Case{false, 9, false}}) {
        available->excludeWeapons = exclude;
        EXPECT_EQ(available->IsWeaponEquipable(id), equipable) << exclude << " " << id;
    }
}

TEST_F(EquipmentPartsTest, OlderPartChangesThatBlockBecomeBlockedParts) {
    StartProject();
    auto data = Make<DataObject>();
    data->Set("partID", 2);
    data->Set("isBlocked", true);
    auto change = Make<EquipmentPartChange>();
    // Data with the isBlocked flag set is turned into the matching change type while it is read.
    change->SetData(data);
    EXPECT_EQ(change->change, EquipPartChangeType::BlockedPart);
    auto hero = Spawn();
    // Using the change blocks part 2 on the combatant, which leaves 0 and 1.
    change->Use(hero);
    EXPECT_EQ(Available(hero), (List<int>{0, 1}));
}

// With part 1 blocked, 0 and 2 remain. A single piece needs one of its marked parts to be
// available, a multi piece needs all of them.
TEST_F(EquipmentPartsTest, APieceFitsWhenItsPartsAreAvailable) {
    StartProject();
    auto hero = Spawn();
    hero->Equipment()->AddBlockedEquipmentPart(1);
    struct Case {
        EquipType type;
        List<bool> parts;
        bool fits;
    };
    // Single {0, 1} fits through part 0, while single {1} has nothing left. Multi {0, 2} fits and
    // multi {0, 1} fails on part 1. A multi piece that marks no part fits, as nothing it asks for
    // is lacking.
    for (const auto& [type, parts, fits] :
         {Case{EquipType::Single, {true, true, false}, true}, Case{EquipType::Single, {false, true, false}, false},
          Case{EquipType::Multi, {true, false, true}, true}, Case{EquipType::Multi, {true, true, false}, false},
          Case{EquipType::Multi, {}, true}}) {
        EXPECT_EQ(hero->Equipment()->CanEquip(type, parts), fits) << static_cast<int>(type) << parts.Count();
    }
}

TEST_F(EquipmentPartsTest, ALinkedPartIsLockedWithThePartThatHoldsThePiece) {
    StartProject();
    auto equipment = Spawn()->Equipment();
    // Part 1 has no lock of its own; it answers with the lock of part 0, to which it is linked.
    equipment->Item(1)->SetLinkedPartID(0);
    equipment->Item(0)->SetLocked(true);
    EXPECT_TRUE(equipment->IsPartLocked(1));
    EXPECT_FALSE(equipment->IsPartLocked(2));
    // An index past the three parts counts as unlocked instead of failing.
    EXPECT_FALSE(equipment->IsPartLocked(7));
    // Unlocking everything also frees part 1, whose answer came from part 0.
    equipment->LockAll(/*lockParts=*/false);
    EXPECT_FALSE(equipment->IsPartLocked(1));
}

TEST_F(EquipmentPartsTest, SlotsKeepOneOfItemLinkAndBlock) {
    StartProject();
    auto slot = Make<EquipPartSlot>(/*contribute=*/true);
    slot->SetLinkedPartID(0);
    // Setting the blocker drops the link made just before, so a slot does not hold both at once.
    slot->SetBlockedByPartID(2);
    EXPECT_FALSE(slot->IsLinked());
    // The id is passed by reference and overwritten: 1 goes in, and 2 comes out as the part that
    // blocks this slot.
    int real = 1;
    slot->GetRealPartID(real);
    EXPECT_EQ(real, 2);
    auto loaded = Make<EquipPartSlot>(/*contribute=*/true);
    // The blocker survives saving and loading, and a slot that is merely blocked does not count as
    // equipped.
    loaded->LoadGame(slot->SaveGame());
    EXPECT_EQ(loaded->BlockedByPartID(), 2);
    EXPECT_FALSE(loaded->Equipped());
}

}  // namespace
}  // namespace QarnFramework
