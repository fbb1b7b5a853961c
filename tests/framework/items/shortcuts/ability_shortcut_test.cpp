/*
 * Checks ability shortcuts and the entries that wrap them or stand beside them: item, link, shop
 * and leaf shortcuts. Settings objects held by the fixture are altered before StartProject; after
 * it, tests go through Qarn to the live definitions, which existing shortcuts read at the moment
 * they are asked. Two levels run through the tests: the learned level, raised by points, and the
 * use level, chosen within it. Wrapping entries are checked by what they resolve to, by equality
 * with a copy, and by what they save.
 */
#include "framework/items/shortcuts/ability_shortcut.h"

#include "framework/battle/targeting/target_settings.h"
#include "framework/combatants/abilities/abilities_test.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/abilities/group_abilities.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shop_ability_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/status_value_leaf_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {
namespace {

// Adds nothing to the base fixture; the name of its own gives these tests their own suite.
class AbilityShortcutTest : public AbilitiesTest {};

// Where its targets allow a toggle, the player swaps a single target for the whole group and back; without the toggle,
// or without targets, the range stays as it is.
TEST_F(AbilityShortcutTest, AbilitiesAndItemsSwapTheirTargetRangeOnlyWhereTheirTargetsAllowIt) {
    // The item list has one default item, at ID 0. It has to be set before StartProject, and it
    // leaves ID 5, asked for at the end, without a definition.
    auto items = Make<ItemsSettings>();
    items->data = {Make<Item>()};
    SetData(SettingsKind::ItemsSettings, items);
    StartProject();
    auto spell = Make<AbilityShortcut>(kSpell, 1, AbilityState::Learned);
    auto potion = Make<ItemShortcut>(0, 1);
    // Pairs a shortcut with the target settings of its own definition, so that the loop can alter
    // the settings and see the effect through the shortcut without making it again.
    const List<std::pair<Ref<ITargetRange>, Ref<TargetSettings>>> shortcuts = {
        {spell, spell->GetActiveLevel()->targetSettings}, {potion, Qarn::Items()->Get(0)->targetSettings}};
    for (auto [shortcut, targets] : shortcuts) {
        const std::string name = As<IShortcut>(shortcut)->GetName();
        targets->targetRange = TargetRange::Single;
        targets->targetRangeToggle = false;
        EXPECT_FALSE(shortcut->ToggleTargetRange()) << name << ": no toggle";
        EXPECT_TRUE(shortcut->IsSingleTarget() && !shortcut->IsGroupTarget()) << name;

        // The same shortcut that refused a moment ago now accepts, so permission is looked up on
        // the call and not kept from construction.
        targets->targetRangeToggle = true;
        EXPECT_TRUE(shortcut->ToggleTargetRange()) << name;
        EXPECT_TRUE(shortcut->IsGroupTarget() && !shortcut->IsSingleTarget()) << name << ": toggled";
        // The shortcut remembers that it is swapped, not which range it ended on. Single while
        // swapped reads as group; once the definition says group, the same swap reads as single;
        // swapping back then gives group.
        targets->targetRange = TargetRange::Group;
        EXPECT_TRUE(shortcut->IsSingleTarget() && !shortcut->IsGroupTarget()) << name << ": a group, toggled";
        EXPECT_TRUE(shortcut->ToggleTargetRange()) << name;
        EXPECT_TRUE(shortcut->IsGroupTarget()) << name << ": back";

        // The toggle is still permitted here, yet it is refused, because a range of none has no
        // opposite to swap to.
        targets->targetRange = TargetRange::None;
        EXPECT_TRUE(shortcut->IsNoneTarget()) << name;
        EXPECT_FALSE(shortcut->ToggleTargetRange()) << name << ": nothing to toggle";
    }
    // Both target ranges are still none from the loop, so this question has to be answered by
    // something other than the range.
    EXPECT_FALSE(spell->IsNoneTargetSelection() || potion->IsNoneTargetSelection()) << "no grid and no ray";
    auto none = Make<ItemShortcut>(5, 1);
    EXPECT_TRUE(none->IsNoneTarget() && !none->IsSingleTarget() && !none->IsGroupTarget()) << "an item that is not";
    EXPECT_FALSE(none->ToggleTargetRange());
}

// Uses a spell with three levels, learned up to the third, so that the learned level and the last
// level coincide while the use level moves.
TEST_F(AbilityShortcutTest, TheUseLevelStaysWithinTheLearnedLevelAndMayLoop) {
    StartProject();
    auto spell = Make<AbilityShortcut>(kSpell, 3, AbilityState::Learned);
    EXPECT_EQ(spell->UseLevel(), 3);
    // From 3, one step up loops round to 1, and one step down from 1 loops back to 3. Without
    // looping, the step beyond 3 is refused and reported as false.
    EXPECT_TRUE(spell->ChangeUseLevel(+1, /*loop=*/true));
    EXPECT_EQ(spell->UseLevel(), 1);
    EXPECT_TRUE(spell->ChangeUseLevel(-1, /*loop=*/true));
    EXPECT_EQ(spell->UseLevel(), 3);
    EXPECT_FALSE(spell->ChangeUseLevel(+1, /*loop=*/false));
    struct Case {
        int asked, kept;
    };
    // A level set directly is clamped to 1 through 3 instead of refused: 0 becomes 1, 9 becomes 3
    // and 2 stays. The row with 2 comes last because the check after the loop builds on it.
    for (auto [asked, kept] : {Case{0, 1}, Case{9, 3}, Case{2, 2}}) {
        spell->SetUseLevel(asked);
        EXPECT_EQ(spell->UseLevel(), kept) << asked;
    }
    // With the use level at 2 and the learned level at 3, GetLevel() answers 1, so it is
    // interchangeable with neither UseLevel() nor Level().
    EXPECT_EQ(spell->GetLevel(), 1);

    // A level above the definition's is the last one; a passive ability reads its learned level.
    auto capped = Make<AbilityShortcut>(kSpell, 9, AbilityState::Learned);
    EXPECT_EQ(capped->Level(), 3);
    // A spell made at its third level starts with the 5 points at which that level begins, not
    // with 0.
    EXPECT_EQ(capped->LevelPoints(), 5);
    auto trait = Make<AbilityShortcut>(kTrait, 1, AbilityState::Learned);
    // The trait has learned one level, so the request for 5 falls back to 1. Its level is found
    // through GetPassiveLevel, and GetActiveLevel stays empty, which callers have to expect.
    trait->SetUseLevel(5);
    EXPECT_EQ(trait->UseLevel(), 1);
    EXPECT_TRUE(trait->GetPassiveLevel());
    EXPECT_FALSE(trait->GetActiveLevel());
}

// An empty level list must be survivable everywhere a level is looked up: the shortcut reports
// level 1 although 2 was asked for, has no active level and costs 0.
TEST_F(AbilityShortcutTest, AnAbilityWithoutLevelsCanBeHeldButNotUsed) {
    StartProject();
    Qarn::Abilities()->Get(kFire)->level.Clear();  // stored data always brings one level; code may take them all
    auto hero = Hero();
    auto fire = Make<AbilityShortcut>(kFire, 2, AbilityState::Learned);
    EXPECT_EQ(fire->Level(), 1);
    EXPECT_FALSE(fire->GetActiveLevel());
    EXPECT_FALSE(fire->CanUse(hero, false, false));
    // Neither call has a result to check; they are here because both have to get through an empty
    // level list. Learning afterwards still succeeds.
    fire->SetLevel(3);
    fire->SetHighestUseLevel(hero);
    EXPECT_EQ(fire->BuyPrice(hero), 0);
    EXPECT_TRUE(hero->Abilities()->Learn(fire, false, false));
}

// Points are running totals. The spell reaches level 2 at 2 points and level 3 at 5, so the first
// use leaves it at level 1 and the second lifts it.
TEST_F(AbilityShortcutTest, PointsRaiseTheLevelButNeverOfATemporaryInstance) {
    StartProject();
    auto hero = Hero();
    auto spell = Make<AbilityShortcut>(kSpell, 1, AbilityState::Learned);
    EXPECT_EQ(spell->MaxLevelPoints(), 2);
    spell->UsesExperience(hero, 1);
    EXPECT_EQ(spell->Level(), 1);
    spell->UsesExperience(hero, 1);
    EXPECT_EQ(spell->Level(), 2);
    // From 2 points, 10 more would make 12. That passes the threshold of 5, and the total is then
    // cut back to 5.
    spell->CheckLevelUp(hero, 10);
    EXPECT_EQ(spell->Level(), 3);
    EXPECT_EQ(spell->LevelPoints(), 5);  // what lies beyond the last level is dropped
    EXPECT_FALSE(spell->CanLevelUp());

    // The same 10 points that would carry a learned spell to its last level leave a temporary one
    // at 0 points: they are refused outright, not stored without a level-up.
    auto lent = Make<AbilityShortcut>(kSpell, 1, AbilityState::Temporary);
    lent->CheckLevelUp(hero, 10);
    EXPECT_EQ(lent->Level(), 1);
    EXPECT_EQ(lent->LevelPoints(), 0);
}

// The cost of a level is the gap between its threshold and the points already held: 2 for the
// second level, then 5 - 2 = 3 for the third.
TEST_F(AbilityShortcutTest, SpendingPaysExactlyTheMissingPointsForOneLevelAndNamesThem) {
    abilities->data[kSpell]->lvlType = LevelUpType::Spend;
    abilities->data[kSpell]->expID = kExperience;
    StartProject();
    auto hero = Hero();
    auto experience = hero->Status()->Get(kExperience);
    auto spell = Make<AbilityShortcut>(kSpell, 1, AbilityState::Learned);
    experience->SetValue(1, false, false, false, false, {});
    EXPECT_FALSE(spell->CanLevelUpSpend(hero));
    // Spending without enough experience has to be harmless, since a caller may not have asked
    // CanLevelUpSpend first: with 1 of 2 points the level stays as it is.
    spell->SpendExperience(hero);
    EXPECT_EQ(spell->Level(), 1) << "too little to spend";
    // Looks just for the number, so the wording around the cost may change freely.
    EXPECT_NE(spell->GetLevelUpCostString(hero).find("2"), std::string::npos) << spell->GetLevelUpCostString(hero);

    experience->SetValue(10, false, false, false, false, {});
    ASSERT_TRUE(spell->CanLevelUpSpend(hero));
    // One call buys one level even where more could be paid: 10 - 2 = 8 buys level 2, and the next
    // call takes 3 more and leaves 5.
    spell->SpendExperience(hero);
    EXPECT_EQ(spell->Level(), 2);
    EXPECT_EQ(experience->GetValue(), 8);
    spell->SpendExperience(hero);
    EXPECT_EQ(spell->Level(), 3);
    EXPECT_EQ(experience->GetValue(), 5);
    EXPECT_EQ(spell->GetLevelUpCostString(hero), "") << "the last level costs nothing more";
    // The hero still has 5 experience, more than the 2 needed, so the refusal comes from the
    // temporary state alone.
    EXPECT_FALSE(Make<AbilityShortcut>(kSpell, 1, AbilityState::Temporary)->CanLevelUpSpend(hero));
}

// Fire gets a limit of 3 uses in its definition, while the spell is left without one for
// comparison.
TEST_F(AbilityShortcutTest, UseCountsStayWithinTheirLimitAndAreSavedOnlyWhenThereIsOne) {
    abilities->data[kFire]->level[0]->active->useCount->use = true;
    abilities->data[kFire]->level[0]->active->useCount->maxUses = Make<FloatValue>(3.0f);
    StartProject();
    auto unlimited = Make<AbilityShortcut>(kSpell, 1, AbilityState::Learned);
    EXPECT_FALSE(unlimited->HasUseCount());
    unlimited->SetUseCount(4);
    // -1 is the answer of an ability without a limit. The 4 set before is ignored, and no count is
    // written to the save.
    EXPECT_EQ(unlimited->UseCount(), -1);
    EXPECT_FALSE(unlimited->SaveGame()->Contains<int>("useCount"));

    auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);
    struct Case {
        int count, maximum, kept;
    };
    // A count is held between 0 and the maximum given with it: 5 of 3 becomes 3, and -2 becomes 0.
    // The last row leaves 2 of 3 for the change below.
    for (auto [count, maximum, kept] : {Case{5, 3, 3}, Case{-2, 3, 0}, Case{2, 3, 2}}) {
        fire->SetUseCount(count, maximum);
        EXPECT_EQ(fire->UseCount(), kept) << count << " of " << maximum;
    }
    // The maximum from the last SetUseCount still holds, so 2 + 5 = 7 is cut to 3.
    fire->ChangeUseCount(5, FormulaOperator::Add);
    EXPECT_EQ(fire->UseCount(), 3);
    // The fallback 0 differs from the expected 3, so a missing key fails the check too.
    EXPECT_EQ(fire->SaveGame()->GetOr("maxUseCount", 0), 3);
}

