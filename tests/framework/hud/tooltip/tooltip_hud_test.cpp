/*
 * Checks which contents a tooltip HUD accepts, how it fills its title and text codes, how soon it
 * shows a change and that a replaced HUD stops listening. StartWith starts a project with one
 * tooltip HUD and leaves its live settings in kind. Some tests then force a tooltip through the
 * handler and step frames, reading the result from the labels that Shown finds on the heap. Others
 * call the settings or an information element directly, with no tooltip shown.
 */
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/tooltip_hud_content.h"
#include "framework/hud/tooltip/hud_tooltip.h"
#include "framework/hud/tooltip/tooltip_displays.h"
#include "framework/hud/tooltip/tooltip_hud_setting.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/per_language.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// A project whose only HUD is a tooltip HUD that names what it shows.
class TooltipHUDTest : public FrameworkTest {
protected:
    // Builds the HUD, stores it in the settings and starts the project, in that order, since the
    // HUD has to be part of the data that the start reads. A minUpdateTimeout of 0 puts no wait
    // between layouts, which suits the tests that do not measure time.
    void StartWith(const std::string& text, float minUpdateTimeout = 0) {
        auto setting = Make<UI::TooltipHUDSetting>();
        setting->minUpdateTimeout = minUpdateTimeout;
        // Shown whether a game runs or not.
        setting->gameState = Make<GameRunningState>();
        setting->gameState->gameRunning = Consider::Ignore;
        auto element = Make<HUDTooltip>();
        element->information->infoText->text = PerLanguage(text);
        setting->element = {element};
        kind = setting;
        auto hud = Make<HUDSetting>("Tooltip");
        hud->type = HUDType::Tooltip;
        hud->settings = setting;
        auto huds = Make<HUDsSettings>();
        huds->data = {hud};
        SetData(SettingsKind::HUDsSettings, huds);
        Start();
        Step(2);
        // Taken again from the started project, so that later changes to kind reach the settings
        // in use.
        kind = As<UI::TooltipHUDSetting>(Qarn::HUDs()->Get(0)->settings);
    }

    /// The texts that the shown tooltip HUD has laid out.
    static std::string Shown() {
        // No test holds the HUD's content, so it is looked up among all live objects. Texts of
        // several labels, or of several live contents, run together without a separator; the
        // result is empty while nothing is laid out.
        std::string shown;
        for (auto object : Heap::LiveObjects()) {
            if (auto content = As<TooltipHUDContent>(object)) {
                for (auto laid : content->LaidOut()) {
                    for (auto label : laid->label) {
                        if (auto text = As<TextLabel>(label)) {
                            shown += text->text;
                        }
                    }
                }
            }
        }
        return shown;
    }

    Ref<UI::TooltipHUDSetting> kind;
};

TEST_F(TooltipHUDTest, ADroppedTooltipContentStopsListeningToTheTooltipHandler) {
    StartWith("%n");
    auto tooltip = Qarn::GUI()->Tooltip();
    tooltip->ForceTooltip(Make<ItemShortcut>(0, 1), 60, /*closeSame=*/false);
    Step(2);
    ASSERT_EQ(LiveCount<TooltipHUDContent>(), 1) << "the HUD shows the item";
    // The baseline is taken while one content is alive and listening. If each recreated HUD left
    // its predecessor registered, three rounds would raise the count by three.
    const int listening = tooltip->Changed().Count();
    for (int i = 0; i < 3; i++) {
        Qarn::GUI()->RecreateHUDs();
        // Gives the old HUD frames to go away and the new one frames to show the tooltip that is
        // still forced.
        Step(3);
    }
    EXPECT_EQ(tooltip->Changed().Count(), listening) << "the new content listens instead of the old ones";
    EXPECT_EQ(LiveCount<TooltipHUDContent>(), 1) << "nothing keeps the old contents";
}

