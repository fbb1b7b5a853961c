#pragma once

#include "framework/battle/fwd.h"
#include "framework/menu/parts/knowledge_browser_menu_part.h"
#include "framework/values/fwd.h"

namespace QarnFramework::Menu::Parts {

/// Equips the AI slots of the screen's user. A slot box lists the slots; choosing one leads through the AI types to
/// the owned entries of the chosen type, and choosing an entry equips it into the slot. Entries can also be dragged
/// onto the slots, and off them.
class AISlotMenuPart : public KnowledgeBrowserMenuPart {
    QARN_DECLARE(AISlotMenuPart);

public:
    // The slots
    MenuBoxDisplay displayType = MenuBoxDisplay::Multi;
    int slotBoxID = 0;
    bool showSlotPortraits = false;  ///< Stored only: slot choices show no portraits.
    Ref<AddBackButton> slotBackButton = MakeDefault();
    bool useSlotTitle = false;
    List<std::string> slotTitle;
    Ref<TitleContentLayout> slotContentLayout =
        Make<TitleContentLayout>(ContentLayoutType::Both, ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<TitleHeaderTexts> slotHeaderTexts = MakeDefault();
    int slotIndexDisplay = 0;
    List<Ref<TextImageContent>> slotContent;
    Ref<ContentButton> emptySlotButton = Make<ContentButton>("Empty");
    bool enableDragSlot = false;
    bool enableClickSlot = false;
    int clickCountSlot = 2;
    bool enableTooltipSlot = false;

    // The types and entries
    int typeBoxID = 0;
    Ref<AddUnequipButton> unequipButton = MakeDefault();
    bool unequipBeforeBack = false;  ///< The unequip button comes before the back button, else after it.
    Ref<HeaderTexts> headerTexts = MakeDefault();

    AISlotMenuPart();
    void SetData(Ref<DataObject> data) override;

    using TypeBrowserMenuPart::Show;
    void Show(Ref<MenuScreen> owner) override;
    void Show() override;
    bool IsOpened() override;
    bool IsClosed() override;
    bool IsFocused() override;
    bool FocusFirst() override;
    bool ShowFirstDescription() override;
    void ResetSelection() override;
    void Refresh() override;
    void ChangeCombatant(Ref<Combatant> old) override;
    void Close(bool closeImmediately) override;
    QarnDataType TypeDataType() override { return QarnDataType::AIType; }

    bool Tick(Ref<GUIBox> origin) override { return TickTypeKeys(origin); }
    void FocusGained(Ref<GUIBox> origin) override;
    void FocusLost(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void ChoiceDropped(int index, Ref<GUIBox> origin, Ref<DragInfo> drag, GUIBoxAudioType& playDropAudio) override;
    bool DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) override;
    bool DroppedToWorld(Vector3 /*position*/, Ref<DragInfo> /*drag*/) override { return false; }

    /// Marks the part for a rebuild when the user or its AI changed.
    void CombatantChanged(Ref<Combatant> combatant);
    /// The entry in the selected slot, or none.
    Ref<KnowledgeShortcut> GetSlotEntry();

    Ref<GUIBox> SlotBox() const { return slotBox; }
    int CurrentSlot() const { return currentSlot; }
    const List<int>& SlotActions() const { return slotAction; }
    const List<int>& ContentActions() const { return contentAction; }

protected:
    /// The settings of the entry box, which the two kinds of slot store under their own keys.
    struct EntryBoxSettings {
        MenuBoxDisplay& display;
        int& boxID;
        bool& showPortraits;
        int& portraitTypeID;
        Ref<AddBackButton>& backButton;
        bool& enableDrag;
        bool& enableClick;
        int& clickCount;
        bool& enableTooltip;
    };

    // What the kind of slot decides.
    virtual EntryBoxSettings EntryBox() = 0;
    /// Reads the older flags of the entry box's back button, which the two kinds keep under their own keys.
    virtual void UpgradeEntryBackButton(Ref<DataObject> data) = 0;
    virtual List<Ref<AISlot>> Slots(Ref<Combatant> user) = 0;
    virtual bool IsOwnKind(Ref<IShortcut> shortcut) = 0;
    virtual bool CanEquip(Ref<KnowledgeShortcut> entry, Ref<Combatant> user) = 0;
    virtual void Equip(Ref<Combatant> user, int id, int slotIndex, bool toInventory, bool fromInventory) = 0;
    virtual void Unequip(Ref<Combatant> user, int slotIndex, bool toInventory) = 0;
    /// How the entry box closes when it loses the focus in a sequence.
    virtual GUIBoxClosingBehaviour FocusLostClosing() = 0;

    MenuBoxDisplay BoxDisplay() override { return EntryBox().display; }
    int TypeBoxSetting() override { return typeBoxID; }
    int ContentBoxSetting() override { return EntryBox().boxID; }
    void CreateContentChoices() override;
    Ref<HeaderContent> ContentHeader() override { return headerTexts->GetContent(); }
    void Cancel(Ref<GUIBox> origin) override;
    bool IsOwnBox(Ref<GUIBox> box) override {
        return TypeBrowserMenuPart::IsOwnBox(box) || (!box.IsNull() && box == slotBox);
    }
    void ChooseContent(int index) override;

    Ref<TypeTreeData> TypeEntry(int typeID) override;
    int TypeCount() override;
    bool HoldsAnything() override;

private:
    void CreateSlotChoices();
    Ref<ChoiceContent> SlotChoice(Ref<AISlot> slot, int index, Ref<Combatant> user);
    void AddEntryButtons();
    /// Shows the slot choices. On the way back to the slots the boxes that follow them in a sequence close; a refresh
    /// (`closeFollowing` off) leaves them open for the player to go on.
    void ShowSlots(bool closeFollowing = true);
    void ShowSlotDescription();
    /// The boxes that a shown slot box closes.
    void CloseAfterSlots();
    void ChooseSlot(int index);
    /// After equipping or unequipping, back to the slot box.
    void ReturnToSlots();
    void UnequipDragged(Ref<ShortcutHUDWrapper> wrapper);
    void Subscribe(Ref<Combatant> user);

    Ref<GUIBox> slotBox;
    int currentSlot = 0;
    List<Ref<ChoiceContent>> slotChoice;
    List<int> slotAction;
    List<int> contentAction;
    Ref<Combatant> subscribed;
};

}  // namespace QarnFramework::Menu::Parts
