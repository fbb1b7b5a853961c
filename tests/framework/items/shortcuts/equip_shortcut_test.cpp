/*
 * Takes a two-handed sword through what can happen to a piece of equipment: putting on and taking
 * off, levelling by use, by spending or by the wearer's experience, wearing out, saving and
 * copying. Tests shape the sword first, call StartProject, then make pieces or spawn a combatant;
 * later changes go to the definition in force through Sword(). A piece keeps its own level,
 * points, durability, rolled bonuses and variables, and consults its definition for the rules.
 * Start equipment, sorting, random bonuses and part sets are covered at the end.
 */
#include "framework/items/shortcuts/equip_shortcut.h"

#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/available_equipment.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/combatants/status/random_bonuses.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/definitions/start_equipment.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/items/inventory/inventory_sorters.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shortcut_variable_changes.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/requirements/base_status_requirement_type.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/adding_setter.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/random_values.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

// ID of the one status value that StartProject defines. It is what the sword adds, and in some
// tests also the experience that it levels by.
constexpr int kStrength = 0;
constexpr int kTwoHanded = 0;  ///< The weapon that takes both hands.

/// Three parts (two hands and a head), a two-handed sword whose levels begin at 0, 100 and 250 points and add 5, 7
/// and 11 strength, and a combatant who may wear it.
class EquipShortcutTest : public ItemsTest {
protected:
    // Meant to be altered before StartProject puts it into the weapon settings. Later changes
    // belong on Sword().
    Ref<Weapon> sword = MakeSword();

    // Multi makes the sword take both marked parts at once; the third part, the head, is left out.
    // The level list is counted from 0 while pieces count levels from 1, so level[1] describes
    // level 2.
    static Ref<Weapon> MakeSword() {
        auto sword = Make<Weapon>();
        auto twoHands = Make<EquipableOn>();
        twoHands->equipType = EquipType::Multi;
        twoHands->equipPart = {true, true, false};
        twoHands->blockPart = {false, false, false};
        twoHands->blockViewer = {false, false, false};
        sword->partSet = {twoHands};
        sword->lvlType = LevelUpType::Uses;
        sword->level = {Level(0, 5), Level(100, 7), Level(250, 11)};
        return sword;
    }

    // Minimum and maximum are the same, so the roll gives exactly this amount and the tests can
    // compare sums.
    static Ref<RandomStatusValueBonus> Strength(float amount) {
        auto bonus = Make<RandomStatusValueBonus>();
        bonus->statusID = kStrength;
        bonus->bonus->min = amount;
        bonus->bonus->max = amount;
        return bonus;
    }

    // The points are the total at which the level begins, not the distance from the one before.
    // Without the adding of previous levels, a piece made at this level rolls this level's bonus
    // alone.
    static Ref<EquipmentLevel> Level(int points, float strength) {
        auto level = Make<EquipmentLevel>();
        level->lvlPoints = points;
        level->svBonusAddPrevious = false;
        level->randomSVBonus = {Strength(strength)};
        return level;
    }

    // Settings go in first, because StartItems builds the project from them. The combatant handler
    // is created just where the game has none yet, and the class is opened last, on the live
    // definition.
    void StartProject() {
        auto values = Make<StatusValuesSettings>();
        values->data = {Make<StatusValueSetting>("Strength")};
        SetData(SettingsKind::StatusValuesSettings, values);
        auto parts = Make<EquipmentPartsSettings>();
        parts->data = {Make<EquipmentPart>(), Make<EquipmentPart>(), Make<EquipmentPart>()};
        SetData(SettingsKind::EquipmentPartsSettings, parts);
        auto weapons = Make<WeaponsSettings>();
        weapons->data = {sword};
        SetData(SettingsKind::WeaponsSettings, weapons);
        StartItems();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
        }
        auto available = Qarn::Classes()->Get(0)->equipment;
        available->equipPart = {true, true, true};
        available->weapon = {true};
    }

    // Needs a started project, since the definition comes from Qarn. The combatant gets a group of
    // its own and its status at the given level; checking the parts afterwards opens those that
    // the class allows, so that something can be put on them.
    static Ref<Combatant> Spawn(int level = 1) {
        auto combatant = Make<Combatant>();
        combatant->BaseInit(Qarn::Combatants()->Get(0), 0, Make<Group>(0), /*showNotification=*/false,
                            /*showConsole=*/false, /*loadGame=*/true);
        combatant->Status()->Init(level);
        combatant->Equipment()->CheckAvailableParts(/*reset=*/false);
        return combatant;
    }

    /// The definition in force once the project has started.
    static Ref<Weapon> Sword() { return Qarn::Weapons()->Get(kTwoHanded); }

    // Measures what worn equipment contributes, apart from the strength the combatant has itself.
    // No entry in the preview reads as 0, as with bare hands or a broken piece that gives nothing.
    static int StrengthBonus(Ref<Combatant> combatant) {
        auto info = Make<StatusPreviewInformation>(combatant);
        combatant->Equipment()->GetStatusChanges(info);
        return info->statusValue.GetOr(kStrength, 0);
    }

    // Counts what lies in the inventory. A worn sword is not among it, so the number drops when
    // one is put on and rises when it comes back.
    static int Swords(Ref<Combatant> combatant) { return combatant->Inventory()->Weapons()->GetCount(kTwoHanded, -1); }

    // Alters the fixture's sword, so it has to run before StartProject. With the automatic setup,
    // a new piece starts at the full 50, and the given type decides what happens at 0.
    void UseDurability(EquipmentDurabilityType whenBroken) {
        for (auto level : sword->level) {
            level->useDurability = true;
            level->autoInitDurability = true;
            level->durabilityType = whenBroken;
            level->maxDurability = Make<FloatValue>(50.0f);
        }
    }
};

TEST_F(EquipShortcutTest, ATwoHandedPieceFillsBothHandsAndGoesBackWhole) {
    StartProject();
    auto hero = Spawn();
    hero->Inventory()->Weapons()->Add(Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1), false, false, false);
    auto inInventory = hero->Inventory()->Weapons()->Get(kTwoHanded, 1);
    ASSERT_TRUE(inInventory);
    ASSERT_EQ(Swords(hero), 1);

    // The third argument is the combatant whose inventory hands the piece over, which is why the
    // count falls to 0. Other tests pass {} there to equip a piece that lies in no inventory.
    ASSERT_TRUE(hero->Equipment()->EquipAccess(0, inInventory, hero, hero, /*reset=*/true));
    auto worn = hero->Equipment()->Item(0)->Equipment();
    ASSERT_TRUE(worn);
    // The second hand holds a link to part 0 instead of a piece of its own, and the head stays
    // free.
    EXPECT_EQ(hero->Equipment()->Item(1)->LinkedPartID(), 0);
    EXPECT_FALSE(hero->Equipment()->Item(2)->Equipped());
    EXPECT_EQ(Swords(hero), 0);
    EXPECT_EQ(StrengthBonus(hero), 5);

    // Taking off the one piece has to clear both hands yet return a single sword. A second one
    // here would mean that the linked part was given back as well.
    hero->Equipment()->UnequipAccess(worn, hero);
    EXPECT_FALSE(hero->Equipment()->Item(0)->Equipped());
    EXPECT_FALSE(hero->Equipment()->Item(1)->Equipped());
    EXPECT_EQ(Swords(hero), 1);
    EXPECT_EQ(StrengthBonus(hero), 0);
}