TEST_F(TooltipHUDTest, TheHUDShowsOnlyTheKindsOfContentThatItIsFor) {
    StartWith("%n");
    auto item = Make<ItemShortcut>(0, 1);
    struct Case {
        std::string what;
        Ref<IContentSimple> content;
        bool shown;
    };
    // A wrapper is judged by what it wraps: the shop offer of an item passes and the offer of
    // nothing does not. For a preview the last argument decides, as the two entries with the same
    // item differ in nothing else.
    const Case cases[] = {
        {"no content", {}, false},
        {"an item", item, true},
        {"money, which this HUD does not show", Make<MoneyShortcut>(0, 5), false},
        {"a shop offer of an item", Make<ShopWrapperShortcut>(item, 10), true},
        {"a shop offer of nothing", Make<ShopWrapperShortcut>(Ref<IShortcut>(), 10), false},
        {"a preview that is no tooltip", Make<PreviewSelection>(Ref<Combatant>(), std::nullopt, item, false), false},
        {"a preview that is a tooltip", Make<PreviewSelection>(Ref<Combatant>(), std::nullopt, item, true), true},
    };
    // Money is switched off here so that its case tests the setting, not the content type as such.
    kind->tooltipMoney = false;
    for (const auto& [what, content, shown] : cases) {
        EXPECT_EQ(kind->CheckTooltip(content), shown) << what;
    }
}

TEST_F(TooltipHUDTest, TheTitleNamesTheContentAndLosesItsCodesWithoutOne) {
    StartWith("%n");
    kind->useTitle = true;
    kind->title = PerLanguage("About %n (%sn)%d%i");
    // Without content the four codes become empty while the literal text stays: "About " and " ("
    // meet in two spaces, and the brackets close on nothing.
    EXPECT_EQ(kind->GetTitle({}), "About  ()");
    auto item = Make<ItemShortcut>(0, 1);
    EXPECT_EQ(kind->GetTitle(item), "About " + item->GetName() + " (" + item->GetShortName() + ")" +
                                        item->GetDescription() + item->GetIconTextCode());
    // The title text is still set, so an empty result shows that the switch alone suppresses it.
    kind->useTitle = false;
    EXPECT_EQ(kind->GetTitle(item), "");
}

TEST_F(TooltipHUDTest, ChangesOfTheTooltipAreShownNoSoonerThanTheMinimumTime) {
    StartWith("costs %bp", /*minUpdateTimeout=*/0.5f);
    auto tooltip = Qarn::GUI()->Tooltip();
    auto item = Make<ItemShortcut>(0, 1);
    tooltip->ForceTooltip(Make<ShopWrapperShortcut>(item, 10), 60, /*closeSame=*/false);
    Step(2);
    const std::string shownFirst = Shown();
    // The later checks compare against this text, so an empty one would make them meaningless.
    ASSERT_NE(shownFirst, "");
    // Three changes within a fifth of a second: the text stays until the time is up, then shows the last.
    tooltip->ForceTooltip(Make<ShopWrapperShortcut>(item, 20), 60, /*closeSame=*/false);
    Step(3);
    tooltip->ForceTooltip(Make<ShopWrapperShortcut>(item, 30), 60, /*closeSame=*/false);
    Step(3);
    EXPECT_EQ(Shown(), shownFirst) << "still the first layout";
    // Together with the six steps before, this goes past the half second, with no further change
    // made to the tooltip; the waiting change has to appear by itself.
    Step(30);
    EXPECT_NE(Shown(), shownFirst) << "laid out again once the time was up";
}

TEST_F(TooltipHUDTest, TheInformationTextFillsTheCodesOfItsKindOfContentAndEmptiesTheOthers) {
    StartWith("%n");
    auto item = Make<ItemShortcut>(0, 0);
    struct Case {
        std::string text;
        std::string shown;
    };
    // The offer costs 10, which fills both price codes. The second text holds codes that do not
    // apply to a shop offer and must vanish. Its brackets show that the text was laid out at all,
    // since an empty result could also mean that no label was made.
    const Case cases[] = {
        {"%tbp/%bp", "10/10"},
        {"[%md2%ed%ml%l%sc2%sc%rt%pm%p%c%muc%uc]", "[]"},
    };
    for (const auto& [text, shown] : cases) {
        auto display = Make<InformationTooltipHUD>();
        display->infoText->text = PerLanguage(text);
        List<Ref<BaseLabel>> labels;
        // The element is asked for its labels directly, so the texts need no tooltip and no
        // waiting; the project started above supplies the item.
        display->CreateLabels({}, labels, Make<ShopWrapperShortcut>(item, 10), {}, Rect(0, 0, 400, 40));
        std::string laid;
        for (auto label : labels) {
            if (auto line = As<TextLabel>(label)) {
                laid += line->text;
            }
        }
        EXPECT_EQ(laid, shown) << text;
    }
}

}  // namespace
}  // namespace QarnFramework
