/*
 * Lists the inventory of the menu user as item types and, next to them, the entries of the type in
 * view, and passes what is chosen there on to the shared browsing code of the bases. The type list
 * comes first; the content is gathered by it, sorted, stripped of hidden items and turned into
 * choices, while `items` keeps the shortcut behind each choice. Choosing, previewing and the sub
 * menu keys find their shortcut in `items` by index, so choices and shortcuts have to be added in
 * step. Show subscribes to the inventory, ChangeCombatant moves that subscription to the new user,
 * and Close gives it up.
 */
#include "framework/menu/parts/inventory_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/hud/tooltip/level_points.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/sub_menu.h"
#include "framework/menu/parts/part_meanings.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(InventoryMenuPart, TypeBrowserMenuPart) {
    QARN_STORED(closeAfter, closeAfterNoReturn, closeAfterAll, useScreenCom, animateUse, defaultAction);
    // These settings belong to the second base class, which the registration of the first one does
    // not cover, so they are added by hand with the item type as the kind of data they browse.
    TypeBrowsingOptions::Store<Self>(builder, QarnDataType::ItemType);
    QARN_STORED(display);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(guiBoxID2, Id(QarnDataType::GUIBox));
    QARN_STORED(startFocused, showItemPortraits);
    QARN_STORED_WITH(itemPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(contentSorter, inventoryAccess, backButton, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(useNewContentLayout, contentLayout, newContentLayout, enableDrag, enableClick, clickCount,
                enableTooltip, dragInactive, dropGive, giveQuantity, dropToWorld, dropRemove, dropQuantity, headerTexts,
                useSubMenu, subMenu, displayLevelPoints, hudPlacement, levelPointsElement);
    // The shortcut list is named apart from the stored settings: CreateContentChoices fills it
    // anew from the inventory, so its contents carry nothing that has to be kept.
    QARN_HOLDS(items);
    QARN_MEANS(display, Meaning::kDisplay);
    QARN_MEANS(guiBoxID, "The GUI box that lists the item types.");
    QARN_MEANS(guiBoxID2, "The GUI box that lists the items.");
    QARN_MEANS(startFocused, Meaning::kStartFocused);
    QARN_MEANS(showItemPortraits, "Each item entry carries the item's portrait of type `itemPortraitTypeID`.");
    QARN_MEANS(itemPortraitTypeID, "Which of an item's portraits its entry shows, with `showItemPortraits`.");
    QARN_MEANS(inventoryAccess,
               "Which kinds of things of the inventory are listed: money, items, weapons, armour, AI parts, recipes.");
    QARN_MEANS(dropGive,
               "An item dropped on another combatant who may receive it is given to them, asking how many; off, it is "
               "used on them.");
    QARN_MEANS(giveQuantity,
               "The quantity selection that `dropGive` opens; none uses the default one for giving or dropping.");
    QARN_MEANS(dropToWorld, "An item dragged out of the menu into the scene is dropped there, asking how many.");
    QARN_MEANS(dropRemove, "With `dropToWorld`, the item is removed from the inventory instead of lying in the scene.");
    Meaning::ShortcutListKeys<Self>(builder);
    QARN_MEANS(dropQuantity,
               "The quantity selection that `dropToWorld` opens; none uses the default one for giving or dropping.");
}

// Older data

void InventoryMenuPart::SetData(Ref<DataObject> data) {
    // The present keys are read first, so that a value found under an older key further down
    // replaces what they gave.
    TypeBrowserMenuPart::SetData(data);
    // The old switch now only says whether clicks count at all. The number comes from
    // `clickCount`, which starts at 2, so such data still asks for a double click unless it
    // carries a count of its own.
    data->Get("enableDoubleClick", enableClick);
    UpgradeTypeKeys(data);
    UpgradeBackButtons(data, backButton);
    // Data with this key keeps the access switches flat beside the part's own keys, so the access
    // settings read from the same object instead of a nested one.
    if (data->Contains<bool>("addMoney")) {
        inventoryAccess->SetData(data);
    }
    int actionType = 0;
    // The action was once stored as a bare number, with its other fields lying flat in the same
    // data. A fresh setting reads those fields, and its type is assigned last so that nothing
    // SetData does can replace it.
    if (data->Get("defaultAction", actionType)) {
        defaultAction = Make<MenuActionSetting>();
        defaultAction->SetData(data);
        defaultAction->type = static_cast<MenuActionType>(actionType);
    }
}

// What the screen and other parts ask

QarnDataType InventoryMenuPart::TypeDataType() {
    return QarnDataType::ItemType;
}

// The base gets the screen, the starting parent type and both box settings before anything is
// built, and the inventory is already followed when the inherited Show opens the boxes.
void InventoryMenuPart::Show(Ref<MenuScreen> owner) {
    BeginShow(owner, StartParentType(), guiBoxID, guiBoxID2);
    SubscribeInventory(UserInventory());
    TypeBrowserMenuPart::Show();
}

// The reuse time subscription is dropped rather than moved. The rebuild that MarkRefresh asks for
// takes a new one for the new user, if one of their listed shortcuts needs it.
void InventoryMenuPart::ChangeCombatant(Ref<Combatant> /*old*/) {
    SubscribeInventory(UserInventory());
    SubscribeReuseTime({});
    MarkRefresh();
}

// Both subscriptions are given up before the boxes start to close, so that changes reported in the
// meantime no longer reach this part.
void InventoryMenuPart::Close(bool closeImmediately) {
    SubscribeInventory({});
    SubscribeReuseTime({});
    CloseBoxes(closeImmediately);
}

// Overrides

void InventoryMenuPart::ClearOverrides(bool refresh) {
    ClearUseOverrides(refresh);
}

bool InventoryMenuPart::SetOverrideType(Ref<BaseMenuPart> backPart, const List<int>& types, bool focus) {
    return SetUseOverrideType(backPart, types, focus);
}

bool InventoryMenuPart::SetOverrideDefaultAction(Ref<BaseMenuPart> backPart, bool backAfterUse,
                                                 Ref<MenuActionSetting> action, bool focus) {
    return SetUseOverrideAction(backPart, backAfterUse, action, focus);
}

// The type list

void InventoryMenuPart::CreateTypeList() {
    // Emptied before the inventory is asked for, so that no types of an earlier user stay listed
    // when there is no inventory.
    typeList.Clear();
    if (auto inventory = UserInventory()) {
        // TypesOfLevel works for any kind of type data and learns about items only through these
        // callbacks: which types are known below a parent, whether a type holds something, and the
        // data behind an id. `only` hands in the types set by an override.
        typeList =
            TypesOfLevel(currentParentType, ListsTypesByParent(),
                         {.kind = QarnDataType::ItemType,
                          .count = Qarn::ItemTypes()->Count(),
                          .known =
                              [&](int parent) {
                                  List<int> types;
                                  inventoryAccess->GetItemTypes(inventory, parent, types, false);
                                  return types;
                              },
                          .holds =
                              [&](int type, bool withSubTypes) {
                                  return inventoryAccess->HasItemType(inventory, withSubTypes, type, false, false);
                              },
                          .typeAt = [&](int type) { return TypeEntry(type); },
                          .only = &overrideTypes});
    }
    AddAllTypesEntry(typeList, currentParentType);
    KeepShownType();
}

// Each listed id adds one choice and one action, so the index of a choice also finds its type id
// in `typeAction`; the back entry is added to both for the same reason. The id -2 stands for the
// entry for all types.
void InventoryMenuPart::CreateTypeChoices() {
    typeChoice.Clear();
    typeAction.Clear();
    auto user = MenuUser();
    if (!user) {
        return;
    }
    auto inventory = user->Inventory();
    CreateTypeList();
    const bool subTypes = ListsTypesByParent();
    for (int type : typeList) {
        // The entry for all types asks the inventory as a whole, the others ask about their own
        // type. In a list grouped by parent the sub types count too, so a parent whose items all
        // lie in a child type is still seen as filled.
        const auto holdsAny = [&] {
            return type == -2 ? !inventory->IsEmpty()
                              : inventoryAccess->HasItemType(inventory, subTypes, type, false, false);
        };
        const auto holdsNew = [&] {
            return type == -2 ? inventoryAccess->HasNewItemTypes(inventory, /*checkParent=*/true, typeList, false)
                              : inventoryAccess->HasItemType(inventory, subTypes, type, false, true);
        };
        typeChoice.Add(type == -2 ? AllTypesChoice(holdsNew, holdsAny)
                                  : TypeChoice(Qarn::ItemTypes()->Get(type), user, holdsNew, holdsAny));
        typeAction.Add(type);
    }
    AddTypeBackEntry(typeChoice, typeAction);
}

// The content list

void InventoryMenuPart::CollectContent(List<Ref<IShortcut>>& list) {
    auto inventory = UserInventory();
    // All gathered types go into the one list. The order between them is settled by the sort in
    // CreateContentChoices, not here.
    for (int type : TypesToGather(typeList, typeAction, current, tmpTypeID)) {
        inventoryAccess->GetAll(inventory, type, mergeSubTypes, list);
    }
}

void InventoryMenuPart::CreateContentChoices() {
    // Emptied before the user is checked, so that a missing user leaves an empty list and not
    // shortcuts of somebody else.
    items.Clear();
    contentChoice.Clear();
    auto user = MenuUser();
    if (!user) {
        return;
    }
    // With tabs the type choices are built along with the content, and they must come before
    // CollectContent, which reads `typeList` and `typeAction`.
    if (typeDisplay == MenuTypeDisplay::Tabs) {
        CreateTypeChoices();
    }
    List<Ref<IShortcut>> list;
    CollectContent(list);
    if (!list.IsEmpty()) {
        SortingFor(contentSorter)->Sort(user, list);
        // An element of this type has something to show for any piece of equipment, so one such
        // element settles the question for the whole list.
        const bool information = levelPointsElement.Any(
            [](const Ref<HUDLevelPoints>& element) { return element->type == HUDShortcutValueType::Information; });
        const bool watchReuse =
            contentLayout->ContainsReuseTime() || (useNewContentLayout && newContentLayout->ContainsReuseTime());
        // The old subscription goes before the rebuild and is taken up again after the loop only
        // if a listed shortcut calls for it.
        if (watchReuse) {
            SubscribeReuseTime({});
        }
        bool reuseTimes = false;
        // Fetched once, since the same action is checked against each entry of the list.
        auto action = CurrentAction();
        for (auto shortcut : list) {
            if (!shortcut) {
                continue;
            }
            // Hidden items leave the loop before either list is touched, so the indexes of choices
            // and shortcuts stay equal.
            if (auto item = As<ItemShortcut>(shortcut); item && item->Setting() && item->Setting()->hidden) {
                continue;
            }
            auto marked = As<IMarkNewContent>(shortcut);
            // The layout for new content needs the setting as well as a shortcut that can carry
            // the mark; anything else falls back to the usual layout.
            const bool isNew = useNewContentLayout && marked && marked->IsNewContent();
            auto entry = (isNew ? newContentLayout : contentLayout)->GetChoiceContentForShortcut(shortcut, user);
            if (watchReuse) {
                auto reuse = As<IReuseTime>(shortcut);
                // One shortcut is enough to need the subscription. Once the flag is raised, the
                // shortcuts after it are no longer asked.
                reuseTimes = reuseTimes || (reuse && !reuse->IsReuseTime(EndAfter::None));
            }
            // Null means that nothing stands in the way of the action. An entry with a hindrance
            // stays listed but inactive, and the reason goes to the trace.
            const char* why = EntryHindrance(shortcut, action);
            entry->SetActive(why == nullptr);
            TraceEntry(shortcut, why);
            if (showItemPortraits) {
                entry->portrait = shortcut->GetPortrait(itemPortraitTypeID);
            }
            entry->isDragable = enableDrag;
            // Zero switches clicks off. The value also counts below, where the drag data is
            // requested: with dragging and tooltips off but `clickCount` at 2, the check 2 > 0
            // still asks for it.
            entry->clickCount = enableClick ? clickCount : 0;
            entry->isTooltip = enableTooltip;
            entry->dragInactive = dragInactive;
            auto equip = As<EquipShortcut>(shortcut);
            // Only equipment gets the level points, and only with something to show. A piece that
            // cannot level up gets them at a durability of 40, but at -1 only if an Information
            // element is set.
            const bool showHUD =
                displayLevelPoints && equip && (information || equip->CanLevelUp() || equip->Durability() != -1);
            SetEntryDrag(entry, shortcut, enableDrag || enableTooltip || entry->clickCount > 0, showHUD, hudPlacement,
                         levelPointsElement);
            // These two additions belong together; a `continue` or a filter between them would
            // shift the shortcuts against the choices.
            items.Add(shortcut);
            contentChoice.Add(entry);
        }
        if (reuseTimes) {
            SubscribeReuseTime(user);
        }
    }
    // Runs for an empty inventory as well, so the way back does not depend on there being items.
    // `items` is passed along so that an added back entry takes up a place there too.
    backButton->AddButton<Ref<IShortcut>>(contentLayout, contentChoice, items);
}

// Titles, headers and descriptions

std::string InventoryMenuPart::ContentTitle() {
    return useTitle ? TitleWithType(title, addAllTypeChoice, allTypeButton) : std::string();
}

Ref<HeaderContent> InventoryMenuPart::ContentHeader() {
    return headerTexts->GetContent();
}

Ref<TypeTreeData> InventoryMenuPart::TypeEntry(int type) {
    return Qarn::ItemTypes()->Get(type);
}

Ref<IContentSimple> InventoryMenuPart::ContentEntryContent(int index) {
    // An index outside the list gives an empty reference instead of failing.
    return items.GetOr(index);
}

void InventoryMenuPart::UnmarkView() {
    auto user = MenuUser();
    if (!user) {
        return;
    }
    // Takes the mark from every listed entry, whereas UnmarkSelection does so only for the entry
    // at `current2`. Shortcuts that are no inventory shortcuts are passed over.
    for (auto shortcut : items) {
        if (auto entry = As<IInventoryShortcut>(shortcut)) {
            entry->UnmarkView(user, -1);
        }
    }
}

void InventoryMenuPart::UnmarkSelection() {
    auto user = MenuUser();
    auto entry = As<IInventoryShortcut>(items.GetOr(current2));
    if (user && entry) {
        entry->UnmarkSelection(user, -1);
    }
}

// The boxes' reports

void InventoryMenuPart::CheckContentMarks() {
    if (auto inventory = UserInventory()) {
        inventoryAccess->CheckDataChanged(inventory);
    }
}

void InventoryMenuPart::SetSelectionPreview() {
    ShowUsePreview(items.GetOr(current2), enableTooltip);
}

void InventoryMenuPart::TabChanged(int index, Ref<GUIBox> box) {
    ShowTab(index, box);
}

void InventoryMenuPart::ChooseType(int index) {
    AcceptType(index, mergeSubTypes);
}

void InventoryMenuPart::ChooseContent(int index) {
    // Stored before the entry is accepted, because the preview, the unmarking and the sub menu
    // keys read `current2`. The index must lie within `items`.
    current2 = index;
    AcceptContent(items[index], EntryAction(defaultAction), animateUse);
}

void InventoryMenuPart::Cancel(Ref<GUIBox> origin) {
    // The inventory is checked before CancelBrowsing, while the list being left is still the one
    // in view.
    if (auto inventory = UserInventory()) {
        inventoryAccess->CheckDataChanged(inventory);
    }
    CancelBrowsing(origin, StartParentType());
}

// Keys

bool InventoryMenuPart::Tick(Ref<GUIBox> origin) {
    // Runs on each tick, even when a type key ends the method early. The type keys come before the
    // sub menu keys, and a true result keeps the latter from being asked in the same tick.
    WatchActionState();
    if (TickTypeKeys(origin, useTypeKeys, nextTypeKey, prevTypeKey)) {
        return true;
    }
    return TickSubMenuKeys(origin, items.GetOr(current2), animateUse);
}

}  // namespace QarnFramework::Menu::Parts