TEST_F(AbilityShortcutTest, ACopyIsEqualAndAnOlderSaveNamesItsKindOfAttack) {
    StartProject();
    auto spell = Make<AbilityShortcut>(kSpell, 2, AbilityState::Learned);
    spell->SetGUID("a1");
    auto copy = As<AbilityShortcut>(spell->GetCopy(7));
    EXPECT_TRUE(copy->IsEqual(spell));
    EXPECT_EQ(copy->GUID(), "a1");
    copy->SetUseCount(0, 0);
    copy->SetGUID("b2");
    EXPECT_TRUE(copy->IsEqual(spell));  // use counts and GUIDs are no part of the identity
    // The use level does belong to the identity: the copy now uses level 1 where the original uses
    // 2.
    copy->SetUseLevel(1);
    EXPECT_FALSE(copy->IsEqual(spell));

    // A hand-made save in the older layout: the kind of attack is a number under "type", and there
    // is no "state".
    auto older = Make<DataObject>();
    older->Set("type", 2);
    older->Set("id", kAttack);
    // The helper finds the class from the saved data itself, so the result has to be cast back
    // before it is compared.
    auto loaded = As<AbilityShortcut>(ShortcutHelper::Load(spell->SaveGame()));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsEqual(spell));
    // The older object does not name its shortcut class, so it is loaded straight into a shortcut
    // instead of through the helper.
    auto counter = Make<AbilityShortcut>();
    counter->LoadGame(older);
    EXPECT_TRUE(counter->IsCounterAttack());
    older->Set("state", static_cast<int>(AbilityState::BaseAttack));
    counter->LoadGame(older);
    EXPECT_TRUE(counter->IsBaseAttack());  // "state" wins over the older key
}

