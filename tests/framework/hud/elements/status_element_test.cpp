#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/combatants/status_combatant_test.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/combatant/attribute_status_parts.h"
#include "framework/hud/combatant/combatant_hud_wrapper.h"
#include "framework/hud/combatant/value_status_parts.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/value_bar.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/hud/elements/status_effect_hud.h"
#include "framework/hud/elements/status_parts.h"
#include "framework/hud/elements/status_value_hud.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/value_check.h"

namespace QarnFramework {

/// A preview that says what an action would leave of one status value.
class FixedPreview : public Managed, public virtual IPreviewable {
    QARN_DECLARE(FixedPreview);

public:
    int statusID = 0;
    int least = 0;
    int most = 0;

    // Starts from the ordinary preview of the combatant and overwrites the least and the most of
    // one value, so the other values keep what StatusPreview gives them. `statusID` has to be the
    // ID of an existing status value.
    Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selection) override {
        auto preview = Make<StatusPreview>(combatant, selection);
        preview->statusValue->minValue[statusID] = least;
        preview->statusValue->maxValue[statusID] = most;
        return preview;
    }
};

QARN_CLASS(FixedPreview, Managed) {}

/// A label that takes every drop.
class TakingLabel : public ImageLabel {
    QARN_DECLARE(TakingLabel);

public:
    explicit TakingLabel(Rect area) : ImageLabel(Ref<Texture>(), area) {}
    // The position is ignored, so when a drop is refused, the label was never offered it. That
    // makes the test of drops a test of how the wrapper picks the element.
    bool CheckDrop(Ref<Combatant>, Ref<DragInfo>, Vector2) override { return true; }
};

QARN_CLASS(TakingLabel, ImageLabel) {}

/// A status element whose one label takes drops.
class TakingStatus : public HUDStatus {
    QARN_DECLARE(TakingStatus);

public:
    void CreateLabelsFor(Ref<GUIBox>, List<Ref<BaseLabel>>& labels, Rect bounds, const HUDSubject&) override {
        // The label is 20 high, and a layout that adjusts heights gives the element that height;
        // the test of drops counts on it.
        labels = {Make<TakingLabel>(Rect(0, 0, bounds.width, 20))};
    }
};

QARN_CLASS(TakingStatus, HUDStatus) {}

namespace {

// The IDs are places in the list that SetUp writes, so the order of its calls has to match them.
// The hidden value comes last, with ID 4.
constexpr int kHealthMax = 0;
constexpr int kHealth = 1;
constexpr int kMagicMax = 2;
constexpr int kMagic = 3;

/// An element of `type` whose part, put in `slot`, shows the preview from `origin`.
template <class Part>
Ref<HUDStatus> PreviewElement(HUDStatusType type, Ref<Part> HUDStatus::*slot, HUDStatusOrigin origin, bool blink) {
    auto element = Make<HUDStatus>();
    element->type = type;
    auto part = Make<Part>();
    part->origin = origin;
    part->usePreviewBlink = blink;
    (*element).*slot = part;
    return element;
}

/// A combatant with 100 health, 50 magic and a hidden consumable value, shown through status elements.
class StatusElementTest : public StatusCombatantTest {
protected:
    void SetUp() override {
        List<Ref<DataObject>> values;
        auto normal = [&](const char* name) {
            auto setting = Make<StatusValueSetting>(name);
            setting->maxValue = 9999;
            values.Add(setting->GetData());
        };
        // `maxID` names the value that caps this one: health is capped by value 0 and magic by
        // value 2.
        auto consumable = [&](const char* name, int maxID, bool hidden) {
            auto setting = Make<StatusValueSetting>(name);
            setting->type = StatusValueType::Consumable;
            setting->maxStatusID = maxID;
            setting->hidden = hidden;
            values.Add(setting->GetData());
        };
        normal("Health max");
        consumable("Health", kHealthMax, false);
        normal("Magic max");
        consumable("Magic", kMagicMax, false);
        consumable("Secret", kMagicMax, true);
        auto data = Make<DataObject>();
        data->Set("data", values);
        SetFile(FileKey(SettingsKind::StatusValuesSettings),
                data->GetDataFile(FileKey(SettingsKind::StatusValuesSettings)));
        auto kind = Make<DataObject>();
        kind->Set("noStatusDevelopment", true);
        // One start value for each ID, in the order above. The consumables have 0 here, yet the
        // tests find a new combatant with 100 of 100 health, so they start out full.
        kind->Set("startValue", List<int>{100, 0, 50, 0, 0});
        auto kinds = Make<DataObject>();
        kinds->Set("data", List<Ref<DataObject>>{kind});
        SetFile(FileKey(SettingsKind::CombatantsSettings),
                kinds->GetDataFile(FileKey(SettingsKind::CombatantsSettings)));
        // The files have to be set before this, and the combatant can be spawned only after it.
        Start();
        hero = Spawn();
    }

