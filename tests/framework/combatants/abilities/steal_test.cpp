/*
 * Runs steal attempts between combatants of a single kind and checks what changes hands, what is
 * recorded on the mark, how many random draws are used, which text is shown and how faction
 * sympathy moves. Two settings meet in each attempt: the StealChance says what the thief tries,
 * and the kind's stealContent says what the mark permits and supplies where the ability names
 * nothing. The fixture starts from full chances and permissive content, and each test then
 * switches on item or money stealing and narrows one rule. Tests that depend on a roll queue it
 * with Draws just before calling Steal, since draws are consumed in order.
 */
#include "framework/battle/core/battle_records.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/abilities_test.h"
#include "framework/combatants/abilities/steal_chance.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {
namespace {

/// A thief and its mark, each alone in a group of its own, with a stealable item and one currency.
class StealTest : public AbilitiesTest {
protected:
    Ref<Combatant> thief;
    Ref<Combatant> mark;
    // Neither kind of theft is on by default, so a test sets stealItem or stealMoney itself.
    // Taking from the mark's inventory is the default, and tests turn it off to have the loot made
    // anew.
    Ref<StealChance> steal = Make<StealChance>();

    // The settings go in before StartProject, and the heroes and the registry lookup come after
    // it. Ids are positions in the data lists: item 0 is the gem, item 1 the pearl, and weapon 0
    // and currency 0 deliberately share the gem's id.
    void SetUp() override {
        auto items = Make<ItemsSettings>();
        auto gem = Make<Item>();
        gem->stealable = true;
        // Only the gem carries a sympathy change of its own, so a stolen gem costs -2 on top of
        // the faction's change for items.
        gem->sympathyChange = -2;
        auto pearl = Make<Item>();
        pearl->stealable = true;
        items->data = {gem, pearl};
        SetData(SettingsKind::ItemsSettings, items);
        auto currencies = Make<CurrenciesSettings>();
        currencies->data = {Make<Currency>()};
        SetData(SettingsKind::CurrenciesSettings, currencies);
        auto weapons = Make<WeaponsSettings>();
        weapons->data = {Make<Weapon>()};
        SetData(SettingsKind::WeaponsSettings, weapons);
        auto factions = Make<FactionsSettings>();
        factions->data = {Make<FactionSetting>("Thieves"), Make<FactionSetting>("Merchants")};
        // Only faction 1, the one a robbed mark is put in, reacts to theft: -3 for an item and -5
        // for money.
        factions->data[1]->changeItem = -3;
        factions->data[1]->changeMoney = -5;
        SetData(SettingsKind::FactionsSettings, factions);
        StartProject();
        thief = Hero();
        mark = Hero();
        thief->Group();
        mark->Group();
        // This content belongs to the combatant kind, not to one hero, so changing it affects the
        // thief, the mark and heroes made later in the same test.
        auto allowed = Qarn::Combatants()->Get(0)->stealContent;
        allowed->stealItem = true;
        allowed->stealFixItem = false;
        allowed->stealMoney = true;
        allowed->stealMoneyAmount = 10;
        // At a chance of 100 a queued roll of 1 succeeds, while a queued roll of 0 still misses.
        steal->itemChance = Make<FloatValue>(100.0f);
        steal->moneyChance = Make<FloatValue>(100.0f);
    }

