/*
 * Checks a shortcut HUD without drawing it: the labels it creates are turned into short strings or
 * compared by their bounds, and the drags it hands out are dropped or clicked by direct calls. The
 * fixture's helpers split the two sides, as Shown() reads what the HUD displays and Held() what
 * the hero's slot list contains. Tests change the HUD's settings and then create the cells again,
 * since labels are made from the settings of that moment. The last test reads settings in an older
 * layout.
 */
#include "framework/hud/shortcuts/shortcut_hud.h"

#include "engine/storage/input_limits.h"
#include "framework/core/data/data_object.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/shortcuts/shortcut_label.h"
#include "framework/hud/shortcuts/shortcut_slot_layout.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/items/slots/shortcut_slot_origin.h"
#include "framework/items/slots/slots_test.h"
#include "framework/values/text/per_language.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

/// A hero whose current list holds a potion in slot 0 and an ether in slot 2, shown by a shortcut HUD of four cells
/// of 40 by 20 in one row, five apart.
class ShortcutHUDTest : public SlotsTest {
protected:
    void SetUp() override {
        items->data[kPotion]->SetLanguageName("Potion");
        items->data[kEther]->SetLanguageName("Ether");
        StartSlots();
        hero = Member();
        Give(hero, Make<ItemShortcut>(kPotion, 3));
        Give(hero, Make<ItemShortcut>(kEther, 1));
        Slots(hero)->Set(0, Make<ItemShortcut>(kPotion, 1));
        Slots(hero)->Set(2, Make<ItemShortcut>(kEther, 1));
        hud->columns = 4;
        hud->setCellSize = true;
        hud->cellSize = Vector2(40, 20);
        hud->ownSlotLayouts = true;
        hud->slotLayout = Make<ShortcutSlotLayout>();
        // Each text is the slot number, a colon and the name of the content, so slot 0 reads
        // "0:Potion" and the empty slot 1 reads "1:". The whole row can then be compared as one
        // string.
        hud->slotLayout->empty->content = {TextPart("%s:%n")};
        hud->slotLayout->assigned->content = {TextPart("%s:%n")};
    }

    static Ref<ShortcutSlotLabel> TextPart(const std::string& text) {
        auto part = Make<ShortcutSlotLabel>();
        part->text->text = PerLanguage(text);
        return part;
    }

    // Creates new labels on each call, from the settings as they are now. A test that follows the
    // state of one label, such as its highlight, has to keep the list from a single call.
    List<Ref<ShortcutLabel>> Cells() {
        List<Ref<BaseLabel>> labels;
        hud->CreateLabels({}, labels, hero, Rect(0, 0, 400, 100));
        List<Ref<ShortcutLabel>> slots;
        for (auto label : labels) {
            slots.Add(As<ShortcutLabel>(label));
        }
        return slots;
    }

    // Joins the text labels in their order and passes over labels of other kinds, so a slot
    // without text gives an empty string.
    static std::string TextOf(Ref<ShortcutLabel> slot) {
        std::string text;
        for (auto label : slot->Labels()) {
            if (auto shown = As<TextLabel>(label)) {
                text += shown->text;
            }
        }
        return text;
    }

    // Writes each cell as its text, an @ and its x position, with spaces between. Cells of 40 with
    // a gap of 5 start at 0, 45, 90 and 135.
    std::string Shown() {
        std::string shown;
        for (auto slot : Cells()) {
            shown += (shown.empty() ? "" : " ") + TextOf(slot) + "@" + std::to_string(ToInt(slot->bounds.x));
        }
        return shown;
    }

    // Asks the slot list and not the labels, so hidden or limited cells make no difference. A dash
    // stands for a slot without a shortcut, and only the first four slots are read.
    std::string Held() {
        std::string held;
        for (int i = 0; i < 4; i++) {
            auto shortcut = Slots(hero)->GetCurrentShortcut(i);
            held += (held.empty() ? "" : " ") + (shortcut ? As<IContentSimple>(shortcut)->GetName() : std::string("-"));
        }
        return held;
    }

