#pragma once

#include "framework/core/records/base_data.h"
#include "framework/journal/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// Words a quest with its tasks and rewards.
class QuestLayout : public BaseData {
    QARN_DECLARE(QuestLayout);

public:
    bool useTitle = false;
    List<std::string> title;
    List<std::string> text = PerLanguage("%n\n%d\n\nTasks\n%tac\n\nRewards\n%ral");

    bool rewardSepLine = true;
    std::string rewardSeparator = ", ";
    List<std::string> rewardText = PerLanguage("%n (%)");
    bool useItemReward = false;
    List<std::string> itemRewardText;

    bool taskSepLine = true;
    std::string taskSeparator = ", ";
    List<std::string> taskText = PerLanguage("%n");
    bool useInactive = false;
    List<std::string> inactiveText;
    bool useFinished = false;
    List<std::string> finishedText;
    bool useFailed = false;
    List<std::string> failedText;

    bool reqSepLine = true;
    std::string reqSeparator = ", ";
    List<std::string> reqText = PerLanguage("%n %/%m");

    /// Fills the title (where the layout has one) and the text of a quest page; without a quest both stay.
    void GetContent(Ref<Combatant> combatant, Ref<Quest> quest, std::string& questTitle, std::string& questText) const;
    std::string GetTaskListText(const List<Ref<QuestTask>>& tasks) const;
    std::string GetRewardListText(Ref<Combatant> combatant, Ref<QuestReward> reward, bool addExp, bool addItem) const;
    /// The finish requirements of the task, with how far each has come.
    std::string GetRequirementListText(Ref<QuestTask> task) const;

private:
    const List<std::string>& TaskTemplate(Ref<QuestTask> task) const;
};

}  // namespace QarnFramework
