/*
 * Checks how choices, the buttons of menus and dialogues, are measured, copied, built from content
 * and given their texts. The layout tests go through the fixture's helpers: Choice makes the
 * content, Settings gives fixed paddings, and LaidOut runs the title and then the content through
 * layout, so the expected numbers can be worked out by hand. Other tests cover the extra cancel
 * and back buttons, the reading of older data, and the codes such as %n that layouts and quantity
 * texts replace. The text width is engine-wide state, set before a test and cleared after it.
 */
#include "engine/gui/display_content.h"
#include "engine/gui/text/typeface.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_icon_settings.h"
#include "framework/gui/choices/choice_position_setting.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/choices/dummy_content_simple.h"
#include "framework/gui/text/base_label.h"
#include "framework/gui/text/multi_content.h"
#include "framework/gui/text/quantity_text.h"
#include "framework/items/definitions/item.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {
namespace {

/// An item whose quantities read plainly.
class CountedItem : public ItemShortcut {
public:
    using ItemShortcut::ItemShortcut;
    // Plain digits keep the expected texts of the quantity tests free of number formatting: 3
    // gives "3".
    std::string FormatQuantity(int quantity) override { return ToString(quantity); }
};

/// Every character is 10 wide and 20 high at the size of the choices' texts.
class ChoicesTest : public ItemsTest {
protected:
    // The potion is added and named before StartItems, so the started items already know it. Its
    // description ends in a percent sign on purpose: the quantity test relies on that sign being
    // taken for the quantity code.
    void SetUp() override {
        Engine::SetFixedPitch(Vector2(10, 20));
        auto potion = AddItem(InventoryAddType::AutoStack);
        potion->languageInfo = {Make<LanguageContent>("Potion")};
        potion->languageInfo[0]->description = "Heals 20%";
        StartItems();
    }

    // The pitch belongs to the engine and not to the fixture, so it would carry over into later
    // tests if it were not cleared.
    void TearDown() override { Engine::SetFixedPitch(std::nullopt); }

    // The paddings take 10 from the left and right and 5 from the top and bottom. In the 200 wide
    // area of LaidOut this leaves an inner width of 180, and one line of text 20 high makes a
    // button of 5 + 20 + 5 = 30.
    static Ref<ButtonSettings> Settings() {
        auto settings = Make<ButtonSettings>();
        settings->padding = Vector4(10, 5, 10, 5);
        settings->textFormat->fontSize = 20;
        settings->alignment = HorizontalTextAlignment::Left;
        settings->vAlignment = VerticalTextAlignment::Top;
        settings->alignmentInfo = HorizontalTextAlignment::Left;
        return settings;
    }

    // Both steps get the same area, and the title goes first because the button starts where the
    // title ends. With adjustHeight on, the heights come from the text and not from the area.
    static Ref<ChoiceContent> LaidOut(Ref<ChoiceContent> choice, Ref<ButtonSettings> settings, float titleWidth = 0,
                                      float titlePadding = 0) {
        const Rect area(0, 0, 200, 30);
        choice->InitTitle(area, settings, titlePadding, titleWidth, HorizontalTextAlignment::Left,
                          VerticalTextAlignment::Top, /*adjustHeight=*/true);
        choice->InitContent(nullptr, area, settings, /*adjustHeight=*/true);
        return choice;
    }