TEST_F(EquipShortcutTest, PointsRaiseTheLevelAndRollEachNewLevel) {
    StartProject();
    auto piece = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    // A new piece has rolled the bonus of its first level already.
    ASSERT_EQ(piece->StatusValue(), (List<int>{5}));
    EXPECT_TRUE(piece->CanLevelUp());
    EXPECT_EQ(piece->MinLevelPoints(), 0);
    EXPECT_EQ(piece->MaxLevelPoints(), 100);

    // One call can pass several thresholds: 260 lies above both 100 and 250, so the piece climbs
    // from level 1 to level 3.
    piece->CheckLevelUp({}, 260);
    EXPECT_EQ(piece->Level(), 3);
    EXPECT_EQ(piece->LevelPoints(), 250);  // what lies beyond the last level is dropped
    // Levelling adds to what was rolled before, so the strength is 5 + 7 + 11 = 23 and not just
    // the 11 of the last level.
    EXPECT_EQ(piece->StatusValue(), (List<int>{5 + 7 + 11}));
    EXPECT_FALSE(piece->CanLevelUp());
    // There is no further level to aim at, which is reported as 0.
    EXPECT_EQ(piece->MaxLevelPoints(), 0);

    // A weapon that levels by use gains a point from each attack; an armour would not.
    auto used = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    // A hundred uses of one point each land exactly on the threshold of level 2, so reaching it is
    // enough and no point beyond it is needed.
    for (int attack = 0; attack < 100; ++attack) {
        used->UsesExperience({}, 1);
    }
    EXPECT_EQ(used->Level(), 2);
}

TEST_F(EquipShortcutTest, SpendingPaysExactlyTheMissingPointsForOneLevel) {
    // Strength serves as the currency here, so the wearer's value can be read before and after the
    // payment.
    sword->lvlType = LevelUpType::Spend;
    sword->expID = kStrength;
    StartProject();
    auto hero = Spawn();
    auto strength = hero->Status()->Get(kStrength);
    auto piece = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    // The second level begins at 100 and the piece has no points yet: 40 is too little, while 130
    // covers it.
    strength->SetValue(40, false, false, false, false, {});
    EXPECT_FALSE(piece->CanLevelUpSpend(hero));
    strength->SetValue(130, false, false, false, false, {});
    ASSERT_TRUE(piece->CanLevelUpSpend(hero));
    EXPECT_NE(piece->GetLevelUpCostString(hero).find("100"), std::string::npos) << piece->GetLevelUpCostString(hero);
    // The price is the missing 100, not the whole purse: 130 - 100 = 30 stays, and the piece
    // stands exactly at the threshold.
    piece->SpendExperience(hero);
    EXPECT_EQ(piece->Level(), 2);
    EXPECT_EQ(piece->LevelPoints(), 100);
    EXPECT_EQ(strength->GetValue(), 30);
}

TEST_F(EquipShortcutTest, AWornPieceLevelsWithItsWearersExperienceUntilItComesOff) {
    // With Auto, the worn piece follows the gains of this status value. No test code hands it
    // points itself.
    sword->lvlType = LevelUpType::Auto;
    sword->expID = kStrength;
    StartProject();
    auto hero = Spawn();
    auto strength = hero->Status()->Get(kStrength);
    ASSERT_TRUE(hero->Equipment()->EquipAccess(0, Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1), {}, hero,
                                               /*reset=*/true));
    auto worn = hero->Equipment()->Item(0)->Equipment();
    strength->AddValue(60, false, false, false, false, false, false, {});
    EXPECT_EQ(worn->LevelPoints(), 60);
    // 60 + 60 = 120 passes the threshold of 100. The surplus is kept on the way, and is cut just
    // at the last level.
    strength->AddValue(60, false, false, false, false, false, false, {});
    EXPECT_EQ(worn->Level(), 2);
    EXPECT_EQ(worn->LevelPoints(), 120);

    // Coming off has to end the piece's interest in the wearer's strength. If it still listened,
    // the 500 would carry it from 120 points past 250 to level 3.
    hero->Equipment()->UnequipAccess(worn, hero);
    strength->AddValue(500, false, false, false, false, false, false, {});
    EXPECT_EQ(worn->Level(), 2);
}

TEST_F(EquipShortcutTest, APieceWhoseRequirementsFailComesOffIntoTheWearersInventory) {
    // Builds the condition that strength must be greater than 10. With autoUnequip it is checked
    // while the piece is worn, not just when it is put on.
    auto strongEnough = Make<Requirements::StatusValueRequirementType>();
    strongEnough->statusValueID = kStrength;
    strongEnough->check = Make<ValueCheck>(10.0f);
    strongEnough->check->type = ValueCheckType::IsGreater;
    auto requirement = Make<StatusRequirement>();
    requirement->status = Make<Requirements::StatusRequirementSelection>();
    requirement->status->settings = strongEnough;
    sword->equipRequirements->autoUnequip = true;
    sword->equipRequirements->statusRequirement = {requirement};
    StartProject();
    auto hero = Spawn();
    auto strength = hero->Status()->Get(kStrength);
    auto piece = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    // The new combatant does not meet the condition, so the piece is refused. The same piece is
    // accepted once strength is 20.
    EXPECT_FALSE(hero->Equipment()->EquipAccess(0, piece, {}, hero, /*reset=*/true));

    strength->SetValue(20, false, false, false, false, {});
    ASSERT_TRUE(hero->Equipment()->EquipAccess(0, piece, {}, hero, /*reset=*/true));
    // Nothing but the status value is touched here: the drop to 5 alone makes the piece come off.
    // It goes into the wearer's inventory although it was not taken from there.
    strength->SetValue(5, false, false, false, false, {});
    EXPECT_FALSE(hero->Equipment()->Item(0)->Equipped());
    EXPECT_EQ(Swords(hero), 1);
}

