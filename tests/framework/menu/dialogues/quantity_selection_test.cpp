/*
 * Tests the quantity dialogue from opening to outcome with one object that plays both sides of a
 * transfer. The dialogue changes the quantity in the transfer data, and accepting it runs the
 * bound functions, which add up pieces and money in that object. The outcome callback then tells
 * how many pieces moved. The counters add up over a whole test, so later expectations include what
 * earlier transfers left in them.
 */
#include "framework/menu/dialogues/quantity_selection.h"

#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/contents/quantity_callback.h"
#include "framework/gui/contents/quantity_content.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/item.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The two sides of a transfer, and what it heard of the outcome.
class QuantityTestSides : public Managed, public virtual IQuantityCallback {
    QARN_DECLARE(QuantityTestSides);

public:
    bool accepts = true;
    int added = 0;
    int removed = 0;
    int moneyIn = 0;
    int moneyOut = 0;
    // One entry for each finished transfer, in order: the number of pieces moved, 0 when the add
    // was refused, or -1 when the dialogue was canceled.
    List<int> outcomes;

    // Counts the quantity of the shortcut that is handed over, not a number passed beside it. The
    // buying test starts from an empty stack, so its 3 also shows that the transfer hands over a
    // shortcut with the chosen quantity.
    bool Add(Ref<IShortcut> shortcut, bool, bool, bool) {
        if (accepts) {
            added += shortcut->Quantity();
        }
        return accepts;
    }
    void Remove(Ref<IShortcut>, int quantity, bool, bool) { removed += quantity; }
    void AddMoney(int, int amount, bool, bool) { moneyIn += amount; }
    void RemoveMoney(int, int amount, bool, bool) { moneyOut += amount; }
    void QuantityCallback(Ref<IShortcut>, int quantity, QuantitySelectionMode) override { outcomes.Add(quantity); }
};

QARN_CLASS(QuantityTestSides, Managed) {}

namespace {

class QuantitySelectionTest : public ItemsTest {
protected:
    void SetUp() override {
        AddItem(InventoryAddType::AutoStack);
        AddCurrency();
        StartItems();
        Qarn::Items()->Get(0)->SetLanguageName("Potion");
        Qarn::Currencies()->Get(0)->SetLanguageName("Gold");
        dialogue = Qarn::QuantitySelections()->Get(0);
    }

    // Fixes the numbers behind the expected texts: 4 pieces already available, 100 currency and a
    // price of 7. The maximum is passed apart from the held quantity, so a test may hold 9 and
    // still be limited to 5.
    Ref<QuantityData> Transfer(int held, int maximum, QuantitySelectionMode mode = QuantitySelectionMode::Buy) {
        return Make<QuantityData>(Ref<Combatant>(), /*inPause=*/false, sides, Make<ItemShortcut>(0, held), maximum,
                                  /*availableQuantity=*/4, /*currencyID=*/0, /*availableCurrency=*/100,
                                  /*price=*/7, mode, QARN_BIND(sides, Add), QARN_BIND(sides, Remove),
                                  QARN_BIND(sides, AddMoney), QARN_BIND(sides, RemoveMoney));
    }

    // Index 0 accepts. The box closes over several steps, and two more pass before the caller
    // reads what the sides heard.
    void CloseWith(int index) {
        dialogue->ChoiceSelected(index, shown);
        ASSERT_TRUE(StepUntil([this] { return shown->IsClosed(); }, 5));
        Step(2);
    }