// The level is part of the shown name. With the format "00", level 1 reads as 01, and a given name
// puts it where its % stands.
TEST_F(AbilityShortcutTest, NamesShowTheLevelAndPricesAreWholeAndNeverNegative) {
    StartProject();
    auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);
    EXPECT_EQ(fire->GetName(), "Fire 1");
    Qarn::Abilities()->Get(kFire)->ownNumberFormat = true;
    Qarn::Abilities()->Get(kFire)->levelFormat = "00";
    EXPECT_EQ(fire->GetName(), "Fire 01");
    fire->SetRenameableName("Blaze %");
    EXPECT_EQ(fire->GetName(), "Blaze 01");

    struct Case {
        float price;
        int paid;
    };
    // This is the level the shortcut reads its price from, so a new price counts at once.
    // Fractions are cut off, not rounded: 12.9 costs 12, and -4 costs 0.
    auto level = Qarn::Abilities()->Get(kFire)->level[0];
    for (auto [price, paid] : {Case{12.9f, 12}, Case{-4.0f, 0}, Case{50.0f, 50}}) {
        level->buyPriceValue = Make<FloatValue>(price);
        EXPECT_EQ(fire->BuyPrice({}), paid) << price;
    }
    // The buy price is 50 at this point, yet nothing is paid back for an ability.
    EXPECT_EQ(fire->SellPrice({}), 0);
    EXPECT_FALSE(fire->IsDropable());
}