TEST_F(EquipShortcutTest, ALaterDefenceAttributeSelectionWins) {
    // Attribute 1 is named twice, with 2 and then 4, so the later entry has to overwrite the
    // earlier. Attribute 0 gets 3, whatever the order of the list.
    sword->level[0]->setDefAttribute = {Make<DefenceAttributeSelection>(1, 2), Make<DefenceAttributeSelection>(1, 4),
                                        Make<DefenceAttributeSelection>(0, 3)};
    StartProject();
    // The caller brings the list, with one place for each attribute and -1 for those not set.
    List<int> ids = {-1, -1};
    Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1)->GetDefenceAttributeIDs(ids);
    EXPECT_EQ(ids, (List<int>{3, 4}));
}

// A level-up rolls the new level's bonuses alone, even where its levels add the earlier ones when a piece is made
// at them: its status value bonus first, then its attack attribute bonus, then its defence attribute bonus.
TEST_F(EquipShortcutTest, ALevelUpRollsTheNewLevelsStatusAttackAndDefenceBonusesInThatOrder) {
    // Attack and defence attributes have to exist before the project starts, so that the bonuses
    // below have an attribute and a second sub-attribute to point at.
    auto element = Make<AttackAttributeSetting>("Element");
    element->attribute = {Make<AttackSubAttribute>("Fire"), Make<AttackSubAttribute>("Ice")};
    auto attacks = Make<AttackAttributesSettings>();
    attacks->data = {element};
    SetData(SettingsKind::AttackAttributesSettings, attacks);
    auto hide = Make<DefenceAttributeSetting>("Hide");
    hide->attribute = {Make<DefenceSubAttribute>("Soft"), Make<DefenceSubAttribute>("Thick")};
    auto defences = Make<DefenceAttributesSettings>();
    defences->data = {hide};
    SetData(SettingsKind::DefenceAttributesSettings, defences);
    // The bonuses range from 0 to 8, so a draw shows directly in the result: 0.25 gives 2, 0.5
    // gives 4 and 0.75 gives 6. Three different draws reveal the order in which they were used.
    for (auto level : sword->level) {
        level->svBonusAddPrevious = true;
        level->atkAttrBonusAddPrevious = true;
        level->defAttrBonusAddPrevious = true;
        level->randomSVBonus[0]->bonus->min = 0;
        level->randomSVBonus[0]->bonus->max = 8;
        auto attack = Make<RandomAttackAttributeBonus>();
        attack->attackAttribute = Make<AttackAttributeSelection>(0, 1);
        attack->bonus->min = 0;
        attack->bonus->max = 8;
        level->randomAtkAttrBonus = {attack};
        auto defence = Make<RandomDefenceAttributeBonus>();
        defence->defenceAttribute = Make<DefenceAttributeSelection>(0, 1);
        defence->bonus->min = 0;
        defence->bonus->max = 8;
        level->randomDefAttrBonus = {defence};
    }
    StartProject();
    // Making the piece rolls once for each kind as well. Zeros keep those first bonuses at 0, so
    // what is seen later comes from the level-up.
    Draws({0.0f, 0.0f, 0.0f});
    auto piece = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    ASSERT_EQ(piece->StatusValue(), (List<int>{0}));
    // Taken after the piece was made, so that the difference below counts the draws of the
    // level-up alone. Rolling level 1 again would make it 6 instead of 3.
    const int drawn = Engine::Random::DrawCount();
    Draws({0.25f, 0.5f, 0.75f});
    piece->CheckLevelUp({}, 100);
    ASSERT_EQ(piece->Level(), 2);
    EXPECT_EQ(Engine::Random::DrawCount() - drawn, 3) << "one roll of each kind, of level 2 alone";
    EXPECT_EQ(piece->StatusValue(), (List<int>{2}));
    ASSERT_EQ(piece->AttackAttribute().Count(), 1);
    // The bonus selects sub-attribute 1, so the 4 stands in the second place and the first stays
    // 0. The defence bonus works the same way with 6.
    EXPECT_EQ(piece->AttackAttribute()[0]->bonus, (List<float>{0.0f, 4.0f}));
    ASSERT_EQ(piece->DefenceAttribute().Count(), 1);
    EXPECT_EQ(piece->DefenceAttribute()[0]->bonus, (List<float>{0.0f, 6.0f}));
}

TEST_F(EquipShortcutTest, APieceMadeAtAHigherLevelRollsTheEarlierLevelsWhereAsked) {
    // Here the flag matters: a piece made at level 3 rolls 5 + 7 + 11 = 23.
    for (auto level : sword->level) {
        level->svBonusAddPrevious = true;
    }
    StartProject();
    EXPECT_EQ(Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 3, 1)->StatusValue(), (List<int>{23}));
    // The flag of the level being made decides. Levels 1 and 2 still have theirs set, but level 3
    // does not, so its own 11 is what remains.
    Sword()->level[2]->svBonusAddPrevious = false;
    EXPECT_EQ(Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 3, 1)->StatusValue(), (List<int>{11}));
    // A level above what the definition has is lowered to its last.
    EXPECT_EQ(Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 9, 1)->Level(), 3);
}

TEST_F(EquipShortcutTest, DurabilityWearsDownAndABrokenPieceGivesNothing) {
    // With NoBonuses, a piece that reaches 0 stays on and merely stops contributing.
    UseDurability(EquipmentDurabilityType::NoBonuses);
    StartProject();
    auto hero = Spawn();
    auto piece = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    EXPECT_EQ(piece->Durability(), 50);
    ASSERT_TRUE(hero->Equipment()->EquipAccess(0, piece, {}, hero, /*reset=*/true));
    auto worn = hero->Equipment()->Item(0)->Equipment();

    // The value is held at both ends: 50 - 30 = 20, then 20 + 40 = 60 is cut to 50, and 50 - 80
    // stops at 0.
    worn->ChangeDurability(hero, 30, SimpleOperator::Sub);
    EXPECT_EQ(worn->Durability(), 20);
    worn->ChangeDurability(hero, 40, SimpleOperator::Add);
    EXPECT_EQ(worn->Durability(), 50);  // never above the maximum
    worn->ChangeDurability(hero, 80, SimpleOperator::Sub);
    EXPECT_EQ(worn->Durability(), 0);
    EXPECT_FALSE(worn->IsDurable());
    EXPECT_TRUE(hero->Equipment()->IsEquipped(worn, 0));
    EXPECT_EQ(StrengthBonus(hero), 0);
    // Being broken also stops the piece from levelling, although its level and points are
    // untouched.
    EXPECT_FALSE(worn->CanLevelUp());
    EXPECT_TRUE(worn->CanEquip(hero));  // a piece without bonuses may still be worn

    // Mending brings the bonus of 5 back without putting the piece on again.
    worn->ResetDurability(hero);
    EXPECT_EQ(StrengthBonus(hero), 5);
}

