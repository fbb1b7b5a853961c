/*
 * Holds the settings of the item box dialogue together with the state of the one box it is
 * showing. The public fields come from data, while the private members live from Show to Closed. A
 * GUI box drives the dialogue through the choice, drop and drag overrides, and taking or adding a
 * quantity changes the inventory view and then shows the list again. One object serves one open
 * box at a time, as there is a single box and a single view.
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/items/fwd.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// The dialogue that lists the content of an item box, to be taken one by one or all at once.
class ItemBoxChoice : public BaseData, public virtual IChoice, public virtual IChoiceDrop, public virtual IDragOrigin {
    QARN_DECLARE(ItemBoxChoice);

public:
    Ref<ItemCollectionAnimation> animateBefore = MakeDefault();
    Ref<ItemCollectionAnimation> animateAfter = MakeDefault();
    bool useInventoryExchangeMenu = false;
    int menuScreenID = 0;

    bool enableDrag = false;
    bool enableClick = false;
    // Counts only with enableClick; otherwise the choices get a click count of 0.
    int clickCount = 2;
    bool enableTooltip = false;
    bool receiveDrops = false;
    // Starts unset, which means a drop is not asked about and uses the default quantity.
    Ref<QuantityCall> dropQuantity;
    Ref<QuantityCall> takeQuantity = MakeDefault();

    int guiBoxID = 0;
    bool useInventoryAddType = false;
    bool allowCancel = true;
    bool autoClose = false;
    bool useItemButtons = true;
    bool useChoice = false;
    bool useTitle = false;
    List<std::string> title;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);
    List<std::string> message;
    List<std::string> messageEmpty;
    bool lineSeparation = true;
    std::string separator = ", ";
    List<std::string> itemText;
    bool useNotCollectable = false;
    List<std::string> notCollectableText;

    bool showTakeAll = false;
    bool takeAllFirst = false;
    // Both button fields start unset, and a missing button is left out of the choices even if its
    // switch is on.
    Ref<ContentButton> takeAllButton;
    bool showExit = false;
    bool exitFirst = false;
    Ref<ContentButton> exitButton;
    bool showDescription = false;
    Ref<Menu::Parts::DescriptionMenuPart> description;

    ItemBoxChoice();

    void SetData(Ref<DataObject> data) override;

    void Show(Ref<ItemCollector> collector);
    void Close();
    std::string Message();
    std::string Title();
    std::string GetItemListText();
    // One of the callbacks of a drop onto the dialogue. False means the box could not take the
    // units.
    bool AddQuantity(Ref<IShortcut> shortcut, bool showNotification, bool showConsole, bool markNewContent);
    void RemoveQuantity(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole);

    // Builds the dialogue again from the current view; does nothing before a collector was shown
    // or after the box has closed.
    void Show();
    bool ShowOKButton(Ref<GUIBox> origin) override;
    bool ShowCancelButton(Ref<GUIBox> origin) override;
    void FocusGained(Ref<GUIBox> origin) override;
    void FocusLost(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceDropped(int index, Ref<GUIBox> origin, Ref<DragInfo> drag, GUIBoxAudioType& dropSound) override;
    void Dropped(Ref<DragInfo> /*drag*/) override {}
    bool DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) override;
    bool DroppedToWorld(Vector3 /*position*/, Ref<DragInfo> /*drag*/) override { return false; }

private:
    Ref<ChoiceContent> ContentChoice(Ref<IShortcut> shortcut, Ref<Combatant> leader);
    // Negative actions stand for the buttons. With first set, the button goes before what is
    // already listed.
    void AddButton(Ref<ContentButton> button, int action, bool first);
    /// Closes an emptied box that closes by itself, else shows the box again.
    void Refresh();
    /// The codes of the box's own content and its type.
    std::string BoxCodes(std::string text);
    /// Asks how many of a content of the box go to the receiver.
    void TakeQuantity(Ref<IShortcut> shortcut, Ref<Combatant> receiver);
    void ShowDescription(Ref<ChoiceContent> choice, Ref<IShortcut> shortcut);
    // How many of the quantity fit into the box; needs the view to be set.
    int BoxSpaceFor(Ref<IShortcut> shortcut, int quantity);

    Ref<GUIBox> box;
    // Set while a box is shown as a dialogue, and the sign for the handlers that there is
    // something to act on.
    Ref<ItemBoxCollectorInventory> inventory;
    List<Ref<IShortcut>> itemList;  ///< One for each choice; empty at the buttons.
    List<Ref<ChoiceContent>> choices;
    // One for each choice: 0 or more for a thing, negative for a button. This and not itemList
    // tells which kind a choice is.
    List<int> choiceActions;
    // The selected choice, kept across rebuilds and brought back into range by Show.
    int current = 0;
};

}  // namespace QarnFramework
