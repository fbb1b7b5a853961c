/*
 * Checks how text with inline codes becomes a list of placed text, icon and pause labels, and how
 * these are typed, trimmed and drawn. The fixture registers languages, icons of distinct widths
 * and colours, and fixes the size of a character, so each expected position can be worked out by
 * hand. Most tests pass a Layout to Lay and compare the string that Described makes of the labels.
 * Text that finds no room comes back in remainingText, led by codes that restore its format, so it
 * can be laid out again as the next page.
 */
#include "framework/gui/text/multi_content.h"

#include <unistd.h>

#include "engine/assets/assets.h"
#include "engine/gui/immediate/control_style.h"
#include "engine/gui/immediate/gui_context.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/text/font.h"
#include "engine/gui/text/typeface.h"
#include "engine/render/graphics.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/text/icon_size_setting.h"
#include "framework/gui/text/labels.h"
#include "framework/gui/text/typing_state.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/variables/color_setting.h"
#include "framework/values/variables/language.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// Every character is 10 wide and 20 high at the size used here.
constexpr float kCharWidth = 10;
constexpr float kLineHeight = 20;
// The height of a character follows the font size. Text of size 40 is 40 high, which the cases
// with #text.size40# rely on.
constexpr int kFontSize = 20;

// The input of one layout, where a case names just the fields it cares about. The default width of
// 200 holds 20 characters. Designated initializers must follow the order of declaration, so moving
// a field here can break the cases below.
struct Layout {
    std::string text;
    Rect bounds = Rect(0, 0, 200, 100);
    float lineSpacing = 0;
    HorizontalTextAlignment alignment = HorizontalTextAlignment::Left;
    VerticalTextAlignment vAlignment = VerticalTextAlignment::Top;
    BoxHeightAdjustment heightAdjustment = BoxHeightAdjustment::Auto;
    bool oneline = false;
    Ref<Texture> contentIcon;
    Ref<IconSizeSetting> iconSize;
    int columns = 1;
    float columnSpacing = 10;
};

/// A named entry whose icon is `width` wide and 10 high, set in the first of two languages only.
template <class Entry>
Ref<Entry> WithIcon(int width) {
    auto entry = Make<Entry>();
    auto language = Make<LanguageContent>("Entry");
    language->icon = Make<AssetSource<Texture>>(Make<Texture>(width, 10));
    // The second language has a name but no icon. Looking up an icon in language 1 therefore has
    // to fall back to the first language.
    entry->languageInfo = {language, Make<LanguageContent>("Eintrag")};
    return entry;
}

class MultiContentTest : public FrameworkTest {
protected:
    void SetUp() override {
        auto languages = Make<LanguagesSettings>();
        languages->data = {Make<Language>("English"), Make<Language>("Deutsch")};
        SetData(SettingsKind::LanguagesSettings, languages);
        // Status values 11, 12, 13 and 14 wide, of the types 21 and 22 wide; the third value is of the second type, and
        // the last of a type that does not exist.
        auto types = Make<StatusTypesSettings>();
        types->data = {WithIcon<StatusType>(21), WithIcon<StatusType>(22)};
        SetData(SettingsKind::StatusTypesSettings, types);
        auto values = Make<StatusValuesSettings>();
        values->data = {WithIcon<StatusValueSetting>(11), WithIcon<StatusValueSetting>(12),
                        WithIcon<StatusValueSetting>(13), WithIcon<StatusValueSetting>(14)};
        // The entries left alone have type 0. That is why the fallback to the first entry in
        // #statusvalue.icontype7# gives an icon 21 wide.
        values->data[2]->statusTypeID = 1;
        values->data[3]->statusTypeID = 5;
        SetData(SettingsKind::StatusValuesSettings, values);
        // The pitch is state of the engine and not of this fixture, so it outlives the test unless
        // TearDown takes it back.
        Engine::SetFixedPitch(Vector2(kCharWidth, kLineHeight));
        auto colors = Make<ColorsSettings>();
        // The IDs 0 to 3 exist. The codes for colour -1 and 9 in the tests below are therefore out
        // of range.
        colors->data = {Make<ColorSetting>(), Make<ColorSetting>(), Make<ColorSetting>(), Make<ColorSetting>()};
        SetData(SettingsKind::ColorsSettings, colors);
        Start();
    }

    void TearDown() override { Engine::SetFixedPitch(std::nullopt); }

    static TextFormat Format() {
        // Colour 0 and shadow colour 1. The two differ so that a test can tell which of them a
        // code has changed.
        TextFormat format(0, 1);
        format.fontSize = kFontSize;
        return format;
    }

    static Ref<MultiContent> Lay(const Layout& layout) {
        return Make<MultiContent>(layout.text, nullptr, layout.contentIcon, layout.bounds, layout.lineSpacing,
                                  layout.alignment, layout.vAlignment, layout.heightAdjustment, layout.oneline,
                                  Format(), layout.iconSize, layout.columns, layout.columnSpacing);
    }