TEST_F(EquipShortcutTest, ABrokenPieceComesOffOrIsGoneAsItsLevelSays) {
    // Both types take the piece off at 0 durability. Unequip returns it to the inventory, while
    // Destroy leaves nothing there.
    for (auto [whenBroken, backInInventory] :
         {std::pair{EquipmentDurabilityType::Unequip, 1}, std::pair{EquipmentDurabilityType::Destroy, 0}}) {
        // A fresh definition for each round, so that the project does not start with the sword
        // already used in the round before.
        sword = MakeSword();
        UseDurability(whenBroken);
        StartProject();
        auto hero = Spawn();
        ASSERT_TRUE(hero->Equipment()->EquipAccess(0, Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1), {}, hero,
                                                   /*reset=*/true));
        auto worn = hero->Equipment()->Item(0)->Equipment();
        worn->ChangeDurability(hero, 50, SimpleOperator::Sub);
        EXPECT_FALSE(hero->Equipment()->Item(0)->Equipped());
        EXPECT_EQ(Swords(hero), backInInventory);
        // The local reference keeps the piece alive after it has left the slot, so even a
        // destroyed one can still be asked.
        EXPECT_FALSE(worn->CanEquip(hero));
        // Two projects run in one test, so the fixture is taken down and set up by hand in
        // between. The last SetUp pairs with the TearDown that the test framework calls at the
        // end.
        TearDown();
        SetUp();
    }
}

TEST_F(EquipShortcutTest, DurabilityIsKeptBelowANewMaximumOnly) {
    UseDurability(EquipmentDurabilityType::None);
    StartProject();
    auto piece = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    // The piece stands at 30 of 50. Setting it up again must not refill it, so it stays at 30.
    piece->SetDurability(30, 50);
    piece->InitDurability({});
    EXPECT_EQ(piece->Durability(), 30);
    // The maximum is lowered below the current value, and now the same call cuts 30 down to 20.
    Sword()->level[0]->maxDurability = Make<FloatValue>(20.0f);
    piece->InitDurability({});
    EXPECT_EQ(piece->Durability(), 20);
}

TEST_F(EquipShortcutTest, AChangeOfDurabilityTellsTheChangeWithinItsBoundsAndABrokenPieceIsOutwornAgain) {
    // One change and what it leaves: the starting durability out of 50, the operation with its
    // value, the durability afterwards, and the exact console output, with more than one line
    // where the piece also breaks.
    struct Case {
        float durability;
        SimpleOperator op;
        float value;
        float after;
        const char* lines;
    };
    UseDurability(EquipmentDurabilityType::NoBonuses);
    StartProject();
    // The short texts make the placeholders visible: %c is replaced by the change and % by the
    // durability that is left.
    auto console = Qarn::ConsoleSettings();
    console->useConsole = true;
    console->durabilityDecreaseWeapon = Make<ConsoleTextDurability>("down %c");
    console->durabilityIncreaseWeapon = Make<ConsoleTextDurability>("up %c");
    console->durabilityOutwornWeapon = Make<ConsoleTextDurability>("outworn %c at %");
    // The change that is told and the change that stays can differ. In the second row 40 + 30 = 70
    // is told as 30, although the piece ends at 50 and gains just 10.
    const Case cases[] = {
        // Only what was there is lost: the change is -20, and the piece breaks.
        {20, SimpleOperator::Sub, 30, 0, "down -20#!all\noutworn -20 at 0#!all\n"},
        // The change is told before the piece is held to its maximum.
        {40, SimpleOperator::Add, 30, 50, "up 30#!all\n"},
        // A broken piece that loses more has no change to tell, and is outworn again.
        {0, SimpleOperator::Sub, 5, 0, "outworn 0 at 0#!all\n"},
        {10, SimpleOperator::Set, 35, 35, "up 25#!all\n"},
    };
    for (const auto& [durability, op, value, after, lines] : cases) {
        // A new combatant and piece for each row, so that the rows do not depend on one another.
        auto hero = Spawn();
        ASSERT_TRUE(hero->Equipment()->EquipAccess(0, Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1), {}, hero,
                                                   /*reset=*/true));
        auto worn = hero->Equipment()->Item(0)->Equipment();
        // Set directly instead of through ChangeDurability, which would itself have something to
        // tell. Clearing the console afterwards leaves just the lines of the change under test.
        worn->SetDurability(durability, 50);
        Qarn::Game()->Console()->Clear();
        worn->ChangeDurability(hero, value, op);
        EXPECT_FLOAT_EQ(worn->Durability(), after) << durability << " " << value;
        EXPECT_EQ(Qarn::Game()->Console()->GetLines(false), lines) << durability << " " << value;
        EXPECT_TRUE(hero->Equipment()->IsEquipped(worn, 0)) << "a piece without bonuses stays on";
        // A row that ends at 0 has to cost the bonus, and one that ends above 0 has to keep the 5.
        EXPECT_EQ(StrengthBonus(hero), after > 0 ? 5 : 0) << durability << " " << value;
    }
}

TEST_F(EquipShortcutTest, NoPointsComeAtTheLastLevelOrToABrokenPieceAndFewerPointsNeverLowerTheLevel) {
    UseDurability(EquipmentDurabilityType::None);
    StartProject();
    auto piece = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    piece->CheckLevelUp({}, 120);
    ASSERT_EQ(piece->Level(), 2);
    // 120 - 30 = 90 falls below the 100 at which level 2 begins. The points may go down, but a
    // level once reached stays.
    piece->CheckLevelUp({}, -30);
    EXPECT_EQ(piece->Level(), 2);
    EXPECT_EQ(piece->LevelPoints(), 90);
    EXPECT_EQ(piece->MinLevelPoints(), 100);
    EXPECT_EQ(piece->MaxLevelPoints(), 250);
    // The cost counts from the points held, not from the start of the level: 250 - 90 = 160.
    EXPECT_NE(piece->GetLevelUpCostString({}).find("160"), std::string::npos) << piece->GetLevelUpCostString({});

    // At 0 durability the 500 points are lost and not kept for later: the total is still 90, and
    // the piece reports no minimum for its level.
    piece->SetDurability(0, 50);
    piece->CheckLevelUp({}, 500);
    EXPECT_EQ(piece->Level(), 2) << "a broken piece does not level";
    EXPECT_EQ(piece->LevelPoints(), 90);
    EXPECT_FALSE(piece->CanLevelUp());
    EXPECT_EQ(piece->MinLevelPoints(), 0);
    EXPECT_EQ(piece->GetLevelUpCostString({}), "");

    // Once mended, the piece goes on from 90, and exactly the 160 named above brings it to 250 and
    // level 3.
    piece->SetDurability(50, 50);
    piece->CheckLevelUp({}, 160);
    ASSERT_EQ(piece->Level(), 3);
    // Further points at the last level do not pile up: the total stays at 250 instead of 290.
    piece->CheckLevelUp({}, 40);
    EXPECT_EQ(piece->LevelPoints(), 250) << "points at the last level are dropped";
    EXPECT_EQ(piece->MinLevelPoints(), 0);
    EXPECT_EQ(piece->MaxLevelPoints(), 0);
}

