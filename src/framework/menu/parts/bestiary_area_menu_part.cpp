/*
 * Supplies the levels of a bestiary browsed by area: area types at level 0, areas at 1, entries at
 * 2 and pages at 3. The base class asks for a level by its number; level 1 is answered here, while
 * questions about a single entry go back to BestiaryMenuPart. Data flows downwards: the gathered
 * types fill the areas, the area selected by current2 fills the entries, and current3 picks the
 * entry whose new mark is removed. A list therefore has to be built before the one below it.
 */
#include "framework/menu/parts/bestiary_area_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/area.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(BestiaryAreaMenuPart, BestiaryMenuPart) {
    // The class is registered with BestiaryMenuPart as its base, so the options that come from the
    // second base, TypeBrowsingOptions, are added by this call, bound to area types.
    TypeBrowsingOptions::Store<Self>(builder, QarnDataType::AreaType);
    QARN_STORED(displayArea);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(displayBestiary);
    QARN_STORED_WITH(guiBoxID2, Id(QarnDataType::GUIBox));
    QARN_STORED(enableAreaTooltip, showAreaPortraits);
    QARN_STORED_WITH(areaPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(areaSorter, areaBackButton, useTitleArea);
    QARN_STORED_WITH(titleArea, Per(QarnDataType::Language));
    QARN_STORED(useNewAreaContentLayout, areaContentLayout, newAreaContentLayout, areaHeaderTexts, displayEntry);
    QARN_STORED_WITH(guiBoxID3, Id(QarnDataType::GUIBox));
    QARN_STORED(bestiaryCloseTypeBox, bestiaryBackButton, useTitleBestiary);
    QARN_STORED_WITH(titleBestiary, Per(QarnDataType::Language));
    QARN_STORED(entryContentLayout);
    QARN_STORED_WITH(guiBoxID4, Id(QarnDataType::GUIBox));
    QARN_STORED(entryCloseTypeBox, entryCloseAreaBox);
    QARN_HOLDS(areaChoice, areas);
    QARN_MEANS(displayArea,
               "How the area types' box and the areas' box share the screen: the same box, one at a time, both open, "
               "or the next opening once one is chosen.");
    QARN_MEANS(guiBoxID, "The GUI box of the area types.");
    QARN_MEANS(displayBestiary, "How the areas' box and the entries' box share the screen, in the same ways.");
    QARN_MEANS(guiBoxID2, "The GUI box of the areas.");
    QARN_MEANS(enableAreaTooltip, "Pointing at an area shows its tooltip.");
    QARN_MEANS(showAreaPortraits, "Each area's entry carries its portrait of type `areaPortraitTypeID`.");
    QARN_MEANS(areaPortraitTypeID, "Which of an area's portraits its entry shows, with `showAreaPortraits`.");
    QARN_MEANS(areaSorter, "The order of the areas.");
    QARN_MEANS(areaBackButton, "Adds a back entry to the list of areas.");
    QARN_MEANS(useTitleArea, "The areas' box shows `titleArea` as its title.");
    QARN_MEANS(titleArea, "The areas' box's title in each language, with `useTitleArea`; \"%n\" is the type shown.");
    QARN_MEANS(useNewAreaContentLayout, "An area that is new to the player is laid out with `newAreaContentLayout`.");
    QARN_MEANS(areaContentLayout, "How each area is laid out.");
    QARN_MEANS(newAreaContentLayout, "How a new area is laid out, with `useNewAreaContentLayout`.");
    QARN_MEANS(areaHeaderTexts, "Column headers shown above the areas.");
    QARN_MEANS(displayEntry, "How the entries' box and the pages share the screen, in the same ways.");
    QARN_MEANS(guiBoxID3, "The GUI box of the entries of the chosen area.");
    QARN_MEANS(bestiaryCloseTypeBox, "The area types' box closes when the entries open.");
    QARN_MEANS(bestiaryBackButton, "Adds a back entry to the list of entries.");
    QARN_MEANS(useTitleBestiary, "The entries' box shows `titleBestiary` as its title.");
    QARN_MEANS(titleBestiary,
               "The entries' box's title in each language, with `useTitleBestiary`; \"%n\" is the area shown.");
    QARN_MEANS(entryContentLayout, "How each entry is laid out.");
    QARN_MEANS(guiBoxID4, "The GUI box of the pages.");
    QARN_MEANS(entryCloseTypeBox, "The area types' box closes when the pages open.");
    QARN_MEANS(entryCloseAreaBox, "The areas' box closes when the pages open.");
}

