#pragma once

#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/text/header_texts.h"
#include "framework/menu/core/combatant_information_display.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/parts/journal_menu_part.h"

namespace QarnFramework::Menu::Parts {

/// What the two bestiary parts share: the list of known entries above the pages about one of them, which show only
/// what the bestiary knows, and the keys that step through the entries and the pages.
class BestiaryMenuPart : public JournalMenuPart {
    QARN_DECLARE(BestiaryMenuPart);

public:
    // The entries
    bool showBestiaryPortrait = false;
    int bestiaryPortraitType = 0;
    Ref<ContentSorter> bestiarySorter = MakeDefault();
    bool useNewEntryContentLayout = false;
    Ref<ContentLayout> newEntryContentLayout =
        Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> headerTexts = MakeDefault();

    // The pages of one entry
    bool showOkButton = false;
    bool showCancelButton = false;
    bool showEntryPortrait = false;
    int entryPortraitType = 0;
    Ref<BaseCombatantInformationDisplay> entryInfo = MakeDefault();
    bool useEntryNavigationKeys = false;
    bool entryNavigationKeepPage = true;
    int nextEntryKey = 0;
    int prevEntryKey = 0;
    GUIBoxAudioType entryNavigationAudioType = GUIBoxAudioType::Cursor;

    void CombatantChoiceClosed(bool /*canceled*/) override { MarkRefresh(); }

    /// The listed entries, with an empty slot at the back entry.
    const List<Ref<BestiaryEntry>>& Entries() const { return entries; }

protected:
    /// The level that lists the entries; the pages lie below it.
    int EntryLevel() { return LevelCount() - 2; }
    int PageLevel() { return LevelCount() - 1; }
    /// Makes one choice for each gathered entry, sorted, and adds the back entry.
    void CreateEntryChoices(Ref<ContentLayout> plain, Ref<AddBackButton> back,
                            FunctionRef<bool(Ref<BestiaryEntry>)> showsNew);
    bool HoldsBestiaryEntry(int index) const { return entries.HasIndex(index) && entries[index]; }

    List<Ref<ChoiceContent>>& ChoicesOf(int level) override { return level == EntryLevel() ? entryChoice : noChoices; }
    bool HoldsEntry(int level, int index) override;
    Ref<IContentSimple> EntryContent(int level, int index) override;
    Ref<HeaderContent> Header(int level) override;
    void ShowDetailsIn(Ref<GUIBox> pageBox) override;
    bool FollowsInSequence(int level) override { return level != PageLevel(); }
    void DetailsChosen(int index) override;
    bool TickDetails(Ref<GUIBox> origin) override;
    Ref<JournalHandler> Journal() override;
    int MarkedLevel() override { return EntryLevel(); }
    Ref<BestiaryHandler> Handler() const;

    List<Ref<ChoiceContent>> entryChoice;
    List<Ref<BestiaryEntry>> entries;

private:
    void ChangeEntryKey(int change, Ref<GUIBox> origin);
    void ChangeEntryPage(int change);
};

}  // namespace QarnFramework::Menu::Parts