TEST_F(EquipShortcutTest, ABonusIsChangedInPlaceOnlyForAValueThePieceHas) {
    struct Case {
        int id;
        int value;
        FormulaOperator op;
        int strength;
    };
    StartProject();
    auto piece = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    ASSERT_EQ(piece->StatusValue(), (List<int>{5}));
    // The rows work on one piece and build on each other, so their order matters: 5 + 3 = 8, 8 * 2
    // = 16, 16 - 3 = 13, then set to 4. IDs 1 and -1 lie outside the list of one value and leave
    // the 4 alone.
    const Case cases[] = {
        {kStrength, 3, FormulaOperator::Add, 8},  {kStrength, 2, FormulaOperator::Multiply, 16},
        {kStrength, 3, FormulaOperator::Sub, 13}, {kStrength, 4, FormulaOperator::Set, 4},
        {1, 9, FormulaOperator::Set, 4},          {-1, 9, FormulaOperator::Set, 4},
    };
    for (const auto& [id, value, op, strength] : cases) {
        piece->ChangeStatusValueBonus(id, value, op);
        EXPECT_EQ(piece->StatusValue(), (List<int>{strength})) << id << " " << static_cast<int>(op);
    }
}

TEST_F(EquipShortcutTest, ALevelWithoutDurabilityMakesAnyPieceOfItNotUseIt) {
    UseDurability(EquipmentDurabilityType::None);
    StartProject();
    auto piece = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    // Switched off after the piece was made, so the piece still holds durability values that its
    // level no longer asks for.
    Sword()->level[0]->useDurability = false;
    // Setting up and resetting have to agree, so both run through the same checks. The piece is
    // captured by reference and put back to 30 of 50 before each call.
    for (const auto& [what, call] :
         {std::pair<const char*, std::function<void()>>{"init", [&] { piece->InitDurability({}); }},
          {"reset", [&] { piece->ResetDurability({}); }}}) {
        piece->SetDurability(30, 50);
        call();
        // -1 marks a piece that does not use durability. It must not be taken for broken, so
        // IsDurable still says yes.
        EXPECT_FLOAT_EQ(piece->Durability(), -1.0f) << what;
        EXPECT_TRUE(piece->IsDurable()) << what;
        EXPECT_FLOAT_EQ(piece->MaxDurability(), 50.0f) << what << ": the maximum stays";
    }
    piece->SetDurability(30, 50);
    // Where the level does not use durability, a change is ignored altogether: the value stays at
    // 30 and is not turned into -1 either.
    piece->ChangeDurability({}, 10, SimpleOperator::Sub);
    EXPECT_FLOAT_EQ(piece->Durability(), 30.0f) << "a change leaves it alone";
}

// Each level reached is told once, by the definition's own text where it has one, and drops what was learned of the
// abilities of the level before, keeping a place for each ability of the new level.
TEST_F(EquipShortcutTest, EachLevelReachedIsToldAndStartsItsAbilitiesUnlearned) {
    // Two abilities at level 2 and none at level 3, so the size of the learning list shows which
    // level it was made for.
    sword->level[1]->equipmentAbility = {Make<EquipmentAbility>(), Make<EquipmentAbility>()};
    StartProject();
    auto console = Qarn::ConsoleSettings();
    console->useConsole = true;
    console->levelUpWeapon = Make<ConsoleTextLevelUp>("up to %");
    auto hero = Spawn();
    // Level-up lines are for the player's group.
    ASSERT_TRUE(Qarn::Game()->ActiveGroup());
    Qarn::Game()->ActiveGroup()->Join(hero, /*showNotification=*/false, /*showConsole=*/false);
    auto piece = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    // A leftover of 7 for level 1. It has to be gone after the level-up, replaced by two zeros.
    piece->AbilityLearnPoints() = {7};
    piece->CheckLevelUp(hero, 100);
    EXPECT_EQ(piece->AbilityLearnPoints(), (List<int>{0, 0}));
    EXPECT_EQ(Qarn::Game()->Console()->GetLines(false), "up to 2#!all\n");

    // From here on the definition's own text is used instead of the one from the console settings,
    // though that is still set.
    Sword()->ownConsoleLevelUp = true;
    Sword()->consoleLevelUp = Make<ConsoleTextLevelUp>("own %");
    Qarn::Game()->Console()->Clear();
    // 100 + 200 = 300 passes 250, so the piece reaches its last level. That level has no
    // abilities, so the list ends up empty.
    piece->CheckLevelUp(hero, 200);
    EXPECT_EQ(piece->Level(), 3);
    EXPECT_TRUE(piece->AbilityLearnPoints().IsEmpty());
    EXPECT_EQ(Qarn::Game()->Console()->GetLines(false), "own 3#!all\n");
}

TEST_F(EquipShortcutTest, ASavedInventoryKeepsItsEquipmentWithLevelDurabilityAndVariables) {
    UseDurability(EquipmentDurabilityType::NoBonuses);
    StartProject();
    auto hero = Spawn();
    auto piece = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    // 120 points put the piece at level 2, with 20 points beyond the threshold that the save has
    // to keep as well.
    piece->CheckLevelUp({}, 120);
    piece->SetDurability(12.5f, 50);
    piece->Variables()->Set("kills", 7.0f);
    // The % stands for the level, so the name is saved as a pattern and reads "Old 2" once it is
    // loaded.
    piece->SetRenameableName("Old %");
    hero->Inventory()->Weapons()->Add(piece, false, false, false);

    // Loads into a new inventory without an owner, so whatever is found there comes from the save.
    // The piece is looked up by its level, 2.
    auto loaded = Make<Inventory>();
    loaded->LoadGame(hero->Inventory()->SaveGame());
    auto back = loaded->Weapons()->Get(kTwoHanded, 2);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Level(), 2);
    EXPECT_EQ(back->LevelPoints(), 120);
    EXPECT_EQ(back->Durability(), 12.5f);
    EXPECT_EQ(back->MaxDurability(), 50);
    // 12 shows that the rolled bonuses were saved. A piece made afresh at level 2 would have
    // rolled just the 7 of that level.
    EXPECT_EQ(back->StatusValue(), (List<int>{5 + 7}));
    EXPECT_EQ(back->Variables()->GetFloat("kills"), 7.0f);
    EXPECT_EQ(back->GetName(), "Old 2");
    EXPECT_TRUE(back->IsEqual(piece));

    // A copy keeps the variables even where the level does not save them.
    Sword()->level[1]->variableSettings->variableSave = false;
    auto copy = As<EquipShortcut>(piece->GetCopy(1));
    EXPECT_EQ(copy->Variables()->GetFloat("kills"), 7.0f);
    EXPECT_EQ(copy->GUID(), piece->GUID());
}

