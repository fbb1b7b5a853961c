/*
 * Declares a menu part with two linked lists, the user's equipment parts and the equipment for the
 * selected one, along with the settings that shape both. The base class drives the boxes and calls
 * the protected overrides for ids, titles and entries; the private members turn a box index back
 * into a part or a piece. The object stays attached to the events of one combatant between `Show`
 * and `Close`, so both have to be called in pairs.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/text/header_texts.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/parts/type_browser_menu_part.h"

namespace QarnFramework::Menu::Parts {

/// Shows what the screen's user wears on each equipment part, and equips and unequips weapons and armours from its
/// inventory. The part box lists the parts, the equipment box what fits the selected one.
class EquipmentMenuPart : public TypeBrowserMenuPart {
    QARN_DECLARE(EquipmentMenuPart);

public:
    // The parts
    bool allTypes = true;
    Consider onlyContributing = Consider::Ignore;
    Ref<TypeSorter> typeSorter = MakeDefault();
    // Left empty with `allTypes` off, the part box has no parts to list, at most a back entry.
    List<int> availableTypeID;
    int guiBoxID = 0;
    bool showEmptyTypes = false;
    bool showTypePortraits = false;
    bool acceptUnequipsPart = false;
    Ref<AddBackButton> typeBackButton = MakeDefault();
    bool useTypeTitle = false;
    List<std::string> typeTitle;
    Ref<TitleContentLayout> typeContentLayout =
        Make<TitleContentLayout>(ContentLayoutType::Both, ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<TitleHeaderTexts> partHeaderTexts = MakeDefault();
    Ref<ContentButton> emptyButton = Make<ContentButton>("Empty");
    bool emptyButtonPartIcon = false;
    bool useUnavailableButton = false;
    // Empty by default; until it is set, `useUnavailableButton` has no effect and `emptyButton` is
    // shown.
    Ref<ContentButton> unavailableButton;
    bool unavailableButtonPartIcon = false;

    // Dragging from the part box
    bool enableDrag = false;
    bool enableClick = false;
    // Counts only with `enableClick`; otherwise the entries get 0.
    int clickCount = 2;
    bool enableTooltip = false;
    bool enableEmptyPartTooltip = false;
    bool dropGive = false;
    Ref<QuantityCall> giveQuantity;
    bool dropToWorld = false;
    bool dropRemove = false;
    Ref<QuantityCall> dropQuantity;

    // The equipment
    bool showEquipBox = true;
    MenuBoxDisplay display = MenuBoxDisplay::Multi;
    // Overwritten with `guiBoxID` on `Show` when `display` is `Same`.
    int guiBoxID2 = 0;
    bool showEquipPortraits = false;
    // One portrait type serves the entries of both boxes.
    int equipPortraitTypeID = 0;
    bool allEquipment = false;
    Ref<AdvancedContentSorter> contentSorter = MakeDefault();
    Ref<AddBackButton> backButton = MakeDefault();
    Ref<AddUnequipButton> unequipButton = MakeDefault();
    bool unequipOnlyAllowed = false;
    bool unequipBeforeBack = false;
    bool useTitle = false;
    List<std::string> title;
    bool useNewContentLayout = false;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);
    // Used with `useNewContentLayout` for pieces that report themselves as new content. The back
    // and unequip entries are laid out with `contentLayout` in any case.
    Ref<ContentLayout> newContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);
    Ref<HeaderTexts> headerTexts = MakeDefault();

    // Dragging from the equipment box
    bool equipEnableDrag = false;
    bool equipEnableClick = false;
    int equipClickCount = 2;
    bool equipEnableTooltip = false;
    bool equipDropGive = false;
    Ref<QuantityCall> equipGiveQuantity;
    bool equipDropToWorld = false;
    bool equipDropRemove = false;
    Ref<QuantityCall> equipDropQuantity;

    bool useSubMenu = false;
    Ref<SubMenu> subMenu;
    bool displayLevelPoints = false;
    HUDWrapperPlacement hudPlacement = HUDWrapperPlacement::IgnoreContent;
    // If one of these is of type `Information`, the elements appear on every worn piece, not only
    // on those that gain levels or wear out.
    List<Ref<HUDLevelPoints>> levelPointsElement;
    bool displayLevelPointsList = false;
    HUDWrapperPlacement hudPlacementList = HUDWrapperPlacement::IgnoreContent;
    List<Ref<HUDLevelPoints>> levelPointsElementList;

    void SetData(Ref<DataObject> data) override;

    bool OnScreenCombatant() override { return true; }
    using TypeBrowserMenuPart::Show;
    void Show(Ref<MenuScreen> owner) override;
    void ChangeCombatant(Ref<Combatant> old) override;
    void Close(bool closeImmediately) override;
    void CombatantChoiceClosed(bool canceled) override;
    QarnDataType TypeDataType() override;

    bool Tick(Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void ChoiceDropped(int index, Ref<GUIBox> origin, Ref<DragInfo> drag, GUIBoxAudioType& playDropAudio) override;
    bool DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) override;
    bool DroppedToWorld(Vector3 position, Ref<DragInfo> drag) override;
    /// Has the form of a remove-quantity callback, and does nothing.
    void DropUnequip(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole);

    // Holds the parts after filtering and sorting, hidden ones included, so its indices need not
    // match the entries of the part box.
    const List<int>& EquipmentParts() const { return typeList; }
    /// The listed equipment, parallel to the entries of the equipment box: an empty one is the back entry, one of
    /// set `None` the unequip entry.
    const List<Ref<EquipShortcut>>& Equips() const { return equips; }

protected:
    MenuTypeDisplay TypeDisplay() override { return MenuTypeDisplay::GUIBox; }
    MenuBoxDisplay BoxDisplay() override { return display; }
    // When off, accepting a part ends in `ChooseType` and no list of equipment opens.
    bool HasContentBox() override { return showEquipBox; }
    int TypeBoxSetting() override { return guiBoxID; }
    int ContentBoxSetting() override { return guiBoxID2; }
    void CreateTypeList() override;
    void CreateTypeChoices() override;
    void CreateContentChoices() override;
    std::string TypeTitle() override;
    std::string ContentTitle() override;
    Ref<HeaderContent> TypeHeader() override;
    Ref<HeaderContent> ContentHeader() override;
    Ref<IContentSimple> TypeEntryContent(int index) override;
    Ref<IContentSimple> ContentEntryContent(int index) override;
    void UnmarkView() override;
    void UnmarkSelection() override;
    void Cancel(Ref<GUIBox> origin) override;
    // An empty result means there is no sub menu to offer, even if `subMenu` is configured.
    Ref<SubMenu> ContentSubMenu() override { return useSubMenu ? subMenu : Ref<SubMenu>(); }

private:
    /// The part of the current entry; -1 for the back entry or none.
    int CurrentPartID() const;
    /// The part whose slot answers for `partID`: the one that blocks or links it, else itself.
    int RealPartID(int partID) const;
    Ref<EquipPartSlot> Slot(int partID) const;
    bool ChangesBlocked() const;
    // Also sets `unequipAdded` when it returns a button, so it should be called only by code that
    // then adds the button to the list.
    Ref<ChoiceContent> GetUnequipButton();
    Ref<IContentSimple> GetPartContent(int index);
    // The place of the unequip entry by the button settings, or -1 without such a button. It means
    // something only while `unequipAdded` is true.
    int UnequipIndex() const;
    void ChooseType(int index) override;
    void ChooseContent(int index) override;
    void SetSelectionPreview() override;
    void CheckContentMarks() override;
    void InventoryChanged(Ref<Inventory> inventory, ItemDropType type, int id, int level, int quantity,
                          Ref<IShortcut> shortcut, bool showNotification, bool showConsole);
    // Marks a refresh on any change of equipment, including the changes this part makes itself.
    void EquipmentChanged(Ref<Combatant> combatant);
    void Subscribe(Ref<Combatant> user);
    void Unsubscribe();

    // Filled in step with `contentChoice`: an entry inserted into or added to one needs its
    // counterpart at the same index in the other.
    List<Ref<EquipShortcut>> equips;
    // Whether the last rebuild of the equipment list put in an unequip entry.
    bool unequipAdded = false;
    // The combatant whose events are attached now, kept so that the handlers can be taken off the
    // right one after the menu's user has changed. It is empty while nothing is attached.
    Ref<Combatant> subscribedUser;
};

}  // namespace QarnFramework::Menu::Parts