    // Leaves out icons and pauses, so an index into this list is not an index into the content's
    // label list.
    static List<Ref<TextLabel>> Texts(Ref<MultiContent> content) {
        List<Ref<TextLabel>> texts;
        for (auto placed : content->label) {
            if (auto text = As<TextLabel>(placed)) {
                texts.Add(text);
            }
        }
        return texts;
    }

    // Writes each label in list order with its position in whole numbers, and an icon with its
    // size as well. A pause shows its time instead of a place. An empty string means that no label
    // of these kinds was placed.
    static std::string Described(Ref<MultiContent> content) {
        std::string described;
        for (auto placed : content->label) {
            if (auto text = As<TextLabel>(placed)) {
                described += "[" + text->text + "@" + ToString(ToInt(text->bounds.x)) + "," +
                             ToString(ToInt(text->bounds.y)) + "]";
            } else if (As<ImageLabel>(placed)) {
                described += "[icon@" + ToString(ToInt(placed->bounds.x)) + "," + ToString(ToInt(placed->bounds.y)) +
                             " " + ToString(ToInt(placed->bounds.width)) + "x" +
                             ToString(ToInt(placed->bounds.height)) + "]";
            } else if (auto pause = As<WaitLabel>(placed)) {
                described += "[wait " + ToString(pause->time) + "]";
            }
        }
        return described;
    }
};

TEST_F(MultiContentTest, LinesWrapAtBlanksAndBreakWordsThatFitNowhere) {
    struct Case {
        std::string text;
        float width;
        std::string labels;
    };
    // A width of 35 holds three characters. In "ab cd" the blank ends at 30 and the c would end at
    // 40, so the line breaks behind the blank. "abcdefgh" has no blank and is cut into 3, 3 and 2.
    // At a width of 45, "cdef" would end at 60 behind "ab" but needs 40 on a line of its own, so
    // it moves whole.
    for (const auto& [text, width, labels] : {
             // The blank stays at the end of the first line and is not carried to the next.
             Case{"ab cd", 35, "[ab @0,0][cd@0,20]"},
             Case{"abcdefgh", 35, "[abc@0,0][def@0,20][gh@0,40]"},
             // A word that does not fit behind other text on the line moves whole.
             Case{"ab#text.boldcdef", 45, "[ab@0,0][cdef@0,20]"},
             Case{"one two three", 80, "[one two @0,0][three@0,20]"},
             // Characters, not bytes, are measured and broken.
             Case{"äöüßé ñ", 45, "[äöüß@0,0][é ñ@0,20]"},
             Case{"a\n\nb", 100, "[a@0,0][b@0,20]"},
         }) {
        Layout layout{.text = text, .bounds = Rect(0, 0, width, 100)};
        EXPECT_EQ(Described(Lay(layout)), labels) << text;
    }
}

TEST_F(MultiContentTest, EmptyLinesAdvanceByTheLineSpacingOnly) {
    auto content = Lay({.text = "a\n\nb", .lineSpacing = 5});
    // The first line takes 20 and its spacing 5, and the empty line adds another 5, so b stands at
    // 30. The empty line makes no text label, which is why b has the index 1.
    EXPECT_EQ(Texts(content)[1]->bounds.y, kLineHeight + 5 + 5);
}

TEST_F(MultiContentTest, AlignmentsMoveEachLineByWhatIsLeftOfTheWidth) {
    struct Case {
        HorizontalTextAlignment alignment;
        VerticalTextAlignment vAlignment;
        std::string text;
        std::string labels;
    };
    // Fifteen characters are 150 wide and leave 50 of 200, so centring moves them by 25 and right
    // alignment by 50. In "a#+x10#b" the added 10 counts as part of the line, which is then 30
    // wide: a stands at 170 and b at 190. With size 40 on the line, a has 20 to spare, which is 20
    // down at the bottom and 10 in the middle.
    for (const auto& [alignment, vAlignment, text, labels] : {
             Case{HorizontalTextAlignment::Center, VerticalTextAlignment::Top, "abcdefghijklmno",
                  "[abcdefghijklmno@25,0]"},
             Case{HorizontalTextAlignment::Right, VerticalTextAlignment::Top, "abcdefghijklmno",
                  "[abcdefghijklmno@50,0]"},
             Case{HorizontalTextAlignment::Right, VerticalTextAlignment::Top, "ab\ncd", "[ab@180,0][cd@180,20]"},
             // A set x leaves the line where it was put; an added x does not.
             Case{HorizontalTextAlignment::Right, VerticalTextAlignment::Top, "a#x120#b", "[a@0,0][b@120,0]"},
             Case{HorizontalTextAlignment::Right, VerticalTextAlignment::Top, "a#+x10#b", "[a@170,0][b@190,0]"},
             Case{HorizontalTextAlignment::Left, VerticalTextAlignment::Top, "a#+y10#b", "[a@0,0][b@10,10]"},
             // A bigger size on the line lowers the smaller text to the bottom.
             Case{HorizontalTextAlignment::Left, VerticalTextAlignment::Bottom, "a#text.size40#b", "[a@0,20][b@10,0]"},
             Case{HorizontalTextAlignment::Left, VerticalTextAlignment::Middle, "a#text.size40#b", "[a@0,10][b@10,0]"},
         }) {
        EXPECT_EQ(Described(Lay({.text = text, .alignment = alignment, .vAlignment = vAlignment})), labels) << text;
    }
}