// A piece's copy is the piece saved and loaded again, however it is made: the same saved fields, each list at the size
// that the project and the level have now, the same variables, and the same setting up of and listening to them.
TEST_F(EquipShortcutTest, APiecesCopyIsWhatItsSaveAndLoadGive) {
    // Writes one settings entry as the data file of its kind, so that the project reads it when it
    // starts.
    const auto setEntries = [this](SettingsKind kind, Ref<BaseData> entry) {
        auto data = Make<DataObject>();
        data->Set("data", List<Ref<DataObject>>{entry->GetData()});
        SetFile(FileKey(kind), data->GetDataFile(FileKey(kind)));
    };
    auto element = Make<AttackAttributeSetting>("Element");
    element->attribute = {Make<AttackSubAttribute>("Fire"), Make<AttackSubAttribute>("Ice")};
    setEntries(SettingsKind::AttackAttributesSettings, element);
    auto hide = Make<DefenceAttributeSetting>("Hide");
    hide->attribute = {Make<DefenceSubAttribute>("Soft"), Make<DefenceSubAttribute>("Thick"),
                       Make<DefenceSubAttribute>("Scaled")};
    setEntries(SettingsKind::DefenceAttributesSettings, hide);
    // The sword's levels differ on purpose: level 2 does not save variables and has two abilities,
    // and level 3 adds one to a variable when it is set up. The cases below pick the level whose
    // rule they need.
    sword->level[1]->variableSettings->variableSave = false;
    sword->level[1]->equipmentAbility = {Make<EquipmentAbility>(), Make<EquipmentAbility>()};
    sword->level[2]->variableSettings->variableChanges = AddOne("charges");
    StartProject();
    // More definitions, added to the running project as IDs 1 to 3: one that changes a variable on
    // each update, one plain with a single level, and one without levels.
    auto club = MakeSword();
    club->level = {Level(0, 2)};
    club->level[0]->variableSettings->useUpdateVariables = true;
    club->level[0]->variableSettings->updateVariableChanges = AddOne("updates");
    auto dagger = MakeSword();
    dagger->level = {Level(0, 1)};
    auto staff = MakeSword();
    staff->level = {};
    Qarn::Weapons()->data.AddRange({club, dagger, staff});
    // Makes sure that the attribute files were really read. Otherwise the lists of the resized
    // pieces would have no proper size to be brought back to.
    ASSERT_EQ(AttributeChange::CreateDefenceAttribute().Count(), 1);

    struct Case {
        const char* what;
        EquipSet type;
        int id;
        int level;
        int quantity;
        bool own;        ///< Renamed, new, levelled and worn.
        bool variables;  ///< Some of its own.
        bool resized;    ///< Bonuses and learning of another size than the project's and the level's.
        bool raised;     ///< Made at the first level, and set to `level` without what that level sets up.
    };
    // Adds the contribution to the fixture's description of a piece, so that a copy which looks
    // the same but contributes otherwise is noticed.
    const auto state = [](Ref<EquipShortcut> piece) {
        return StackState(piece) + " contributes " + std::to_string(piece->Contribute());
    };
    for (auto [what, type, id, level, quantity, own, variables, resized, raised] :
         List<Case>{{"plain", EquipSet::Weapon, 0, 1, 2, false, false, false, false},
                    {"all of it", EquipSet::Weapon, 0, 1, -1, false, false, false, false},
                    {"its own", EquipSet::Weapon, 0, 1, 1, true, false, false, false},
                    {"with variables", EquipSet::Weapon, 0, 1, 3, false, true, false, false},
                    {"resized", EquipSet::Weapon, 0, 2, 1, true, false, true, false},
                    {"variables not saved", EquipSet::Weapon, 0, 2, 1, false, true, true, false},
                    {"set up on load", EquipSet::Weapon, 0, 3, 1, true, true, true, false},
                    {"set up on load without variables", EquipSet::Weapon, 0, 3, 1, false, false, false, true},
                    {"updated on change", EquipSet::Weapon, 1, 1, 1, false, true, false, false},
                    {"above its last level", EquipSet::Weapon, 2, 4, 1, true, true, true, true},
                    {"of a definition without levels", EquipSet::Weapon, 3, 1, 1, true, true, true, false},
                    {"of no definition", EquipSet::Armor, 0, 1, 1, true, true, true, false},
                    {"of no kind", EquipSet::None, 0, 1, 1, false, false, true, false}}) {
        // The pieces start with a quantity of 4, and the quantity of the case is what the copy is
        // asked for. A raised piece starts at level 1, because making it at the higher level would
        // already set up that level's variables.
        auto piece = Make<EquipShortcut>(type, id, raised ? 1 : level, 4);
        if (raised) {
            piece->SetLevel(level);
            ASSERT_FALSE(piece->HasVariables()) << what;
        }
        // A fixed GUID and timestamp, so that both ways of copying have the same known values to
        // carry over.
        piece->SetGUID("0123456789abcdef0123456789abcdef");
        piece->SetTimestamp(17.25f);
        if (own) {
            piece->SetRenameableName("Old %n");
            piece->SetRenameableDescription("%d, notched");
            piece->SetIsNewContent(true);
            piece->SetLevelPoints(120);
            piece->SetDurability(12.5f, 50);
        }
        if (variables) {
            piece->Variables()->Set("charges", 5.0f);
            piece->Variables()->Set("owner", std::string("Aila"));
        }
        // Gives the piece lists that do not fit: three status values where the project has one,
        // three attack bonuses where the attribute has two, and two defence attributes where there
        // is one. Both ways have to bring them to the same size.
        if (resized) {
            piece->StatusValue() = {3, 4, 5};
            auto attack = Make<AttributeChange>(3);
            attack->bonus = {1.5f, -2, 7};
            piece->AttackAttribute() = {attack};
            auto defence = Make<AttributeChange>(1);
            defence->bonus = {0.25f};
            piece->DefenceAttribute() = {defence, Make<AttributeChange>(2)};
            piece->AbilityLearnPoints() = {3};
        }
        ExpectCopyIsSaveAndLoad(piece, quantity, state, what);
    }
}

