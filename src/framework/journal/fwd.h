/*
 * Declares the journal's class names without their definitions, so that headers can use them in
 * references and signatures without including the headers that define them.
 */
#pragma once

namespace QarnFramework {

class BestiaryAttribute;
class BestiaryChoice;
class BestiaryEntry;
class BestiaryEventChoice;
class BestiaryHandler;
class BestiaryLearnSetting;
class BestiaryNotification;
class BestiarySettings;
class BestiaryStatus;
class FactionBenefit;
class FactionHandler;
class FactionSetting;
// The bare name is enough for the `List<Ref<FactionSympathy>>` member of `FactionHandler`, but
// code that reads `sympathy` or makes a row needs the full definition, which the handler's source
// gets from `faction_setting.h`.
class FactionSympathy;
class JournalHandler;
class Log;
class LogEntry;
class LogHandler;
class LogText;
class LogType;
class Quest;
class QuestCondition;
class QuestHandler;
class QuestChoice;
class QuestLayout;
class QuestNotification;
class QuestNotificationSettings;
class QuestReward;
class QuestSetting;
class QuestTask;
class QuestTaskChangeNotification;
class QuestTaskNotification;
class QuestTaskRequirements;
class QuestTaskSetting;
class AbilityResearchItem;
class BaseResearchItem;
class ItemResearchItem;
class NoneResearchItem;
class QuestResearchItem;
class ResearchEventSettings;
class ResearchHandler;
class ResearchItem;
class ResearchItemDisplay;
class ResearchItemNotification;
class ResearchItemQuestionChoice;
class ResearchItemSetting;
class ResearchTree;
class ResearchTreeNotification;
class ResearchTreeSetting;
class ResearchTreesSettings;
class ResearchType;
class ResearchTypesSettings;
class StatusValueResearchItem;

}  // namespace QarnFramework