    // By default the element shows health alone. With a list type, `statusID` no longer decides
    // what is shown, and the text is repeated for each listed value.
    static Ref<HUDStatus> ValueElement(const std::string& text, StatusValueListType list = StatusValueListType::No) {
        auto element = Make<HUDStatus>();
        element->type = HUDStatusType::StatusValue;
        element->status = Make<StatusValueHUD>();
        element->status->listValues = list;
        element->status->statusID = kHealth;
        element->status->text->text = {text};
        element->bounds->height = 30;
        return element;
    }

    /// The texts of the labels, one after the other.
    static std::string Texts(const List<Ref<BaseLabel>>& labels) {
        std::string all;
        for (auto label : labels) {
            // Other labels, such as images, are left out. Two texts give "Health|Magic", and no
            // text gives an empty string.
            if (auto text = As<TextLabel>(label)) {
                all += (all.empty() ? "" : "|") + text->text;
            }
        }
        return all;
    }

    // Each call makes new content from the current state. An element that shows nothing yields an
    // empty list, so callers take the first entry only where they expect one. `area` is also an
    // output: the layout may grow it.
    static List<Ref<MultiHUDContent>> LayOut(Ref<HUDStatus> element, Ref<Combatant> shown, Rect& area) {
        return MultiHUDContent::LayOut({}, {element}, HUDSubject::Of(shown), area, /*adjustWidth=*/true,
                                       /*adjustHeight=*/true);
    }

    // `least` and `most` are the health that the action would leave, not the amount it takes away.
    // A second call replaces the preview of the first.
    void Preview(int least, int most) {
        auto preview = Make<FixedPreview>();
        preview->statusID = kHealth;
        preview->least = least;
        preview->most = most;
        hero->Status()->SelectedShortcutChanged(
            Make<PreviewSelection>(hero, std::nullopt, preview, /*isTooltip=*/false));
    }

