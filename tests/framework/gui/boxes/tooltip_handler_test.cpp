/*
 * Checks which tooltip and which preview the handler picks when several compete, and when it tells
 * of a change. The fixture subscribes counters to its three events and ticks the handler by hand
 * with a chosen time step. A changed tooltip is told on the next tick, while a changed preview is
 * told within the call that changed it, so some tests need ticks and others none. The competitors
 * are kept side by side: removing the winner uncovers the next one.
 */
#include "framework/gui/boxes/tooltip_handler.h"

#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_settings.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class TooltipHandlerTest : public FrameworkTest {
protected:
    void SetUp() override {
        Start();
        tooltips = Qarn::GUI()->Tooltip();
        // The counters run from the start of the test, so tests that want the changes of one phase
        // set them back to 0 first.
        tooltips->Changed() += Bind(tooltips, [this] { ++changes; });
        tooltips->PreviewChanged() += Bind(tooltips, [this] { ++previewChanges; });
        tooltips->PreviewBlink() += Bind(tooltips, [this] { ++blinks; });
    }

    /// One tick of the handler after that much real time.
    void Tick(float seconds) {
        // Ticks the handler alone and not the whole framework, so the time that passes for it is
        // exactly `seconds`. Tick(0) delivers waiting changes without using up any display time.
        Qarn::Core()->SetGUITimeDelta(seconds);
        tooltips->Tick();
    }

    // Each call makes a new object. The tests compare by identity, so two items are never taken
    // for the same tooltip.
    static Ref<IContentSimple> Item() { return Make<ItemShortcut>(); }

    // The default argument is evaluated on each call, so each preview gets an item of its own. A
    // preview can itself be given as tooltip content, which some tests below rely on.
    static Ref<PreviewSelection> NewPreview(Ref<IContentSimple> content = Item(), bool isTooltip = true) {
        return Make<PreviewSelection>(Ref<Combatant>(), std::nullopt, As<IPreviewable>(content), isTooltip);
    }

    Ref<TooltipHandler> tooltips;
    int changes = 0;
    int previewChanges = 0;
    int blinks = 0;
};

TEST_F(TooltipHandlerTest, ThePointersTooltipWinsOverAForcedOneAndABlockHidesBoth) {
    auto cursor = Item();
    auto forced = Item();
    tooltips->SetTooltipContent(cursor);
    tooltips->ForceTooltip(forced, -1, false);
    EXPECT_EQ(tooltips->TooltipContent(), cursor);
    // The forced tooltip was kept while the pointer's one hid it, so it shows without being forced
    // again.
    tooltips->SetTooltipContent({});
    EXPECT_EQ(tooltips->TooltipContent(), forced);

    tooltips->SetBlockTooltips(1);
    EXPECT_TRUE(tooltips->TooltipContent().IsNull());
    // The argument is added to a count of blocks, not stored: 1 - 3 would be -2, but the count
    // stops at 0. Without that limit, a later single block would have no effect.
    tooltips->SetBlockTooltips(-3);
    EXPECT_EQ(tooltips->BlockTooltips(), 0);
    EXPECT_EQ(tooltips->TooltipContent(), forced);

    // Changes are told once, on the next tick.
    Tick(0.1f);
    Tick(0.1f);
    // The several changes before the first tick are told as one, and the second tick finds nothing
    // new.
    EXPECT_EQ(changes, 1);
}

TEST_F(TooltipHandlerTest, AForcedTooltipGoesOnTheTickOnWhichItsTimeRunsOut) {
    struct Case {
        float displayTime;
        float step;
        int ticks;  ///< the tick on which it goes
    };
    // 2.01 s in steps of 0.67 ends a little below 0; 1 s in quarters lands on 0 exactly.
    for (const auto& [displayTime, step, ticks] : {Case{2, 0.67f, 3}, Case{1, 0.25f, 4}}) {
        auto forced = Item();
        tooltips->ForceTooltip(forced, displayTime, false);
        // Delivers the change caused by forcing the tooltip, without spending display time. The
        // reset after it leaves just the change of its going to be counted.
        Tick(0);
        changes = 0;
        for (int tick = 1; tick <= ticks; ++tick) {
            Tick(step);
            const bool gone = tick == ticks;
            EXPECT_EQ(tooltips->TooltipContent().IsNull(), gone) << displayTime << " tick " << tick;
            // The change is told on the same tick on which the time runs out, not one later.
            EXPECT_EQ(changes, gone ? 1 : 0) << displayTime << " tick " << tick;
        }
    }
}

