/*
 * Declares the notices of the quest log and the settings that hold one for each event. The three
 * notice classes share the constructors of BaseNotification, which take the text, and add a Show
 * for their own subject. QuestNotificationSettings creates its notices with short English texts,
 * whose codes are filled when Show is called.
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/messages/base_notification.h"
#include "framework/journal/fwd.h"

namespace QarnFramework {

/// Announces a change of a quest.
class QuestNotification : public BaseNotification {
    QARN_DECLARE(QuestNotification);

public:
    using BaseNotification::BaseNotification;
    // Does nothing without a quest.
    void Show(Ref<Quest> quest);
};

/// Announces a change of a task.
class QuestTaskNotification : public BaseNotification {
    QARN_DECLARE(QuestTaskNotification);

public:
    using BaseNotification::BaseNotification;
    // Does nothing without a task; without a quest, one is made from the task.
    void Show(Ref<QuestTask> task, Ref<Quest> quest);
};

/// Announces progress towards finishing a task.
class QuestTaskChangeNotification : public BaseNotification {
    QARN_DECLARE(QuestTaskChangeNotification);

public:
    using BaseNotification::BaseNotification;
    // `value` is the count reached and `maxValue` the count needed. Without a requirement or a
    // task nothing is shown.
    void Show(Ref<IContentSimple> requirement, int value, int maxValue, Ref<QuestTask> task, Ref<Quest> quest);
};

/// A notification for everything that can happen to a quest.
class QuestNotificationSettings : public BaseData {
    QARN_DECLARE(QuestNotificationSettings);

public:
    // In the quest notices "%n" is the quest's name.
    Ref<QuestNotification> questAdded = Make<QuestNotification>("%n added");
    Ref<QuestNotification> questInactive = Make<QuestNotification>("%n inactivated");
    Ref<QuestNotification> questActive = Make<QuestNotification>("%n activated");
    Ref<QuestNotification> questFinished = Make<QuestNotification>("%n finished");
    Ref<QuestNotification> questFailed = Make<QuestNotification>("%n failed");
    // Here "%n" is the task's name; its quest's would be "%qn".
    Ref<QuestTaskNotification> taskInactive = Make<QuestTaskNotification>("%n inactivated");
    Ref<QuestTaskNotification> taskActive = Make<QuestTaskNotification>("%n activated");
    Ref<QuestTaskNotification> taskFinished = Make<QuestTaskNotification>("%n finished");
    Ref<QuestTaskNotification> taskFailed = Make<QuestTaskNotification>("%n failed");
    // Shows a line such as "Herb 2/5".
    Ref<QuestTaskChangeNotification> itemRequirement = Make<QuestTaskChangeNotification>("%rn %/%m");
    Ref<QuestTaskChangeNotification> enemyRequirement = Make<QuestTaskChangeNotification>("%rn %/%m");
    Ref<QuestTaskChangeNotification> countRequirement = Make<QuestTaskChangeNotification>("%rn %/%m");
};

}  // namespace QarnFramework