TEST_F(MultiContentTest, FormatCodesChangeWhatFollows) {
    struct Case {
        std::string text;
        int colorID;
        int shadowColorID;
        FontStyle style;
        std::string lastText;
    };
    // An ID outside the registry gives colour 0. "#!color" goes back to the starting colour, while
    // "#<color" goes back one step: after 2 and 3 it gives 2 again. "#!all" resets the colour and
    // the style together. The bold and italic codes have no closing mark, so the b directly behind
    // them is already text.
    for (const auto& [text, colorID, shadowColorID, style, lastText] : {
             Case{"a#text.color2#b", 2, 1, FontStyle::Normal, "b"},
             Case{"a#text.color-1#b", 0, 1, FontStyle::Normal, "b"},
             Case{"a#text.color9#b", 0, 1, FontStyle::Normal, "b"},
             Case{"a#text.shadow3#b", 0, 3, FontStyle::Normal, "b"},
             Case{"a#text.bolditalicb", 0, 1, FontStyle::BoldItalic, "b"},
             Case{"a#text.boldb", 0, 1, FontStyle::Bold, "b"},
             Case{"a#text.color2#b#!colorc", 0, 1, FontStyle::Normal, "c"},
             Case{"a#text.color2#b#text.color3#c#<colord", 2, 1, FontStyle::Normal, "d"},
             Case{"#text.color2##text.italicb#!alld", 0, 1, FontStyle::Normal, "d"},
         }) {
        // A change of format starts a new label, so the last label carries the format that is in
        // force at the end of the text.
        auto last = Texts(Lay({.text = text})).Last();
        EXPECT_EQ(last->text, lastText) << text;
        EXPECT_EQ(last->textFormat.colorID, colorID) << text;
        EXPECT_EQ(last->textFormat.shadowColorID, shadowColorID) << text;
        EXPECT_EQ(last->textFormat.fontStyle, style) << text;
    }
}

TEST_F(MultiContentTest, MarksThatAreNoCodeAreShownOrDropped) {
    struct Case {
        std::string text;
        std::string labels;
    };
    // A doubled mark shows one "#", and a mark at the very end stays. An unknown word loses its
    // mark and is shown, but it still starts a label of its own, so foo stands at 10. A closed
    // code with a bad number, such as "#text.sizeless#", vanishes whole.
    for (const auto& [text, labels] : {
             Case{"12##", "[12#@0,0]"},
             Case{"ab#", "[ab#@0,0]"},
             Case{"a#foo", "[a@0,0][foo@10,0]"},
             Case{"a#text.colorx", "[a@0,0][text.colorx@10,0]"},
             Case{"a#text.sizeless#b", "[a@0,0][b@10,0]"},
             Case{"a#wait0.5#b", "[a@0,0][wait 0.5][b@10,0]"},
             Case{"a#waitsoon#b", "[a@0,0][b@10,0]"},
         }) {
        EXPECT_EQ(Described(Lay({.text = text})), labels) << text;
    }
    EXPECT_TRUE(TestLog::TakeWarning("Wrong use of text code: #text.size"));
}

TEST_F(MultiContentTest, IconsComeFromTheResourcesOnlyAndTakeTheirSize) {
    auto star = Make<Texture>(64, 128);
    // The texture is also registered under the two forbidden paths. Their cases can then fail to
    // show an icon only because the path is refused, not because nothing is found there.
    Engine::Assets::AddResource("icons/star", star);
    Engine::Assets::AddResource("../star", star);
    Engine::Assets::AddResource("/star", star);
    struct Case {
        std::string text;
        std::string labels;
    };
    // An icon keeps a blank of 10 on either side. The a ends at 10, the icon starts at 20, and
    // with a width of 24 the text behind it starts at 44 with a blank of its own. A height of 32
    // alone keeps the ratio of 64 to 128 and gives a width of 16.
    for (const auto& [text, labels] : {
             Case{"a#resources.iconicons/star#w24#h32#b", "[a@0,0][icon@20,0 24x32][ b@44,0]"},
             Case{"a#resources.iconicons/star#h32#b", "[a@0,0][icon@20,0 16x32][ b@36,0]"},
             // A typed path may not leave the resources.
             Case{"a#resources.icon../star#b", "[a@0,0][b@10,0]"},
             Case{"a#resources.icon/star#b", "[a@0,0][b@10,0]"},
             Case{"a#resources.iconicons/../../star#b", "[a@0,0][b@10,0]"},
             Case{"a#resources.iconnothing#b", "[a@0,0][b@10,0]"},
         }) {
        EXPECT_EQ(Described(Lay({.text = text})), labels) << text;
    }
}