TEST_F(AbilityShortcutTest, LinksFollowTheAttackAndCompareByKindIndexAndInstance) {
    StartProject();
    auto hero = Hero();
    // Index -1 means whichever base attack is current, and 0 means the first. Both give the same
    // attack here, but they would part once the current index moved, so they are not equal.
    auto current = Make<AbilityLinkShortcut>(hero, ShortcutAbilityLinkType::BaseAttack, -1);
    auto first = Make<AbilityLinkShortcut>(hero, ShortcutAbilityLinkType::BaseAttack, 0);
    EXPECT_EQ(current->Shortcut(), hero->Abilities()->GetCurrentBaseAttack());
    EXPECT_EQ(first->Shortcut(), current->Shortcut());
    EXPECT_FALSE(first->IsEqual(current));  // the same attack, through another index
    EXPECT_TRUE(first->IsEqual(first->GetCopy(1)));
    auto counter = Make<AbilityLinkShortcut>(hero, ShortcutAbilityLinkType::CounterAttack, 0);
    // A counter attack has no index to choose by, so 0 and 4 count as the same link.
    auto otherCounter = Make<AbilityLinkShortcut>(hero, ShortcutAbilityLinkType::CounterAttack, 4);
    EXPECT_TRUE(counter->IsEqual(otherCounter));
    EXPECT_EQ(counter->Shortcut(), hero->Abilities()->GetCounterAttack());

    // A save holds no combatant. The loaded link stays empty until UpdateAbility is given the
    // hero, and matches the original afterwards.
    auto loaded = As<AbilityLinkShortcut>(ShortcutHelper::Load(counter->SaveGame()));
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->Shortcut());  // resolved only by its owner
    loaded->UpdateAbility(hero);
    EXPECT_TRUE(loaded->IsEqual(counter));
}

