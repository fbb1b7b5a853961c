#pragma once

#include "framework/game/state/game_running_state.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework::UI {

/// The kind of HUD that shows the lines of the game's console, with a tab for each kind of line.
class ConsoleHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(ConsoleHUDSetting);

public:
    bool consoleInvert = false;
    bool consoleAutoScrollDown = false;
    bool alwaysAutoScrollDown = false;
    bool useLayout = false;
    Ref<GUILayoutSelection> layout = MakeDefault();
    bool allConsoleTypes = true;
    List<int> consoleTypeID;
    bool consoleTabs = false;
    bool enableTypeTooltip = false;
    Ref<ContentLayout> consoleContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    bool consoleAllTab = false;
    bool consoleAllTabFirst = true;
    Ref<ContentButton> consoleAllButton;
    bool useTitle = false;
    List<std::string> title;
    Ref<GameRunningState> gameState = Make<GameRunningState>(Consider::No);
    Ref<VariableCondition> variableCondition = MakeDefault();
    Ref<HUDImageSettings> image = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool IsHUDType(HUDType type) override { return type == HUDType::Console; }
    std::string GetTitle(Ref<IContentSimple> content) override;
    bool IsVisible(Ref<HUDInstance> instance) override;
    std::string Hidden(Ref<HUDInstance> instance) override;
    Ref<GUIBaseLayout> GetLayout() override;
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;
    Ref<HUDInstance> CreateInstance(Ref<HUDSetting> hud) override;

private:
    /// The shown console types in tab order; -1 stands for the tab of all lines.
    List<int> ShownTypes() const;
    List<Ref<ChoiceContent>> CreateTabs(const List<int>& types);
};

}  // namespace QarnFramework::UI

namespace QarnFramework {

/// A console HUD, whose tabs can be clicked.
class ConsoleHUDInstance : public HUDInstance {
    QARN_DECLARE(ConsoleHUDInstance);

public:
    ConsoleHUDInstance(Ref<HUDSetting> settings, Ref<UI::ConsoleHUDSetting> hudSettings);

    bool IsControlable() override { return true; }

private:
    Ref<UI::ConsoleHUDSetting> hudSettings;
};

/// The console's lines as one text, laid out again whenever the console or the selected tab changes.
class ConsoleHUDContent : public GUIBoxContent {
    QARN_DECLARE(ConsoleHUDContent);

public:
    ConsoleHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::ConsoleHUDSetting> setting, const List<int>& consoleTypes);

    const List<int>& ConsoleTypes() const { return consoleTypes; }
    Ref<MultiContent> Text() const { return content; }
    const TabRow& Tabs() const { return tabRow; }
    void Recalculate() { markUpdate = true; }
    /// A click on a tab of the retained interface: its index, -1 for the left arrow and -2 for the right one.
    void TabClicked(int index);

    void SetTabs(const List<Ref<ChoiceContent>>& tabs, int selected) override;
    void UnregisterChanges() override;
    void Clear() override;
    void Tick() override;
    void Init(Ref<GUIBox> owner) override;
    void ShowBefore() override;
    void ShowAfter() override;
    void ShowWindow() override;
    void CreateNewUI() override;
    Ref<IContentSimple> GetTooltip(Vector2 position) override;
    bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed, bool& toForeground) override;

private:
    void CalculateContent(float baseWidth, bool recalced);
    /// The lines that the selected tab shows.
    std::string Lines() const;
    void FitBox(float baseWidth, float textHeight, float tabsHeight);
    void SelectTab(int index);
    void ScrollTabs(bool toRight);
    void ShowTabs();
    void ShowTab(Ref<ChoiceContent> tab);
    bool TakesClicks() const;

    Ref<HUDSetting> hudSetting;
    Ref<UI::ConsoleHUDSetting> setting;
    List<int> consoleTypes;
    Ref<MultiContent> content;
    bool markUpdate = false;
    bool registered = false;
    TabRow tabRow;
    List<Ref<WorldObject>> bgObject;
    List<Ref<WorldObject>> fgObject;
};

}  // namespace QarnFramework