TEST_F(MultiContentTest, DataIconCodesShowTheEntrysOrItsTypesIcon) {
    struct Case {
        std::string text;
        std::string labels;
    };
    // The widths tell which icon was taken: 13 belongs to entry 2 and 22 to its type. The blank
    // before an icon is placed even at the start of a line, hence the x of 10. Setting the width
    // of the 22x10 type icon to 5 gives a height of about 2.3, which is described as 2.
    for (const auto& [text, labels] : {
             Case{"#statusvalue.icon2#", "[icon@10,0 13x10]"},
             Case{"#statusvalue.icontype2#", "[icon@10,0 22x10]"},
             // Past the registry's end there is no icon, but a type icon takes the first entry's type.
             Case{"#statusvalue.icon7#", ""},
             Case{"#statusvalue.icontype7#", "[icon@10,0 21x10]"},
             Case{"#statusvalue.iconx#", ""},
             // The type registry has no entry of that type.
             Case{"#statusvalue.icontype3#", ""},
             Case{"#researchitem.icon0#x#", ""},
             Case{"#statustype.icon1#w5#", "[icon@10,0 5x2]"},
             // Without its closing mark the code is only text.
             Case{"a#statusvalue.icon1", "[a@0,0][statusvalue.icon1@10,0]"},
         }) {
        EXPECT_EQ(Described(Lay({.text = text})), labels) << text;
    }
    EXPECT_TRUE(TestLog::TakeWarning("Wrong use of text code: #statusvalue.icon"));
    // Here the first number is valid and the second part is not, so the warning includes the 0 and
    // its mark. The warning taken above ends before its number.
    EXPECT_TRUE(TestLog::TakeWarning("Wrong use of text code: #researchitem.icon0#"));

    // In a language without icons of its own, the entry's and its type's icon of the first language are shown.
    Qarn::Game()->SetLanguage(1);
    // The second icon stands at 10 + 13 + 10 = 33, so two neighbouring icons share one blank
    // between them.
    EXPECT_EQ(Described(Lay({.text = "#statusvalue.icon2##statusvalue.icontype2#"})),
              "[icon@10,0 13x10][icon@33,0 22x10]");
}

TEST_F(MultiContentTest, TheContentIconAndTheIconSizeCode) {
    auto icon = Make<Texture>(40, 20);
    struct Case {
        std::string text;
        Ref<Texture> contentIcon;
        std::string labels;
    };
    // Without a size the icon keeps its own 40x20, and without an icon the code leaves nothing
    // behind. "#iconsize" places no label itself but sets the size of the icon after it. A height
    // of 10 alone halves the width to 20 as well.
    for (const auto& [text, contentIcon, labels] : {
             Case{"a#content.icon", icon, "[a@0,0][icon@20,0 40x20]"},
             Case{"a#content.icon", nullptr, "[a@0,0]"},
             Case{"#iconsize#w24#h12##content.icon", icon, "[icon@10,0 24x12]"},
             Case{"#iconsize#h10##content.icon", icon, "[icon@10,0 20x10]"},
         }) {
        EXPECT_EQ(Described(Lay({.text = text, .contentIcon = contentIcon})), labels) << text;
    }
}

TEST_F(MultiContentTest, AnIconThatDoesNotFitStartsTheNextLine) {
    auto icon = Make<Texture>(40, 20);
    struct Case {
        int iconWidth;
        float height;
        int columns;
        std::string labels;
        std::string remaining;
    };
    // "abcd" and a blank end at 50 of 70, so neither a 30 nor a 65 wide icon fits behind them. The
    // second column starts at 70 + 10 = 80, which puts the icon at 90 behind its blank. An icon of
    // 65 with its blank needs 75, more than an empty line has, so it is dropped and just "ef" is
    // left for the next page.
    for (const auto& [iconWidth, height, columns, labels, remaining] : {
             Case{30, 100, 1, "[abcd@0,0][icon@10,20 30x20][ ef@40,20]", ""},
             // At the end of a column the icon goes to the top of the next one, and at the end of a page to the next
             // page, unless no line can hold it.
             Case{30, 20, 2, "[abcd@0,0][icon@90,0 30x20][ ef@120,0]", ""},
             Case{30, 20, 1, "[abcd@0,0]", "#content.iconef"},
             Case{65, 20, 1, "[abcd@0,0]", "ef"},
         }) {
        auto size = Make<IconSizeSetting>();
        size->type = IconSizeType::WidthAndHeight;
        size->width = iconWidth;
        size->height = 20;
        auto content = Lay({.text = "abcd#content.iconef",
                            .bounds = Rect(0, 0, 70, height),
                            .heightAdjustment = BoxHeightAdjustment::None,
                            .contentIcon = icon,
                            .iconSize = size,
                            .columns = columns});
        EXPECT_EQ(Described(content), labels) << iconWidth << " " << height << " " << columns;
        EXPECT_TRUE(content->remainingText.ends_with(remaining)) << content->remainingText;
        // Each string ends with an empty one, so the check above proves nothing for the cases that
        // expect no rest. This one does.
        EXPECT_EQ(content->remainingText.empty(), remaining.empty()) << content->remainingText;
    }
}