TEST_F(AbilityShortcutTest, AShopOffersALevelThatTheBuyerHasNotLearnedYet) {
    StartProject();
    auto hero = Hero();
    // With level 1 learned, an offer of level 2 is open to the hero and one of level 1 is not.
    // Without a buyer an offer is refused.
    hero->Abilities()->Learn(kSpell, 1, false, false);
    auto offer = Make<ShopAbilityShortcut>(kSpell, 2, /*isGroupAbility=*/false, 3);
    EXPECT_TRUE(offer->CanBuy(hero));
    EXPECT_FALSE(Make<ShopAbilityShortcut>(kSpell, 1, false, 3)->CanBuy(hero));
    EXPECT_FALSE(offer->CanBuy({}));
    // A group ability is checked against the group's abilities, not the hero's: that the hero
    // knows this level is no obstacle, but once the group has learned it the offer closes.
    auto forGroup = Make<ShopAbilityShortcut>(kSpell, 1, /*isGroupAbility=*/true, -1);
    EXPECT_TRUE(forGroup->CanBuy(hero));
    hero->Group()->Abilities()->Learn(kSpell, 1, false, false);
    EXPECT_FALSE(forGroup->CanBuy(hero));

    EXPECT_EQ(offer->Shortcut()->Level(), 2);
    // Code that needs the ability behind some entry can ask this helper, which returns the wrapped
    // shortcut itself and not a copy.
    EXPECT_EQ(AbilityShortcut::GetAbilityShortcut(offer), offer->Shortcut());
    // The argument does not become the quantity: the copy keeps the offer's 3. Quantity counts for
    // equality, so lowering the original to 2 parts them.
    auto copy = offer->GetCopy(1);
    EXPECT_TRUE(copy->IsEqual(offer));
    EXPECT_EQ(copy->Quantity(), 3);
    offer->SetQuantity(2);
    EXPECT_FALSE(copy->IsEqual(offer));
}

TEST_F(AbilityShortcutTest, LeafEntriesShowTheLeafsOwnTextsFirst) {
    StartProject();
    auto leaf = Make<AbilityLeaf>();
    leaf->ability->abilityID = kFire;
    leaf->ownName = true;
    leaf->name = PerLanguage("Flame");
    leaf->ownShortName = true;
    leaf->shortName = PerLanguage("");
    auto entry = Make<AbilityLeafShortcut>(leaf);
    // The ability behind the leaf is fire, yet both names come from the leaf, while ID() still
    // answers with the ability.
    EXPECT_EQ(entry->GetName(), "Flame");
    EXPECT_EQ(entry->GetShortName(), "Flame");
    EXPECT_EQ(entry->ID(), kFire);
    // A leaf entry stands for something to be learned, so it cannot be used and leaves nothing in
    // a save.
    EXPECT_FALSE(entry->CanUse(Hero(), false, false));
    EXPECT_TRUE(entry->GetCopy(1)->IsEqual(entry));
    EXPECT_TRUE(entry->SaveGame()->IsEmpty());
    EXPECT_EQ(AbilityShortcut::GetAbilityShortcut(entry), entry->Shortcut());

    auto hero = Hero();
    auto upgrade = Make<StatusValueLeaf>();
    upgrade->statusID = kExperience;
    upgrade->ownDescription = true;
    upgrade->description = PerLanguage("Train");
    auto failing =
        Make<StatusValueLeafShortcut>(upgrade, hero->Status()->Get(kExperience), UpgradeDisplayType::RequirementsFail);
    EXPECT_EQ(failing->GetDescription(), "Train");
    // The leaf is altered after its entry was made, and the entry follows. For an entry whose
    // requirements fail, the requirement text goes before the plain description as soon as the
    // leaf has one of its own.
    upgrade->ownReqDescription = true;
    upgrade->reqDescription = PerLanguage("Too weak");
    EXPECT_EQ(failing->GetDescription(), "Too weak");
    EXPECT_EQ(failing->ID(), kExperience);
    EXPECT_EQ(failing->TypeID(), -1);
}

}  // namespace
}  // namespace QarnFramework
