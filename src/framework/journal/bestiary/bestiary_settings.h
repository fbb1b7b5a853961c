#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/messages/base_notification.h"
#include "framework/journal/bestiary/bestiary_enums.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// When one part of an entry is learned, and what is shown until then.
class BestiaryPartSettings : public BaseData {
    QARN_DECLARE(BestiaryPartSettings);

public:
    BestiaryLearnType learnOn = BestiaryLearnType::Encounter;
    List<std::string> unknownText = PerLanguage("???");
};

/// The learning of status values.
class BestiaryStatusValueSettings : public BestiaryPartSettings {
    QARN_DECLARE(BestiaryStatusValueSettings);

public:
    bool noValueBars = false;
};

/// The learning of equipment.
class BestiaryEquipmentSettings : public BestiaryPartSettings {
    QARN_DECLARE(BestiaryEquipmentSettings);
};

/// The learning of attack attributes.
class BestiaryAttackAttributeSettings : public BestiaryPartSettings {
    QARN_DECLARE(BestiaryAttackAttributeSettings);

public:
    BestiaryAttackAttributeSettings() { learnOn = BestiaryLearnType::Attack; }
};

/// The learning of defence attributes.
class BestiaryDefenceAttributeSettings : public BestiaryPartSettings {
    QARN_DECLARE(BestiaryDefenceAttributeSettings);

public:
    BestiaryDefenceAttributeSettings() { learnOn = BestiaryLearnType::AttackedBy; }
};

/// The learning of which defence attributes a combatant has.
class BestiaryDefenceAttributeIDSettings : public BestiaryPartSettings {
    QARN_DECLARE(BestiaryDefenceAttributeIDSettings);
};

/// Announces an added, removed, updated or completed bestiary entry, with the combatant that stands for the entry.
class BestiaryNotification : public BaseNotification {
    QARN_DECLARE(BestiaryNotification);

public:
    using BaseNotification::BaseNotification;

    /// Nothing without a combatant.
    void Show(Ref<Combatant> combatant);
    /// Fills in the codes of the combatant, its type and class, its levels and its faction.
    static std::string GetText(Ref<Combatant> combatant, const std::string& text);
};

/// The project's rules for the bestiary.
class BestiarySettings : public BaseData {
    QARN_DECLARE(BestiarySettings);

public:
    bool useBestiary = false;
    bool autoAddEntry = true;
    bool separation = false;  ///< One entry for each class and level of a combatant.
    bool useInBattleAI = false;
    Ref<BestiaryStatusValueSettings> statusValue = MakeDefault();
    Ref<BestiaryEquipmentSettings> equipment = MakeDefault();
    Ref<BestiaryAttackAttributeSettings> attackAttribute = MakeDefault();
    Ref<BestiaryDefenceAttributeSettings> defenceAttribute = MakeDefault();
    Ref<BestiaryDefenceAttributeIDSettings> defenceAttributeID = MakeDefault();

    NotificationQueueType queueNotifications = NotificationQueueType::Queue;
    Ref<BestiaryNotification> entryAddedNotification = Make<BestiaryNotification>("%n bestiary entry added.");
    Ref<BestiaryNotification> entryRemovedNotification = Make<BestiaryNotification>("%n bestiary entry removed.");
    Ref<BestiaryNotification> entryUpdatedNotification = Make<BestiaryNotification>("%n bestiary entry updated.");
    Ref<BestiaryNotification> entryCompletedNotification = Make<BestiaryNotification>("%n bestiary entry completed.");

    void SetData(Ref<DataObject> data) override;

private:
    /// Older projects kept every part's rule in flat keys of their own.
    void UpgradeFlatKeys(Ref<DataObject> data);
};

}  // namespace QarnFramework