    /// Drops the shortcut of slot `from` on slot `to`, as a drag out of this HUD does.
    void Drop(int from, int to) {
        // The drag carries a shortcut only if the HUD allows a use for it, such as dragging; the
        // setting therefore has to come before GetDrag().
        hud->enableDrag = true;
        auto drag = hud->GetDrag({}, hero, Slots(hero)->Get(from), from, /*isAvailable=*/true);
        hud->DropCell(hero, drag, to);
    }

    Ref<Combatant> hero;
    // The test framework makes a new fixture for each test, so settings changed on this HUD do not
    // reach the next one.
    Ref<ShortcutHUD> hud = Make<ShortcutHUD>();
};

TEST_F(ShortcutHUDTest, HiddenEmptySlotsCloseUpUnlessTheyKeepTheirCells) {
    EXPECT_EQ(Shown(), "0:Potion@0 1:@45 2:Ether@90 3:@135") << "an empty slot keeps only its number";
    hud->hideEmptySlots = true;
    EXPECT_EQ(Shown(), "0:Potion@0 2:Ether@90");
    hud->keepPosition = false;
    EXPECT_EQ(Shown(), "0:Potion@0 2:Ether@45");
    // The four cells now begin at slot 2, so the ether comes first and moves to x 0; the cells
    // after it are empty and hidden.
    hud->startIndex = 2;
    EXPECT_EQ(Shown(), "2:Ether@0");
}

// Rows and columns, or a circle, of more slots than the limit show its first slots, with a warning once; a product of
// rows and columns past the largest whole number is no fewer.
TEST_F(ShortcutHUDTest, RowsColumnsAndCirclesShowNoMoreSlotsThanTheLimit) {
    // The limits are shared by the whole process, so the old value is put back at the end. Only
    // EXPECT checks stand in between: a failing ASSERT would return before that and leave the
    // limit at 3 for later tests.
    const int before = Engine::Limits().hudShortcutSlots;
    Engine::Limits().hudShortcutSlots = 3;
    // The product is 2 to the power of 32, which would wrap to 0 in 32 bits. The full number in
    // the warning shows that it is counted in a wider type.
    hud->rows = 65'536;
    hud->columns = 65'536;
    EXPECT_EQ(Shown(), "0:Potion@0 1:@45 2:Ether@90") << "the first row's";
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>{"A shortcut HUD of 4294967296 slots shows the first 3, the most that one shows "
                                "(hudShortcutSlots)."});
    // The first TakeWarnings() has emptied the log, so an empty list after the circle means that
    // no second warning was written.
    hud->cellMode = ChoiceButtonMode::Circle;
    hud->circleSlotCount = 2'000'000'000;
    EXPECT_EQ(Cells().Count(), 3);
    EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{}) << "told once for the HUD";
    // One row of three is exactly the limit, and all three cells still show.
    hud->rows = 1;
    hud->columns = 3;
    hud->cellMode = ChoiceButtonMode::List;
    EXPECT_EQ(Shown(), "0:Potion@0 1:@45 2:Ether@90");
    Engine::Limits().hudShortcutSlots = before;
}

// %l is the start of %lvl, so replacing it first would leave "vl" in the text. The second case
// runs the short codes together with longer ones that resemble them and expects nothing to remain.
TEST_F(ShortcutHUDTest, TheCodesOfASlotTextGiveWayToTheirLongerKin) {
    auto part = TextPart("");
    auto potion = Slots(hero)->Get(0);
    struct Case {
        const char* text;
        const char* withPotion;
        const char* empty;
    };
    // %s takes the number passed to GetText(), 4 here, although the potion lies in slot 0. Without
    // a shortcut %n becomes empty, and the number stays.
    for (auto [text, withPotion, empty] :
         {Case{"%n|%s|%d", "Potion|4|", "|4|"}, Case{"%lvl%l%ml%rl%r%md%ed%muc%uc", "", ""}}) {
        EXPECT_EQ(part->GetText(hero, potion, text, 4), withPotion) << text;
        EXPECT_EQ(part->GetText(hero, {}, text, 4), empty) << text;
    }
}