    Ref<Combatant> hero;
};

// Only a part that shows the preview rather than the current values makes its HUD follow the preview, and the
// preview's blinking only where the part says so.
TEST_F(StatusElementTest, PartsThatShowThePreviewMakeTheirHUDFollowItAndItsBlinkingWhenTheySaySo) {
    using Element = std::function<Ref<HUDStatus>(HUDStatusOrigin, bool)>;
    const List<std::pair<std::string, Element>> elements = {
        {"status value",
         [](auto o, bool b) { return PreviewElement(HUDStatusType::StatusValue, &HUDStatus::status, o, b); }},
        {"attack attribute",
         [](auto o, bool b) { return PreviewElement(HUDStatusType::AttackAttribute, &HUDStatus::atkAttr, o, b); }},
        {"defence attribute",
         [](auto o, bool b) { return PreviewElement(HUDStatusType::DefenceAttribute, &HUDStatus::defAttr, o, b); }},
        {"defence attribute ID",
         [](auto o, bool b) { return PreviewElement(HUDStatusType::DefenceAttributeID, &HUDStatus::defID, o, b); }},
        {"actions per turn",
         [](auto o, bool b) {
             return PreviewElement(HUDStatusType::ActionsPerTurn, &HUDStatus::actionsPerTurn, o, b);
         }},
        {"grid move range",
         [](auto o, bool b) { return PreviewElement(HUDStatusType::GridMoveRange, &HUDStatus::gridMoveRange, o, b); }}};
    struct Case {
        HUDStatusOrigin origin;
        bool blink;
        bool preview;
        bool previewBlink;
    };
    for (const auto& [name, element] : elements) {
        // The first case asks for blinking but shows current values, so neither flag may be set:
        // blinking counts only together with a preview. The second has the preview alone, the
        // third has both.
        for (auto [origin, blink, preview, previewBlink] :
             {Case{HUDStatusOrigin::Current, true, false, false}, Case{HUDStatusOrigin::Preview, false, true, false},
              Case{HUDStatusOrigin::PreviewHideChange, true, true, true}}) {
            // CheckUpdate reports by setting flags in `kinds`, so a new one for each case keeps
            // one case's flags out of the next.
            HUDUpdateKinds kinds;
            HUDStatus::CheckUpdate(kinds, {element(origin, blink)});
            EXPECT_EQ(kinds.preview, preview) << name << " " << static_cast<int>(origin);
            EXPECT_EQ(kinds.previewBlink, previewBlink) << name << " " << static_cast<int>(origin);
        }
    }
    auto timebar = Make<HUDStatus>();
    timebar->type = HUDStatusType::Timebar;
    timebar->timebar = Make<TimebarHUD>();
    HUDUpdateKinds kinds;
    HUDStatus::CheckUpdate(kinds, {timebar});
    EXPECT_FALSE(kinds.preview) << "a part without a preview";
}

TEST_F(StatusElementTest, AValueTextFollowsAHitAndAPreviewShowsItsRange) {
    // In this text %n stands for the name, a bare % for the value, %m for its maximum and %c for
    // the change that the preview makes.
    auto element = ValueElement("%n %/%m (%c)");
    element->status->origin = HUDStatusOrigin::Preview;
    element->status->usePreviewBlink = false;
    Rect area(0, 0, 400, 0);
    // With no preview selected, the element falls back to the current value and a change of 0.
    EXPECT_EQ(Texts(LayOut(element, hero, area)[0]->label), "Health 100/100 (0)");
    Add(hero, kHealth, -40);
    EXPECT_EQ(Texts(LayOut(element, hero, area)[0]->label), "Health 60/100 (0)");
    Preview(20, 35);
    // The change is counted from the current 60: 35 - 60 is -25 and 20 - 60 is -40. The values are
    // written from the least up, the changes from the smaller loss to the larger.
    EXPECT_EQ(Texts(LayOut(element, hero, area)[0]->label), "Health 20 ~ 35/100 (-25 ~ -40)");
    Preview(45, 45);
    // When the least and the most are equal, a single number takes the place of the range.
    EXPECT_EQ(Texts(LayOut(element, hero, area)[0]->label), "Health 45/100 (-15)");
}

TEST_F(StatusElementTest, APreviewThatMustChangeTheValueHidesTheElementOtherwise) {
    auto element = ValueElement("%");
    // With this origin the element yields no content at all, rather than an empty label, unless a
    // preview changes its value. Health is at 100 throughout, so only the last preview does.
    element->status->origin = HUDStatusOrigin::PreviewHideNoChange;
    element->status->usePreviewBlink = false;
    Rect area(0, 0, 400, 0);
    EXPECT_TRUE(LayOut(element, hero, area).IsEmpty()) << "no preview";
    Preview(100, 100);
    EXPECT_TRUE(LayOut(element, hero, area).IsEmpty()) << "a preview that changes nothing";
    Preview(70, 90);
    ASSERT_EQ(LayOut(element, hero, area).Count(), 1);
}

TEST_F(StatusElementTest, AListSkipsHiddenAndFailedValuesUnlessItKeepsTheirPlaces) {
    auto element = ValueElement("%n", StatusValueListType::StatusValueType);
    // `off` is the step from one listed value to the next, here 30 down.
    element->status->off = Vector2(0, 30);
    Rect area(0, 0, 400, 0);
    auto labels = LayOut(element, hero, area)[0]->label;
    ASSERT_EQ(Texts(labels), "Health|Magic") << "the hidden value leaves no gap";
    EXPECT_FLOAT_EQ(labels[1]->bounds.y - labels[0]->bounds.y, 30);

    element->status->checkValue = true;
    element->status->listCheck->type = ValueCheckType::IsLess;
    // Health is 100 and fails the check for less than 75; magic is 50 and passes.
    element->status->listCheck->value->value = 75;
    element->status->listValues = StatusValueListType::Defined;
    element->status->definedStatusID = {kHealth, kMagic};
    labels = LayOut(element, hero, area)[0]->label;
    ASSERT_EQ(Texts(labels), "Magic");
    EXPECT_FLOAT_EQ(labels[0]->bounds.y, 0) << "magic moves up into health's place";
    element->status->keepListPosition = true;
    labels = LayOut(element, hero, area)[0]->label;
    // Magic is the second value in the defined list, so with places kept it stands one step of 30
    // down, even though nothing is drawn above it.
    EXPECT_FLOAT_EQ(labels[0]->bounds.y, 30) << "health's place stays";
}

TEST_F(StatusElementTest, ABarShowsTheHitAndTheUncertainPartOfAPreviewedFall) {
    auto element = ValueElement("");
    element->status->useBar = true;
    element->status->overrideBar = true;
    element->status->bar = Make<ValueBar>();
    auto set = element->status->bar->image[0];
    set->useEmpty = true;
    set->emptyImage = Make<BarImage>();
    set->useNegativeChanges = true;
    set->negativeChangesImage = Make<BarImage>();
    set->useNegativeRange = true;
    set->negativeRangeImage = Make<BarImage>();
    element->status->origin = HUDStatusOrigin::Preview;
    element->status->usePreviewBlink = false;
    element->bounds->isPercentWidth = false;
    element->bounds->width = 200;
    // A fixed width without adjusting keeps the bar at 200 pixels, so each point of the 100 health
    // is 2 pixels wide.
    element->bounds->adjustWidth = false;
    element->bounds->adjustHeight = false;
    auto widths = [&] {
        // The layout may change the area, so each call starts from a fresh one.
        Rect area(0, 0, 400, 0);
        List<int> result;
        for (auto label : LayOut(element, hero, area)[0]->label) {
            result.Add(ToInt(std::round(label->bounds.width)));
        }
        return result;
    };
    EXPECT_EQ(widths(), (List<int>{0, 200})) << "empty, then full";
    Add(hero, kHealth, -40);
    EXPECT_EQ(widths(), (List<int>{80, 120})) << "the bar follows the real value";
    Preview(20, 40);
    // In pixels: the empty part covers 40 to 100, 120 wide, and so lies behind the fall as well.
    // The fill up to 20, the range from 20 to 40 and the fall from 40 to 60 are 40 each.
    EXPECT_EQ(widths(), (List<int>{120, 40, 40, 40})) << "empty behind from 40, fill to 20, range to 40, fall to 60";
}

TEST_F(StatusElementTest, AnElementOfATargetShowsNothingWithoutOneAndFollowsTheTargetChange) {
    auto element = ValueElement("%n");
    element->combatantOrigin = HUDStatusCombatantOrigin::LastTarget;
    Rect area(0, 0, 400, 0);
    EXPECT_TRUE(LayOut(element, hero, area).IsEmpty()) << "before the first action";

    auto wrapper = Make<CombatantHUDWrapper>(hero, List<Ref<HUDStatus>>{element});
    int calls = 0;
    // The callback only counts, so each call of FireAfterTargetChange shows how many registrations
    // are live.
    Notify notify = Bind(hero, [&calls] { ++calls; });
    EXPECT_TRUE(wrapper->RegisterDisplayUpdate(notify));
    EXPECT_TRUE(wrapper->RegisterDisplayUpdate(notify));
    hero->UI()->FireAfterTargetChange();
    EXPECT_EQ(calls, 1) << "one pair of target callbacks after two registrations";
    // One call undoes both registrations: the next target change leaves the count at 1.
    EXPECT_TRUE(wrapper->UnregisterDisplayUpdate(notify));
    hero->UI()->FireAfterTargetChange();
    EXPECT_EQ(calls, 1);
}

TEST_F(StatusElementTest, AWrapperWhoseElementsShowNothingKeepsItsBoundsAndStillTakesClicksAndDrops) {
    auto element = ValueElement("%n");
    element->combatantOrigin = HUDStatusCombatantOrigin::LastTarget;
    auto wrapper = Make<CombatantHUDWrapper>(hero, List<Ref<HUDStatus>>{element});
    bool consumed = false;
    EXPECT_FALSE(wrapper->CheckClick({5, 5}, 1, consumed)) << "not laid out yet";
    // The bounds have no height. With nothing to show, the layout must leave them so, although it
    // may adjust both sides.
    Rect bounds(10, 20, 300, 0);
    wrapper->CreateHUDContent({}, /*adjustWidth=*/true, /*adjustHeight=*/true, bounds);
    EXPECT_EQ(bounds, Rect(10, 20, 300, 0));
    // There is no element to hit, so the wrapper answers for itself, even at y 25, which lies
    // below its bounds of no height at y 20.
    EXPECT_TRUE(wrapper->CheckClick({15, 25}, 1, consumed));
    EXPECT_TRUE(wrapper->CheckDrop({}, {15, 25}));
}

TEST_F(StatusElementTest, AWrapperGrowsToItsElementsEdgesInTheCoordinatesItWasLaidOutIn) {
    auto wrapper = Make<CombatantHUDWrapper>(hero, List<Ref<HUDStatus>>{ValueElement("%n")});
    // Laid out below a line of text, as a choice or dialogue places a block below its content.
    Rect bounds(10, 40, 0, 0);
    wrapper->CreateHUDContent({}, /*adjustWidth=*/true, /*adjustHeight=*/true, bounds);
    ASSERT_EQ(wrapper->hudContent.Count(), 1);
    // The element's bounds are in the same coordinates as the bounds passed in, so it starts at
    // their y of 40 and not at 0.
    const Rect element = wrapper->hudContent[0]->bounds;
    EXPECT_EQ(element.y, 40);
    EXPECT_GT(element.height, 0);
    // An element 30 high would make this 70 and not 30, because the height that comes back is
    // measured from the owner's origin.
    EXPECT_EQ(bounds.height, element.YMax())
        << "the bottom edge, so that the owner grows past the text above the block";
    EXPECT_EQ(bounds.width, element.XMax());
}

TEST_F(StatusElementTest, ADropIsOfferedToTheElementUnderThePointer) {
    auto first = Make<TakingStatus>();
    auto second = Make<TakingStatus>();
    // The second element hangs from the lower left corner of the first, so the first covers y 0 to
    // 20 and the second 20 to 40. The drops at 10, 30 and 60 then fall on the first, on the second
    // and below both.
    second->bounds->useLastElement = true;
    second->bounds->relativeTo = AnchorPoint::LowerLeft;
    auto wrapper = Make<CombatantHUDWrapper>(hero, List<Ref<HUDStatus>>{first, second});
    Rect bounds(0, 0, 300, 0);
    wrapper->CreateHUDContent({}, /*adjustWidth=*/true, /*adjustHeight=*/true, bounds);
    EXPECT_TRUE(wrapper->CheckDrop({}, {10, 30})) << "the last element";
    EXPECT_TRUE(wrapper->CheckDrop({}, {10, 10})) << "the first element, which an offer to the last one alone misses";
    EXPECT_FALSE(wrapper->CheckDrop({}, {10, 60})) << "below both";
}

TEST_F(StatusElementTest, AnInformationTextNamesTheCombatantWithItsLevelsAndNoTurnOrderOutsideBattle) {
    struct Case {
        const char* text;
        std::string shown;
    };
    // The codes mean other things here than in a value's text: %c gives the class level and a bare
    // % the level of the status. %top, %to and %t share a beginning, so replacing %t first would
    // leave letters behind; "[]" shows that each was replaced whole. The expected texts are read
    // from the hero, so they hold for any name.
    const Case cases[] = {
        {"%n %c", hero->GetName() + " " + hero->Class()->LevelFormatted()},
        {"[%top%to%t]", "[]"},
        {"%", hero->Status()->LevelFormatted()},
    };
    for (const auto& c : cases) {
        auto element = Make<HUDStatus>();
        // The element's type keeps its default, with which it shows the information part.
        element->information = Make<StatusTextHUD>();
        element->information->text = {c.text};
        List<Ref<BaseLabel>> labels;
        element->CreateLabels({}, labels, Rect(0, 0, 400, 30), hero);
        EXPECT_EQ(Texts(labels), c.shown) << c.text;
    }
}

/// The same combatant with seven status effects to put on it, shown one cell each by their names.
class StatusEffectElementTest : public StatusElementTest {
protected:
    void SetUp() override {
        auto effects = Make<StatusEffectsSettings>();
        for (int i = 0; i < 7; i++) {
            effects->data.Add(Make<StatusEffectSetting>("E" + std::to_string(i)));
        }
        // The effects have to be set before the base SetUp, because that one starts the framework
        // and spawns the combatant.
        SetData(SettingsKind::StatusEffectsSettings, effects);
        StatusElementTest::SetUp();
    }