TEST_F(MultiContentTest, OneLineAndPageBreaksHandTheRestBack) {
    // The format of Format() and the default alignments, written as codes. The rest of a broken
    // text starts with them so that the next page continues in the same format.
    const std::string restore = "#text.color0##text.shadow1##text.size20##text.normal#text.left#text.top";
    struct Case {
        std::string text;
        bool oneline;
        std::string remaining;
    };
    // The line break at which the text is cut is used up, and so is one directly behind "#>", so
    // the next page does not start with an empty line. The codes give the format at the break and
    // not at the start: after "#text.color2#" they name colour 2. Text that fits returns an empty
    // rest without any codes.
    for (const auto& [text, oneline, remaining] : {
             Case{"ab\ncd", true, restore + "cd"},
             Case{"ab#>cd", false, restore + "cd"},
             Case{"ab#>\ncd", false, restore + "cd"},
             // A last page of one character is kept.
             Case{"ab#>d", false, restore + "d"},
             Case{"ab#text.color2##>é", false,
                  "#text.color2##text.shadow1##text.size20##text.normal#text.left#text.topé"},
             Case{"abc", false, ""},
             Case{"", false, ""},
         }) {
        EXPECT_EQ(Lay({.text = text, .oneline = oneline})->remainingText, remaining) << text;
    }
}

TEST_F(MultiContentTest, ACharacterWiderThanTheBoundsEndsTheLayout) {
    auto content = Lay({.text = "abc", .bounds = Rect(0, 0, 5, 100)});
    // A character needs 10 and the width is 5. The layout places one empty label, stops, and hands
    // back the whole text, so laying out that rest in the same bounds makes no progress.
    EXPECT_EQ(Described(content), "[@0,0]");
    EXPECT_TRUE(content->remainingText.ends_with("#text.topabc")) << content->remainingText;
}

// A padding of "NaN" in a button's settings made the pen's comparisons fail for ever, and the layout placed empty
// labels until the memory ran out. The layout runs in a child process first, which an alarm ends should it not end
// itself.
TEST_F(MultiContentTest, ASizeOrPlaceThatIsNoNumberLaysOutAsZero) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Layout given;
        Layout asZero;
    };
    const std::string text = "one two three";
    // Infinity counts as 0 just like NaN, so an infinite width gives no room instead of endless
    // room. The last case starts at x 5, where adding 0 and setting 0 put the text in different
    // places.
    for (const auto& [given, asZero] : {
             Case{{.text = text, .bounds = Rect(nan, 0, 200, 100)}, {.text = text, .bounds = Rect(0, 0, 200, 100)}},
             Case{{.text = text, .bounds = Rect(0, nan, nan, 100)}, {.text = text, .bounds = Rect(0, 0, 0, 100)}},
             Case{{.text = text, .bounds = Rect(-inf, 0, inf, 100)}, {.text = text, .bounds = Rect(0, 0, 0, 100)}},
             Case{{.text = text,
             .bounds = Rect(0, 0, 50, nan),
             .heightAdjustment = BoxHeightAdjustment::None,
             .columns = 2},
                  {.text = text,
                  .bounds = Rect(0, 0, 50, 0),
                  .heightAdjustment = BoxHeightAdjustment::None,
                  .columns = 2}},
             Case{{.text = "a\nb", .lineSpacing = nan, .columnSpacing = inf}, {.text = "a\nb", .columnSpacing = 0}},
             Case{{.text = "#xnan#ab cd"}, {.text = "#x0#ab cd"}},
             Case{{.text = "#+xinf#ab\n#+ynan#cd", .bounds = Rect(5, 0, 200, 100)},
                  {.text = "#+x0#ab\n#+y0#cd", .bounds = Rect(5, 0, 200, 100)}},
         }) {
        const auto laid = [&] { return Lay(given); };
        // A failed ASSERT leaves the test before the same layout runs in this process, where it
        // might not end. An alarm kills the child with a signal, which does not count as an exit
        // with code 0. The child leaves through _Exit, so it skips the exit handlers and static
        // destructors it shares with the parent.
        ASSERT_EXIT((alarm(2), laid(), std::_Exit(0)), testing::ExitedWithCode(0), "") << given.text;
        EXPECT_EQ(Described(laid()), Described(Lay(asZero))) << given.text;
    }
}