// The bounds of a slot decide whether the pointer hits it. With a part at x 50 and a cell only 40
// wide, the slot has to grow to the right while its corner stays at (0, 0), or the text could not
// be pointed at.
TEST_F(ShortcutHUDTest, ASlotCoversThePartsPlacedBeyondItsCell) {
    auto part = TextPart("%n");
    part->position = Vector2(50, 4);
    hud->slotLayout->assigned->content = {part};
    auto slot = Cells()[0];
    ASSERT_FALSE(slot->Labels().IsEmpty());
    const Rect text = slot->Labels().Last()->bounds;
    EXPECT_GE(text.x, 50) << "the part stands right of its 40 wide cell";
    EXPECT_EQ(slot->bounds.Position(), Vector2(0, 0));
    EXPECT_GE(slot->bounds.XMax(), text.XMax()) << "the slot grows over it";
    EXPECT_GE(slot->bounds.YMax(), text.YMax());
    EXPECT_TRUE(slot->GetTooltip(text.Center())) << "pointing at the part points at the slot";
}

// The expected points are offsets from the centre of the circle, with y growing downwards, so (0,
// -100) is the top.
TEST_F(ShortcutHUDTest, ACircleRunsClockwiseFromTheTopOverItsArc) {
    struct Case {
        float degree;
        int count;
        bool inverse;
        List<Vector2> points;
    };
    // A full circle divides by the count: 360 / 4 gives steps of 90 degrees. A smaller arc has a
    // slot at both ends and divides by one less: 180 / (3 - 1) is 90 as well. A single slot stays
    // at the top, where that divisor would be 0. 720 degrees count as one full turn, so two slots
    // stand 180 apart and not on top of each other.
    const Case cases[] = {
        {360, 4, false, {{0, -100}, {100, 0}, {0, 100}, {-100, 0}}},
        {180, 3, false, {{0, -100}, {100, 0}, {0, 100}}},
        {180, 3, true, {{0, -100}, {-100, 0}, {0, 100}}},
        {180, 1, false, {{0, -100}}},
        {720, 2, false, {{0, -100}, {0, 100}}},
    };
    hud->cellMode = ChoiceButtonMode::Circle;
    hud->cellSize = Vector2(10, 10);
    // Without parts, whose texts would reach beyond the small cells, a slot is just its cell.
    hud->slotLayout->empty->content.Clear();
    hud->slotLayout->assigned->content.Clear();
    hud->circlePosition = Vector2(200, 200);
    for (const auto& [degree, count, inverse, points] : cases) {
        hud->circleDegree = degree;
        hud->circleSlotCount = count;
        hud->circleInverse = inverse;
        const auto slots = Cells();
        // Has to stop the test on a mismatch, because the loop uses the same index for both lists.
        ASSERT_EQ(slots.Count(), points.Count()) << degree << " " << count;
        for (int i = 0; i < slots.Count(); i++) {
            const Vector2 centre = slots[i]->bounds.Center() - hud->circlePosition;
            EXPECT_NEAR(centre.x, points[i].x, 0.01f) << degree << " " << count << " slot " << i;
            EXPECT_NEAR(centre.y, points[i].y, 0.01f) << degree << " " << count << " slot " << i;
        }
    }
}

// A placed cell without a slot index takes its place in the list, so the first shows slot 0; the
// second would show slot 1 but names slot 2.
TEST_F(ShortcutHUDTest, PlacedCellsTakeTheirOwnSizeAndSlot) {
    hud->cellMode = ChoiceButtonMode::Position;
    auto first = Make<ShortcutPositionSetting>();
    first->position = Vector2(100, 100);
    auto second = Make<ShortcutPositionSetting>();
    second->anchor = AnchorPoint::UpperLeft;
    second->setSize = true;
    second->size = Vector2(30, 30);
    second->setSlotIndex = true;
    second->slotIndex = 2;
    hud->cellPosition = {first, second};
    // Texts that fit the cells, which a slot would otherwise grow over.
    hud->slotLayout->assigned->content = {TextPart("%s")};
    hud->cellSize = Vector2(40, 30);
    const auto slots = Cells();
    ASSERT_EQ(slots.Count(), 2);
    EXPECT_EQ(TextOf(slots[0]), "0");
    // Half of 40 by 30 taken from (100, 100) gives the corner (80, 85). The second cell is
    // anchored at its upper left, so its corner is the position itself, left at (0, 0).
    EXPECT_EQ(slots[0]->bounds, Rect(80, 85, 40, 30)) << "its centre lies on the position";
    EXPECT_EQ(TextOf(slots[1]), "2");
    EXPECT_EQ(slots[1]->bounds, Rect(0, 0, 30, 30));
}