    static int Gems(Ref<Combatant> combatant) { return combatant->Inventory()->Items()->GetCount(0); }
    static int Pearls(Ref<Combatant> combatant) { return combatant->Inventory()->Items()->GetCount(1); }
    // Hands out the kind's own settings object, so a test can change the rules after the heroes
    // exist and the next Steal sees it.
    static Ref<StealContent> Allowed() { return Qarn::Combatants()->Get(0)->stealContent; }
};

// With no fixed item named by either side, the item is picked from what the mark holds. An empty
// inventory gives nothing to pick, and the mark must not be recorded as robbed, or a kind with
// stealItemOnce would be closed to later attempts.
TEST_F(StealTest, ARandomStealFromAnEmptyInventoryIsAFailedAttempt) {
    steal->stealItem = true;
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(Gems(thief), 0);
    EXPECT_FALSE(mark->Battle()->ItemStolen());

    mark->Inventory()->Items()->Add(Make<ItemShortcut>(0, 2), false, false, false);
    Qarn::Combatants()->Get(0)->stealContent->stealItemOnce = true;
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(Gems(thief), 1);
    EXPECT_EQ(Gems(mark), 1);
    EXPECT_TRUE(mark->Battle()->ItemStolen());
    // The mark still holds one gem here, so the thief's unchanged count comes from the stolen mark
    // and not from an empty inventory.
    steal->Steal(thief, mark, {}, {});  // once stolen, no further roll
    EXPECT_EQ(Gems(thief), 1);
}

TEST_F(StealTest, AStolenCopyLeavesTheInventoryAsItWas) {
    steal->stealItem = true;
    // The random pick still looks at the mark's stacks, but the item handed over is a new one, so
    // one gem becomes two in total.
    steal->itemFromInventory = false;
    mark->Inventory()->Items()->Add(Make<ItemShortcut>(0, 1), false, false, false);
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(Gems(thief), 1);
    EXPECT_EQ(Gems(mark), 1);
}

TEST_F(StealTest, MoneyIsTakenUpToWhatTheMarkHolds) {
    steal->stealMoney = true;
    // The kind's amount is 10 and the mark holds 3, so 3 move and the mark ends at 0, never below
    // it.
    mark->Inventory()->AddMoney(0, 3, false, false);
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(thief->Inventory()->GetMoney(0), 3);
    EXPECT_EQ(mark->Inventory()->GetMoney(0), 0);

    Qarn::Combatants()->Get(0)->stealContent->stealMoney = false;
    mark->Inventory()->AddMoney(0, 5, false, false);
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(mark->Inventory()->GetMoney(0), 5);  // the mark's kind allows no stealing
}

// A fixed weapon is looked for among the mark's weapons, not its items of the same id; so is the mark's own fixed
// steal item, where the ability names none.
TEST_F(StealTest, AFixedWeaponIsTakenFromTheMarksWeapons) {
    steal->stealItem = true;
    struct Case {
        bool abilityFixes;
        int weaponsHeld, stolen;
    };
    for (auto [abilityFixes, weaponsHeld, stolen] :
         {Case{true, 0, 0}, Case{true, 2, 1}, Case{false, 0, 0}, Case{false, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << abilityFixes << " " << weaponsHeld);
        steal->fixItem = abilityFixes;
        steal->itemType = ItemDropTypeSimple::Weapon;
        steal->itemID = 0;
        // Exactly one side names the weapon in each case. The ids and types are set on both sides,
        // but the stealFixItem and fixItem flags decide which of them counts.
        Allowed()->stealFixItem = !abilityFixes;
        Allowed()->stealItemType = ItemDropTypeSimple::Weapon;
        Allowed()->stealItemID = 0;
        // A fresh pair for each case keeps loot from an earlier case out of the counts.
        auto robber = Hero();
        auto robbed = Hero();
        // The gem is the decoy: it has id 0 like the weapon, so a lookup that ignored the type
        // would take it, most visibly in the cases where no weapon is held.
        robbed->Inventory()->Items()->Add(Make<ItemShortcut>(0, 1), false, false, false);
        if (weaponsHeld > 0) {
            robbed->Inventory()->Weapons()->Add(Make<EquipShortcut>(EquipSet::Weapon, 0, 1, weaponsHeld), false, false,
                                                false);
        }
        Draws({1});
        steal->Steal(robber, robbed, {}, {});
        EXPECT_EQ(robber->Inventory()->Weapons()->GetCount(0, -1), stolen);
        EXPECT_EQ(robbed->Inventory()->Weapons()->GetCount(0, -1), weaponsHeld - stolen);
        EXPECT_EQ(Gems(robber), 0) << "the item of the same id stays";
    }
}

// The mark holds nothing throughout. Taking the named gem from its inventory therefore fails,
// while making it anew needs no stock and gives the thief one.
TEST_F(StealTest, AFixedItemMustBeHeldUnlessItIsMadeAnew) {
    steal->stealItem = true;
    steal->fixItem = true;
    steal->itemID = 0;
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(Gems(thief), 0);
    steal->itemFromInventory = false;
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(Gems(thief), 1);
}

// The chance is the ability's chance and bonus, times the mark's factor; a roll at the chance succeeds, one above it
// fails. A random item is drawn after the roll, from the stealable stacks in the inventory's order.
TEST_F(StealTest, TheItemChanceIsScaledByTheMarksFactorAndTheItemIsDrawnAfterTheRoll) {
    steal->stealItem = true;
    steal->itemChance = Make<FloatValue>(15.0f);
    steal->itemBonus = 10;
    Allowed()->stealItemFactor = 2;  // (15 + 10) x 2 = 50
    mark->Inventory()->Items()->Add(Make<ItemShortcut>(0, 5), false, false, false);
    mark->Inventory()->Items()->Add(Make<ItemShortcut>(1, 5), false, false, false);
    struct Case {
        float roll, pick;
        int gems, pearls;
    };
    // Rolls are fractions of 100. A roll of 0.5 is 50 and meets the chance exactly, while 33/64 is
    // about 51.6 and misses. The value 33/64 is exact in a float, so rounding cannot move it. A
    // pick of 0 takes the first stack, the gems, and 1 takes the last, the pearls.
    for (auto [roll, pick, gems, pearls] :
         {Case{0.5f, 0, 1, 0}, Case{0.5f, 1, 0, 1}, Case{33.0f / 64, 0, 0, 0}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << roll << " " << pick);
        // The thief is emptied so that each case counts from zero, but the mark is not refilled,
        // which the total after the loop relies on.
        thief->Inventory()->Items()->Clear();
        Engine::Random::Seed(1);  // forgets the pick that a missed roll left
        Draws({roll, pick});
        // The draw counter runs on across cases, so only the difference around the call tells what
        // this attempt used.
        const auto before = EngineWrapper::DrawCount();
        steal->Steal(thief, mark, {}, {});
        EXPECT_EQ(Gems(thief), gems);
        EXPECT_EQ(Pearls(thief), pearls);
        EXPECT_EQ(EngineWrapper::DrawCount() - before, gems + pearls > 0 ? 2 : 1) << "a missed roll draws no item";
    }
    // The mark began with 5 gems and 5 pearls, and two of the four cases succeed, one taking a gem
    // and one a pearl: 10 - 2 = 8.
    EXPECT_EQ(Gems(mark) + Pearls(mark), 8) << "each stolen item left the mark's inventory";
}

// Once a mark's kind keeps its stolen marks, a later attempt rolls nothing; so do attempts that the kind forbids.
TEST_F(StealTest, AMarkThatWasRobbedOrMayNotBeRobbedDrawsNoRoll) {
    steal->stealItem = true;
    steal->stealMoney = true;
    Allowed()->stealItemOnce = true;
    Allowed()->stealMoneyOnce = true;
    mark->Inventory()->Items()->Add(Make<ItemShortcut>(0, 3), false, false, false);
    mark->Inventory()->AddMoney(0, 30, false, false);
    auto before = EngineWrapper::DrawCount();
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(EngineWrapper::DrawCount() - before, 3) << "the item's roll and draw, then the money's roll";
    EXPECT_EQ(Gems(thief), 1);
    EXPECT_EQ(thief->Inventory()->GetMoney(0), 10);
    // The mark still holds 2 gems and 20 money, so zero draws show that the stolen marks are
    // checked before any roll is made.
    before = EngineWrapper::DrawCount();
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(EngineWrapper::DrawCount() - before, 0);
    EXPECT_EQ(Gems(thief), 1);
    EXPECT_EQ(thief->Inventory()->GetMoney(0), 10);

    // A new hero carries no stolen marks, so here the zero draws can only come from the kind's two
    // permissions being off.
    auto other = Hero();
    other->Group();
    other->Inventory()->Items()->Add(Make<ItemShortcut>(0, 3), false, false, false);
    Allowed()->stealItem = false;
    Allowed()->stealMoney = false;
    before = EngineWrapper::DrawCount();
    steal->Steal(thief, other, {}, {});
    EXPECT_EQ(EngineWrapper::DrawCount() - before, 0);
    EXPECT_EQ(Gems(other), 3);
}

// The amount is the ability's fixed one or the mark's; taken from the mark it is capped at what the mark holds, and
// the steal still counts as done when that is nothing. Made anew, the whole amount comes and the mark keeps its money.
TEST_F(StealTest, StolenMoneyIsTheFixedOrTheMarksAmountCappedOnlyWhenItIsTaken) {
    steal->stealMoney = true;
    // This makes the kind keep the money mark, which the last column of the cases reads back. It
    // also means that a robbed hero could not serve a second case, hence the new pair each time.
    Allowed()->stealMoneyOnce = true;
    struct Case {
        bool fixMoney, fromInventory;
        int held, stolen, left;
        bool marked;
    };
    // The kind's amount is 10 and the ability's is 4. Holding 25, the mark is left with 25 - 10 =
    // 15 or 25 - 4 = 21. Holding 0, it gives 0 and is still marked. Made anew, 4 or 10 arrive and
    // the mark keeps its 0 or 7.
    for (auto [fixMoney, fromInventory, held, stolen, left, marked] :
         {Case{false, true, 25, 10, 15, true}, Case{true, true, 25, 4, 21, true}, Case{true, true, 0, 0, 0, true},
          Case{true, false, 0, 4, 0, true}, Case{false, false, 7, 10, 7, true}}) {
        SCOPED_TRACE(testing::Message() << fixMoney << " " << fromInventory << " " << held);
        steal->fixMoney = fixMoney;
        steal->money = 4;
        steal->moneyFromInventory = fromInventory;
        auto robber = Hero();
        auto robbed = Hero();
        robber->Group();
        robbed->Group();
        robbed->Inventory()->AddMoney(0, held, false, false);
        steal->Steal(robber, robbed, {}, {});
        EXPECT_EQ(robber->Inventory()->GetMoney(0), stolen);
        EXPECT_EQ(robbed->Inventory()->GetMoney(0), left);
        EXPECT_EQ(robbed->Battle()->MoneyStolen(), marked);
    }
    // This differs from the case of a mark that holds nothing: there the amount was 4 and was
    // capped to 0, which counts as done, while here the amount itself is 0, so no theft takes
    // place.
    steal->fixMoney = true;
    steal->money = 0;
    auto robbed = Hero();
    robbed->Group();
    steal->Steal(thief, robbed, {}, {});
    EXPECT_FALSE(robbed->Battle()->MoneyStolen()) << "no amount, no steal";
}

// A fixed currency steals one unit of money, which the mark must hold when it is taken from it.
TEST_F(StealTest, AFixedCurrencyStealsOneUnitOfMoney) {
    // The currency goes through the item side of the ability: stealMoney stays off, and the kind's
    // amount of 10 plays no part.
    steal->stealItem = true;
    steal->fixItem = true;
    steal->itemType = ItemDropTypeSimple::Currency;
    steal->itemID = 0;
    mark->Inventory()->AddMoney(0, 2, false, false);
    // The mark starts with 2 units. Two attempts take one each, and the third finds none, so the
    // thief stays at 2.
    for (int expected : {1, 2, 2}) {
        steal->Steal(thief, mark, {}, {});
        EXPECT_EQ(thief->Inventory()->GetMoney(0), expected);
    }
    EXPECT_EQ(mark->Inventory()->GetMoney(0), 0);
    steal->itemFromInventory = false;
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(thief->Inventory()->GetMoney(0), 3) << "made anew, it needs none held";
}

// What the battle info says of each part of an attempt: what was stolen, a failure where the mark allows stealing,
// nothing to steal where it does not; a mark already robbed reads as a failure.
TEST_F(StealTest, TheInfoTellsATheftAFailureOrThatNothingMayBeStolen) {
    auto texts = Qarn::BattleTexts();
    texts->infoInField = true;
    // The percent sign is replaced by what was stolen: the item's name, or the amount of money.
    texts->stealItemInfo->text = {"item %"};
    texts->stealItemFailInfo->text = {"item failed"};
    texts->stealItemNothingInfo->text = {"no item"};
    texts->stealMoneyInfo->text = {"money %"};
    texts->stealMoneyFailInfo->text = {"money failed"};
    texts->stealMoneyNothingInfo->text = {"no money"};
    Qarn::Items()->Get(0)->languageInfo[0]->name = "Gem";
    // Steps once so that the texts of the last attempt are on screen, collects them and sends
    // their boxes out. The second that follows lets the boxes leave, so the next call does not
    // read old messages again.
    const auto said = [this] {
        Step();
        List<std::string> messages;
        for (auto box : Qarn::GUI()->ShownBoxes()) {
            if (auto content = As<DialogueContent>(box->Content())) {
                messages.Add(content->Message());
                box->InitOut();
            }
        }
        StepSeconds(1);
        return messages;
    };
    steal->stealItem = true;
    mark->Inventory()->Items()->Add(Make<ItemShortcut>(0, 2), false, false, false);
    Allowed()->stealItemOnce = true;
    struct Case {
        const char* attempt;
        float roll;  // below 0: no roll is drawn
        std::function<void()> before;
        std::string says;
    };
    // The cases share one mark and build on each other, so their order matters. The first leaves
    // it robbed, the second relies on that, the third lifts the stolen mark so that a roll is made
    // again, and the last withdraws the kind's permission.
    const Case cases[] = {
        {"a success", 1, [] {}, "item Gem"},
        {"a robbed mark", -1, [] {}, "item failed"},
        {"a missed roll", 0, [this] { mark->Battle()->SetItemStolen(false); }, "item failed"},
        {"a mark that may not be robbed", -1, [] { Allowed()->stealItem = false; }, "no item"},
    };
    for (const auto& c : cases) {
        c.before();
        // A roll is queued only where one will be drawn, because an unused one would stay queued
        // and be taken by a later attempt.
        if (c.roll >= 0) {
            Draws({c.roll});
        }
        steal->Steal(thief, mark, {}, {});
        EXPECT_EQ(said(), List<std::string>{c.says}) << c.attempt;
    }

    steal->stealItem = false;
    steal->stealMoney = true;
    mark->Inventory()->AddMoney(0, 25, false, false);
    Draws({1});
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(said(), List<std::string>{"money 10"});
    // The theft left 25 - 10 = 15, so this empties the mark. The roll of 1 would succeed, yet the
    // text is the one for a failure, since no money was gained.
    mark->Inventory()->SubMoney(0, 15, false, false);
    Draws({1});
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(said(), List<std::string>{"money failed"}) << "the mark holds nothing";
    Allowed()->stealMoney = false;
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(said(), List<std::string>{"no money"});
}

// The mark's faction likes the thief's less by its change for a taken item, plus the item's own change, and by its
// change for taken money.
TEST_F(StealTest, AStealCostsTheSympathyOfTheMarksFaction) {
    mark->Group()->SetFactionID(1);
    auto factions = Qarn::Game()->Faction();
    // Reads what faction 1, the mark's, thinks of faction 0, the thief's. The later checks compare
    // with this value, so the starting sympathy does not matter.
    const float before = factions->GetSympathy(1, 0);
    steal->stealItem = true;
    mark->Inventory()->Items()->Add(Make<ItemShortcut>(0, 2), false, false, false);
    Draws({1});
    steal->Steal(thief, mark, {}, {});
    ASSERT_EQ(Gems(thief), 1);
    // The faction's -3 for an item and the gem's own -2 make -5.
    EXPECT_FLOAT_EQ(factions->GetSympathy(1, 0), before - 5);
    // Item stealing is switched off so that the second attempt adds only the money change of -5,
    // bringing the total to -10.
    steal->stealItem = false;
    steal->stealMoney = true;
    mark->Inventory()->AddMoney(0, 30, false, false);
    Draws({1});
    steal->Steal(thief, mark, {}, {});
    ASSERT_EQ(thief->Inventory()->GetMoney(0), 10);
    EXPECT_FLOAT_EQ(factions->GetSympathy(1, 0), before - 10);
}

}  // namespace
}  // namespace QarnFramework
