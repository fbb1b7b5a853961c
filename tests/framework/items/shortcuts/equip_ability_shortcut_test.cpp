/*
 * Follows an ability that a worn weapon lends: it appears when the piece is put on, gathers
 * learning points through use, and either becomes the wearer's own or leaves with the piece. The
 * staff definition is built in the fixture's constructor, may be altered by a test, and takes
 * effect with StartWithStaff. After that a hero equips it on part 0, and the tests compare the
 * hero's abilities and bonuses before and after it comes off. Weapons that bring their own base
 * and counter attacks are covered too.
 */
#include "framework/items/shortcuts/equip_ability_shortcut.h"

#include "framework/combatants/abilities/abilities_test.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/status/available_equipment.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/combatants/status/random_bonuses.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/variables/random_values.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {
namespace {

/// A staff for one hand that adds 5 experience while worn and lends fire until its wearer has used it twice.
class EquipAbilityShortcutTest : public AbilitiesTest {
protected:
    Ref<Weapon> staff = Make<Weapon>();

    // The project has one equipment part and one weapon, so the per-part lists have one entry.
    // Minimum and maximum of the bonus are both 5, which makes the roll predictable.
    EquipAbilityShortcutTest() {
        auto hand = Make<EquipableOn>();
        hand->equipPart = {true};
        hand->blockPart = {false};
        hand->blockViewer = {false};
        staff->partSet = {hand};
        auto level = Make<EquipmentLevel>();
        level->svBonusAddPrevious = false;
        auto bonus = Make<RandomStatusValueBonus>();
        bonus->statusID = kExperience;
        bonus->bonus->min = 5;
        bonus->bonus->max = 5;
        level->randomSVBonus = {bonus};
        auto lent = Make<EquipmentAbility>();
        lent->ability->abilityID = kFire;
        lent->learnType = LevelUpType::Uses;
        lent->learnPoints = 2;
        level->equipmentAbility = {lent};
        staff->level = {level};
    }

    // Parts and weapons have to be in the settings before StartProject. The class is fetched from
    // the running project, so it can be allowed the part and the weapon afterwards, but before a
    // hero checks its parts.
    void StartWithStaff() {
        auto parts = Make<EquipmentPartsSettings>();
        parts->data = {Make<EquipmentPart>()};
        SetData(SettingsKind::EquipmentPartsSettings, parts);
        auto weapons = Make<WeaponsSettings>();
        weapons->data = {staff};
        SetData(SettingsKind::WeaponsSettings, weapons);
        StartProject();
        auto available = Qarn::Classes()->Get(0)->equipment;
        available->equipPart = {true};
        available->weapon = {true};
    }

    // Collects what the equipment contributes into a fresh preview, apart from the hero's own
    // experience. No entry counts as 0.
    static int ExperienceBonus(Ref<Combatant> combatant) {
        auto info = Make<StatusPreviewInformation>(combatant);
        combatant->Equipment()->GetStatusChanges(info);
        return info->statusValue.GetOr(kExperience, 0);
    }

    // Gives fire just while equipment lends it. Once it is learned, the ability is still found but
    // has another state, so the result is empty.
    static Ref<AbilityShortcut> Lent(Ref<Combatant> combatant) {
        auto found = combatant->Abilities()->Get(kFire);
        return found && found->State() == AbilityState::Equipment ? found : Ref<AbilityShortcut>();
    }
};

TEST_F(EquipAbilityShortcutTest, AWeaponLendsAnAbilityThatUseTeachesForGood) {
    StartWithStaff();
    auto hero = Hero();
    hero->Equipment()->CheckAvailableParts(/*reset=*/false);
    ASSERT_TRUE(hero->Equipment()->EquipAccess(0, Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 1), {}, hero,
                                               /*reset=*/true));
    // Read back from the slot, because the shortcut passed in was a temporary and UnequipAccess
    // below needs the worn piece.
    auto worn = hero->Equipment()->Item(0)->Equipment();
    EXPECT_EQ(ExperienceBonus(hero), 5);
    auto lent = Lent(hero);
    ASSERT_TRUE(lent);
    // A lent ability may earn points by use although the hero has not learned it. Its goal of 2 is
    // the learnPoints of the staff.
    EXPECT_TRUE(hero->Abilities()->CanGetUseExperience(lent));
    EXPECT_FALSE(hero->Abilities()->HasLearned(kFire, 1));
    EXPECT_EQ(lent->MaxLevelPoints(), 2);