TEST_F(ShortcutHUDTest, DropsOnTheSlotsKeepRemoveOrSwapWhatTheyReplace) {
    struct Case {
        ShortcutInnerAssignType assign;
        int from, to;
        const char* held;
    };
    // Keep copies the shortcut, Remove empties the slot it came from, and Swap sends back what the
    // target held, which leaves the source empty if the target was. None refuses the drop. In the
    // last case source and target are one slot, which must not lose its shortcut to the removal.
    for (auto [assign, from, to, held] : {Case{ShortcutInnerAssignType::Keep, 0, 1, "Potion Potion Ether -"},
                                          Case{ShortcutInnerAssignType::Remove, 0, 1, "- Potion Ether -"},
                                          Case{ShortcutInnerAssignType::Swap, 0, 2, "Ether - Potion -"},
                                          Case{ShortcutInnerAssignType::Swap, 0, 3, "- - Ether Potion"},
                                          Case{ShortcutInnerAssignType::None, 0, 1, "Potion - Ether -"},
                                          Case{ShortcutInnerAssignType::Remove, 0, 0, "Potion - Ether -"}}) {
        // Each drop changes the list, so all four slots are set again before the next case.
        Slots(hero)->Set(0, Make<ItemShortcut>(kPotion, 1));
        Slots(hero)->Set(1, {});
        Slots(hero)->Set(2, Make<ItemShortcut>(kEther, 1));
        Slots(hero)->Set(3, {});
        hud->innerAssign = assign;
        Drop(from, to);
        EXPECT_EQ(Held(), held) << static_cast<int>(assign) << " " << from << " to " << to;
    }
}

TEST_F(ShortcutHUDTest, AClickAssignsTheClickedShortcutToTheConfiguredSlot) {
    hud->clickUseType = ShortcutHUDClickUseType::Assign;
    hud->assignSlot = Make<ShortcutSlot>();
    hud->assignSlot->index = 3;
    // IsShortcut() fills the wrapper through its reference, so it has to run before
    // CheckShortcutClick() uses it; the && keeps that order. Dragging is off, and the click type
    // alone makes the drag carry the shortcut.
    auto click = [&](int index) {
        auto drag = hud->GetDrag({}, hero, Slots(hero)->Get(index), index, /*isAvailable=*/true);
        Ref<ShortcutHUDWrapper> wrapper;
        EXPECT_EQ(As<ChoiceContent>(drag->Content())->clickCount, 2);
        return drag->IsShortcut(wrapper) && hud->CheckShortcutClick(wrapper, {});
    };
    EXPECT_TRUE(click(0));
    EXPECT_EQ(Held(), "Potion - Ether Potion") << "the clicked slot keeps its shortcut";
    hud->assignSlotSwap = true;
    // Slot 2 holds the ether and slot 3 the potion from the first click, so the swap exchanges
    // these two.
    EXPECT_TRUE(click(2));
    EXPECT_EQ(Held(), "Potion - Potion Ether") << "the former content moves to the clicked slot";
    hud->clickUseType = ShortcutHUDClickUseType::None;
    Ref<ShortcutHUDWrapper> wrapper;
    EXPECT_FALSE(hud->GetDrag({}, hero, Slots(hero)->Get(0), 0, true)->IsShortcut(wrapper)) << "nothing to click";
}

