/*
 * Holds what bestiary parts share: turning entries into choices, showing the pages about the
 * selected entry, and handling keys while those pages are open. A derived part fills `entries` and
 * then calls CreateEntryChoices, which adds the matching choices. Selections are reached by level
 * through SelectionAt, so the code here works however many levels lie above the entries. The key
 * handlers change a selection first and then show the page level again, which reads the new value.
 */
#include "framework/menu/parts/bestiary_menu_part.h"

#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/page_keys.h"
#include "framework/hud/bestiary/bestiary_hud_content.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(BestiaryMenuPart, JournalMenuPart) {
    QARN_STORED(showBestiaryPortrait);
    QARN_STORED_WITH(bestiaryPortraitType, Id(QarnDataType::PortraitType));
    QARN_STORED(bestiarySorter, useNewEntryContentLayout, newEntryContentLayout, headerTexts, showOkButton,
                showCancelButton, showEntryPortrait);
    QARN_STORED_WITH(entryPortraitType, Id(QarnDataType::PortraitType));
    QARN_STORED(entryInfo, useEntryNavigationKeys, entryNavigationKeepPage);
    QARN_STORED_WITH(nextEntryKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(prevEntryKey, Id(QarnDataType::InputKey));
    QARN_STORED(entryNavigationAudioType);
    QARN_HOLDS(entryChoice, entries);
    QARN_MEANS(showBestiaryPortrait,
               "Each bestiary entry carries the combatant's portrait of type `bestiaryPortraitType`.");
    QARN_MEANS(bestiaryPortraitType, "Which portrait the entries show, with `showBestiaryPortrait`.");
    QARN_MEANS(bestiarySorter, "The order of the bestiary entries.");
    QARN_MEANS(useNewEntryContentLayout,
               "An entry that is new to the player is laid out with `newEntryContentLayout`.");
    QARN_MEANS(newEntryContentLayout, "How a new entry is laid out, with `useNewEntryContentLayout`.");
    QARN_MEANS(headerTexts, "Column headers shown above the entries.");
    QARN_MEANS(showOkButton, "The pages' box shows its ok button; the part by types always shows it.");
    QARN_MEANS(showCancelButton, "The pages' box shows its cancel button, in the part by areas.");
    QARN_MEANS(showEntryPortrait, "The pages show the combatant's portrait of type `entryPortraitType`.");
    QARN_MEANS(entryPortraitType, "Which portrait the pages show, with `showEntryPortrait`.");
    QARN_MEANS(entryInfo, "The pages that show what is known of the combatant, and the keys that turn them.");
    QARN_MEANS(useEntryNavigationKeys,
               "While the pages are open, `nextEntryKey` and `prevEntryKey` go to the next or previous entry.");
    QARN_MEANS(entryNavigationKeepPage,
               "Going to another entry keeps the page shown; off, it starts on the first page.");
    QARN_MEANS(nextEntryKey, "The key that goes to the next entry, with `useEntryNavigationKeys`.");
    QARN_MEANS(prevEntryKey, "The key that goes to the previous entry, with `useEntryNavigationKeys`.");
    QARN_MEANS(entryNavigationAudioType, "Which of the box's sounds plays when the keys change the entry.");
}

namespace {

// Wraps an index around a list in either direction: with 5 items, 5 becomes 0 and -1 becomes 4. An
// empty list gives 0, which also keeps the remainder from dividing by zero.
int WrappedBestiaryIndex(int index, int count) {
    if (count <= 0) {
        return 0;
    }
    index = Remainder(index, count);
    return index < 0 ? index + count : index;
}

}  // namespace

Ref<BestiaryHandler> BestiaryMenuPart::Handler() const {
    return Qarn::Game()->Bestiary();
}

// Gives the journal base the bestiary's handler, so its general work runs on the same data as the
// code here.
Ref<JournalHandler> BestiaryMenuPart::Journal() {
    return Handler();
}

// Only appends to `entryChoice`, so the caller has to clear it and fill `entries` beforehand.
// `showsNew` lets each part decide what counts as new, and it is asked only when the separate
// layout is in use.
void BestiaryMenuPart::CreateEntryChoices(Ref<ContentLayout> plain, Ref<AddBackButton> back,
                                          FunctionRef<bool(Ref<BestiaryEntry>)> showsNew) {
    if (!entries.IsEmpty()) {
        bestiarySorter->Sort(entries);
        for (auto entry : entries) {
            auto layout = useNewEntryContentLayout && showsNew(entry) ? newEntryContentLayout : plain;
            auto choice = layout->GetChoiceContentForBestiary(entry);
            if (showBestiaryPortrait) {
                choice->portrait = Qarn::Combatants()->Get(entry->CombatantID())->GetPortrait(0, bestiaryPortraitType);
            }
            entryChoice.Add(choice);
        }
    }
    // Added after sorting and to both lists, which keeps their indices equal; the empty entry that
    // it leaves in `entries` is why readers check an entry before using it.
    back->AddButton<Ref<BestiaryEntry>>(plain, entryChoice, entries);
}

