#pragma once

#include "framework/battle/end/base_loot_dialogue_settings.h"
#include "framework/battle/end/gains_hand_out.h"
#include "framework/battle/end/gains_texts.h"
#include "framework/core/enums.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/values/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The box of a battle's outcome, which the player accepts to leave the loot screen.
class LayoutScreenOutcomeNotificationSettings : public BaseData {
    QARN_DECLARE(LayoutScreenOutcomeNotificationSettings);

public:
    int boxID = 0;
    bool showOkButton = false;
    bool useTitle = false;
    List<std::string> title;
    List<std::string> text = PerLanguage("");
    List<Ref<BackgroundImage>> background;
};

/// The box of one loot entry, shown by a tooltip HUD.
class LayoutScreenLootBox : public BaseData {
    QARN_DECLARE(LayoutScreenLootBox);

public:
    int boxID = 0;
    int hudID = 0;
    Ref<GUILayoutSelection> layout = MakeDefault();
    bool showTooltip = false;
    bool countToQuantity = false;
    EaseType quantityInterpolate = EaseType::Linear;
    float quantityTime = 1;

    /// None unless the quantity counts up.
    Ref<FloatFader> GetQuantityFader() const;
};

/// The loot and money boxes of the loot screen.
class LayoutScreenLootNotificationSettings : public BaseData {
    QARN_DECLARE(LayoutScreenLootNotificationSettings);

public:
    int displayIndex = 1;
    bool wait = false;
    float delay = 0;
    bool addDelay = true;
    float timeBetween = 0;
    Ref<LayoutScreenLootBox> loot = MakeDefault();
    bool ownCurrency = false;
    Ref<LayoutScreenLootBox> currency;  ///< Set when `ownCurrency` is.
    List<Ref<BackgroundImage>> background;

    void SetData(Ref<DataObject> data) override;
};

/// The receivers' boxes of the loot screen, with their texts.
class LayoutScreenCombatantNotificationSettings : public CombatantGainsText {
    QARN_DECLARE(LayoutScreenCombatantNotificationSettings);

public:
    int displayIndex = 2;
    bool wait = false;
    float delay = 0;
    bool addDelay = true;
    float timeBetween = 0;
    Ref<GUILayoutSelection> layout = MakeDefault();
    List<Ref<BackgroundImage>> background;

    void SetData(Ref<DataObject> data) override;
};

/// The boxes of lines that the loot screen shows beside the real loot.
class LayoutScreenCustomLootNotificationSettings : public BaseData {
    QARN_DECLARE(LayoutScreenCustomLootNotificationSettings);

public:
    int displayIndex = 3;
    bool wait = false;
    float delay = 0;
    bool addDelay = true;
    float timeBetween = 0;
    Ref<LayoutScreenLootBox> loot = MakeDefault();
    List<Ref<BackgroundImage>> background;
    List<Ref<CustomLootSettings>> customLoot;

    /// The lines whose conditions hold now; never none.
    List<Ref<CustomLootShortcut>> GetCustomLoot() const;
};

}  // namespace QarnFramework

