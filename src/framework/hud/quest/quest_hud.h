#pragma once

#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_content.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/requirements/game_state.h"

namespace QarnFramework::UI {

/// The kind of HUD that lists the player's quests.
class QuestHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(QuestHUDSetting);

public:
    bool emptyElements = false;
    bool hideEmptyHUD = false;
    bool useLayout = false;
    Ref<GUILayoutSelection> layout;
    bool useTitle = false;
    List<std::string> title;
    Ref<GameState> gameState = Make<GameState>(Consider::No);
    Ref<VariableCondition> variableCondition = MakeDefault();
    Ref<HUDImageSettings> image = MakeDefault();
    List<Ref<HUDQuest>> element;

    void SetData(Ref<DataObject> data) override;
    bool IsHUDType(HUDType type) override { return type == HUDType::Quest; }
    std::string GetTitle(Ref<IContentSimple> content) override;
    bool IsVisible(Ref<HUDInstance> instance) override;
    std::string Hidden(Ref<HUDInstance> instance) override;
    Ref<GUIBaseLayout> GetLayout() override;
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;
    bool HideEmptyHUD() override { return hideEmptyHUD; }
};

}  // namespace QarnFramework::UI

namespace QarnFramework {

/// One quest element laid out in a quest HUD's box: its quests stacked from its corner.
class MultiQuestHUDContent : public MultiHUDContent {
    QARN_DECLARE(MultiQuestHUDContent);

public:
    explicit MultiQuestHUDContent(Ref<HUDQuest> setting);

    /// Asks the element for its quests and stacks them.
    void Lay(Ref<GUIBox> box, Ref<Combatant> combatant, Rect contentBounds, Rect previousBounds);
    void RecalculateSize(Rect contentBounds, Rect previousBounds) override;
    /// A quest that folds its tasks or switches a task's marker stacks the quests again.
    Ref<DragInfo> GetDragOnPosition(Ref<GUIBox> box, Ref<Combatant> combatant, Vector2 position) override;

protected:
    void UpdateSize() override;

private:
    HUDQuest& Quests() const;

    /// Where the element stood before its anchor moved it.
    Vector2 placed;
};

/// Lists the quest elements of a quest HUD in its box, and lays them out again when the quest log changes.
class QuestHUDContent : public HUDContent {
    QARN_DECLARE(QuestHUDContent);

public:
    QuestHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::QuestHUDSetting> setting);

    void Init(Ref<GUIBox> owner) override;
    void UnregisterChanges() override;
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) override;

protected:
    float LayOutContent(Rect frame, bool& shown) override;
    Ref<Combatant> ElementUser() override;
    Ref<HUDImageSettings> Images() override;

private:
    Ref<UI::QuestHUDSetting> setting;
    List<Ref<MultiHUDContent>> content;
    Ref<QuestHandler> questHandler;
};

}  // namespace QarnFramework
