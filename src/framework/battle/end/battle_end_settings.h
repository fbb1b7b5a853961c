#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/settings/base_settings.h"

namespace QarnFramework {

/// A loot dialogue, and the outcomes that it serves.
class LootDialogueSettings : public BaseData {
    QARN_DECLARE(LootDialogueSettings);

public:
    std::string type = "QarnFramework.UI.SimpleLootDialogueSettings";
    bool onVictory = true;
    bool onEscape = true;
    bool onDefeat = true;
    bool onLeaveArena = true;
    bool onImmediateCollection = true;
    Ref<UI::BaseLootDialogueSettings> settings;  ///< Starts as the simple dialogue.

    LootDialogueSettings();

    void EditorAutoSetup(const std::string& fieldName) override;
    bool CheckOutcome(bool immediateCollection) const;
};

/// How the gains of a battle are shared and shown.
class BattleEndSettings : public BaseSettings {
    QARN_DECLARE(BattleEndSettings);

public:
    bool expForKiller = false;
    bool splitExp = false;
    bool wholePartyExp = false;
    bool deadExp = false;
    bool splitNormalSV = false;
    bool wholePartyNormalSV = false;
    bool deadNormalSV = false;
    List<Ref<LootDialogueSettings>> loot{Make<LootDialogueSettings>()};
    Ref<LevelUpText> levelUp = MakeDefault();

    std::string FILENAME() override { return "battleEnd"; }
    void SetData(Ref<DataObject> data) override;
    /// Hands the gains to the first loot dialogue that fits the outcome.
    void CollectGains(bool collectLoot, bool collectExp, bool showGains, float autoClose, bool autoCloseControlable,
                      bool useItemBox, bool itemBoxAddType, const std::string& itemBoxID, Ref<BaseEvent> baseEvent,
                      int next, bool immediateCollection);
    void CloseLootDialogues();

private:
    void UpgradeSingleDialogue(Ref<DataObject> data);
};

}  // namespace QarnFramework