    Ref<QuantityTestSides> sides = Make<QuantityTestSides>();
    Ref<QuantitySelection> dialogue;
    Ref<GUIBox> shown;
};

TEST_F(QuantitySelectionTest, TheQuantityStopsOrWrapsAtItsEnds) {
    struct Case {
        int maximum, start, change;
        bool loop;
        int result;
    };
    // Without looping a step past an end stops there, so 4 + 3 with a maximum of 5 gives 5. With
    // looping it goes to the opposite end and drops the surplus, so the same step gives 1 and not
    // 2. A maximum of 0 keeps the quantity at 0 either way.
    for (auto [maximum, start, change, loop, result] : {
             Case{5, 1, -1, false, 1},
             Case{5, 1, -1, true, 5},
             Case{5, 5, 1, false, 5},
             Case{5, 5, 1, true, 1},
             Case{5, 4, 3, false, 5},
             Case{5, 4, 3, true, 1},
             Case{5, 2, 2, false, 4},
             Case{0, 0, 1, true, 0},
             Case{0, 0, -1, false, 0},
         }) {
        auto transfer = Transfer(9, maximum);
        transfer->quantity = start;
        dialogue->Show(transfer);
        dialogue->ChangeQuantity(change, loop);
        EXPECT_EQ(transfer->quantity, result) << maximum << " " << start << " " << change << " " << loop;
        dialogue->Close();
        // The cases share one dialogue, so the closing gets time to finish before the next case
        // shows it again.
        Step(30);
    }
}

TEST_F(QuantitySelectionTest, TheDialogueTellsOfTheTransferAndCarriesItOutOnAccept) {
    dialogue->useTitle = true;
    dialogue->title = PerLanguage("Buy %n");
    dialogue->topMessage = PerLanguage("%n for %p %c each");
    dialogue->quantityMessage = PerLanguage("% of %m");
    dialogue->bottomMessage = PerLanguage("%t, leaving %ms; %qa held then");
    // Entry 0 is the dialogue that the fixture holds, which is why CallDefault is expected to
    // return that very object.
    Qarn::MenuSettings()->quantityBuy->quantitySelection = 0;
    Qarn::MenuSettings()->quantityBuy->minimum = 2;
    auto transfer = Transfer(/*held=*/0, /*maximum=*/5);
    ASSERT_EQ(QuantityCall::CallDefault(transfer), dialogue) << "an empty stack always asks";
    Step(2);
    shown = dialogue->Box();
    ASSERT_TRUE(shown);
    auto content = As<QuantityContent>(shown->Content());
    ASSERT_TRUE(content);
    // The quantity starts at 1, so this makes 3. The texts follow from it: 3 * 7 = 21 to pay, 100
    // - 21 = 79 left, and 4 + 3 = 7 held afterwards.
    dialogue->ChangeQuantity(2, false);
    EXPECT_EQ(content->TopText(), "Potion for 7 Gold each");
    EXPECT_EQ(content->QuantityText(), "3 of 5");
    EXPECT_EQ(content->BottomText(), "21, leaving 79; 7 held then");
    CloseWith(0);
    EXPECT_EQ(sides->added, 3);
    EXPECT_EQ(sides->removed, 3);
    EXPECT_EQ(sides->moneyIn, 21);
    EXPECT_EQ(sides->moneyOut, 21);
    EXPECT_EQ(sides->outcomes, List<int>{3});

    // A stack below the minimum goes one piece at a time, without asking.
    EXPECT_FALSE(QuantityCall::CallDefault(Transfer(/*held=*/1, 5)));
    // The stack of 1 is below the minimum of 2, so no dialogue is returned and one piece has
    // already moved when the call ends.
    EXPECT_EQ(sides->outcomes, (List<int>{3, 1}));
}

TEST_F(QuantitySelectionTest, CancellingOrARefusedAddMovesNothing) {
    dialogue->quantityMessage = PerLanguage("Count");
    auto transfer = Transfer(9, 5, QuantitySelectionMode::Give);
    dialogue->Show(transfer);
    Step(2);
    shown = dialogue->Box();
    ASSERT_TRUE(shown);
    EXPECT_EQ(As<QuantityContent>(shown->Content())->QuantityText(), "1") << "a message without % shows the number";
    dialogue->Canceled(shown);
    ASSERT_TRUE(StepUntil([this] { return shown->IsClosed(); }, 5));
    Step(2);
    EXPECT_EQ(sides->outcomes, List<int>{-1});

    // Money moves only when buying or selling; a refused add moves nothing at all.
    transfer = Transfer(9, 5, QuantitySelectionMode::Give);
    transfer->quantity = 2;
    // Executing the data directly skips the dialogue, so the quantity set by hand is what moves.
    transfer->Execute();
    EXPECT_EQ(sides->moneyIn + sides->moneyOut, 0);
    EXPECT_EQ(sides->removed, 2);
    // The add decides about the rest: once it is refused, nothing is removed and the outcome is 0,
    // so the removed count keeps the 2 of the transfer before.
    sides->accepts = false;
    transfer = Transfer(9, 5);
    transfer->quantity = 2;
    transfer->Execute();
    EXPECT_EQ(sides->outcomes, (List<int>{-1, 2, 0}));
    EXPECT_EQ(sides->removed, 2);
}

}  // namespace
}  // namespace QarnFramework
