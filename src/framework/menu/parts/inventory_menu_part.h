/*
 * Ties the shared type browser to the inventory. The browser base drives the boxes and asks this
 * class through the protected hooks, many of which just return a setting, while the options base
 * brings the settings of the type list. The create methods fill the lists that the hooks for
 * choosing, previewing and unmarking then read by index. Drops are handled apart from browsing,
 * with one method for drops on the part and two for drags that leave it.
 */
#pragma once

#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/text/header_texts.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/items/inventory/inventory_access_settings.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/dialogues/menu_action_setting.h"
#include "framework/menu/parts/type_browser_menu_part.h"
#include "framework/menu/parts/type_browsing_options.h"

namespace QarnFramework::Menu::Parts {

/// Shows the inventory of the screen's user by item type, and uses, gives, removes or drops what it holds.
class InventoryMenuPart : public TypeBrowserMenuPart, public TypeBrowsingOptions, public virtual ITabChoice {
    QARN_DECLARE(InventoryMenuPart);

public:
    // After a use
    bool closeAfter = false;
    // Handed to BaseMenuPart::CloseAfterUse together with `closeAfter` and `closeAfterAll`; of the
    // three, only `closeAfter` is also what ClosesAfterUse reports.
    bool closeAfterNoReturn = false;
    bool closeAfterAll = false;
    bool useScreenCom = false;
    bool animateUse = true;
    // Decides what choosing an entry does and also which entries are active. SetData replaces the
    // whole object when older data holds a plain action number.
    Ref<MenuActionSetting> defaultAction = MakeDefault();

    // The types
    MenuBoxDisplay display = MenuBoxDisplay::Multi;
    int guiBoxID = 0;

    // The items
    int guiBoxID2 = 0;
    bool startFocused = false;
    bool showItemPortraits = false;
    int itemPortraitTypeID = 0;
    Ref<AdvancedContentSorter> contentSorter = MakeDefault();
    Ref<InventoryAccessSettings> inventoryAccess = MakeDefault();
    Ref<AddBackButton> backButton = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    bool useNewContentLayout = false;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);
    // Takes the place of `contentLayout` for shortcuts still marked as new, and only with
    // `useNewContentLayout`.
    Ref<ContentLayout> newContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);

    // Dragging and dropping
    bool enableDrag = false;
    bool enableClick = false;
    // Counts only with `enableClick`; without it the entries get 0.
    int clickCount = 2;
    bool enableTooltip = false;
    // Copied to each entry, where it concerns those that are listed but inactive because the
    // current action cannot be used on them.
    bool dragInactive = false;
    bool dropGive = false;
    Ref<QuantityCall> giveQuantity;
    bool dropToWorld = false;
    // Read only after `dropToWorld` has let the drop through, so it has no effect on its own.
    bool dropRemove = false;
    Ref<QuantityCall> dropQuantity;

    Ref<HeaderTexts> headerTexts = MakeDefault();
    bool useSubMenu = false;
    // Has no default object, so `useSubMenu` alone still leaves ContentSubMenu with an empty
    // reference.
    Ref<SubMenu> subMenu;
    bool displayLevelPoints = false;
    HUDWrapperPlacement hudPlacement = HUDWrapperPlacement::IgnoreContent;
    // Also searched while the list is built: an element of type Information makes the level points
    // appear on equipment that has neither levels nor durability to show.
    List<Ref<HUDLevelPoints>> levelPointsElement;

    void SetData(Ref<DataObject> data) override;

    bool OnScreenCombatant() override { return useScreenCom; }
    using TypeBrowserMenuPart::Show;
    // The using declaration above keeps the inherited Show without arguments callable, which this
    // overload would otherwise hide.
    void Show(Ref<MenuScreen> owner) override;
    void ChangeCombatant(Ref<Combatant> old) override;
    void Close(bool closeImmediately) override;
    QarnDataType TypeDataType() override;
    void ClearOverrides(bool refresh) override;
    bool SetOverrideType(Ref<BaseMenuPart> backPart, const List<int>& types, bool focus) override;
    bool SetOverrideDefaultAction(Ref<BaseMenuPart> backPart, bool backAfterUse, Ref<MenuActionSetting> action,
                                  bool focus) override;

    bool Tick(Ref<GUIBox> origin) override;
    void ChoiceDropped(int index, Ref<GUIBox> origin, Ref<DragInfo> drag, GUIBoxAudioType& playDropAudio) override;
    void TabChanged(int index, Ref<GUIBox> box) override;
    // Here and in DroppedToWorld, true means that the drop has been dealt with, which includes a
    // gift that the receiver cannot take; false means that nothing was done.
    bool DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) override;
    bool DroppedToWorld(Vector3 position, Ref<DragInfo> drag) override;

    /// The listed shortcuts, parallel to the entries of the item box; an empty one is the back entry.
    const List<Ref<IShortcut>>& Items() const { return items; }
    // May contain -2 for all types, but never the back entry, which is added only to the choices
    // and their actions.
    const List<int>& ItemTypes() const { return typeList; }
    int CurrentParentType() const { return currentParentType; }

protected:
    MenuTypeDisplay TypeDisplay() override { return typeDisplay; }
    MenuBoxDisplay BoxDisplay() override { return display; }
    bool StartFocused() override { return startFocused; }
    int TypeBoxSetting() override { return guiBoxID; }
    int ContentBoxSetting() override { return guiBoxID2; }
    // CreateTypeChoices calls this itself, so the ids are fresh whenever the choices are built.
    void CreateTypeList() override;
    void CreateTypeChoices() override;
    void CreateContentChoices() override;
    std::string TypeTitle() override { return TypeBoxTitle(); }
    std::string ContentTitle() override;
    Ref<HeaderContent> TypeHeader() override { return typeHeaderTexts->GetContent(); }
    Ref<HeaderContent> ContentHeader() override;
    Ref<TypeTreeData> TypeEntry(int type) override;
    Ref<IContentSimple> ContentEntryContent(int index) override;
    void UnmarkView() override;
    void UnmarkSelection() override;
    void Cancel(Ref<GUIBox> origin) override;
    GUIBoxAudioType TypeKeysAudio() override { return typeKeysAudioType; }
    Ref<SubMenu> ContentSubMenu() override { return useSubMenu ? subMenu : Ref<SubMenu>(); }
    bool ClosesAfterUse() override { return closeAfter; }
    // The name has to be qualified, because this method hides the base overload that takes the
    // three flags. DroppedOnCombatant calls it as well, after an item was used on somebody.
    void CloseAfterUse() override { BaseMenuPart::CloseAfterUse(closeAfter, closeAfterNoReturn, closeAfterAll); }

private:
    // ChooseContent resolves its action in the same way, so an entry shown as active is judged by
    // the very action that choosing it starts.
    Ref<MenuActionSetting> CurrentAction() const { return EntryAction(defaultAction); }
    void CollectContent(List<Ref<IShortcut>>& list);
    void ChooseType(int index) override;
    void ChooseContent(int index) override;
    void SetSelectionPreview() override;
    void CheckContentMarks() override;

    // Shares its indexes with `contentChoice`, and `current2` picks from both. Code that adds to
    // or sorts one of them has to treat the other alike.
    List<Ref<IShortcut>> items;
};

}  // namespace QarnFramework::Menu::Parts
