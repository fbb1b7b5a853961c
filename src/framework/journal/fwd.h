#pragma once

namespace QarnFramework {

class FactionHandler;
class BestiaryEntry;
class BestiarySettings;
class FactionSetting;
class FactionSympathy;
class Log;
class Quest;
class QuestCondition;
class QuestLayout;
class QuestNotificationSettings;
class QuestReward;
class QuestSetting;
class QuestTask;
class QuestTaskRequirements;
class QuestTaskSetting;
class ResearchEventSettings;
class ResearchHandler;
class ResearchItem;
class ResearchItemNotification;
class ResearchItemSetting;
class ResearchTree;
class ResearchTreeNotification;
class ResearchTreeSetting;

}  // namespace QarnFramework