TEST_F(MultiContentTest, TooHighTextGoesOnInTheNextColumnOrPage) {
    Layout layout{.text = "aa bb cc dd",
                  .bounds = Rect(0, 0, 30, 40),
                  .heightAdjustment = BoxHeightAdjustment::None,
                  .columns = 2};
    // A width of 30 holds one word and its blank, and a height of 40 holds two lines. The second
    // column starts at 30 + 10 = 40. With a single column, the same two words go to the remaining
    // text instead.
    auto content = Lay(layout);
    EXPECT_EQ(Described(content), "[aa @0,0][bb @0,20][cc @40,0][dd@40,20]");
    EXPECT_EQ(content->remainingText, "");
    layout.columns = 1;
    EXPECT_TRUE(Lay(layout)->remainingText.ends_with("#text.topcc dd"));
}

TEST_F(MultiContentTest, AutoHeightSpreadsTheLinesOverColumns) {
    // With automatic height the 10 of the bounds is no limit. Five lines over two columns give
    // three and two, and the second column starts at 30 + 5 = 35.
    Layout layout{.text = "a\nb\nc\nd\ne",
                  .bounds = Rect(0, 0, 30, 10),
                  .heightAdjustment = BoxHeightAdjustment::Auto,
                  .columns = 2,
                  .columnSpacing = 5};
    EXPECT_EQ(Described(Lay(layout)), "[a@0,0][b@0,20][c@0,40][d@35,0][e@35,20]");
}

TEST_F(MultiContentTest, TrimMovesTheLabelsToTheCorner) {
    // "#x12#" puts the text at 12, which is 2 to the right of the bounds' left edge at 10.
    // GetTrimmedBounds reports the width without those 2 but leaves the label in place, and Trim
    // then moves it.
    auto content = Lay({.text = "#x12#ab", .bounds = Rect(10, 0, 200, 100)});
    const Rect before = content->bounds;
    EXPECT_EQ(content->GetTrimmedBounds().width, before.width - 2);
    EXPECT_EQ(content->label[0]->bounds.x, 12);
    content->Trim();
    EXPECT_EQ(content->label[0]->bounds.x, 10);
    EXPECT_EQ(content->bounds.width, before.width - 2);
}

TEST_F(MultiContentTest, ACodeBehindAWrapIsReadOnceWhereItStands) {
    // "aaaa " ends at 50, so "bbbb" passes 60 and wraps. The pause must appear once, between
    // "bbbb" and "cc". A code read both before and after the wrap would show up twice.
    auto content = Lay({.text = "aaaa bbbb#wait0.5#cc", .bounds = Rect(0, 0, 60, 100)});
    EXPECT_EQ(Described(content), "[aaaa @0,0][bbbb@0,20][wait 0.5][cc@40,20]");
}

TEST_F(MultiContentTest, TypingDrawsWholeLabelsAndStopsOnceAtAPause) {
    auto content = Lay({.text = "ab#wait0.5#cd"});
    ASSERT_EQ(content->label.Count(), 3);
    // The index counts characters, and two of them stand before the pause. An index of 3 is
    // already past it, so typing goes back to 2, takes the pause's 0.5 as its interval, and keeps
    // the labels up to and including the pause.
    TypingState typing{.isTyping = true, .index = 3};
    content->DoTyping(typing);
    EXPECT_EQ(typing.interval, 0.5f);
    EXPECT_EQ(typing.audioInterval, 0.5f);
    EXPECT_EQ(typing.index, 2);
    EXPECT_EQ(content->label.Count(), 2);
    EXPECT_TRUE(typing.isTyping);

    // The text has four characters, so 5 is past its end. This second call does not stop at the
    // same pause again and ends the typing.
    typing.index = 5;
    content->DoTyping(typing);
    EXPECT_FALSE(typing.isTyping);
}

TEST_F(MultiContentTest, LabelsKeepTheirShadowBesideThemAndGrowToCoverOthers) {
    TextFormat format = Format();
    format.shadowOffset = Vector2(2, 3);
    auto label = Make<TextLabel>("abcdefghij", Rect(10, 20, 50, 18), format);
    // The shadow is the label's rectangle moved by the offset: 10 + 2 and 20 + 3, with the same
    // size. Later moves and size changes have to reach both rectangles.
    EXPECT_EQ(label->shadowBounds, Rect(12, 23, 50, 18));
    EXPECT_EQ(label->Length(), 10);
    label->ChangeY(5);
    EXPECT_EQ(label->shadowBounds.y, 28);
    label->SetSize(70, 30);
    EXPECT_EQ(label->shadowBounds, Rect(12, 28, 70, 30));

    // The layouter's labels keep their size.
    auto laid = Lay({.text = "ab"})->label[0];
    laid->SetSize(99, 99);
    EXPECT_EQ(laid->bounds.width, 2 * kCharWidth);

    auto cover = Make<ImageLabel>(nullptr, Rect(10, 10, 20, 20));
    // The cover spans 10 to 30 on both axes, the other label 0 to 10 across and 5 to 15 down. The
    // smallest rectangle around both runs from (0, 5) to (30, 30), which is 30 wide and 25 high.
    cover->CheckLabelBounds(Make<ImageLabel>(nullptr, Rect(0, 5, 10, 10)));
    EXPECT_EQ(cover->bounds, Rect(0, 5, 30, 25));
    EXPECT_EQ(Make<WaitLabel>(0.5f)->Length(), 0);
    // The length counts characters. Each of these three takes two bytes in UTF-8, so a count of
    // bytes would give 6.
    EXPECT_EQ(Make<TextLabel>("äöü", Rect(), format)->Length(), 3);
}