    lent->UsesExperience(hero, 1);
    EXPECT_EQ(lent->LevelPoints(), 1);
    EXPECT_EQ(worn->AbilityLearnPoints(), (List<int>{1}));  // the progress lies in the piece
    // The second use completes 2 of 2 points: the hero now has fire in its own right, and the lent
    // one is withdrawn.
    lent->UsesExperience(hero, 1);
    EXPECT_TRUE(hero->Abilities()->HasLearned(kFire, 1));
    EXPECT_FALSE(Lent(hero));  // learned for good, so no longer lent

    // The bonus goes from 5 to 0 with the staff, while the learned ability stays.
    hero->Equipment()->UnequipAccess(worn, hero);
    EXPECT_EQ(ExperienceBonus(hero), 0);
    EXPECT_TRUE(hero->Abilities()->HasLearned(kFire, 1));
}

TEST_F(EquipAbilityShortcutTest, ALentAbilityGoesWithThePieceAndIsNeverSaved) {
    StartWithStaff();
    auto hero = Hero();
    hero->Equipment()->CheckAvailableParts(/*reset=*/false);
    ASSERT_TRUE(hero->Equipment()->EquipAccess(0, Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 1), {}, hero,
                                               /*reset=*/true));
    ASSERT_TRUE(Lent(hero));
    // The lent ability carries the piece that lends it in its selected data, under "equipment".
    EXPECT_EQ(Lent(hero)->GetSelectedData()->Get("equipment")->Count(), 1);
    auto saved = hero->Abilities()->SaveGame();
    for (auto entry : saved->GetFileArray("abilityList")) {
        EXPECT_NE(entry->GetOr("state", 0), static_cast<int>(AbilityState::Equipment));
    }
    // No use was made of fire here, so nothing was learned and nothing stays behind.
    hero->Equipment()->UnequipAccess(hero->Equipment()->Item(0)->Equipment(), hero);
    EXPECT_FALSE(Lent(hero));
    EXPECT_FALSE(hero->Abilities()->HasLearned(kFire, 1));
}

TEST_F(EquipAbilityShortcutTest, AWeaponWithItsOwnAttacksStandsInForTheWearersWhileWorn) {
    const auto selection = [](int id) {
        auto chosen = Make<ActiveAbilitySelection>();
        chosen->abilityID = id;
        return chosen;
    };
    // The wearer has two base attacks and the staff three. Index 2 therefore exists just while the
    // staff is worn, which the end of the test relies on.
    kind->Set("baseAttack", List<Ref<DataObject>>{selection(kAttack)->GetData(), selection(kSpell)->GetData()});
    staff->ownAttack = true;
    staff->baseAttack = {selection(kFire), selection(kAttack), selection(kSpell)};
    staff->ownCounter = true;
    staff->counterAttack = selection(kFire);
    StartWithStaff();
    auto hero = Hero();
    auto abilities = hero->Abilities();
    // Kept so that the same object, not merely an equal one, can be expected back once the staff
    // is off.
    auto ownCounter = abilities->GetCounterAttack();
    ASSERT_TRUE(ownCounter);
    hero->Equipment()->CheckAvailableParts(/*reset=*/false);
    ASSERT_TRUE(hero->Equipment()->EquipAccess(0, Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 1), {}, hero,
                                               /*reset=*/true));
    ASSERT_TRUE(abilities->GetBaseAttack(0));
    EXPECT_EQ(abilities->GetBaseAttack(0)->ID(), kFire);
    // Index 2 picks the staff's third attack. It is left set on purpose for the unequip below.
    abilities->SetAttackIndex(2);
    EXPECT_EQ(abilities->GetCurrentBaseAttack()->ID(), kSpell);
    ASSERT_TRUE(abilities->GetCounterAttack());
    EXPECT_EQ(abilities->GetCounterAttack()->ID(), kFire) << "the weapon's counter attack wins";
    EXPECT_FALSE(abilities->GetAll().Contains(abilities->GetCurrentBaseAttack())) << "weapon attacks are not held";

    // The wearer's own list ends at index 1, so the leftover 2 is reset to 0 instead of reaching
    // beyond it.
    hero->Equipment()->UnequipAccess(hero->Equipment()->Item(0)->Equipment(), hero);
    EXPECT_EQ(abilities->GetCurrentBaseAttack()->ID(), kAttack) << "a stale index falls back to the first attack";
    EXPECT_EQ(abilities->AttackIndex(), 0);
    EXPECT_EQ(abilities->GetCounterAttack(), ownCounter);
}

}  // namespace
}  // namespace QarnFramework