TEST_F(ShortcutHUDTest, OnlyDragsThatCarryTheShortcutCanBeUsedOrDropped) {
    auto potion = Slots(hero)->Get(0);
    Ref<ShortcutHUDWrapper> wrapper;
    EXPECT_FALSE(hud->GetDrag({}, hero, potion, 0, true)->IsShortcut(wrapper)) << "no click, drag or target";
    hud->enableDrag = true;
    auto drag = hud->GetDrag({}, hero, potion, 0, true);
    ASSERT_TRUE(drag->IsShortcut(wrapper));
    EXPECT_EQ(wrapper->ShortcutSlot(), 0);
    EXPECT_EQ(drag->Origin(), Ref<IDragOrigin>(hud));
    EXPECT_FALSE(hud->DroppedToWorld(Vector3(), drag)) << "without removing on a scene drop";
    hud->removeOnWorldDrop = true;
    auto other = Make<ShortcutHUD>();
    // The other HUD also removes on a scene drop, which leaves the origin of the drag as the only
    // reason for its refusal.
    other->removeOnWorldDrop = true;
    EXPECT_FALSE(other->DroppedToWorld(Vector3(), drag)) << "only the HUD that it came from";
    // Has to come after the refused drops, as it clears the slot that the drag was made from.
    EXPECT_TRUE(hud->DroppedToWorld(Vector3(), drag));
    EXPECT_FALSE(Slots(hero)->GetCurrentShortcut(0)) << "the scene drop clears the slot";
}

// Asking a slot for its tooltip at a point inside it also moves the highlight there, even if no
// tooltip comes back. The checks depend on this order: the question to slot 1 is what takes the
// highlight from slot 0.
TEST_F(ShortcutHUDTest, TheSlotUnderThePointerIsHighlightedAndAnUnavailableOneIsNotUseable) {
    const auto slots = Cells();
    ASSERT_EQ(slots.Count(), 4);
    EXPECT_FALSE(slots[0]->Highlighted());
    EXPECT_TRUE(slots[0]->GetTooltip(slots[0]->bounds.Center())) << "a shortcut's slot gives its preview";
    EXPECT_TRUE(slots[0]->Highlighted());
    EXPECT_FALSE(slots[1]->GetTooltip(slots[1]->bounds.Center())) << "an empty slot gives none";
    EXPECT_TRUE(slots[1]->Highlighted()) << "but is highlighted";
    EXPECT_FALSE(slots[0]->Highlighted());
    EXPECT_TRUE(slots[1]->Useable()) << "an empty slot is useable";
    slots[2]->Origin()->Set(2, Slots(hero), /*available=*/false);
    EXPECT_FALSE(slots[2]->Useable());
}

TEST_F(ShortcutHUDTest, OlderDataIsReadIntoTheCurrentSettings) {
    auto emptySlot = Make<DataObject>();
    emptySlot->Set("useImage", true);
    auto data = Make<DataObject>();
    data->Set("noInnerAssign", true);
    data->Set("enableClick", true);
    data->Set("emptySlot", emptySlot);
    // This object is empty, so the assigned slot can only get its inactive colour from the entry
    // beside it in the outer data.
    data->Set("assignedSlot", Make<DataObject>());
    data->Set("inactiveColor", List<float>{0.5f, 0.25f, 0, 1});
    auto read = Make<ShortcutHUD>();
    read->SetData(data);
    EXPECT_EQ(read->innerAssign, ShortcutInnerAssignType::None);
    EXPECT_EQ(read->clickUseType, ShortcutHUDClickUseType::Use);
    // Older data has no slot layout of its own; reading has to create one and turn it on. The
    // checks below go through the pointer, so the test stops here if it is missing.
    ASSERT_TRUE(read->ownSlotLayouts && read->slotLayout);
    EXPECT_TRUE(read->slotLayout->empty->useImage);
    EXPECT_EQ(read->slotLayout->assigned->inactiveColor, Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(read->Layout(), read->slotLayout);

    auto part = Make<DataObject>();
    // A single flag in older data becomes a value of the part's type.
    part->Set("useIcon", true);
    auto icon = Make<ShortcutSlotLabel>();
    icon->SetData(part);
    EXPECT_EQ(icon->type, ShortcutSlotLabel::Type::Icon);
}

}  // namespace
}  // namespace QarnFramework