TEST_F(MultiContentTest, ALabelShownAgainDrawsWhatANewLabelWouldDrawNow) {
    using Engine::DrawQuad;
    // The overlay's quads after a frame that shows the label with the skin.
    auto frame = [](Ref<TextLabel> label, Ref<GUISkin> skin) {
        // The overlay would otherwise still hold the quads of the frame before. The lambda returns
        // its list by value, so an earlier result survives this clearing.
        Engine::Graphics::Overlay().Clear();
        Engine::GUIContext::Get().RunFrame([&] {
            ImmediateGUI::SetSkin(skin);
            label->Show();
        });
        EXPECT_TRUE(label->textStyle.IsNull());
        EXPECT_TRUE(label->shadowStyle.IsNull());
        return Engine::Graphics::Overlay().Quads();
    };
    // Each change is applied to a label that has already been shown. Together they cover what the
    // drawing depends on: the skin, the label's own format and the registered colours. The entry
    // "nothing" checks the comparison itself.
    const std::vector<std::pair<const char*, void (*)(Ref<TextLabel>, Ref<GUISkin>)>> changes = {
        {"nothing", [](Ref<TextLabel>, Ref<GUISkin>) {}},
        {"skin's label padding", [](Ref<TextLabel>, Ref<GUISkin> skin) { skin->label->padding.x = 6; }},
        {"skin's label alignment",
         [](Ref<TextLabel>, Ref<GUISkin> skin) { skin->label->alignment = TextAnchor::MiddleRight; }},
        {"skin's label font", [](Ref<TextLabel>, Ref<GUISkin> skin) { skin->label->font = Make<Engine::Font>(); }},
        {"skin's label background",
         [](Ref<TextLabel>, Ref<GUISkin> skin) { skin->label->background = Make<Texture>(4, 4); }},
        {"another label style in the skin",
         [](Ref<TextLabel>, Ref<GUISkin> skin) {
             // Changes a copy, so the skin then refers to another style object while the old one
             // keeps its values. The padding change further up alters the same object in place.
             skin->label = skin->label->Clone();
             skin->label->padding.y = 5;
         }},
        {"no label style in the skin", [](Ref<TextLabel>, Ref<GUISkin> skin) { skin->label = nullptr; }},
        {"format's font size", [](Ref<TextLabel> label, Ref<GUISkin>) { label->textFormat.fontSize = 30; }},
        {"format's font style",
         [](Ref<TextLabel> label, Ref<GUISkin>) { label->textFormat.fontStyle = FontStyle::Bold; }},
        {"format's font", [](Ref<TextLabel> label, Ref<GUISkin>) { label->textFormat.font = Make<Engine::Font>(); }},
        {"format's colour", [](Ref<TextLabel> label, Ref<GUISkin>) { label->textFormat.colorID = 2; }},
        {"registered colour", [](Ref<TextLabel>, Ref<GUISkin>) { Qarn::Colors()->Get(0)->color = Color::Red(); }},
        {"shadow's colour", [](Ref<TextLabel>, Ref<GUISkin>) { Qarn::Colors()->Get(1)->color = Color(0, 0, 1, 0.5f); }},
        {"no shadow", [](Ref<TextLabel> label, Ref<GUISkin>) { label->textFormat.showShadow = false; }},
        {"updated",
         [](Ref<TextLabel> label, Ref<GUISkin>) {
             TextFormat format = label->textFormat;
             format.colorID = 3;
             label->Update("abc", Rect(15, 25, 60, 18), format);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // The colours live in the registry that every round shares, and two of the changes
        // overwrite them, so each round sets them anew.
        Qarn::Colors()->Get(0)->color = Color(0.25f, 0.5f, 0.75f, 1);
        Qarn::Colors()->Get(1)->color = Color::Black();
        auto skin = Make<GUISkin>();
        skin->label = Make<ControlStyle>();
        skin->label->padding = Vector4(1, 2, 3, 4);
        TextFormat format = Format();
        format.shadowOffset = Vector2(2, 3);
        auto label = Make<TextLabel>("abcdefghij", Rect(10, 20, 150, 18), format);
        // Shown twice before the change, so whatever a label might keep from one showing to the
        // next is in place when the change comes.
        frame(label, skin);
        frame(label, skin);
        change(label, skin);
        const std::vector<DrawQuad> drawn = frame(label, skin);
        // Built from the label's text, bounds and format after the change, and drawn with the same
        // skin. It has no earlier showing to draw on, which makes it the measure for the old
        // label.
        const std::vector<DrawQuad> fresh = frame(Make<TextLabel>(label->text, label->bounds, label->textFormat), skin);
        // The loop below reads both lists with one index, so unequal sizes have to end the test
        // here. Two empty lists would match without comparing anything, which the next check rules
        // out.
        ASSERT_EQ(drawn.size(), fresh.size());
        ASSERT_FALSE(drawn.empty());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].corners, fresh[i].corners) << i;
            EXPECT_EQ(drawn[i].color, fresh[i].color) << i;
            EXPECT_EQ(drawn[i].texture, fresh[i].texture) << i;
            EXPECT_EQ(drawn[i].clip, fresh[i].clip) << i;
        }
    }
}