    // An empty title is passed on as null, which means a choice without a title and not one with a
    // blank title. The info stays a plain string.
    static Ref<ChoiceContent> Choice(const std::string& text, const std::string& info = "",
                                     const std::string& title = "") {
        return Make<ChoiceContent>(Make<DisplayContent>(text), true, info,
                                   title.empty() ? nullptr : Make<DisplayContent>(title));
    }
};

TEST_F(ChoicesTest, AButtonIsAsWideAsItsRectangleAndAsHighAsItsText) {
    // The empty text is among the cases because it must still take up a full line, so a button
    // without text is as high as its neighbours.
    for (std::string text : {"abcdef", "", "x"}) {
        auto choice = LaidOut(Choice(text), Settings());
        EXPECT_EQ(choice->buttonBounds.width, 200) << text;
        // The label's bottom edge 5 + 20, and the bottom padding.
        EXPECT_EQ(choice->buttonBounds.height, 30) << text;
    }
}

TEST_F(ChoicesTest, AnInfoColumnTakesItsShareOfTheInnerWidth) {
    auto settings = Settings();
    settings->separateInfo = true;
    settings->infoWidthType = ValueSetter::Percent;
    settings->infoWidth = 30;
    settings->infoPadding = 5;
    struct Case {
        ChoiceInfoPosition position;
        float infoX;
        float contentX;
    };
    // The share is taken from the inner width, after the paddings: 30 percent of 180 is 54. The
    // info padding of 5 separates the columns, which leaves 180 - 54 - 5 = 121 for the content. On
    // the right the info starts at 10 + 121 + 5 = 136; on the left it starts at 10 and pushes the
    // content to 69.
    for (auto [position, infoX, contentX] :
         {Case{ChoiceInfoPosition::Right, 10 + 121 + 5, 10}, Case{ChoiceInfoPosition::Left, 10, 10 + 54 + 5}}) {
        settings->infoPosition = position;
        auto choice = LaidOut(Choice("ab", "12"), settings);
        EXPECT_EQ(choice->infoLabel->label[0]->bounds.x, infoX);
        EXPECT_EQ(choice->contentLabel->label[0]->bounds.x, contentX);
    }
}

TEST_F(ChoicesTest, ATitleStandsInFrontOfTheButton) {
    auto choice = LaidOut(Choice("ab", "", "abcde"), Settings(), /*titleWidth=*/80, /*titlePadding=*/5);
    // The title's bounds include its padding, 80 + 5 = 85, so the button can start right at their
    // end.
    EXPECT_EQ(choice->titleBounds.width, 85);
    EXPECT_EQ(choice->buttonBounds.x, 85);
    EXPECT_EQ(choice->titleBounds.height, choice->buttonBounds.height);

    // SetPosition anchors title and button as one block. With widths of 40 and 100 the block is
    // 140 by 30, so centring it on (200, 100) puts its corner at 200 - 70 = 130 and 100 - 15 = 85.
    // The button then follows the title at 130 + 40 = 170.
    choice->titleBounds = Rect(0, 0, 40, 30);
    choice->buttonBounds = Rect(0, 0, 100, 30);
    choice->SetPosition(Vector2(200, 100), AnchorPoint::MiddleCenter);
    EXPECT_EQ(choice->titleBounds.x, 130);
    EXPECT_EQ(choice->titleBounds.y, 85);
    EXPECT_EQ(choice->buttonBounds.x, 170);
}

TEST_F(ChoicesTest, ContentBelowTheButtonHeightIsAlignedDown) {
    auto settings = Settings();
    settings->contentVerticalAlignment = VerticalTextAlignment::Bottom;
    auto choice = LaidOut(Choice("ab"), settings);
    // The height has to be raised before the content is adjusted, as the free space is the
    // difference between the new height and the laid out text.
    choice->SetHeight(60);
    // Both alignments passed here are Top, so the shift can come only from
    // contentVerticalAlignment in the settings. The bottom edge goes from 25 to 60 - 5 = 55, which
    // moves the label down by 30.
    choice->AdjustVerticalContentPosition(VerticalTextAlignment::Top, false, VerticalTextAlignment::Top, settings);
    // The label's bottom edge moves from 25 to 60 less the bottom padding.
    EXPECT_EQ(choice->contentLabel->label[0]->bounds.y, 5 + 30);
}

TEST_F(ChoicesTest, CopiesKeepTheLookButNotTheLayout) {
    auto choice = LaidOut(Choice("ab", "9"), Settings());
    choice->noDragSort = true;
    choice->clickCount = 2;
    auto copy = choice->GetCopy();
    EXPECT_EQ(copy->Content(), choice->Content());
    EXPECT_EQ(copy->Info(), "9");
    EXPECT_TRUE(copy->noDragSort);
    EXPECT_EQ(copy->clickCount, 2);
    // A copy has no labels until it has been through InitContent itself, so code that copies a
    // choice must lay the copy out before it reads contentLabel.
    EXPECT_TRUE(copy->contentLabel.IsNull());
}

TEST_F(ChoicesTest, TheSelectionIconSwingsOutAndBack) {
    auto icon = Make<ChoiceIconSettings>();
    icon->fadePosition = true;
    icon->fadeOffset = Vector2(10, 0);
    icon->fadeTime = 1;
    // Direction, position and time are kept by the caller and changed through Tick, so the
    // settings object holds no state of a running swing.
    bool fadingBack = false;
    Vector2 position;
    float time = 0;
    // With a fade time of 1, a step of 0.5 covers half of the offset of 10. Two steps lead out to
    // 5 and 10, and the next two lead back to 5 and 0.
    for (auto [step, expected] : {std::pair{0.5f, 5.0f}, {0.5f, 10.0f}, {0.5f, 5.0f}, {0.5f, 0.0f}}) {
        icon->Tick(step, fadingBack, position, time);
        EXPECT_FLOAT_EQ(position.x, expected);
    }
    // After a full swing the direction is reset, so the next tick would start outwards again.
    EXPECT_FALSE(fadingBack);
    EXPECT_TRUE(Make<ChoiceCircleInterpolation>()->Tick());
}

TEST_F(ChoicesTest, AddedButtonsGoFirstOrLastWithTheirAction) {
    struct Case {
        AddButtonType type;
        List<int> actions;
        int buttonAt;
    };
    // The existing choices have the actions 7 and 8, and the added button gets -1, which tells it
    // apart from them. The position -1 in the first case stands for no button at all.
    for (const auto& [type, actions, buttonAt] :
         {Case{AddButtonType::None, {7, 8}, -1}, Case{AddButtonType::First, {-1, 7, 8}, 0},
          Case{AddButtonType::Last, {7, 8, -1}, 2}}) {
        auto cancel = Make<AddCancelButton>();
        cancel->type = type;
        List<Ref<ChoiceContent>> choices = {Choice("a"), Choice("b")};
        List<int> indices = {7, 8};
        cancel->AddButton(nullptr, choices, indices);
        EXPECT_EQ(indices, actions);
        // Without this condition the None case would read the choices at index -1.
        if (buttonAt >= 0) {
            EXPECT_EQ(choices[buttonAt]->Content()->text, "Cancel");
            EXPECT_TRUE(choices[buttonAt]->noDragSort);
        }

        // The template overload fills a list of objects in place of action numbers. Both lists
        // must grow together for every type, as a choice is matched to its object by index; with
        // None both stay at one entry.
        List<Ref<ChoiceContent>> more = {Choice("a")};
        List<Ref<Managed>> objects = {Make<DummyContentSimple>()};
        cancel->AddButton<Ref<Managed>>(nullptr, more, objects);
        EXPECT_EQ(objects.Count(), more.Count());
    }
}

TEST_F(ChoicesTest, OlderAddButtonFlagsGiveTheType) {
    struct Case {
        bool add;
        bool first;
        AddButtonType type;
    };
    // The add flag decides first: without it the type is None even if the first flag is set. The
    // first flag matters only once a button is wanted at all.
    for (auto [add, first, type] : {Case{true, false, AddButtonType::Last}, Case{true, true, AddButtonType::First},
                                    Case{false, true, AddButtonType::None}}) {
        auto data = Make<DataObject>();
        data->Set("addCancel", add);
        data->Set("cancelFirst", first);
        auto cancel = Make<AddCancelButton>();
        // The flags' keys are passed in, so differently named pairs of flags can be upgraded by
        // the same method.
        cancel->DataUpgrade(data, "addCancel", "cancelFirst");
        EXPECT_EQ(cancel->type, type) << add << first;
    }
}

TEST_F(ChoicesTest, OlderButtonTemplatesAreReadFromTheirOwnKeys) {
    const auto model = Make<WorldObject>("Button", WorldObject::Placement::Model);
    auto data = Make<DataObject>();
    data->Set("model", model);
    auto button = Make<NewUIButtonSettings>();
    // Without further arguments the template is read from the key "model".
    button->SetData(data);
    EXPECT_EQ(AssetOf(button->model), model);

    // Here one data object holds the template under keys with a prefix, so the caller names the
    // keys to read. The fade mode is stored as a number and has to come back as its enum value.
    auto skins = Make<DataObject>();
    skins->Set("okModel", model);
    skins->Set("okFadeMode", static_cast<int>(ChildColorFadeMode::Color));
    auto ok = Make<NewUIButtonSettings>();
    ok->SetData(skins, "okModel", "okFadeMode");
    EXPECT_EQ(AssetOf(ok->model), model);
    EXPECT_EQ(ok->fadeMode, ChildColorFadeMode::Color);
}

TEST_F(ChoicesTest, ACustomBackButtonWithoutALayoutIsBuiltFromItself) {
    auto back = Make<AddBackButton>();
    back->type = AddButtonType::Last;
    back->useCustomButton = true;
    back->customButton = Make<ContentButton>("Return");
    // Null stands for no layout, so the button has to supply its own content and text.
    auto choice = back->GetButton(nullptr);
    EXPECT_EQ(choice->Content()->text, "Return");
    EXPECT_TRUE(choice->noDragSort);
}

TEST_F(ChoicesTest, AButtonShowsThroughALayoutWhatItShowsAlone) {
    auto button = Make<ContentButton>("Return");
    button->button[0]->description = "Leave the menu";
    const auto alone = button->GetChoiceContent();
    // Alone, the button puts its description into the content's tooltip. Going through a layout
    // must give the same tooltip, and also sets the description of the choice.
    EXPECT_EQ(alone->Content()->tooltip, "Leave the menu");

    auto both = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    const auto shown = both->GetChoiceContentForButton(button);
    EXPECT_EQ(shown->Content()->text, "Return");
    EXPECT_EQ(shown->Content()->tooltip, "Leave the menu");
    EXPECT_EQ(shown->description, "Leave the menu");

    auto custom = Make<ContentLayout>(ContentLayoutType::Custom, ContentLayoutInfoType::None);
    // In a custom text %i becomes a text code for the icon, which stands in the string beside the
    // name; the image is not set by it.
    custom->text = {"%i %n"};
    EXPECT_EQ(custom->GetChoiceContentForButton(button)->Content()->text, "#content.icon Return");
}

TEST_F(ChoicesTest, CustomTemplatesReplaceTheirCodesInOrder) {
    ContentLayoutValues values;
    values.name = "Sword";
    values.level = "3";
    values.levelInfo = "100 XP";
    values.info = "x";
    values.quantity = "";
    auto layout = Make<ContentLayout>(ContentLayoutType::Custom, ContentLayoutInfoType::Custom);
    struct Case {
        std::string pattern;
        std::string text;
    };
    // Longer codes must be replaced before the shorter ones they begin with. If %l went first,
    // "Lv%lvl" would become "Lv100 XPvl" instead of "Lv3", and a bare % replaced early would break
    // up all the others. A code whose value is empty, like %r2 here, vanishes but leaves the space
    // before it.
    for (const auto& [pattern, text] : {
             Case{"50 %", "50 x"},
             Case{"%n Lv%lvl", "Sword Lv3"},
             Case{"%l", "100 XP"},
             Case{"no codes", "no codes"},
             Case{"%n %r2", "Sword "},
         }) {
        EXPECT_EQ(layout->GetText(pattern, nullptr, nullptr, values), text) << pattern;
    }
    layout->removeEmptyLines = true;
    // Lines that hold only spaces count as empty too. The carriage return after "b" and the final
    // line break are dropped as well, so the text ends without a blank line.
    EXPECT_EQ(layout->GetText("a\n\n  \nb\r\n", nullptr, nullptr, values), "a\nb");

    // When the code in the info has no value, the whole text is hidden, so that " left" does not
    // remain without its number.
    layout->hideEmptyInfo = true;
    EXPECT_EQ(layout->GetInfo("%q left", nullptr, nullptr, values), "");
    values.quantity = "4";
    EXPECT_EQ(layout->GetInfo("%q left", nullptr, nullptr, values), "4 left");
}

TEST_F(ChoicesTest, LayoutsBuildChoicesOfTheirType) {
    auto content = Make<DummyContentSimple>("Ann", "A", "A fighter", "#icon#", nullptr);
    struct Case {
        ContentLayoutType type;
        std::string text;
    };
    // The type decides whether the name appears, but the description is passed on in all four
    // cases, so an icon or an empty choice can still explain itself.
    for (const auto& [type, text] : {Case{ContentLayoutType::Text, "Ann"}, Case{ContentLayoutType::Icon, ""},
                                     Case{ContentLayoutType::Both, "Ann"}, Case{ContentLayoutType::None, ""}}) {
        auto layout = Make<ContentLayout>(type, ContentLayoutInfoType::Info);
        auto choice = layout->GetChoiceContentForSimple(content);
        EXPECT_EQ(choice->Content()->text, text);
        EXPECT_EQ(choice->description, "A fighter");
        EXPECT_FALSE(layout->ContainsReuseTime());
    }
    // A bare name brings no icon, so an icon layout ends up with neither text nor image. The
    // content itself still exists and can be read without a null check.
    auto named =
        Make<ContentLayout>(ContentLayoutType::Icon, ContentLayoutInfoType::None)->GetChoiceContentForName("B");
    EXPECT_EQ(named->Content()->text, "");
    EXPECT_TRUE(named->Content()->image.IsNull());
}

// Each code is put into what the codes before it made, so codes that a name or description brings along are replaced
// too, and a "%" among them becomes the quantity.
TEST_F(ChoicesTest, QuantityPatternsNameTheShortcutAndItsQuantity) {
    struct Case {
        std::string pattern;
        int quantity;
        bool useOne;
        std::string name;
        std::string text;
    };
    for (const auto& [pattern, quantity, useOne, name, text] : {
             // In the fifth case %n brings in "Old %sn (%d)", whose codes are then replaced in
             // turn: the description gives "Heals 20%", and the last step turns both percent signs
             // into 2, which makes "Heals 202" and "x2". A quantity of -5 is shown as 1, or picks
             // the text for one when that is enabled, while 0 is shown as it is.
             Case{"%n x%", 3, false, "", "Potion x3"},
             Case{"%n x%", -5, false, "", "Potion x1"},
             Case{"%n x%", -5, true, "", "one Potion"},
             Case{"%n: %", 0, false, "", "Potion: 0"},
             Case{"%n x%", 2, false, "Old %sn (%d)", "Old Potion (Heals 202) x2"},
             Case{"[%sn] %n", 2, false, "%i of %", "[Potion] #item.icon0# of 2"},
             Case{"%d", 4, false, "", "Heals 204"},
             Case{"just one", 1, false, "%n", "just one"},
         }) {
        auto quantityText = Make<QuantityText>();
        quantityText->quantityText = {pattern};
        quantityText->useQuantityOneText = useOne;
        quantityText->quantityTextOne = {"one %n"};
        // Item 0 is the potion from SetUp. An empty new name leaves its own name in place; a set
        // one replaces %n but not %sn, as the "[Potion]" case shows.
        auto potion = Make<CountedItem>(0, quantity);
        potion->SetRenameableName(name);
        EXPECT_EQ(quantityText->GetText(potion), text) << pattern << quantity;
    }
}

TEST_F(ChoicesTest, APlainContentReplacesCodesButNotInItsIconCode) {
    auto content = Make<DummyContentSimple>("%n", "%n!", "Take %n", "#%n#", nullptr);
    // The icon code is left out of the replacement because it is itself a code, which a name put
    // into it would change.
    content->Replace("%n", "Potion");
    EXPECT_EQ(content->name, "Potion");
    EXPECT_EQ(content->shortName, "Potion!");
    EXPECT_EQ(content->description, "Take Potion");
    EXPECT_EQ(content->iconTextCode, "#%n#");
}

}  // namespace
}  // namespace QarnFramework
