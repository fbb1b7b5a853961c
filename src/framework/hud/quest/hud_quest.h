#pragma once

#include "framework/gui/text/text_format_setting.h"
#include "framework/hud/core/hud_element.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/journal/quests/quest.h"
#include "framework/menu/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

enum class HUDQuestClickType : int { None, ToggleTasks };

enum class HUDQuestTaskClickType : int { None, ToggleMarkers };

/// One part of the line that shows how far a finish requirement of a task has come: a text or a bar.
class QuestTaskRequirementHUD : public BaseData {
    QARN_DECLARE(QuestTaskRequirementHUD);

public:
    enum class Type : int { Text, Bar };

    Type type = Type::Text;
    List<std::string> taskReqText = PerLanguage("%n %/%m");
    float lineSpacing = 10;
    HorizontalTextAlignment alignment = HorizontalTextAlignment::Left;
    VerticalTextAlignment vAlignment = VerticalTextAlignment::Bottom;
    Ref<TextFormatSetting> textFormat = TextFormatSetting::Default();
    Rect barBounds{0, 0, 100, 10};
    Ref<ValueBar> bar;

    /// Adds the part's labels for a requirement whose `content` has come `count` of `maxCount`.
    void CreateLabels(List<Ref<BaseLabel>>& labels, Ref<GUIBox> box, Ref<IContentSimple> content, int count,
                      int maxCount, Rect bounds);
};

/// Lists the quests of the player's quest log by quest type, each with a header and the texts of its tasks.
class HUDQuest : public HUDElement {
    QARN_DECLARE(HUDQuest);

public:
    bool allTypes = true;
    Ref<TypeSorter> typeSorter = MakeDefault();
    List<int> availableTypeID;
    bool addInactive = false;
    bool addActive = true;
    bool addFinished = false;
    bool addFailed = false;
    HUDBarFilling questFilling = HUDBarFilling::TopToBottom;
    float questSpacing = 10;
    HUDQuestClickType questClickType = HUDQuestClickType::None;
    List<std::string> questText = PerLanguage("%n");
    float lineSpacing = 10;
    HorizontalTextAlignment alignment = HorizontalTextAlignment::Left;
    VerticalTextAlignment vAlignment = VerticalTextAlignment::Bottom;
    Ref<TextFormatSetting> textFormat = TextFormatSetting::Default();
    bool taskAddInactive = false;
    bool taskAddActive = true;
    bool taskAddFinished = false;
    bool taskAddFailed = false;
    HUDBarFilling taskFilling = HUDBarFilling::TopToBottom;
    float taskSpacing = 10;
    HUDQuestTaskClickType taskClickType = HUDQuestTaskClickType::None;
    List<std::string> taskText = PerLanguage("%n");
    bool taskUseInactive = false;
    List<std::string> taskInactiveText;
    bool taskUseFinished = false;
    List<std::string> taskFinishedText;
    bool taskUseFailed = false;
    List<std::string> taskFailedText;
    bool useAdvancedRequirementLayout = false;
    float requirementSpacing = 0;
    List<Ref<QuestTaskRequirementHUD>> advancedRequirementLayout;
    bool taskReqSepLine = true;
    std::string taskReqSeparator = ", ";
    List<std::string> taskReqText = PerLanguage("%n %/%m");
    float taskLineSpacing = 10;
    HorizontalTextAlignment taskAlignment = HorizontalTextAlignment::Left;
    VerticalTextAlignment taskVAlignment = VerticalTextAlignment::Bottom;
    Ref<TextFormatSetting> taskTextFormat = TextFormatSetting::Default();

    /// One quest label for each quest that is listed; the combatant is not used.
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                      Ref<Combatant> combatant) override;
    /// A quest made of the first quest setting stands in for the quest log.
    void CreateLabelsEditor(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                            Ref<Combatant> combatant) override;

    /// The quest types that are listed, in their order.
    List<int> GetQuestTypeList();
    Ref<QuestLabel> CreateQuestLabel(Ref<GUIBox> box, Ref<Quest> quest, Rect displayBounds, Ref<Combatant> combatant);
    std::string GetTaskText(Ref<QuestTask> task);
    std::string GetRequirementListText(Ref<QuestTask> task);
    void AddRequirements(Ref<GUIBox> box, Ref<QuestTask> task, Ref<QuestTaskLabel> taskLabel, Rect bounds);
    Ref<QuestTaskRequirementLabel> CreateRequirementLabel(Ref<GUIBox> box, Ref<IContentSimple> content, int count,
                                                          int maxCount, Rect& bounds);

private:
    QuestStatusFilter ListedStates() const;
    QuestStatusFilter ListedTaskStates() const;
    /// The entry of one finish requirement in a task's requirement list.
    std::string RequirementEntry(Ref<IContentSimple> content, const std::string& required,
                                 const std::string& current) const;
    /// Lays out a task's text and makes its label.
    Ref<QuestTaskLabel> CreateTaskLabel(Ref<GUIBox> box, Ref<QuestTask> task, Rect displayBounds);
};

}  // namespace QarnFramework
