/*
 * Browses the bestiary on three levels: combatant types (0), the entries known of the chosen type
 * (1) and the pages about one entry (2). The base class and TypeBrowsingOptions drive the boxes
 * and ask this class for data, which it takes from the combatant type registry and the bestiary
 * handler. Building the entry list gathers the selected types, fills `entries` from the handler
 * and turns them into choices. The new marks are cleared here too, from the same `entries`, so the
 * list has to be built before there is anything to unmark.
 */
#include "framework/menu/parts/bestiary_type_menu_part.h"

#include "framework/combatants/core/combatant_type.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/bestiary/bestiary_handler.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(BestiaryTypeMenuPart, BestiaryMenuPart) {
    TypeBrowsingOptions::Store<Self>(builder, QarnDataType::CombatantType);
    QARN_STORED(display);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(displayText);
    QARN_STORED_WITH(guiBoxID2, Id(QarnDataType::GUIBox));
    QARN_STORED(backButton, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(bestiaryContentLayout);
    QARN_STORED_WITH(guiBoxID3, Id(QarnDataType::GUIBox));
    QARN_STORED(closeTypeBox);
    QARN_MEANS(display,
               "How the combatant types' box and the entries' box share the screen: the same box, one at a time, both "
               "open, or the entries' box opening once a type is chosen.");
    QARN_MEANS(guiBoxID, "The GUI box of the combatant types.");
    QARN_MEANS(displayText, "How the entries' box and the pages share the screen, in the same ways as `display`.");
    QARN_MEANS(guiBoxID2, "The GUI box of the entries.");
    QARN_MEANS(backButton, "Adds a back entry to the list of entries.");
    QARN_MEANS(useTitle, "The entries' box shows `title` as its title.");
    QARN_MEANS(title, "The entries' box's title in each language, with `useTitle`; \"%n\" is the type shown.");
    QARN_MEANS(bestiaryContentLayout, "How each entry is laid out.");
    QARN_MEANS(guiBoxID3, "The GUI box of the pages.");
    QARN_MEANS(closeTypeBox, "The types' box closes when the pages open.");
}

void BestiaryTypeMenuPart::SetData(Ref<DataObject> data) {
    // The base class reads first, so that the upgrades below work on fields that are already
    // loaded and are not overwritten by them.
    BestiaryMenuPart::SetData(data);
    UpgradeTypeKeys(data);
    // A plain bool under "addBackType" marks the older form of both back entries, so this one key
    // decides the upgrade of the types' and of the entries' back button.
    if (data->Contains<bool>("addBackType")) {
        typeBackButton->DataUpgrade(data, "addBackType", "backFirstType");
        backButton->DataUpgrade(data, "addBack", "backFirst");
    }
}

int& BestiaryTypeMenuPart::BoxSetting(int level) {
    // Returned by reference, so a caller can also change the stored ID. Any level other than 0 and
    // 1 means the pages, which fits LevelCount() being 3.
    return level == 0 ? guiBoxID : level == 1 ? guiBoxID2 : guiBoxID3;
}

// The types

Ref<TypeTreeData> BestiaryTypeMenuPart::TypeAt(int id) {
    return Qarn::CombatantTypes()->Get(id);
}

int BestiaryTypeMenuPart::TypeCount() {
    return Qarn::CombatantTypes()->Count();
}

List<int> BestiaryTypeMenuPart::KnownTypes(int parent) {
    return Handler()->GetCombatantTypes(parent);
}

bool BestiaryTypeMenuPart::HoldsType(bool checkParent, int id, bool onlyNew) {
    return Handler()->HasCombatantType(checkParent, id, onlyNew);
}

bool BestiaryTypeMenuPart::HoldsNewTypes(const List<int>& types) {
    // Parents are included in the question, whereas HoldsType leaves that choice to its caller.
    return Handler()->HasNewCombatantTypes(/*checkParent=*/true, types);
}

bool BestiaryTypeMenuPart::HoldsAnything() {
    return !Handler()->IsEmpty();
}

// The entries

void BestiaryTypeMenuPart::BuildList(int /*level*/) {
    // The level is ignored: whichever level is asked for, the entries are gathered and built anew.
    CreateBestiaryChoices();
}

void BestiaryTypeMenuPart::CreateBestiaryChoices() {
    // Cleared once, before the loop over the types, because the handler fills this same list for
    // one type after another.
    entries.Clear();
    entryChoice.Clear();
    if (typeDisplay == MenuTypeDisplay::Tabs) {
        // With tabs, the type choices are rebuilt along with the entries.
        CreateTypeChoices();
    }
    auto handler = Handler();
    for (int type : GatheredTypes()) {
        handler->GetEntriesByType(mergeSubTypes, type, entries);
    }
    // An entry that is new only for an area it was met in is no news about its type.
    CreateEntryChoices(bestiaryContentLayout, backButton,
                       [](Ref<BestiaryEntry> entry) { return entry->IsNewContent() && entry->StatusChanged(); });
}

// New marks: an entry whose status changed loses them for all its areas at once.

void BestiaryTypeMenuPart::UnmarkView() {
    auto rule = MarkNewContent::Bestiary();
    if (!rule->IsUnmarkView()) {
        return;
    }
    for (auto entry : entries) {
        // The test matches the one that marks entries as new in CreateBestiaryChoices. An entry
        // that is new only for an area keeps its marks here, and the empty slot of the back entry
        // is skipped.
        if (entry && entry->IsNewContent() && entry->StatusChanged()) {
            rule->UnmarkView(entry, -1);
        }
    }
}

void BestiaryTypeMenuPart::UnmarkSelection() {
    // HoldsBestiaryEntry comes first because the selection may stand on the back entry, whose slot
    // is empty. The handler reports a change only when a mark was really removed.
    if (HoldsBestiaryEntry(current2) && MarkNewContent::Bestiary()->UnmarkSelection(entries[current2], -1)) {
        Handler()->MarkDataChanged(/*fireChanged=*/true);
    }
}

}  // namespace QarnFramework::Menu::Parts