namespace QarnFramework::UI {

/// Hands out the gains and shows them on a screen of small boxes: the outcome, each item and currency, each
/// receiver's gains and the custom loot lines, in up to three steps.
class LayoutScreenLootDialogueSettings : public BaseLootDialogueSettings {
    QARN_DECLARE(LayoutScreenLootDialogueSettings);

public:
    bool blockFocus = true;
    bool showOutcomeNotification = false;
    bool showLootNotification = false;
    bool showCombatantGains = false;
    bool showLevelUpNotification = false;
    bool showCustomLootNotification = false;
    bool showNotification = true;
    bool showConsole = true;
    Ref<LayoutScreenOutcomeNotificationSettings> outcomeNotification = MakeDefault();
    Ref<LayoutScreenLootNotificationSettings> lootNotification = MakeDefault();
    Ref<LayoutScreenCombatantNotificationSettings> combatantGains = MakeDefault();
    Ref<CombatantBoxSettings> levelUpNotification = MakeDefault();
    Ref<LayoutScreenCustomLootNotificationSettings> customLootNotification = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void CollectGains(const GainsRequest& request) override;
    void Close() override;
    /// Forgets the running screen when it is `instance`.
    void Closed(Ref<LayoutScreenLootDialogueChoice> instance);
    Ref<LayoutScreenLootDialogueChoice> DialogueInstance() const { return dialogueInstance; }

private:
    Ref<LayoutScreenLootDialogueChoice> dialogueInstance;
};

/// Runs one loot screen: opens its groups of boxes step by step, closes on accept or after its time, and lets the
/// waiting event go on when all is closed.
class LayoutScreenLootDialogueChoice : public Managed, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(LayoutScreenLootDialogueChoice);

public:
    Ref<LayoutScreenLootDialogueSettings> settings;
    Ref<GUIBox> outcomeBox;
    List<Ref<GUIBox>> outcomeBackground;
    List<Ref<GUIBox>> lootBoxes;
    List<Ref<GUIBox>> lootBackground;
    List<Ref<GUIBox>> combatantBoxes;
    List<Ref<GUIBox>> combatantBackground;
    List<Ref<GUIBox>> customLootBoxes;
    List<Ref<GUIBox>> customLootBackground;
    int next = -1;
    Ref<BaseEvent> baseEvent;
    float autoClose = -1;
    bool autoCloseBlockAccept = true;
    float autoCloseTime = -1;
    int displayIndex = 0;
    float delay = 0;

    explicit LayoutScreenLootDialogueChoice(Ref<LayoutScreenLootDialogueSettings> settings) : settings(settings) {}

    void Show(const List<Ref<IShortcut>>& loot, const List<Ref<MoneyShortcut>>& money,
              const List<BattleGainsTextEntry>& texts, std::optional<List<Ref<CustomLootShortcut>>> custom,
              float closeAfter, bool blockAccept, Ref<BaseEvent> waiting, int nextStep);
    /// Runs the display steps from the current one.
    void Show() override;
    /// Starts closing the screen; `clearContent` drops what is still to show.
    void Close(bool clearContent);
    void Accepted();
    bool HasContent() const;

    bool ShowOKButton(Ref<GUIBox> origin) override;
    bool IsOKButtonActive(Ref<GUIBox> origin) override;
    bool Tick(Ref<GUIBox> origin) override { return BoxTick(origin); }
    bool UnfocusedTick(Ref<GUIBox> origin) override { return BoxTick(origin); }
    bool NotControlableTick(Ref<GUIBox> origin) override { return BoxTick(origin); }
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    bool AcceptAllowed() const { return autoClose < 0 || !autoCloseBlockAccept; }
    bool ContentToShow() const;
    bool AnyGroupBoxOpen() const;
    bool BoxTick(Ref<GUIBox> origin);
    Ref<GUIBox> MainBox() const;
    void OpenOutcome();
    /// Opens the group's backgrounds, and gives the delay at which its first box opens.
    float StartGroup(float groupDelay, bool addDelay, const List<Ref<BackgroundImage>>& images,
                     List<Ref<GUIBox>>& backgrounds);
    bool ShowLoot();
    bool ShowCombatantTexts();
    bool ShowCustomLoot();
    /// One tooltip box for each content; none when the HUD is no tooltip HUD.
    bool OpenContentBoxes(Ref<LayoutScreenLootBox> boxSettings, const List<Ref<IContentSimple>>& contents,
                          List<Ref<GUIBox>>& boxes, float timeBetween);
    void Finish();

    List<Ref<IShortcut>> collectedLoot;
    List<Ref<MoneyShortcut>> collectedCurrency;
    List<BattleGainsTextEntry> combatantTexts;
    std::optional<List<Ref<CustomLootShortcut>>> customLoot;
    bool finished = false;
};

}  // namespace QarnFramework::UI