TEST_F(TooltipHandlerTest, AForcedTooltipWithoutATimeStaysUntilClosedBySameOrRemoved) {
    auto forced = Item();
    tooltips->ForceTooltip(forced, -1, true);
    Tick(100);
    EXPECT_EQ(tooltips->TooltipContent(), forced);
    // With the last argument true, forcing the content that is already shown closes it, like a
    // switch.
    tooltips->ForceTooltip(forced, -1, true);
    EXPECT_TRUE(tooltips->TooltipContent().IsNull());

    tooltips->ForceTooltip(forced, 0, false);
    // Another item than the shown one removes nothing, so a caller cannot take away a tooltip that
    // is not its own.
    tooltips->RemoveForceTooltip(Item());
    EXPECT_EQ(tooltips->TooltipContent(), forced);
    tooltips->RemoveForceTooltip(forced);
    EXPECT_TRUE(tooltips->TooltipContent().IsNull());
}

TEST_F(TooltipHandlerTest, TheSelectionPreviewWinsUnlessOverruledOrHiddenByTheInterface) {
    auto settings = Qarn::MenuSettings()->preview;
    // Hides the selection preview while the pointer is over the interface. It is hidden, not
    // removed: it wins again as soon as the pointer leaves.
    settings->uiHidesSelectionPreviews = true;
    auto selection = NewPreview();
    auto current = NewPreview();
    tooltips->SetSelectionPreview(selection);
    tooltips->SetPreview(current);
    EXPECT_EQ(tooltips->Preview(), selection);
    Qarn::GUI()->SetIsCursorOver(true);
    EXPECT_EQ(tooltips->Preview(), current);
    Qarn::GUI()->SetIsCursorOver(false);

    // Turns the order round: the current preview now goes before the selection, which is left for
    // when there is no current one.
    settings->overruleSelectionPreviews = true;
    EXPECT_EQ(tooltips->Preview(), current);
    tooltips->SetPreview({});
    EXPECT_EQ(tooltips->Preview(), selection);
    // No current preview and a hidden selection leave nothing to show.
    Qarn::GUI()->SetIsCursorOver(true);
    EXPECT_TRUE(tooltips->Preview().IsNull());
}

TEST_F(TooltipHandlerTest, AForcedTooltipThatIsAPreviewWinsWhenTooltipsPreview) {
    Qarn::MenuSettings()->preview->tooltipPreview = true;
    Qarn::MenuSettings()->preview->overruleSelectionPreviews = true;
    // Whether tooltips show the previewed content has no say in which preview wins.
    for (const bool previewTooltip : {true, false}) {
        Qarn::MenuSettings()->tooltip->previewTooltip = previewTooltip;
        auto forced = NewPreview();
        tooltips->SetSelectionPreview(NewPreview());
        // Reset after the new selection was set, because that may itself change the winner.
        previewChanges = 0;
        tooltips->ForceTooltip(forced, -1, false);
        EXPECT_EQ(tooltips->Preview(), forced) << previewTooltip;
        EXPECT_EQ(previewChanges, 1) << previewTooltip;
        tooltips->RemoveForceTooltip(forced);
        // Removing the forced tooltip uncovers the selection preview, which is the second change.
        EXPECT_EQ(previewChanges, 2) << previewTooltip;
    }
}