// The bonus and learning lists set on a piece are their giver's own, both ways, until a load gives the piece new lists
// of its own; a copy of the piece has lists of its own from the start. An attribute list that is empty, or none, is
// not saved, as before any bonus is rolled.
TEST_F(EquipShortcutTest, ASetBonusOrLearningListIsTheGiversOwnUntilALoad) {
    sword->level[0]->equipmentAbility = {Make<EquipmentAbility>()};
    StartProject();
    auto hero = Spawn();
    auto piece = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    // Lists made outside the piece and kept here, so that changes can be followed in both
    // directions. The attribute lists start empty.
    auto strength = Make<SharedList<int>>(List<int>{2});
    auto attack = Make<SharedList<Ref<AttributeChange>>>();
    auto defence = Make<SharedList<Ref<AttributeChange>>>();
    auto learning = Make<SharedList<int>>(List<int>{0});
    piece->SetStatusValue(strength);
    piece->SetAttackAttribute(attack);
    piece->SetDefenceAttribute(defence);
    piece->SetAbilityLearnPoints(learning);
    EXPECT_FALSE(piece->SaveGame()->Contains(DataKind::ObjectArray, "atkAttr"));

    (*strength)[kStrength] = 9;
    // The entry goes into the giver's list, and the piece sees it without being told. The strength
    // of 9 and the learning points of 4 written beside it arrive the same way.
    auto edge = Make<AttributeChange>(1);
    edge->bonus = {1.5f};
    attack->Add(edge);
    (*learning)[0] = 4;
    EXPECT_EQ(piece->GetStatusValueBonus(hero, kStrength), 9);
    EXPECT_EQ(piece->AttackAttribute().Count(), 1);
    auto saved = piece->SaveGame();
    EXPECT_TRUE(saved->Contains(DataKind::ObjectArray, "atkAttr"));
    EXPECT_FALSE(saved->Contains(DataKind::ObjectArray, "defAttr"));
    List<int> points;
    saved->Get("abilityLearnPoints", points);
    EXPECT_EQ(points, List<int>{4});

    // The other direction: 9 + 3 = 12 is worked out by the piece and shows up in the giver's list,
    // as do the new defence entry and the learning points of 6.
    piece->ChangeStatusValueBonus(kStrength, 3, FormulaOperator::Add);
    piece->DefenceAttribute().Add(Make<AttributeChange>(1));
    piece->AbilityLearnPoints()[0] = 6;
    EXPECT_EQ(strength->Items(), List<int>{12});
    EXPECT_EQ(defence->Count(), 1);
    EXPECT_EQ(learning->Items(), List<int>{6});

    auto copy = As<EquipShortcut>(piece->GetCopy(1));
    ASSERT_TRUE(copy);
    // Overwrites or empties the lists of the copy, then looks at the giver's lists and the piece
    // to see that none of it came through.
    copy->StatusValue()[kStrength] = 50;
    copy->AttackAttribute().Clear();
    copy->DefenceAttribute().Clear();
    copy->AbilityLearnPoints()[0] = 1;
    EXPECT_EQ(strength->Items(), List<int>{12}) << "a copy's lists are its own";
    EXPECT_EQ(attack->Count(), 1);
    EXPECT_EQ(defence->Count(), 1);
    EXPECT_EQ(learning->Items(), List<int>{6});
    EXPECT_EQ(piece->GetStatusValueBonus(hero, kStrength), 12);

    // The piece loads its own save, so its values stay as they were, but they now sit in new
    // lists. The giver's changes to 100, to an empty list and to 0 therefore no longer reach it.
    piece->LoadGame(piece->SaveGame());
    (*strength)[kStrength] = 100;
    attack->Clear();
    (*learning)[0] = 0;
    EXPECT_EQ(piece->GetStatusValueBonus(hero, kStrength), 12) << "a load gives the piece lists of its own";
    EXPECT_EQ(piece->AttackAttribute().Count(), 1);
    EXPECT_EQ(piece->AbilityLearnPoints(), List<int>{6});

    // No list at all is allowed too. It is treated like an empty one: nothing is saved for the
    // attributes, and the bonus reads as 0 instead of failing.
    piece->SetAttackAttribute({});
    piece->SetStatusValue({});
    EXPECT_FALSE(piece->SaveGame()->Contains(DataKind::ObjectArray, "atkAttr"));
    EXPECT_EQ(piece->GetStatusValueBonus(hero, kStrength), 0);
}

TEST_F(EquipShortcutTest, ADescriptionShowsDurabilityAndTheLevel) {
    // % stands for the level, %ed for the durability and %md for its maximum. A digit after either
    // of the last two sets the decimals.
    sword->languageInfo[0]->description = "Lv % %ed/%md (%ed1, %md2)";
    StartProject();
    auto piece = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 2, 1);
    // While level 2 does not use durability, both numbers show as 0.
    EXPECT_EQ(piece->GetDescription(), "Lv 2 0/0 (0.0, 0.00)");
    Sword()->level[1]->useDurability = true;
    // 12.4 appears as 12 without a digit and as 12.4 with one decimal, and the maximum of 20 with
    // two decimals as 20.00.
    piece->SetDurability(12.4f, 20);
    EXPECT_EQ(piece->GetDescription(), "Lv 2 12/20 (12.4, 20.00)");
}

// A piece whose definition is gone, or has no levels, answers as empty instead of borrowing another's data.
TEST_F(EquipShortcutTest, APieceWithoutDefinitionOrLevelsAnswersAsEmpty) {
    StartProject();
    // Added to the running project as weapon 1, so that there is a definition to find but no level
    // in it.
    auto bare = Make<Weapon>();
    bare->level = {};
    Qarn::Weapons()->data.Add(bare);
    // The project does have item types, so a piece that fell back on the first one would be caught
    // below.
    ASSERT_FALSE(Qarn::ItemTypes()->data.IsEmpty());

    auto none = Make<EquipShortcut>(EquipSet::None, 0, 1, 1);
    // The 0 given at construction is not reported: without a kind of equipment there is no list
    // that it could count in.
    EXPECT_EQ(none->ID(), -1);
    EXPECT_FALSE(none->GetItemType());
    EXPECT_FALSE(none->GetTypeContent());
    // The counterpart: a piece with a definition does find its type, so the empty answers above
    // are due to the missing one.
    EXPECT_TRUE(Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1)->GetTypeContent());

    auto levelless = Make<EquipShortcut>(EquipSet::Weapon, 1, 1, 1);
    EXPECT_FALSE(levelless->GetEquipmentLevel());
    EXPECT_TRUE(levelless->AbilityLearnPoints().IsEmpty());
    EXPECT_FALSE(levelless->HasVariables());
    // At 0 durability and without a level to say what a broken piece may do, it cannot be put on.
    levelless->SetDurability(0, 10);
    EXPECT_FALSE(levelless->CanEquip(Spawn()));
}

