/*
 * Defines the authored data of quest types, quests and quest tasks; progress in play is kept
 * elsewhere, for tasks in QuestTask. QuestSetting and QuestTaskSetting both build on
 * BaseQuestSetting for their icons, text and reward. The links point upward by ID: a task names
 * its quest in questID, and a quest names its type in questTypeID, so finding the tasks of a quest
 * takes a search through the registry. Many values come with a bool that says whether the value
 * beside it counts or a more general one is used in its place.
 */
#pragma once

#include "framework/combatants/core/type_tree_data.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/content.h"
#include "framework/core/data_type.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/fwd.h"
#include "framework/journal/quests/quests_enums.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// A category of quests.
class QuestType : public TypeTreeData {
    QARN_DECLARE(QuestType);

public:
    int itemTypeID = 0;  ///< Where shops list quests of this type.
    // A separate flag is needed because 0, the default of parentTypeID, is also the ID of the
    // first entry and so cannot stand for "no parent".
    bool isSubType = false;
    int parentTypeID = 0;

    QuestType() = default;
    explicit QuestType(const std::string& name) { SetLanguageName(name); }
    int ParentType() override { return ParentOf(isSubType, parentTypeID); }
    QarnDataType TreeKind() override { return QarnDataType::QuestType; }
    std::string GetIconTextCode() override;
};

/// What a quest and a task both define: icons by status, a text and a reward.
class BaseQuestSetting : public BaseLanguageData {
    QARN_DECLARE(BaseQuestSetting);

public:
    // The flag and list pairs are per status, and StatusIcon gives the caller's fallback for a
    // status without an icon. QuestTask::GetIcon passes the setting's general icon as that
    // fallback.
    bool useInactiveIcon = false;
    List<Ref<IconInfo>> inactiveIcon;
    bool useActiveIcon = false;
    List<Ref<IconInfo>> activeIcon;
    bool useFinishedIcon = false;
    List<Ref<IconInfo>> finishedIcon;
    bool useFailedIcon = false;
    List<Ref<IconInfo>> failedIcon;
    List<std::string> text = PerLanguage("");
    Ref<QuestReward> reward = MakeDefault();

    using BaseLanguageData::BaseLanguageData;
    /// The icon set for the status in the current language, or `fallback` where the status has none.
    Ref<Texture> StatusIcon(QuestStatusType status, Ref<Texture> fallback) const;
    /// The text in the current language.
    std::string Text() const;
};

/// The definition of a quest.
class QuestSetting : public BaseQuestSetting, public virtual IContent, public virtual IPortraitContent {
    QARN_DECLARE(QuestSetting);

public:
    // QuestsSettings::GetQuests compares this ID to list the quests of a type. The default 0 is
    // the first type, not "none".
    int questTypeID = 0;
    Ref<FloatValue> buyPriceValue = Make<FloatValue>(50.0f);
    List<int> addLogText;
    List<int> finishLogText;
    List<int> failLogText;
    Ref<SimpleCombatantRequirement> requirement = MakeDefault();
    Ref<QuestCondition> questRequirement = MakeDefault();
    bool useUnavailableIcon = false;
    List<Ref<IconInfo>> unavailableIcon;
    List<Ref<TypeImagePortrait>> portrait;
    bool ownLayout = false;
    // Starts out empty, unlike the members made with MakeDefault.
    Ref<QuestLayout> layout;
    bool ownNotifications = false;
    Ref<QuestNotificationSettings> notifications;

    bool ownConsoleAdd = false;
    Ref<ConsoleTextLearning> addQuest;
    bool ownConsoleRemove = false;
    Ref<ConsoleTextLearning> removeQuest;
    bool ownConsoleInactivate = false;
    Ref<ConsoleTextLearning> inactivateQuest;
    bool ownConsoleActivate = false;
    Ref<ConsoleTextLearning> activateQuest;
    bool ownConsoleFinish = false;
    Ref<ConsoleTextLearning> finishQuest;
    bool ownConsoleFail = false;
    Ref<ConsoleTextLearning> failQuest;

    using BaseQuestSetting::BaseQuestSetting;
    void SetData(Ref<DataObject> data) override;
    bool CheckRequirements(Ref<Combatant> combatant) const;
    int GetBuyPrice(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                    Ref<SelectedDataHandler> selectedData) const;
    int ItemTypeID() const;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    std::string GetIconTextCode() override;
    int TypeID() override { return questTypeID; }
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant>) override { return {}; }
    Ref<IPortrait> GetPortrait(int typeID) override;
};

/// The definition of one task of a quest.
class QuestTaskSetting : public BaseQuestSetting, public virtual IContent {
    QARN_DECLARE(QuestTaskSetting);

public:
    // QuestTasksSettings groups the tasks by this ID, and TypeID returns it, so a quest plays the
    // part of a type for its tasks.
    int questID = 0;
    List<Ref<NavigationMarker>> navigationMarker;
    bool updateText = false;
    bool replaceTexts = false;

    // While this is off, QuestTask::AutoActivate stops before it looks at activateRequirements,
    // and the task becomes active only through a direct call of SetActive.
    bool autoActivate = false;
    Ref<AssetSource<QarnGameEvent>> activateGameEvent = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> inactivateGameEvent = MakeDefault();
    List<int> activateLogText;
    // Lists without entries count as met, so a set left at its defaults does not hold an automatic
    // change back through its lists.
    Ref<QuestTaskRequirements> activateRequirements = MakeDefault();

    bool autoFinish = false;
    // Finishing this task then finishes the quest even with other tasks open: in a quest of three
    // tasks, this one alone is enough.
    bool finishQuest = false;
    Ref<AssetSource<QarnGameEvent>> finishGameEvent = MakeDefault();
    List<int> finishLogText;
    Ref<QuestTaskRequirements> finishRequirements = MakeDefault();

    bool autoFail = false;
    bool failQuest = false;
    Ref<AssetSource<QarnGameEvent>> failGameEvent = MakeDefault();
    List<int> failLogText;
    Ref<QuestTaskRequirements> failRequirements = MakeDefault();

    // QuestTask hands each flag and its text to JournalHandler::ConsoleTextOf, along with the
    // member of the same name in ConsoleSettings as the general text.
    bool ownConsoleInactivate = false;
    Ref<ConsoleTextLearning> inactivateTask;
    bool ownConsoleActivate = false;
    Ref<ConsoleTextLearning> activateTask;
    bool ownConsoleFinish = false;
    Ref<ConsoleTextLearning> finishTask;
    bool ownConsoleFail = false;
    Ref<ConsoleTextLearning> failTask;

    using BaseQuestSetting::BaseQuestSetting;
    void SetData(Ref<DataObject> data) override;
    std::string GetIconTextCode() override;
    int TypeID() override { return questID; }
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant>) override { return {}; }
};

}  // namespace QarnFramework