void BestiaryAreaMenuPart::SetData(Ref<DataObject> data) {
    BestiaryMenuPart::SetData(data);
    // The upgrades run after the base has read the data, so older keys are applied on top of what
    // was loaded.
    UpgradeTypeKeys(data);
    // The presence of this one key decides for all three back buttons; data without it leaves them
    // as they were loaded.
    if (data->Contains<bool>("addBackType")) {
        areaBackButton->DataUpgrade(data, "addBackArea", "backFirstArea");
        typeBackButton->DataUpgrade(data, "addBackType", "backFirstType");
        bestiaryBackButton->DataUpgrade(data, "addBackBestiary", "backFirstBestiary");
    }
}

// A setting belongs to the upper of two neighbouring boxes: level 0 gives how types and areas
// share the screen, level 1 areas and entries, and any other level entries and pages.
MenuBoxDisplay BestiaryAreaMenuPart::Display(int level) {
    return level == 0 ? displayArea : level == 1 ? displayBestiary : displayEntry;
}

// The field names run one ahead of the levels: level 1 is guiBoxID2 and level 3 is guiBoxID4. The
// result refers to the field itself, so writing through it changes the part's setting.
int& BestiaryAreaMenuPart::BoxSetting(int level) {
    switch (level) {
        case 0:
            return guiBoxID;
        case 1:
            return guiBoxID2;
        case 2:
            return guiBoxID3;
        default:
            return guiBoxID4;
    }
}

// Tells whether opening level `shown` closes the box of level `upper`. For example, (3, 1) asks
// whether the pages close the areas and gives entryCloseAreaBox, while (1, 0) and (3, 2) are false
// whatever the settings.
bool BestiaryAreaMenuPart::ShowingCloses(int shown, int upper) {
    if (shown == 2) {
        return upper == 0 && bestiaryCloseTypeBox;
    }
    return shown == 3 && ((upper == 0 && entryCloseTypeBox) || (upper == 1 && entryCloseAreaBox));
}

// The types

Ref<TypeTreeData> BestiaryAreaMenuPart::TypeAt(int id) {
    return Qarn::AreaTypes()->Get(id);
}

int BestiaryAreaMenuPart::TypeCount() {
    return Qarn::AreaTypes()->Count();
}

List<int> BestiaryAreaMenuPart::KnownTypes(int parent) {
    return Handler()->GetAreaTypes(parent);
}

bool BestiaryAreaMenuPart::HoldsType(bool checkParent, int id, bool onlyNew) {
    return Handler()->HasAreaType(checkParent, id, onlyNew);
}

bool BestiaryAreaMenuPart::HoldsNewTypes(const List<int>& types) {
    return Handler()->HasNewAreaTypes(/*checkParent=*/true, types);
}

// The test covers the whole bestiary, whichever area type is selected.
bool BestiaryAreaMenuPart::HoldsAnything() {
    return !Handler()->IsEmpty();
}

// The areas and their entries

void BestiaryAreaMenuPart::BuildList(int level) {
    if (level == 1) {
        CreateAreaChoices();
    } else {
        CreateBestiaryChoices();
    }
}

void BestiaryAreaMenuPart::CreateAreaChoices() {
    // Both lists are emptied together because they are read with the same index; clearing only one
    // would pair choices with the wrong areas.
    areas.Clear();
    areaChoice.Clear();
    if (typeDisplay == MenuTypeDisplay::Tabs) {
        CreateTypeChoices();
    }
    auto handler = Handler();
    // Several types can be gathered at once, and each call adds its areas to the same list, so
    // sorting waits until the loop is done.
    for (int type : GatheredTypes()) {
        handler->GetAreasByType(mergeSubTypes, type, areas);
    }
    if (!areas.IsEmpty()) {
        areaSorter->Sort(areas);
        for (auto area : areas) {
            // The handler is asked for new content only when the separate layout is in use;
            // otherwise the plain layout is taken without a lookup.
            auto layout = useNewAreaContentLayout && handler->HasNewArea(area->RealID()) ? newAreaContentLayout
                                                                                         : areaContentLayout;
            auto choice = layout->GetChoiceContentForContent(area, MenuUser());
            if (showAreaPortraits) {
                choice->portrait = area->GetPortrait(areaPortraitTypeID);
            }
            if (enableAreaTooltip) {
                choice->isTooltip = true;
                choice->SetData(Make<TooltipHUDWrapper>(area, MenuUser()));
            }
            areaChoice.Add(choice);
        }
    }
    // The back entry goes in after sorting and into both lists, as an empty area in `areas`, so
    // the sorter never meets it and the indices still match. It is added even when no area was
    // found.
    areaBackButton->AddButton<Ref<Area>>(areaContentLayout, areaChoice, areas);
}

