#include "engine/gui/display_content.h"
#include "engine/gui/text/typeface.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// A content that lays out a row of tabs, as every content with tabs does.
class TabProbe : public ProbeContent {
    QARN_DECLARE(TabProbe);

public:
    TabRow row;
    Rect text{0, 0, 500, 300};
    float height = 0;

    void LayOutTabs() { InitTabs(row, text, height); }
    int Selected() const { return tabsSelection; }
    void Select(int index) { tabsSelection = index; }
};

QARN_CLASS(TabProbe, ProbeContent) {
    QARN_HOLDS(row);
}

namespace {

/// Characters are ten wide and buttons have no padding, so a tab is ten times as wide as its text is long.
class ContentTabsTest : public FrameworkTest {
protected:
    ContentTabsTest() {
        Engine::SetFixedPitch(Vector2(10, 20));
        Start();
        setting = Qarn::GUIBoxes()->Get(0);
        setting->tabsButtonSettings->padding = Vector4();
        setting->tabsSpacing = 5;
        setting->tabsLeftArrow = Make<ContentButton>("<");
        setting->tabsRightArrow = Make<ContentButton>(">");
    }

    ~ContentTabsTest() override { Engine::SetFixedPitch(std::nullopt); }

    /// A box as wide as asked whose row holds tabs of these many characters.
    Ref<TabProbe> Row(float width, std::initializer_list<int> lengths) {
        setting->boxBounds = Rect(0, 0, width, 300);
        auto box = Qarn::GUIBoxes()->Create(0);
        auto probe = Make<TabProbe>();
        for (int length : lengths) {
            probe->row.tabs.Add(Make<ChoiceContent>(Make<DisplayContent>(std::string(length, 'x'))));
        }
        box->SetContent(probe);
        return probe;
    }

    static List<float> Lefts(Ref<TabProbe> probe) {
        List<float> lefts;
        for (auto tab : probe->row.tabs) {
            lefts.Add(tab->buttonBounds.x);
        }
        return lefts;
    }

    Ref<GUIBoxSetting> setting;
};

TEST_F(ContentTabsTest, TabsTakeTheWidestWidthOrTheSetOne) {
    auto probe = Row(900, {8, 10, 6});
    probe->LayOutTabs();
    EXPECT_EQ(Lefts(probe), (List<float>{0, 105, 210}));
    EXPECT_EQ(probe->row.tabs[2]->buttonBounds.width, 100);
    EXPECT_EQ(probe->row.bounds.width, 315) << "a spacing after the last tab";
    EXPECT_EQ(probe->row.contentBounds.Position(), Vector2(10, 10));
    EXPECT_FALSE(probe->row.scrollButtons);
    EXPECT_EQ(probe->text.height, 300 - 20) << "the row's height comes off the text";
    EXPECT_EQ(probe->height, 20 + 10 + 10);

    setting->tabsSetWidth = true;
    setting->tabsWidth = 120;
    probe = Row(900, {8, 10, 6});
    probe->LayOutTabs();
    EXPECT_EQ(Lefts(probe), (List<float>{0, 125, 250}));
}

TEST_F(ContentTabsTest, ARowThatDoesNotFitScrollsByWholeTabsBetweenItsArrows) {
    setting->tabsPadding = Vector4(10, 5, 10, 5);
    setting->tabsArrowPosition = ArrowButtonPosition::LeftRight;
    setting->tabsAdjustWidth = false;
    auto probe = Row(300, {10, 9, 10, 10});
    probe->row.scrollOffset = 2;
    probe->LayOutTabs();
    ASSERT_TRUE(probe->row.scrollButtons);
    // Arrows of one character: the panel loses 20 and starts after the left arrow and a spacing.
    EXPECT_EQ(probe->row.contentBounds.x, 10 + 10 + 5);
    EXPECT_EQ(probe->row.contentBounds.width, 280 - 20);
    EXPECT_EQ(probe->row.rightArrow->buttonBounds.x, 10 + 10 + 260 + 5);
    EXPECT_EQ(probe->row.bounds.x, -190) << "the first two tabs are scrolled out, spacing not counted";

    // A row that fits again starts from its first tab.
    probe->row.tabs = {probe->row.tabs[0]};
    probe->LayOutTabs();
    EXPECT_FALSE(probe->row.scrollButtons);
    EXPECT_EQ(probe->row.scrollOffset, 0);
}

TEST_F(ContentTabsTest, TheSelectedTabStaysAmongTheTabs) {
    for (auto [selected, kept] : {std::pair(7, 2), std::pair(-1, 0), std::pair(1, 1)}) {
        auto probe = Row(900, {3, 3, 3});
        probe->Select(selected);
        probe->LayOutTabs();
        EXPECT_EQ(probe->Selected(), kept) << selected;
    }
}

}  // namespace
}  // namespace QarnFramework