bool BestiaryMenuPart::HoldsEntry(int /*level*/, int index) {
    return HoldsBestiaryEntry(index);
}

Ref<IContentSimple> BestiaryMenuPart::EntryContent(int /*level*/, int index) {
    // An index without an entry, such as that of the back button, gives empty content instead of
    // reading `entries`.
    return HoldsBestiaryEntry(index) ? Ref<IContentSimple>(entries[index]) : Ref<IContentSimple>();
}

Ref<HeaderContent> BestiaryMenuPart::Header(int level) {
    return level == EntryLevel() ? headerTexts->GetContent() : Ref<HeaderContent>();
}

// The pages show a combatant made from the entry, which reveals only what the entry knows.
void BestiaryMenuPart::ShowDetailsIn(Ref<GUIBox> pageBox) {
    const int selected = SelectionAt(EntryLevel());
    // If the selection holds no entry, the pages are still set up, with an empty combatant.
    auto combatant = HoldsBestiaryEntry(selected) ? entries[selected]->GetCombatant() : Ref<Combatant>();
    // Passing -1 stands for no portrait.
    const int portraitType = showEntryPortrait ? entryPortraitType : -1;
    const int page = SelectionAt(PageLevel());
    // Content that already shows bestiary pages is updated in place; new content is made only when
    // the box holds something else. The button flag is passed only on that second path.
    if (auto shown = As<BestiaryHUDContent>(pageBox->Content())) {
        entryInfo->UpdateBestiaryPage(shown, this, combatant, portraitType, page);
    } else {
        pageBox->SetContent(
            entryInfo->GetBestiaryPage(this, combatant, portraitType, page, showOkButton || showCancelButton));
    }
}

void BestiaryMenuPart::DetailsChosen(int /*index*/) {
    // Accepting on a page turns to the next one, and after the last it starts again at the first.
    if (entryInfo->pageKeys->acceptNext) {
        ChangeEntryPage(1);
    }
}

bool BestiaryMenuPart::TickDetails(Ref<GUIBox> origin) {
    // Keys count only for the pages' own box, and the null test keeps an empty origin from
    // matching a box that is not there.
    if (origin.IsNull() || origin != BoxAt(PageLevel())) {
        return false;
    }
    // Entry keys come before page keys, and the next key before the previous one, so one tick
    // makes at most one of these changes. True is returned even if the list is too short to move.
    if (useEntryNavigationKeys) {
        if (Qarn::InputKeys()->Get(nextEntryKey)->GetButton()) {
            ChangeEntryKey(1, origin);
            return true;
        }
        if (Qarn::InputKeys()->Get(prevEntryKey)->GetButton()) {
            ChangeEntryKey(-1, origin);
            return true;
        }
    }
    // The page keys get the number of pages and call ChangeEntryPage with the step to take.
    return entryInfo->pageKeys->UsePageKeys(origin, entryInfo->page.Count(), QARN_BIND(this, ChangeEntryPage));
}

// The back entry is stepped over.
void BestiaryMenuPart::ChangeEntryKey(int change, Ref<GUIBox> origin) {
    // The count includes the back entry. With one real entry and a back entry it is 2, and the
    // loop below comes round to the same entry again.
    if (entries.Count() <= 1) {
        return;
    }
    // This is a reference, so the assignments in the loop move the part's real selection.
    auto& selected = SelectionAt(EntryLevel());
    // The number of steps is limited to the list's length, so the search ends even if no entry is
    // found. With entries A, B and the back entry, going on from B at index 1 reaches the empty
    // index 2, then wraps to A at 0 and shows it.
    for (int step = 0; step < entries.Count(); ++step) {
        origin->Audio()->Play(entryNavigationAudioType);
        if (!entryNavigationKeepPage) {
            SelectionAt(PageLevel()) = 0;
        }
        selected = WrappedBestiaryIndex(selected + change, entries.Count());
        if (entries[selected]) {
            ShowLevel(PageLevel(), /*openFocused=*/false);
            return;
        }
    }
}

void BestiaryMenuPart::ChangeEntryPage(int change) {
    auto& page = SelectionAt(PageLevel());
    // With 4 pages, one step on from page 3 gives 0, and one step back from page 0 gives 3.
    // Without pages the index stays 0.
    page = WrappedBestiaryIndex(page + change, entryInfo->page.Count());
    ShowLevel(PageLevel(), /*openFocused=*/false);
}

}  // namespace QarnFramework::Menu::Parts