TEST_F(EquipShortcutTest, StartEquipmentRangesFollowEachOtherAndTheLevelPicksOne) {
    StartProject();
    // Offers the sword at the given level on the first of the three parts, and leaves the entries
    // of the other two empty.
    auto entry = [](int from, int to, int level) {
        auto start = Make<StartEquipment>();
        start->startLevel = from;
        start->maxLevel = to;
        auto gain = Make<EquipGain>();
        gain->type = EquipSet::Weapon;
        gain->equipID = kTwoHanded;
        gain->level = level;
        start->equipment = {gain, {}, {}};
        return start;
    };
    List<Ref<StartEquipment>> list = {entry(1, 10, 1), entry(5, 20, 2)};
    auto available = Qarn::Classes()->Get(0)->equipment;
    // Each entry is checked against the maximum of the one before it, so the order of the list
    // matters. The first ends at 10, which moves the start of the second from 5 to 11.
    int previous = 0;
    for (auto start : list) {
        start->CheckEquipment(available, previous);
        previous = start->maxLevel;
    }
    EXPECT_EQ(list[1]->startLevel, 11);
    EXPECT_EQ(list[1]->maxLevel, 20);
    EXPECT_TRUE(list[0]->equipment[1]);  // an offered part gets an empty entry

    // Level 12 lies outside 1 to 10 and inside 11 to 20, so the first entry does nothing and says
    // so, and the second equips the sword at its level 2.
    auto hero = Spawn(12);
    EXPECT_FALSE(list[0]->EquipOn(hero));
    EXPECT_FALSE(hero->Equipment()->Item(0)->Equipped());
    EXPECT_TRUE(list[1]->EquipOn(hero));
    ASSERT_TRUE(hero->Equipment()->Item(0)->Equipped());
    EXPECT_EQ(hero->Equipment()->Item(0)->Equipment()->Level(), 2);

    // A weapon that the combatant may not wear is struck out.
    available->weapon = {false};
    list[0]->CheckEquipment(available, 0);
    EXPECT_EQ(list[0]->equipment[0]->equipID, -1);
}

TEST_F(EquipShortcutTest, TheStatusValueSorterPutsEquipmentFirstByItsBonus) {
    StartProject();
    // Without the bonuses of previous levels, the first sword adds 5 strength and the second 7.
    // The potion has no such bonus at all.
    auto weak = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 1, 1);
    auto strong = Make<EquipShortcut>(EquipSet::Weapon, kTwoHanded, 2, 1);
    auto potion = Make<ItemShortcut>(0, 1);
    EquipStatusValueSorter ascending{{}, kStrength, false};
    EquipStatusValueSorter descending{{}, kStrength, true};
    // A negative result puts the first argument in front, so the weaker sword leads when ascending
    // and follows when descending.
    EXPECT_LT(ascending(weak, strong), 0);
    EXPECT_GT(descending(weak, strong), 0);
    // The direction turns the order among equipment alone: the potion comes after it both ways.
    for (const auto& sorter : {ascending, descending}) {
        EXPECT_LT(sorter(strong, potion), 0);
        EXPECT_GT(sorter(potion, weak), 0);
    }
    weak->SetRenameableName("A");
    // The copy has the same bonus of 5, so the name has to decide, and the direction applies to it
    // as well: A before B ascending, B before A descending.
    auto twin = As<EquipShortcut>(weak->GetCopy(1));
    twin->SetRenameableName("B");
    EXPECT_LT(ascending(weak, twin), 0);
    EXPECT_GT(descending(weak, twin), 0);
}

TEST_F(EquipShortcutTest, RandomBonusesRollByTheirKindAndCount) {
    struct Case {
        AddRandomBonus type;
        int count;
        List<int> statusIDs;  // an ID outside the values never adds
        List<int> values;
    };
    StartProject();
    // Each bonus adds 1 to its status value.
    const auto roll = [](AddRandomBonus type, int count, const List<int>& statusIDs) {
        auto level = Make<EquipmentLevel>();
        level->svBonusType = type;
        level->svBonusCount = count;
        for (int id : statusIDs) {
            auto bonus = Make<RandomStatusValueBonus>();
            bonus->statusID = id;
            bonus->bonus->min = 1;
            bonus->bonus->max = 1;
            level->randomSVBonus.Add(bonus);
        }
        // Three places cover the IDs 0 to 2. The 9 used below lies outside them.
        List<int> rolled = {0, 0, 0};
        level->GetRandomStatusValueBonus(rolled);
        return rolled;
    };
    // All ignores the count. Random picks an entry at most once, so 3 of two entries gives both,
    // and 0 gives none. First goes through the list in order and passes over ID 9 without counting
    // it: 1 gives the entry for ID 1, 0 still gives that one, and 5 takes whatever is there.
    for (const auto& [type, count, statusIDs, values] :
         {Case{AddRandomBonus::All, 1, {0, 1, 2}, {1, 1, 1}}, Case{AddRandomBonus::Random, 3, {0, 1}, {1, 1, 0}},
          Case{AddRandomBonus::Random, 0, {0, 1}, {0, 0, 0}}, Case{AddRandomBonus::Random, 2, {}, {0, 0, 0}},
          Case{AddRandomBonus::First, 1, {9, 1, 2}, {0, 1, 0}}, Case{AddRandomBonus::First, 0, {9, 1, 2}, {0, 1, 0}},
          Case{AddRandomBonus::First, 5, {9, 1, 2}, {0, 1, 1}}}) {
        EXPECT_EQ(roll(type, count, statusIDs), values) << static_cast<int>(type) << " with count " << count;
    }
    // Which entry is picked is left to chance, so the sum is checked instead of the places.
    const auto one = roll(AddRandomBonus::Random, 1, {0, 1, 2});
    EXPECT_EQ(one[0] + one[1] + one[2], 1) << "one random entry of three";
}

// Needs no project, since a part set answers from its own lists and the list of parts it is given.
TEST(EquipableOnTest, PartSetsAcceptTheirParts) {
    auto multi = Make<EquipableOn>();
    multi->equipType = EquipType::Multi;
    multi->equipPart = {false, true, true};
    // Multi needs the marked parts 1 and 2 together. The first list offers both, while the second
    // lacks part 2 and is refused, although part 1 is there. Without a list there is nothing to
    // refuse by.
    EXPECT_TRUE(multi->IsEquipable({true, true, true, true}));
    EXPECT_FALSE(multi->IsEquipable({false, true, false, true}));
    EXPECT_TRUE(multi->IsEquipable({}));

    // Keeps the default equip type, and is accepted where its marked part 2 is offered.
    auto single = Make<EquipableOn>();
    single->equipPart = {false, false, true};
    EXPECT_TRUE(single->IsEquipable({false, false, true}));
    EXPECT_FALSE(single->IsEquipable({true, true, false}));
    EXPECT_TRUE(single->CheckAllowUnequip(1));  // a part that the set does not mark
}

}  // namespace
}  // namespace QarnFramework
