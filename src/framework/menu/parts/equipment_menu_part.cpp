/*
 * Fills a box with the user's equipment parts, fills a second one with the equipment for the
 * selected part, and carries out the equipping and unequipping chosen there. Each box has two
 * parallel lists: `typeChoice` with `typeAction`, and `contentChoice` with `equips`. An index
 * reported by a box is looked up in the second list of its pair, so the two must be filled in
 * step. `current` is the selected part entry and `current2` the selected equipment entry. Events
 * from the subscribed combatant's inventory and equipment come back as refresh marks, after which
 * the lists are expected to be rebuilt from its present state.
 */
#include "framework/menu/parts/equipment_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/hud/tooltip/level_points.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/equip_part_wrapper_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/menu_action_setting.h"
#include "framework/menu/dialogues/sub_menu.h"
#include "framework/menu/parts/part_meanings.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(EquipmentMenuPart, TypeBrowserMenuPart) {
    QARN_STORED(allTypes, onlyContributing, typeSorter);
    QARN_STORED_WITH(availableTypeID, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(showEmptyTypes, showTypePortraits, acceptUnequipsPart, typeBackButton, useTypeTitle);
    QARN_STORED_WITH(typeTitle, Per(QarnDataType::Language));
    QARN_STORED(typeContentLayout, partHeaderTexts, emptyButton, emptyButtonPartIcon, useUnavailableButton,
                unavailableButton, unavailableButtonPartIcon, enableDrag, enableClick, clickCount, enableTooltip,
                enableEmptyPartTooltip, dropGive, giveQuantity, dropToWorld, dropRemove, dropQuantity, showEquipBox,
                display);
    QARN_STORED_WITH(guiBoxID2, Id(QarnDataType::GUIBox));
    QARN_STORED(showEquipPortraits);
    QARN_STORED_WITH(equipPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(allEquipment, contentSorter, backButton, unequipButton, unequipOnlyAllowed, unequipBeforeBack,
                useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(useNewContentLayout, contentLayout, newContentLayout, headerTexts, equipEnableDrag, equipEnableClick,
                equipClickCount, equipEnableTooltip, equipDropGive, equipGiveQuantity, equipDropToWorld,
                equipDropRemove, equipDropQuantity, useSubMenu, subMenu, displayLevelPoints, hudPlacement,
                levelPointsElement, displayLevelPointsList);
    QARN_STORED(hudPlacementList, levelPointsElementList);
    QARN_HOLDS(equips, subscribedUser);
    QARN_MEANS(allTypes, "Every equipment part the user has is listed; off, only those of `availableTypeID`.");
    QARN_MEANS(onlyContributing,
               "Lists only the parts whose equipment counts for the wearer, only those whose does not, or both.");
    QARN_MEANS(typeSorter, "The order in which the equipment parts are listed.");
    QARN_MEANS(availableTypeID, "The equipment parts listed when `allTypes` is off.");
    QARN_MEANS(guiBoxID, "The GUI box that lists the equipment parts with what is worn on each.");
    QARN_MEANS(showEmptyTypes, "Parts the user cannot use now are listed too (with `allTypes`, every part there is).");
    QARN_MEANS(showTypePortraits, "A part's entry carries the worn piece's portrait of type `equipPortraitTypeID`.");
    QARN_MEANS(acceptUnequipsPart,
               "Accepting a part takes off what is worn there, before its list of equipment opens.");
    QARN_MEANS(typeBackButton, "Adds a back entry to the list of parts.");
    QARN_MEANS(useTypeTitle, "The parts' box shows `typeTitle` as its title.");
    QARN_MEANS(typeTitle, "The title of the parts' box in each language, with `useTypeTitle`.");
    QARN_MEANS(typeContentLayout,
               "How each part's entry is laid out: the part's name as its title and the worn piece, or `emptyButton`.");
    QARN_MEANS(partHeaderTexts, "Column headers shown above the list of parts.");
    QARN_MEANS(emptyButton, "What a part's entry shows while nothing is worn there.");
    QARN_MEANS(emptyButtonPartIcon, "The entry of an empty part shows the part's icon instead of `emptyButton`'s.");
    QARN_MEANS(useUnavailableButton,
               "With `showEmptyTypes`, a part the user cannot use shows `unavailableButton` instead of `emptyButton`.");
    QARN_MEANS(unavailableButton, "What the entry of a part the user cannot use shows, with `useUnavailableButton`.");
    QARN_MEANS(unavailableButtonPartIcon,
               "The entry of an unusable part shows the part's icon instead of `unavailableButton`'s.");
    QARN_MEANS(enableDrag,
               "Worn pieces can be dragged out of the parts' box, onto another combatant or into the scene.");
    QARN_MEANS(enableClick, "Clicking a worn piece `clickCount` times within the click time-out uses it.");
    QARN_MEANS(clickCount, "How many clicks use a worn piece, with `enableClick`.");
    QARN_MEANS(enableTooltip, "Pointing at a worn piece shows its tooltip.");
    QARN_MEANS(enableEmptyPartTooltip, "Pointing at an empty part shows the part's tooltip.");
    QARN_MEANS(dropGive,
               "A worn piece dropped on another combatant who may receive it is taken off and given to them, asking "
               "how many.");
    QARN_MEANS(giveQuantity, "The quantity selection that `dropGive` opens; none uses the default one for giving.");
    QARN_MEANS(dropToWorld, "A worn piece dragged into the scene is taken off and dropped there, asking how many.");
    QARN_MEANS(dropRemove,
               "With `dropToWorld`, the piece is removed from the inventory instead of lying in the scene.");
    QARN_MEANS(dropQuantity,
               "The quantity selection that `dropToWorld` opens; none uses the default one for dropping.");
    QARN_MEANS(showEquipBox,
               "Accepting a part opens the list of what can be worn there; off, there is only the list of parts.");
    QARN_MEANS(display, Meaning::kDisplay);
    QARN_MEANS(guiBoxID2, "The GUI box that lists the equipment that can be worn on the chosen part.");
    QARN_MEANS(showEquipPortraits, "Each equipment entry carries its portrait of type `equipPortraitTypeID`.");
    QARN_MEANS(equipPortraitTypeID,
               "Which of a piece's portraits its entries show, with `showEquipPortraits` and `showTypePortraits`.");
    QARN_MEANS(allEquipment, "Equipment the user cannot wear is listed too, inactive; off, it is left out.");
    QARN_MEANS(unequipButton, "Adds an entry to the list of equipment that takes off what the part wears.");
    QARN_MEANS(unequipOnlyAllowed, "The entry of `unequipButton` is left out for parts that do not allow taking off.");
    QARN_MEANS(unequipBeforeBack,
               "Where the unequip and back entries are at the same end, the unequip entry comes first.");
    QARN_MEANS(equipEnableDrag, "Entries of the list of equipment can be dragged, onto a combatant or into the scene.");
    QARN_MEANS(equipEnableClick,
               "Clicking an equipment entry `equipClickCount` times within the click time-out uses it.");
    QARN_MEANS(equipClickCount, "How many clicks use an equipment entry, with `equipEnableClick`.");
    QARN_MEANS(equipEnableTooltip,
               "Pointing at an equipment entry shows its tooltip, and the preview of wearing it shows as a tooltip.");
    QARN_MEANS(
        equipDropGive,
        "An equipment entry dropped on another combatant is given to them from the user's inventory, asking how many.");
    QARN_MEANS(equipGiveQuantity,
               "The quantity selection that `equipDropGive` opens; none uses the default one for giving.");
    QARN_MEANS(equipDropToWorld,
               "An equipment entry dragged into the scene is dropped there from the inventory, asking how many.");
    QARN_MEANS(equipDropRemove,
               "With `equipDropToWorld`, the piece is removed from the inventory instead of lying in the scene.");
    QARN_MEANS(equipDropQuantity,
               "The quantity selection that `equipDropToWorld` opens; none uses the default one for dropping.");
    QARN_MEANS(
        displayLevelPoints,
        "Worn pieces that gain levels or wear out show their level points or durability with `levelPointsElement`.");
    QARN_MEANS(hudPlacement, "Where the elements of `levelPointsElement` stand against a part's entry.");
    QARN_MEANS(levelPointsElement, "The elements that show a worn piece's level points, with `displayLevelPoints`.");
    QARN_MEANS(displayLevelPointsList,
               "Equipment entries that gain levels or wear out show their level points or durability with "
               "`levelPointsElementList`.");
    QARN_MEANS(hudPlacementList, "Where the elements of `levelPointsElementList` stand against an equipment entry.");
    QARN_MEANS(levelPointsElementList,
               "The elements that show an equipment entry's level points, with `displayLevelPointsList`.");
    Meaning::EntryListKeys<Self>(builder);
    Meaning::SubMenuKeys<Self>(builder);
}

// Older data

void EquipmentMenuPart::SetData(Ref<DataObject> data) {
    TypeBrowserMenuPart::SetData(data);
    data->Get("enableDoubleClick", enableClick);
    data->Get("equipEnableDoubleClick", equipEnableClick);
    // The presence of `addBackType` stands for the whole older button format: all three buttons
    // are upgraded together when it is there, and none of them otherwise.
    if (data->Contains<bool>("addBackType")) {
        typeBackButton->DataUpgrade(data, "addBackType", "backFirstType");
        backButton->DataUpgrade(data, "addBack", "backFirst");
        unequipButton->DataUpgrade(data, "addUnequip", "unequipFirst");
    }
    // Both formats use the key `emptyButton`, so the kind of value tells them apart: an array is
    // the older one. A new button is made first, so the upgrade does not start from settings
    // already in the field.
    if (data->ContainsArray<Ref<DataObject>>("emptyButton")) {
        emptyButton = Make<ContentButton>();
        emptyButton->DataUpgrade(data->GetFileArray("emptyButton"));
    }
}

// What the screen asks

QarnDataType EquipmentMenuPart::TypeDataType() {
    return QarnDataType::EquipmentPart;
}

void EquipmentMenuPart::Subscribe(Ref<Combatant> user) {
    // `Show` and `ChangeCombatant` can name the same user one after the other; returning here
    // keeps the handlers from being attached twice.
    if (subscribedUser == user) {
        return;
    }
    // Must run before `subscribedUser` is overwritten, since that field is the only record of whom
    // to detach from. With an empty `user` the method ends up only detaching.
    Unsubscribe();
    subscribedUser = user;
    if (user) {
        user->Inventory()->ContentChanged() += QARN_BIND(this, InventoryChanged);
        user->Equipment()->Changed() += QARN_BIND(this, EquipmentChanged);
    }
}

// Detaches from the remembered combatant and not from `MenuUser()`, which may already be someone
// else by now. Calling it with nothing subscribed does no harm.
void EquipmentMenuPart::Unsubscribe() {
    if (subscribedUser) {
        subscribedUser->Inventory()->ContentChanged() -= QARN_BIND(this, InventoryChanged);
        subscribedUser->Equipment()->Changed() -= QARN_BIND(this, EquipmentChanged);
    }
    subscribedUser = {};
}

void EquipmentMenuPart::InventoryChanged(Ref<Inventory> /*inventory*/, ItemDropType type, int /*id*/, int /*level*/,
                                         int /*quantity*/, Ref<IShortcut> /*shortcut*/, bool /*showNotification*/,
                                         bool /*showConsole*/) {
    // The inventory feeds only the equipment box, so its changes matter only while that box is
    // active, and only for the two kinds listed there. What is worn is reported through
    // `EquipmentChanged`, which marks a refresh in any case.
    if ((type == ItemDropType::Weapon || type == ItemDropType::Armor) && GUIBox::IsActive(contentBox)) {
        MarkRefresh();
    }
}

void EquipmentMenuPart::EquipmentChanged(Ref<Combatant> /*combatant*/) {
    MarkRefresh();
}

void EquipmentMenuPart::Show(Ref<MenuScreen> owner) {
    screen = owner;
    CreateTypeList();
    // Both lists share one box here, so the configured `guiBoxID2` is overwritten and
    // `ContentBoxSetting` returns the same id as `TypeBoxSetting`.
    if (display == MenuBoxDisplay::Same) {
        guiBoxID2 = guiBoxID;
    }
    Subscribe(MenuUser());
    TypeBrowserMenuPart::Show();
}

void EquipmentMenuPart::ChangeCombatant(Ref<Combatant> /*old*/) {
    // The old combatant needs no handling here, because `Subscribe` detaches from the one it last
    // attached to.
    Subscribe(MenuUser());
    MarkRefresh();
}

void EquipmentMenuPart::Close(bool closeImmediately) {
    // Detached first, so inventory and equipment events no longer mark this part while its boxes
    // are closing.
    Unsubscribe();
    CloseBoxes(closeImmediately);
}

// Slots

Ref<EquipPartSlot> EquipmentMenuPart::Slot(int partID) const {
    auto user = MenuUser();
    return user ? user->Equipment()->Parts().GetOr(partID) : Ref<EquipPartSlot>();
}

int EquipmentMenuPart::RealPartID(int partID) const {
    if (auto slot = Slot(partID)) {
        // The slot writes the answering part into the local copy of `partID`. Without a slot the
        // id comes back unchanged.
        slot->GetRealPartID(partID);
    }
    return partID;
}

// Without a user nothing counts as blocked. Both lists ask this once per rebuild and make their
// entries inactive instead of leaving them out.
bool EquipmentMenuPart::ChangesBlocked() const {
    auto user = MenuUser();
    return user && user->Status()->Effects()->BlockEquipmentChange();
}

int EquipmentMenuPart::CurrentPartID() const {
    // An index outside the list gives -1, the same value the back entry has, so callers need only
    // one test for "no part".
    return typeAction.GetOr(current, -1);
}

// The part list

void EquipmentMenuPart::CreateTypeList() {
    typeList.Clear();
    auto user = MenuUser();
    if (!user) {
        return;
    }
    // A part for which the user has no slot never passes, whatever `onlyContributing` says.
    auto passes = [&](int part) {
        auto slot = Slot(part);
        return slot && slot->CheckContributing(onlyContributing);
    };
    if (allTypes && showEmptyTypes) {
        for (int part = 0; part < Qarn::EquipmentParts()->Count(); ++part) {
            if (passes(part)) {
                typeList.Add(part);
            }
        }
    } else if (allTypes) {
        typeList = user->Equipment()->GetAvailableParts(onlyContributing);
    } else {
        for (int part : availableTypeID) {
            auto slot = Slot(part);
            // With `showEmptyTypes` and `Ignore`, a part is listed even when the user has no slot
            // for it. Take `availableTypeID` 2 and 5 and a user with an available, passing slot
            // for 2 only: both are listed with `showEmptyTypes` on, and just 2 with it off.
            if (showEmptyTypes ? onlyContributing == Consider::Ignore || passes(part)
                               : slot && slot->Available() && passes(part)) {
                typeList.Add(part);
            }
        }
    }
    // Sorting comes last, because `CreateTypeChoices` walks this list in order and so gives the
    // box the same order.
    typeSorter->Sort(typeList, QarnDataType::EquipmentPart);
}

// Adds one entry to `typeChoice` and one part id to `typeAction` for each visible part. Hidden
// parts are skipped, so these two lists can be shorter than `typeList`, and an index from the box
// must be looked up in `typeAction`.
void EquipmentMenuPart::CreateTypeChoices() {
    typeChoice.Clear();
    typeAction.Clear();
    auto user = MenuUser();
    if (!user) {
        return;
    }
    // The list is made anew on each rebuild, since the user or the availability of its slots may
    // have changed since `Show`.
    CreateTypeList();
    // One element of type `Information` is enough to show the elements on every worn piece,
    // including those that neither gain levels nor have a durability (-1).
    const bool information = levelPointsElement.Any(
        [](const Ref<HUDLevelPoints>& element) { return element->type == HUDShortcutValueType::Information; });
    const bool blocked = ChangesBlocked();
    for (int part : typeList) {
        auto setting = Qarn::EquipmentParts()->Get(part);
        if (setting->hidden) {
            continue;
        }
        auto slot = Slot(part);
        // The worn piece is read from the slot that answers for the part. If part 3 is linked to
        // part 1, `RealPartID(3)` gives 1, and the entry of part 3 shows the piece worn on part 1.
        auto realSlot = Slot(RealPartID(part));
        auto equip = realSlot && realSlot->Equipped() ? realSlot->Equipment() : Ref<EquipShortcut>();
        Ref<ChoiceContent> entry;
        if (equip) {
            entry = typeContentLayout->GetChoiceContentForShortcut(equip, user);
        } else {
            // `unavailableButton` has no default, so it is tested too; while it is unset, an
            // unusable part falls back to `emptyButton`.
            const bool unavailable =
                showEmptyTypes && useUnavailableButton && unavailableButton && !(realSlot && realSlot->Available());
            entry = typeContentLayout->GetChoiceContentForButton(unavailable ? unavailableButton : emptyButton);
            typeContentLayout->UpdateContent(entry, setting,
                                             unavailable ? unavailableButtonPartIcon : emptyButtonPartIcon);
        }
        entry->SetTitle(typeContentLayout->GetTitleContent(setting));
        // Title and activity come from the part itself and not from the answering slot: a linked
        // part shows another part's piece but keeps its own name and its own lock.
        entry->SetActive(slot && slot->Available() && !slot->Locked() && !blocked);
        if (equip) {
            if (showTypePortraits) {
                entry->portrait = equip->GetPortrait(equipPortraitTypeID);
            }
            entry->isDragable = enableDrag;
            // A click count of 0 is how clicking is turned off for an entry, and the test below
            // reads it that way.
            entry->clickCount = enableClick ? clickCount : 0;
            entry->isTooltip = enableTooltip;
            const bool showHUD =
                displayLevelPoints && (information || equip->CanLevelUp() || equip->Durability() != -1);
            // The drag wrapper is fetched only when dragging, tooltips, clicks or level points
            // need it. It can be empty, hence the test before the elements are set.
            if (enableDrag || enableTooltip || entry->clickCount > 0 || showHUD) {
                auto wrapper = equip->GetDrag(user);
                entry->SetData(wrapper);
                if (wrapper && showHUD) {
                    wrapper->placement = hudPlacement;
                    wrapper->SetElements(List<Ref<HUDElement>>(levelPointsElement));
                }
            }
        } else if (enableEmptyPartTooltip) {
            // There is no piece to point at, so the wrapper carries the part's own setting for the
            // tooltip.
            entry->isTooltip = true;
            entry->SetData(Make<TooltipHUDWrapper>(setting, user));
        }
        typeChoice.Add(entry);
        typeAction.Add(part);
    }
    // Runs after the loop and is given both lists, so the back entry gets its place in each. Its
    // action is -1, which `ChooseType` takes as leaving.
    typeBackButton->AddButton(typeContentLayout, typeChoice, typeAction);
}

// The equipment list

void EquipmentMenuPart::CreateContentChoices() {
    contentChoice.Clear();
    equips.Clear();
    // Cleared on each rebuild; only `GetUnequipButton` sets it again, so it tells whether the
    // present list has an unequip entry.
    unequipAdded = false;
    auto user = MenuUser();
    if (!user) {
        return;
    }
    const int part = CurrentPartID();
    List<Ref<EquipShortcut>> list;
    // For the back entry or an index outside the list, `list` stays empty. The method still goes
    // on if there is a back or unequip button to show, and otherwise leaves the box without
    // entries.
    if (typeAction.HasIndex(current) && part != -1) {
        list = user->Inventory()->GetEquipmentByPart(part, /*addWeapons=*/true, /*addArmors=*/true);
    } else if (backButton->None() && unequipButton->None()) {
        return;
    }
    SortingFor(contentSorter)->Sort(user, list);
    const bool information = levelPointsElementList.Any(
        [](const Ref<HUDLevelPoints>& element) { return element->type == HUDShortcutValueType::Information; });
    const bool blocked = ChangesBlocked();
    const bool subMenuOnAccept = AcceptCallsSubMenu();
    for (auto equip : list) {
        if (!equip || (!allEquipment && !equip->CanEquip(user))) {
            continue;
        }
        const bool isNew = useNewContentLayout && equip->IsNewContent();
        auto entry = (isNew ? newContentLayout : contentLayout)->GetChoiceContentForShortcut(equip, user);
        // An entry that opens the sub menu stays active even when changes are blocked or the user
        // cannot wear the piece, because accepting it does not equip anything by itself.
        if (subMenuOnAccept && subMenu->CanUseSubMenu(equip, this)) {
            entry->SetActive(true);
        } else {
            // With `allEquipment` off, pieces that cannot be worn were already skipped above, so
            // `CanEquip` is asked again only when it is on.
            entry->SetActive(!blocked && (!allEquipment || equip->CanEquip(user)));
        }
        if (showEquipPortraits) {
            entry->portrait = equip->GetPortrait(equipPortraitTypeID);
        }
        entry->isDragable = equipEnableDrag;
        entry->clickCount = equipEnableClick ? equipClickCount : 0;
        entry->isTooltip = equipEnableTooltip;
        const bool showHUD =
            displayLevelPointsList && (information || equip->CanLevelUp() || equip->Durability() != -1);
        // As in the part list, the wrapper is fetched only when something uses it.
        if (equipEnableDrag || equipEnableTooltip || entry->clickCount > 0 || showHUD) {
            auto wrapper = equip->GetDrag(user);
            entry->SetData(wrapper);
            if (wrapper && showHUD) {
                wrapper->placement = hudPlacementList;
                wrapper->SetElements(List<Ref<HUDElement>>(levelPointsElementList));
            }
        }
        equips.Add(equip);
        contentChoice.Add(entry);
    }
    // Buttons at the same end go in by insertion at the front or by appending at the back, so which comes first in
    // the list depends on the order of adding.
    auto addBack = [&] { backButton->AddButton<Ref<EquipShortcut>>(contentLayout, contentChoice, equips); };
    auto addUnequip = [&] {
        if (unequipButton->None()) {
            return;
        }
        auto button = GetUnequipButton();
        if (!button) {
            return;
        }
        // The unequip entry gets a shortcut of set `None`, while the back entry has an empty
        // reference. `SetSelectionPreview` needs this difference to preview the part emptied.
        auto none = Make<EquipShortcut>();
        if (unequipButton->First()) {
            contentChoice.Insert(0, button);
            equips.Insert(0, none);
        } else {
            contentChoice.Add(button);
            equips.Add(none);
        }
    };
    // Take two pieces A and B with both buttons at the front and `unequipBeforeBack` off: unequip
    // goes in at 0, then back goes in at 0, giving back, unequip, A, B. With both at the end and
    // the setting on, the same order of calls gives A, B, unequip, back. With the buttons at
    // opposite ends the order of adding makes no difference. `UnequipIndex` counts on exactly
    // these positions and must be changed along with this.
    const bool bothFirst = backButton->First() && unequipButton->First();
    const bool bothLast = backButton->Last() && unequipButton->Last();
    if ((bothFirst && !unequipBeforeBack) || (bothLast && unequipBeforeBack)) {
        addUnequip();
        addBack();
    } else {
        addBack();
        addUnequip();
    }
}

// Returns nothing when no part entry is selected or when the part does not allow taking off and
// `unequipOnlyAllowed` is on. The caller then adds to neither list, which keeps them parallel.
Ref<ChoiceContent> EquipmentMenuPart::GetUnequipButton() {
    if (!typeAction.HasIndex(current)) {
        return {};
    }
    auto user = MenuUser();
    const int part = typeAction[current];
    const bool validPart = !Slot(part).IsNull();
    // A part without a slot, such as the back entry, becomes -1, which leaves `realSlot` empty.
    // The test of `realSlot` below then comes before `Get(real)`, so no setting is looked up for
    // -1.
    const int real = validPart ? RealPartID(part) : -1;
    auto realSlot = Slot(real);
    if (unequipOnlyAllowed && (!realSlot || !Qarn::EquipmentParts()->Get(real)->allowUnequip)) {
        return {};
    }
    // Set only after the early returns above, since `ChooseContent` relies on it to know that the
    // entry really is in the list.
    unequipAdded = true;
    auto button = unequipButton->GetButton(contentLayout);
    auto slot = Slot(part);
    // `realSlot` is tested first: it is set only if the part has a slot of its own, which makes
    // `slot` usable in the rest of the condition. A linked part counts as filled although it wears
    // nothing itself.
    bool active = realSlot && part != -1 && !ChangesBlocked() && slot->Available() && !slot->Locked() &&
                  (slot->Equipped() || slot->IsLinked());
    // The question whether the piece may come off goes to the answering slot, because that is the
    // one holding it.
    if (active && realSlot->Equipped()) {
        active = realSlot->CheckAllowUnequip(real, user);
    }
    button->SetActive(active);
    return button;
}

// Works out the position from the button settings alone and does not check that the entry was
// added. With six entries and both buttons at the end, `unequipBeforeBack` gives 4 and otherwise
// 5. With both at the front it gives 0 with the setting on and 1 with it off.
int EquipmentMenuPart::UnequipIndex() const {
    const int count = contentChoice.Count();
    if (unequipButton->First()) {
        return backButton->First() && !unequipBeforeBack ? 1 : 0;
    }
    if (unequipButton->Last()) {
        return backButton->Last() && unequipBeforeBack ? count - 2 : count - 1;
    }
    return -1;
}

// Titles, headers and descriptions

std::string EquipmentMenuPart::TypeTitle() {
    return useTypeTitle ? typeTitle.GetOr(Qarn::Game()->Language()) : std::string();
}

std::string EquipmentMenuPart::ContentTitle() {
    if (!useTitle) {
        return {};
    }
    // `%n` in the title becomes the part's name, or nothing when no part is selected: "Wear on %n"
    // turns into "Wear on Head" for a part named Head.
    const int part = CurrentPartID();
    const std::string name = part != -1 ? Qarn::EquipmentParts()->GetName(part) : std::string();
    return Text::Replace(title.GetOr(Qarn::Game()->Language()), "%n", name);
}

Ref<HeaderContent> EquipmentMenuPart::TypeHeader() {
    return partHeaderTexts->GetContent();
}

Ref<HeaderContent> EquipmentMenuPart::ContentHeader() {
    return headerTexts->GetContent();
}

// Describes an entry by the worn piece or, with nothing worn, by the setting of the answering
// part. It returns nothing only when the entry has no slot, as with the back entry.
Ref<IContentSimple> EquipmentMenuPart::GetPartContent(int index) {
    const int part = typeAction.GetOr(index, -1);
    if (!Slot(part)) {
        return {};
    }
    const int real = RealPartID(part);
    auto realSlot = Slot(real);
    if (realSlot && realSlot->Equipped()) {
        return realSlot->Equipment();
    }
    return Qarn::EquipmentParts()->Get(real);
}

Ref<IContentSimple> EquipmentMenuPart::TypeEntryContent(int index) {
    return GetPartContent(index);
}

Ref<IContentSimple> EquipmentMenuPart::ContentEntryContent(int index) {
    return equips.GetOr(index);
}

void EquipmentMenuPart::UnmarkView() {
    auto user = MenuUser();
    if (!user) {
        return;
    }
    for (auto equip : equips) {
        // The back entry holds an empty reference in `equips` and has nothing to unmark.
        if (equip) {
            equip->UnmarkView(user, -1);
        }
    }
}

void EquipmentMenuPart::UnmarkSelection() {
    auto user = MenuUser();
    // `GetOr` covers an index outside the list, and the test below also skips the back entry.
    auto equip = equips.GetOr(current2);
    if (user && equip) {
        equip->UnmarkSelection(user, -1);
    }
}

void EquipmentMenuPart::CheckContentMarks() {
    if (auto inventory = UserInventory()) {
        // Limits the check to weapons and armours, the two kinds this part lists.
        ContentKinds kinds;
        kinds.weapons = true;
        kinds.armors = true;
        inventory->CheckDataChanged(kinds);
    }
}

// The boxes' reports

// With a part selected, the preview shows the status as it would be with the entry's equipment on that part; the
// unequip entry, of set None, previews the part emptied.
void EquipmentMenuPart::SetSelectionPreview() {
    auto tooltip = Qarn::GUI()->Tooltip();
    // With no entry at `current2` the old preview is cleared, so it does not stay up for an entry
    // that is gone.
    if (!contentChoice.HasIndex(current2)) {
        tooltip->SetPreview({});
        return;
    }
    auto equip = equips[current2];
    const int part = CurrentPartID();
    Ref<IPreviewable> content;
    // The wrapper ties the piece to the selected part, so the preview is worked out for that part.
    // Without a part the piece itself is previewed.
    if (part != -1) {
        content = Make<EquipPartWrapperShortcut>(part, equip);
    } else {
        content = equip;
    }
    tooltip->SetPreview(Make<PreviewSelection>(MenuUser(), std::nullopt, content, equipEnableTooltip, contentBox));
}

void EquipmentMenuPart::SelectionChanged(int index, Ref<GUIBox> origin) {
    // Must come first: a box that is not open is an empty reference, and an empty `origin` would
    // compare equal to it below.
    if (origin.IsNull()) {
        return;
    }
    if (origin == typeBox) {
        // The preview belongs to an equipment entry of the part selected before, so it is dropped
        // on a change of part.
        Qarn::GUI()->Tooltip()->SetPreview({});
        // Set before the calls below, which find the selected part through `current`.
        current = index;
        ShowDescription(typeBox);
        if (ContentsFollowTypes()) {
            ShowContents(/*openFocused=*/false);
        }
    } else if (origin == contentBox) {
        current2 = index;
        ShowDescription(contentBox);
        // An entry selected while the box has no focus, as when its list merely follows the part
        // box, keeps its mark, since the player has not gone to it yet.
        if (contentBox->Focused()) {
            UnmarkSelection();
        }
        SetSelectionPreview();
    }
}

void EquipmentMenuPart::ChooseType(int index) {
    // An entry can be accepted without having been selected before; this brings the description
    // and the dependent list up to date first. `index` must lie within `typeAction`.
    if (index != current) {
        SelectionChanged(index, typeBox);
    }
    current = index;
    const int part = typeAction[index];
    if (part == -1) {
        Cancel(typeBox);
        return;
    }
    // Done before `TypeChosen`, so the list of equipment is opened with the part already asked to
    // give up its piece.
    if (acceptUnequipsPart) {
        MenuUser()->Equipment()->UnequipAccess(part, MenuUser(), /*reset=*/true, /*force=*/false);
    }
    if (showEquipBox) {
        TypeChosen();
    }
}

// Tells three kinds of entry apart: a piece is equipped or handed to the sub menu, the unequip
// entry empties the part, and the back entry does neither. All but the sub menu case end in
// `Cancel`, which leaves the equipment box.
void EquipmentMenuPart::ChooseContent(int index) {
    current2 = index;
    auto user = MenuUser();
    auto equip = equips[index];
    if (equip && equip->Type() != EquipSet::None) {
        if (AcceptCallsSubMenu() && subMenu->CanUseSubMenu(equip, this)) {
            subMenu->Show(equip, this, /*asAction=*/true);
            // Returns without `Cancel`, so the equipment box is not left while the sub menu is in
            // use.
            return;
        }
        // With an empty reference or set `None`, control goes to the test below, so only real
        // pieces are equipped.
        user->Equipment()->EquipAccess(CurrentPartID(), equip, user, user, /*reset=*/true);
    } else if (unequipAdded && index == UnequipIndex()) {
        // The flag is needed because `UnequipIndex` does not know whether the entry was left out.
        // With both buttons at the front and `unequipBeforeBack` on, it gives 0; if the unequip
        // entry is missing, the back entry sits at 0, and accepting it would otherwise take the
        // piece off.
        user->Equipment()->UnequipAccess(CurrentPartID(), user, /*reset=*/true, /*force=*/false);
    }
    Cancel(contentBox);
}

// Refreshes whether or not the choice was canceled, and returns the focus only if the equipment
// box still exists.
void EquipmentMenuPart::CombatantChoiceClosed(bool /*canceled*/) {
    MarkRefresh();
    if (contentBox) {
        contentBox->SetFocus();
    }
}

void EquipmentMenuPart::Cancel(Ref<GUIBox> origin) {
    // The marks are checked for both boxes, and before either is left.
    CheckContentMarks();
    if (origin == typeBox) {
        if (screen) {
            screen->Close();
        }
    } else if (origin == contentBox) {
        ContentCanceled();
    }
}

// Keys

bool EquipmentMenuPart::Tick(Ref<GUIBox> origin) {
    // The reference is empty for the back entry or when nothing is selected, so the key handling
    // has to cope with that.
    return TickSubMenuKeys(origin, equips.GetOr(current2), /*asAction=*/true);
}

}  // namespace QarnFramework::Menu::Parts