TEST_F(TooltipHandlerTest, APointedAtPreviewWinsAndIsToldWhenPreviewsTakeTooltips) {
    Qarn::MenuSettings()->preview->tooltipPreview = true;
    auto pointed = NewPreview();
    // No tick is needed: the preview's change is told within this call, while the tooltip's own
    // change would wait for the tick.
    tooltips->SetTooltipContent(pointed);
    EXPECT_EQ(tooltips->Preview(), pointed);
    EXPECT_EQ(previewChanges, 1);
    tooltips->SetTooltipContent({});
    EXPECT_TRUE(tooltips->Preview().IsNull());
    EXPECT_EQ(previewChanges, 2);
}

TEST_F(TooltipHandlerTest, WithoutOtherTooltipsThePreviewedContentIsShownWhenTooltipsPreview) {
    auto currentItem = Item();
    auto forcedItem = Item();
    tooltips->SetPreview(NewPreview(currentItem));
    EXPECT_TRUE(tooltips->TooltipContent().IsNull());
    // The setting is read when the content is asked for, so the preview set earlier shows up
    // without being set again.
    Qarn::MenuSettings()->tooltip->previewTooltip = true;
    EXPECT_EQ(tooltips->TooltipContent(), currentItem);
    tooltips->SetForcedPreview(NewPreview(forcedItem));
    EXPECT_EQ(tooltips->TooltipContent(), forcedItem);
    auto forced = Item();
    tooltips->ForceTooltip(forced, -1, false);
    // The order from strongest to weakest is a real tooltip, the content of the forced preview,
    // the content of the current one.
    EXPECT_EQ(tooltips->TooltipContent(), forced);
}

TEST_F(TooltipHandlerTest, OnlyAChangeOfTheWinningPreviewIsTold) {
    auto current = NewPreview();
    tooltips->SetPreview(current);
    EXPECT_EQ(previewChanges, 1);
    // Setting the same preview again leaves the winner as it is and is not told.
    tooltips->SetPreview(current);
    EXPECT_EQ(previewChanges, 1);
    auto forced = NewPreview();
    tooltips->SetForcedPreview(forced);
    EXPECT_EQ(previewChanges, 2);
    // Hidden behind the forced one.
    tooltips->SetPreview(NewPreview());
    EXPECT_EQ(previewChanges, 2);
    EXPECT_EQ(tooltips->Preview(), forced);

    // All come from no box. Clearing the forced one uncovers the current one, and clearing that leaves none: two
    // changes of the winner.
    tooltips->RemoveBoxPreview({});
    EXPECT_TRUE(tooltips->Preview().IsNull());
    EXPECT_EQ(previewChanges, 4);
}

TEST_F(TooltipHandlerTest, AWinningPreviewBlinksInRealTimeAndRestartsWithEveryChange) {
    auto settings = Qarn::MenuSettings()->preview;
    settings->blinkPreview = true;
    settings->blinkTime = 0.5f;
    // The first phase is the visible one and starts with the preview.
    settings->blinkStartWithPreview = true;
    Tick(0.5f);
    EXPECT_EQ(blinks, 0) << "no preview, no blink";
    tooltips->SetPreview(NewPreview());
    EXPECT_EQ(blinks, 1);
    EXPECT_TRUE(tooltips->PreviewBlinkVisible());
    Tick(0.25f);
    EXPECT_TRUE(tooltips->PreviewBlinkVisible());
    // The two quarters add up to the blink time of 0.5 s, which shows that time is carried over
    // from tick to tick.
    Tick(0.25f);
    EXPECT_FALSE(tooltips->PreviewBlinkVisible());
    Tick(0.5f);
    EXPECT_TRUE(tooltips->PreviewBlinkVisible());
    Tick(0.5f);
    EXPECT_FALSE(tooltips->PreviewBlinkVisible());
    // Set during a hidden phase. The new preview starts a fresh visible phase at once instead of
    // finishing the old one.
    tooltips->SetPreview(NewPreview());
    EXPECT_TRUE(tooltips->PreviewBlinkVisible());
    // One for the first preview, three for the phases that ended, and one for the restart.
    EXPECT_EQ(blinks, 5);
}

}  // namespace
}  // namespace QarnFramework