/// A text paged to its end: the visible characters of every page in turn, and the colour of each.
struct Paged {
    std::string characters;
    // One digit for each character, so the same position in both strings belongs together. This
    // works because the colour IDs used here are 0 to 3. Characters and not bytes have to be
    // counted on the other side.
    std::string colors;
};

TEST_F(MultiContentTest, PagingToTheEndKeepsEveryCharacterAndItsFormat) {
    struct Case {
        std::string text;
        Paged expected;
    };
    // A page holds two lines of five characters. The format has to survive each page break: "ij"
    // must come out in colour 0 behind "#!color" even if its page opens with a restored colour 2.
    // A doubled mark must stay doubled in the rest that is handed back, or "3##4" would lose its
    // "#" on a later page.
    for (const auto& [text, expected] : {
             Case{"one two three four five six", {"onetwothreefourfivesix", "0000000000000000000000"}},
             Case{"ab#text.color2#cd ef gh#!colorij", {"abcdefghij", "0022222200"}},
             Case{"über größe #text.color3#naïve café", {"übergrößenaïvecafé", "000000000333333333"}},
             Case{"a#>b#>c#>d", {"abcd", "0000"}},
             Case{"x#text.color1##>y", {"xy", "01"}},
             Case{"1##2 3##4", {"1#23#4", "000000"}},
             Case{"long#text.color2#wordsthatbreak ok", {"longwordsthatbreakok", "00002222222222222222"}},
             Case{"ab\n\ncd\nef", {"abcdef", "000000"}},
         }) {
        Paged paged;
        std::string page = text;
        // The limit ends the loop if a page hands back its rest without getting any further. The
        // test then fails on the comparison below instead of running on.
        for (int pages = 0; !page.empty() && pages < 100; pages++) {
            auto content =
                Lay({.text = page, .bounds = Rect(0, 0, 50, 40), .heightAdjustment = BoxHeightAdjustment::None});
            for (auto label : Texts(content)) {
                for (char32_t character : Utf8::Decode(label->text)) {
                    // Blanks are left out because wrapping decides where they end up. The expected
                    // strings then hold for any division into lines and pages.
                    if (character != U' ') {
                        Utf8::Append(paged.characters, character);
                        paged.colors += ToString(label->textFormat.colorID);
                    }
                }
            }
            page = content->remainingText;
        }
        EXPECT_EQ(paged.characters, expected.characters) << text;
        EXPECT_EQ(paged.colors, expected.colors) << text;
    }
}

TEST_F(MultiContentTest, IconSizesFixSidesOrKeepTheAspectRatio) {
    auto texture = Make<Texture>(64, 128);
    struct Case {
        IconSizeType type;
        int width;
        int height;
        Vector2 size;
    };
    // The texture is twice as high as wide, so a height of 32 gives a width of 16 and a width of
    // 32 a height of 64. The 10 in the first three cases must have no effect, as their types do
    // not use that side.
    for (const auto& [type, width, height, size] : {
             Case{IconSizeType::OriginalSize, 10, 10, Vector2(64, 128)},
             Case{IconSizeType::HeightScale, 10, 32, Vector2(16, 32)},
             Case{IconSizeType::WidthScale, 32, 10, Vector2(32, 64)},
             Case{IconSizeType::WidthAndHeight, 20, 30, Vector2(20, 30)},
         }) {
        auto setting = Make<IconSizeSetting>();
        setting->type = type;
        setting->width = width;
        setting->height = height;
        EXPECT_EQ(setting->GetIcon(texture)->size, size) << static_cast<int>(type);
        const bool fixesWidth = type == IconSizeType::WidthScale || type == IconSizeType::WidthAndHeight;
        const bool fixesHeight = type == IconSizeType::HeightScale || type == IconSizeType::WidthAndHeight;
        // A side that the type does not fix is reported as -1, even though the setting holds a
        // number for it.
        EXPECT_EQ(setting->Width(), fixesWidth ? width : -1);
        EXPECT_EQ(setting->Height(), fixesHeight ? height : -1);
    }
}

}  // namespace
}  // namespace QarnFramework