    // Puts on the effects from 0 up to `count` - 1. An effect's index is also the number in its
    // name, so the texts show which effects a grid picked.
    void Apply(int count) {
        for (int i = 0; i < count; i++) {
            hero->Status()->Effects()->Add(i, hero, {}, /*force=*/true, /*isAuto=*/false, {}, {}, {});
        }
    }

    static Ref<StatusEffectHUD> Grid(int rows, int columns) {
        auto part = Make<StatusEffectHUD>();
        part->rows = rows;
        part->columns = columns;
        auto entry = Make<StatusEffectLabel>();
        entry->text->text = {"%n"};
        // One label with the effect's name for each cell, so a grid yields as many texts as it has
        // filled cells.
        part->content = {entry};
        return part;
    }

    /// Each text with the left edge of its cell.
    static std::string Cells(const List<Ref<BaseLabel>>& labels) {
        std::string all;
        for (auto label : labels) {
            if (auto text = As<TextLabel>(label)) {
                all += (all.empty() ? "" : " ") + text->text + "@" + std::to_string(ToInt(label->bounds.x));
            }
        }
        return all;
    }
};

TEST_F(StatusEffectElementTest, TheGridStartsAtTheCycledEffectOnlyWhenTheEffectsOutnumberTheCells) {
    // `index` is the effect that the player has cycled to. Seven effects in five cells start there
    // and stop at the last one, E6, without going round to E0, so one cell stays empty. Three
    // effects fit, so index 2 is ignored and E0 comes first. With `one` set, the effect at the
    // index is shown alone. In two columns a cell is (500 - 5) / 2 = 247.5 wide, and the second
    // starts at 252.5, written as 252.
    struct Case {
        const char* what;
        int effects, index, rows, columns;
        ColumnFill fill;
        bool one;
        const char* shown;
    };
    // Cells of a 500 wide row of five are 96 wide with gaps of 5.
    const Case cases[] = {
        {"seven in a row of five, cycled to the fourth", 7, 3, 1, 5, ColumnFill::Vertical, false,
         "E3@0 E4@101 E5@202 E6@303"},
        {"three in a row of five", 3, 2, 1, 5, ColumnFill::Vertical, false, "E0@0 E1@101 E2@202"},
        {"a column of rows fills down first", 3, 0, 2, 2, ColumnFill::Horizontal, false, "E0@0 E1@0 E2@252"},
        {"one at a time", 3, 2, 1, 5, ColumnFill::Vertical, true, "E2@0"},
        {"no cells", 3, 0, 0, 5, ColumnFill::Vertical, false, ""},
    };
    for (const auto& c : cases) {
        // The hero is the same in each case, so all seven effects are taken off first, whether or
        // not the case before had put them on.
        for (int i = 0; i < 7; i++) {
            hero->Status()->Effects()->Remove(i, /*force=*/true, /*single=*/false, {});
        }
        Apply(c.effects);
        hero->UI()->SetEffectIndex(c.index);
        auto part = Grid(c.rows, c.columns);
        part->columnFill = c.fill;
        part->one = c.one;
        List<Ref<BaseLabel>> labels;
        part->CreateLabels({}, labels, hero, /*isBestiary=*/false, Rect(0, 0, 500, 40));
        // Only the left edges are compared, so E0 and E1 both at 0 means that they stand in one
        // column.
        EXPECT_EQ(Cells(labels), c.shown) << c.what;
    }
}

}  // namespace
}  // namespace QarnFramework
