#pragma once

#include "framework/battle/end/base_loot_dialogue_settings.h"
#include "framework/battle/end/gains_hand_out.h"
#include "framework/battle/fwd.h"
#include "framework/gui/boxes/choice_interfaces.h"

namespace QarnFramework::UI {

/// Hands out the gains and tells of them in one text box after the other: a summary, one text per receiver and the
/// level-ups.
class SimpleLootDialogueSettings : public BaseLootDialogueSettings {
    QARN_DECLARE(SimpleLootDialogueSettings);

public:
    bool blockFocus = true;
    bool showBattleGains = false;
    bool battleGainsFirst = true;
    bool showCombatantGains = false;
    bool showLevelUpNotification = false;
    bool showNotification = true;
    bool showConsole = true;
    Ref<BattleGainsText> battleGains = MakeDefault();
    Ref<CombatantGainsText> combatantGains = MakeDefault();
    Ref<CombatantBoxSettings> levelUpNotification = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void CollectGains(const GainsRequest& request) override;
    void Close() override;
    /// Forgets the running dialogue when it is `instance`.
    void Closed(Ref<SimpleLootDialogueChoice> instance);
    Ref<SimpleLootDialogueChoice> DialogueInstance() const { return dialogueInstance; }

private:
    List<BattleGainsTextEntry> CreateTexts(const HandedOutGains& gains);

    Ref<SimpleLootDialogueChoice> dialogueInstance;
};

/// Shows the texts of one collection, each in a box of its own, and lets the waiting event go on after the last.
class SimpleLootDialogueChoice : public Managed, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(SimpleLootDialogueChoice);

public:
    Ref<SimpleLootDialogueSettings> settings;
    Ref<GUIBox> box;
    int current = -1;
    Ref<BaseEvent> baseEvent;
    float autoClose = -1;
    bool autoCloseBlockAccept = true;

    explicit SimpleLootDialogueChoice(Ref<SimpleLootDialogueSettings> settings) : settings(settings) {}

    void Show(const List<BattleGainsTextEntry>& texts, float closeAfter, bool blockAccept, Ref<BaseEvent> waiting,
              int next);
    /// Splits a self-closing text into its pages, so that each page closes on its own.
    void EnqueueText(const BattleGainsTextEntry& entry);
    /// Shows the next text.
    void Show() override;
    /// Drops the texts still queued and closes the shown box, which ends the dialogue.
    void Close();
    const List<BattleGainsTextEntry>& NextTexts() const { return nextTexts; }

    bool ShowOKButton(Ref<GUIBox>) override { return autoClose < 0 || !autoCloseBlockAccept; }
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    List<BattleGainsTextEntry> nextTexts;
};

}  // namespace QarnFramework::UI