// Gives -1 both for an index outside the list and for the back entry, whose area is empty. Callers
// test for a negative ID before they use it.
int BestiaryAreaMenuPart::SelectedArea() const {
    return areas.HasIndex(current2) && areas[current2] ? areas[current2]->RealID() : -1;
}

void BestiaryAreaMenuPart::CreateBestiaryChoices() {
    entries.Clear();
    entryChoice.Clear();
    const int area = SelectedArea();
    // With no area selected, nothing is fetched, and the list holds at most the back entry.
    if (area >= 0) {
        Handler()->GetEntriesByArea(area, entries);
    }
    // An entry counts as new here only if it is new in the selected area. One that is new in area
    // 3 but not in area 5 gets the plain layout while area 5 is shown.
    CreateEntryChoices(entryContentLayout, bestiaryBackButton, [area](Ref<BestiaryEntry> entry) {
        return entry->IsNewContent() && entry->NewAreaIDs().Contains(area);
    });
}

List<Ref<ChoiceContent>>& BestiaryAreaMenuPart::ChoicesOf(int level) {
    return level == 1 ? areaChoice : BestiaryMenuPart::ChoicesOf(level);
}

// The index is checked before the area is read, and the back entry counts as holding nothing.
// EntryContent relies on this before it indexes `areas`.
bool BestiaryAreaMenuPart::HoldsEntry(int level, int index) {
    return level == 1 ? areas.HasIndex(index) && areas[index] : BestiaryMenuPart::HoldsEntry(level, index);
}

Ref<IContentSimple> BestiaryAreaMenuPart::EntryContent(int level, int index) {
    if (level != 1) {
        return BestiaryMenuPart::EntryContent(level, index);
    }
    return HoldsEntry(1, index) ? Ref<IContentSimple>(areas[index]) : Ref<IContentSimple>();
}

std::string BestiaryAreaMenuPart::Title(int level) {
    return level == 1 ? GetTitleArea() : GetTitleBestiary();
}

std::string BestiaryAreaMenuPart::GetTitleArea() {
    return TypeNamedTitle(useTitleArea, titleArea);
}

// The bestiary's title names the selected area choice, which for the back entry is that entry's text.
std::string BestiaryAreaMenuPart::GetTitleBestiary() {
    if (!useTitleBestiary) {
        return {};
    }
    std::string name;
    // The lookup uses the choices, not `areas`, since the back entry has a text but no area. If
    // nothing is selected the name stays empty: "Beasts of %n" gives "Beasts of Marsh" for a
    // choice named Marsh, and "Beasts of " without one.
    if (areaChoice.HasIndex(current2)) {
        auto shown = areaChoice[current2]->Content();
        name = shown ? shown->text : std::string();
    }
    return Text::Replace(InLanguage(titleBestiary), "%n", name);
}

Ref<HeaderContent> BestiaryAreaMenuPart::Header(int level) {
    return level == 1 ? areaHeaderTexts->GetContent() : BestiaryMenuPart::Header(level);
}

// New marks are kept for each area in which the entry is new.

void BestiaryAreaMenuPart::UnmarkView() {
    auto rule = MarkNewContent::Bestiary();
    if (!rule->IsUnmarkView()) {
        return;
    }
    // The area is passed along with each entry so that the mark is removed for this area; the same
    // entry may still be new in another one.
    const int area = SelectedArea();
    for (auto entry : entries) {
        if (entry && entry->IsNewContent()) {
            rule->UnmarkView(entry, area);
        }
    }
}

void BestiaryAreaMenuPart::UnmarkSelection() {
    const int area = SelectedArea();
    // The order matters: the first test makes sure that entries[current3] can be read by the last
    // one. An entry that is new only elsewhere is left alone.
    if (!HoldsBestiaryEntry(current3) || area < 0 || !entries[current3]->NewAreaIDs().Contains(area)) {
        return;
    }
    // The handler is told of a change only when the rule reports that it removed a mark.
    if (MarkNewContent::Bestiary()->UnmarkSelection(entries[current3], area)) {
        Handler()->MarkDataChanged(/*fireChanged=*/true);
    }
}

}  // namespace QarnFramework::Menu::Parts
