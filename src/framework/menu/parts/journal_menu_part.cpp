/*
 * Runs a menu part of up to four levels, with the types at level 0 and lists or details pages
 * below, each with its own box and selection. The display set for a level decides how it and the
 * next one share the screen. A choice moves down through HandOver and a cancel moves up through
 * GoBack; where one box has to vanish first, Closed finishes the step by reading the behaviour the
 * box was closed with. Journal changes only mark the part, and Refresh then rebuilds the levels
 * that are active. What the lists contain comes from methods such as BuildList, ChoicesOf and
 * HoldsType.
 */
#include "framework/menu/parts/journal_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/text/header_texts.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"
#include "framework/journal/journal_handler.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(JournalMenuPart, BaseMenuPart) {
    QARN_HOLDS(box, box2, box3, box4, typeChoice, noChoices);
}

namespace {

/// Wraps `index` into 0 .. count - 1.
int WrappedJournalIndex(int index, int count) {
    if (count <= 0) {
        return 0;
    }
    index = Remainder(index, count);
    // A negative remainder is lifted by one round: with 4 entries, -1 leads to 3, while 4 leads
    // back to 0.
    return index < 0 ? index + count : index;
}

/// Limits a selection to a list of `count` choices: below 0 gives 0, else past the end the last index. An empty list
/// gives `empty` unless the selection lies below 0.
int LimitedJournalSelection(int selection, int count, int empty) {
    if (selection < 0) {
        return 0;
    }
    if (count <= 0) {
        return empty;
    }
    // A list that shrank to 3 choices turns a selection of 5 into 2.
    return std::min(selection, count - 1);
}

}  // namespace

// The levels

Ref<GUIBox>& JournalMenuPart::BoxAt(int level) {
    // Returns a reference, because HandOver and GoBack move a box between levels by assigning
    // through it. Any level outside 0 to 2 ends up at the last box, so callers have to stay within
    // 0 to 3.
    switch (level) {
        case 0:
            return box;
        case 1:
            return box2;
        case 2:
            return box3;
        default:
            return box4;
    }
}

int& JournalMenuPart::SelectionAt(int level) {
    switch (level) {
        case 0:
            return current;
        case 1:
            return current2;
        case 2:
            return current3;
        default:
            return current4;
    }
}

Ref<GUIBox> JournalMenuPart::BoxOf(int level) const {
    // The cast only reuses the switch in BoxAt; nothing is written, and the caller gets a copy of
    // the reference.
    return const_cast<JournalMenuPart*>(this)->BoxAt(level);
}

int JournalMenuPart::SelectionOf(int level) const {
    return const_cast<JournalMenuPart*>(this)->SelectionAt(level);
}

int JournalMenuPart::LevelOf(Ref<GUIBox> origin) const {
    if (origin.IsNull()) {
        return -1;
    }
    // Compares identity over all four boxes, whatever LevelCount says. A box that no level holds
    // any more gives -1, and the methods that take reports from boxes use this to ignore it.
    const Ref<GUIBox> boxes[] = {box, box2, box3, box4};
    for (int level = 0; level < 4; ++level) {
        if (boxes[level] && boxes[level] == origin) {
            return level;
        }
    }
    return -1;
}

bool JournalMenuPart::Active(int level) const {
    return GUIBox::IsActive(BoxOf(level));
}

Ref<Combatant> JournalMenuPart::MenuUser() const {
    return screen ? screen->Combatant() : Ref<Combatant>();
}

int JournalMenuPart::StartParent() {
    return Types().StartParentType();
}

int JournalMenuPart::DescribedBy(int level) {
    // -1 means that the level has no choice to describe, as on a details page; callers test for it
    // before using the result as a level.
    return IsDetails(level) ? -1 : level;
}

std::string JournalMenuPart::InLanguage(const List<std::string>& texts) {
    // A language without a text of its own gives the empty default instead of failing.
    return texts.GetOr(Qarn::Game()->Language());
}

// What the screen asks

bool JournalMenuPart::IsOpened() {
    for (int level = 0; level < LevelCount(); ++level) {
        if (BoxAt(level) && BoxAt(level)->IsOpened()) {
            return true;
        }
    }
    return false;
}

bool JournalMenuPart::IsFocused() {
    for (int level = 0; level < LevelCount(); ++level) {
        if (BoxAt(level) && BoxAt(level)->Focused()) {
            return true;
        }
    }
    return false;
}

bool JournalMenuPart::IsClosed() {
    // This is not the opposite of IsOpened. A box still on its way in or out counts as neither,
    // since a level is closed only once its reference has been emptied by Close or Closed.
    for (int level = 0; level < LevelCount(); ++level) {
        if (!BoxAt(level).IsNull()) {
            return false;
        }
    }
    return true;
}

bool JournalMenuPart::FocusFirst() {
    // The first list takes precedence if asked for; otherwise the focus goes to the highest level
    // that has a box.
    if (StartFocused() && box2) {
        box2->SetFocus();
        return true;
    }
    for (int level = 0; level < LevelCount(); ++level) {
        if (BoxAt(level)) {
            BoxAt(level)->SetFocus();
            return true;
        }
    }
    return false;
}

bool JournalMenuPart::ShowFirstDescription() {
    for (int level = 0; level < LevelCount(); ++level) {
        const int described = DescribedBy(level);
        // The search goes on past a focused level without a valid selection, so a false result
        // tells the caller that no description was shown.
        if (!BoxAt(level) || !BoxAt(level)->Focused() || described < 0) {
            continue;
        }
        const auto& choices = described == 0 ? typeChoice : ChoicesOf(described);
        if (choices.HasIndex(SelectionAt(described))) {
            ShowDescription(level);
            return true;
        }
    }
    return false;
}

void JournalMenuPart::ResetSelection() {
    for (int level = 0; level < 4; ++level) {
        SelectionAt(level) = 0;
    }
}

// Opening, refreshing and closing

void JournalMenuPart::Show(Ref<MenuScreen> owner) {
    screen = owner;
    CreateTypeList();
    currentParentType = StartParent();
    // A chain of levels that share one box uses the setting of the deepest of them.
    for (int level = LevelCount() - 2; level >= 0; --level) {
        // Working upward matters. If levels 1, 2 and 3 share one box, level 2 takes the setting of
        // 3 first and level 1 then takes it from 2; the other way round, level 1 would get the old
        // setting of level 2. Level 0 joins in only when there is a type box.
        if (Display(level) == MenuBoxDisplay::Same && (level > 0 || IsTypeBox())) {
            BoxSetting(level) = BoxSetting(level + 1);
        }
    }
    Follow(/*on=*/true);
    Show();
}

void JournalMenuPart::Show() {
    // Old selections survive a reopening only if the screen wants them remembered.
    if (!screen || !screen->RememberSelection()) {
        ResetSelection();
    }
    // Without a type box, level 1 is the top of the part and opens with the focus.
    if (!IsTypeBox()) {
        ShowLevel(1, /*openFocused=*/true);
        FocusAndSelect(1);
        return;
    }
    ShowTypes();
    if (StartFocused() && box2) {
        box2->SetFocus();
    } else if (box) {
        box->SetFocus();
    }
    // Reported whichever box got the focus, so that the levels below follow the selected type.
    SelectionChanged(current, box);
}

void JournalMenuPart::Refresh() {
    // Cleared before the rebuild, so that a change reported during it marks the part again.
    markRefresh = false;
    if (Active(0)) {
        ShowTypes();
    } else {
        // The ids are needed even with no type box on screen, because GatheredTypes picks the
        // content of the lists by them.
        CreateTypeList();
    }
    for (int level = 1; level < LevelCount(); ++level) {
        if (Active(level)) {
            // Opened without focus, so that a mere data change does not pull the user out of the
            // box in use.
            ShowLevel(level, /*openFocused=*/false);
        }
    }
}

void JournalMenuPart::Close(bool closeImmediately) {
    Follow(/*on=*/false);
    for (int level = 0; level < LevelCount(); ++level) {
        auto& levelBox = BoxAt(level);
        if (!GUIBox::IsActive(levelBox)) {
            continue;
        }
        // Closing at once drops the reference here. Otherwise the level keeps its box until Closed
        // empties it, and Exit tells Closed to open nothing in its place.
        if (closeImmediately) {
            levelBox->SetOutDone();
            levelBox = {};
        } else {
            levelBox->InitOut(GUIBoxClosingBehaviour::Exit);
        }
    }
}

void JournalMenuPart::Follow(bool on) {
    auto journal = Journal();
    if (!journal) {
        return;
    }
    // Removed before it is added, so that showing the part twice without closing it leaves the
    // handler registered once.
    journal->Changed() -= QARN_BIND(this, MarkRefresh);
    if (on) {
        journal->Changed() += QARN_BIND(this, MarkRefresh);
    }
}

// The type list

void JournalMenuPart::CreateTypeList() {
    const auto& types = Types();
    typeList = types.TypesOfLevel(
        currentParentType, types.ListsTypesByParent(),
        {.kind = TypeKind(),
         .count = TypeCount(),
         .known = [&](int parent) { return KnownTypes(parent); },
         .holds = [&](int id, bool withSubTypes) { return HoldsType(withSubTypes, id, /*onlyNew=*/false); },
         .typeAt = [&](int id) { return TypeAt(id); }});
    types.AddAllTypesEntry(typeList, currentParentType);
    // Has to come last, since it compares the remembered type with the finished list, the entry
    // for all types included.
    KeepShownType();
}

// A remembered -2 survives only when the entry for all types comes first.
void JournalMenuPart::KeepShownType() {
    // With types 3 and 5 listed, a remembered 5 stays, a remembered 7 becomes 3, and an empty list
    // gives -1. The id -2 fails the first test for being negative and can return only as the first
    // element.
    if (tmpTypeID >= 0 && typeList.Contains(tmpTypeID)) {
        return;
    }
    tmpTypeID = typeList.IsEmpty() ? -1 : typeList[0];
}

void JournalMenuPart::CreateTypeChoices() {
    typeChoice.Clear();
    typeAction.Clear();
    // Both lists are already empty here, so a missing user leaves a type box without choices.
    if (TypesNeedUser() && !MenuUser()) {
        return;
    }
    CreateTypeList();
    const auto& types = Types();
    const bool grouped = types.ListsTypesByParent();
    for (int id : typeList) {
        const auto holdsAny = [&] { return id == -2 ? HoldsAnything() : HoldsType(grouped, id, /*onlyNew=*/false); };
        const auto holdsNew = [&] {
            return id == -2 ? HoldsNewTypes(typeList) : HoldsType(/*checkParent=*/true, id, /*onlyNew=*/true);
        };
        typeChoice.Add(id == -2 ? types.AllTypesChoice(holdsNew, holdsAny)
                                : types.TypeChoice(TypeAt(id), MenuUser(), holdsNew, holdsAny));
        typeAction.Add(id);
    }
    // Goes into both lists to keep their indexes equal. ChooseType treats the action -1 as a
    // cancel.
    types.AddTypeBackEntry(typeChoice, typeAction);
}

List<int> JournalMenuPart::GatheredTypes() {
    return Types().TypesToGather(typeList, typeAction, current, tmpTypeID);
}

std::string JournalMenuPart::TypeNamedTitle(bool useTitle, const List<std::string>& title) {
    if (!useTitle) {
        return {};
    }
    return Types().TitleOfType(
        title, tmpTypeID, [&](int id) { return TypeAt(id); }, typeChoice, typeAction, current);
}

Ref<IContentSimple> JournalMenuPart::TypeContent(int index) {
    // The back entry and the entry for all types have negative ids and no data behind them, so
    // they give empty content, as does an index outside the list.
    const int id = typeAction.HasIndex(index) ? typeAction[index] : -1;
    return id >= 0 ? Ref<IContentSimple>(TypeAt(id)) : Ref<IContentSimple>();
}

// Older data

void JournalMenuPart::UpgradeButton(Ref<DataObject> data, const std::string& key, Ref<ContentButton>& button) {
    // Only an array under the key marks the older form; with anything else the button stays as it
    // was loaded.
    if (data->ContainsArray<Ref<DataObject>>(key)) {
        button = Make<ContentButton>();
        button->DataUpgrade(data->GetFileArray(key));
    }
}

// Showing the boxes

void JournalMenuPart::ShowLevel(int level, bool openFocused) {
    if (level == 0) {
        ShowTypes();
    } else if (IsDetails(level)) {
        ShowDetails(level, openFocused);
    } else {
        ShowList(level, openFocused);
    }
}

void JournalMenuPart::OpenBox(int level, bool openFocused) {
    auto& levelBox = BoxAt(level);
    // A box that is open or opening is kept, so a rebuild only exchanges its content. One on its
    // way out is replaced at this level, and LevelOf no longer finds the old box when it reports
    // its end.
    if (!levelBox.IsNull() && !levelBox->IsClosing() && !levelBox->IsClosed()) {
        return;
    }
    levelBox = Qarn::GUIBoxes()->Create(BoxSetting(level));
    // Both flags are set before InitIn starts the box.
    levelBox->inPause = screen && screen->pauseGame;
    levelBox->openFocused = openFocused;
    levelBox->InitIn();
}

void JournalMenuPart::SetListContent(Ref<GUIBox> target, const std::string& text, const std::string& name,
                                     std::optional<List<Ref<ChoiceContent>>> choices, int selection,
                                     Ref<IPortrait> portrait) {
    // A box that already shows a dialogue is updated in place, which keeps its scroll position.
    // Only a box without one gets new content, with this part set to receive its reports.
    if (auto content = As<DialogueContent>(target->Content())) {
        content->Update(text, name, choices, selection, portrait, /*resetScroll=*/false);
    } else {
        target->SetContent(Make<DialogueContent>(text, name, choices, Ref<IChoice>(this), selection, portrait));
    }
}

void JournalMenuPart::ShowTypes() {
    CreateTypeChoices();
    OpenBox(0, /*openFocused=*/true);
    // Limited after the choices are built, because the list may have become shorter since the
    // index was stored.
    current = LimitedJournalSelection(current, typeChoice.Count(), EmptySelection(0));
    const auto& types = Types();
    SetListContent(box, "", types.TypeBoxTitle(), typeChoice, current, {});
    if (auto content = As<DialogueContent>(box->Content()); content && types.typeHeaderTexts) {
        content->SetHeader(types.typeHeaderTexts->GetContent());
    }
    // Only a focused type box reports its selection. Otherwise a refresh would replace the
    // description of the level the user is in.
    if (box->Focused()) {
        SelectionChanged(current, box);
    }
}

void JournalMenuPart::CloseShowingUpper(int level) {
    for (int upper = 0; upper < level; ++upper) {
        if (ShowingCloses(level, upper) && Active(upper)) {
            // Closing with None keeps Closed from opening a neighbouring level, although the type
            // box may still hand over if AnyTypeBoxCloseHandsOver says so.
            BoxAt(upper)->InitOut(GUIBoxClosingBehaviour::None);
        }
    }
}

void JournalMenuPart::ShowList(int level, bool openFocused) {
    BuildList(level);
    const int upper = level - 1;
    const auto handOver = Display(upper);
    // A list that opens while the level above is missing brings that level along, but only in the
    // two displays that show both together. Same and One show a single level, and level 0 counts
    // only if there is a type box.
    if (!Active(upper) && (upper > 0 || IsTypeBox()) &&
        (handOver == MenuBoxDisplay::Multi || handOver == MenuBoxDisplay::Sequence)) {
        ShowLevel(upper, /*openFocused=*/false);
    }
    CloseShowingUpper(level);
    OpenBox(level, openFocused);
    auto& choices = ChoicesOf(level);
    auto& selection = SelectionAt(level);
    // Written through the reference, so the description and the levels below read the limited
    // index too.
    selection = LimitedJournalSelection(selection, choices.Count(), EmptySelection(level));
    auto levelBox = BoxAt(level);
    SetListContent(levelBox, "", Title(level), choices, selection, {});
    if (auto content = As<DialogueContent>(levelBox->Content())) {
        content->SetHeader(Header(level));
        // Tabs stand in for the types and therefore appear on the first list only, with `current`
        // as the active tab.
        if (level == 1 && Types().typeDisplay == MenuTypeDisplay::Tabs) {
            content->SetTabs(typeChoice, current);
        }
    }
    // In this display the next level is on screen as well and depends on the selection just
    // limited, so it is rebuilt along with this one.
    if (level + 1 < LevelCount() && Display(level) == MenuBoxDisplay::Multi) {
        ShowLevel(level + 1, /*openFocused=*/false);
    }
    if (levelBox->Focused()) {
        if (level == MarkedLevel()) {
            UnmarkView();
        }
        SelectionChanged(selection, levelBox);
    }
}

void JournalMenuPart::ShowDetails(int level, bool openFocused) {
    CloseShowingUpper(level);
    OpenBox(level, openFocused);
    ShowDetailsIn(BoxAt(level));
}

void JournalMenuPart::CloseFrom(int level, GUIBoxClosingBehaviour behaviour) {
    for (int lower = level; lower < LevelCount(); ++lower) {
        if (Active(lower)) {
            BoxAt(lower)->InitOut(behaviour);
        }
    }
}

void JournalMenuPart::FocusAndSelect(int level) {
    if (auto levelBox = BoxAt(level)) {
        // The focus comes first, because SelectionChanged unmarks the selected entry only while
        // its box is focused.
        levelBox->SetFocus();
        SelectionChanged(SelectionAt(level), levelBox);
    }
}

void JournalMenuPart::ShowDescription(int level) {
    const int described = DescribedBy(level);
    if (!screen || described < 0) {
        return;
    }
    const auto& choices = described == 0 ? typeChoice : ChoicesOf(described);
    const int index = SelectionAt(described);
    // An empty list or a stale index clears the description instead of leaving the text of an
    // earlier entry standing.
    if (!choices.HasIndex(index) || !choices[index]) {
        screen->ShowDescription("", "", {});
        return;
    }
    auto choice = choices[index];
    auto shown = choice->Content();
    screen->ShowDescription(choice->description, shown ? shown->text : std::string(),
                            described == 0 ? TypeContent(index) : EntryContent(described, index));
}

// The boxes' reports

void JournalMenuPart::SelectionChanged(int index, Ref<GUIBox> origin) {
    const int level = LevelOf(origin);
    if (level < 0) {
        return;
    }
    if (IsDetails(level)) {
        DetailsSelectionChanged(index);
        return;
    }
    SelectionAt(level) = index;
    ShowDescription(level);
    if (level == 0) {
        // Kept per parent type, so that moving up and down the type tree returns to the entry that
        // was selected there.
        lastTypeSelection.Set(currentParentType, current);
    } else if (level == MarkedLevel() && origin->Focused()) {
        UnmarkSelection();
    }
    FollowSelection(level);
}

void JournalMenuPart::FollowSelection(int level) {
    if (level + 1 >= LevelCount()) {
        return;
    }
    const auto handOver = Display(level);
    // With Multi the next level follows each selection. With Sequence it does so only if it is
    // already open and agrees to follow; otherwise it waits for a choice.
    if (handOver == MenuBoxDisplay::Multi ||
        (handOver == MenuBoxDisplay::Sequence && Active(level + 1) && FollowsInSequence(level + 1))) {
        ShowLevel(level + 1, /*openFocused=*/false);
    }
}

void JournalMenuPart::ChoiceSelected(int index, Ref<GUIBox> origin) {
    const int level = LevelOf(origin);
    if (level < 0) {
        return;
    }
    if (IsDetails(level)) {
        DetailsChosen(index);
        return;
    }
    if (!(level == 0 ? typeChoice : ChoicesOf(level)).HasIndex(index)) {
        return;
    }
    if (level == 0) {
        ChooseType(index);
        return;
    }
    SelectionAt(level) = index;
    // An index that is valid among the choices but has no entry behind it is the way back.
    if (!HoldsEntry(level, index)) {
        CancelIn(level);
        return;
    }
    ChooseEntry(level, index);
}

void JournalMenuPart::ChooseType(int index) {
    // Reported before anything is handed over, so that the levels below already belong to the new
    // type.
    if (index != current) {
        SelectionChanged(index, box);
    }
    // Set here as well, since SelectionChanged returns early when there is no type box.
    current = index;
    const int id = typeAction[index];
    if (id == -1) {
        CancelIn(0);
        return;
    }
    // A type with sub types opens these instead of its content, unless they are merged. Choosing
    // type 4 makes it the parent and shows the list below it; choosing 4 again from that list
    // hands over, because the comparison with `currentParentType` stops it from opening the same
    // level over and over.
    if (id >= 0 && !Types().mergeSubTypes && id != currentParentType && TypeAt(id)->HasSubTypes()) {
        currentParentType = id;
        current = lastTypeSelection.GetOr(id, 0);
        ShowTypes();
        return;
    }
    HandOver(0);
}

void JournalMenuPart::ChooseEntry(int level, int /*index*/) {
    HandOver(level);
}

// The level below takes over.
void JournalMenuPart::HandOver(int level) {
    const int lower = level + 1;
    if (lower >= LevelCount()) {
        return;
    }
    switch (Display(level)) {
        case MenuBoxDisplay::Same:
            // The box itself changes level. The upper reference is emptied before ShowLevel, so
            // LevelOf finds the box at the lower level only, and OpenBox keeps it and just
            // exchanges the content.
            BoxAt(lower) = BoxAt(level);
            BoxAt(level) = {};
            ShowLevel(lower, /*openFocused=*/true);
            if (level == 0 && SelectsAfterTypeChoice()) {
                FocusAndSelect(lower);
            }
            break;
        case MenuBoxDisplay::One:
            if (BoxAt(level)) {
                // Default is the sign by which Closed opens the lower level once this box has
                // gone.
                BoxAt(level)->InitOut(GUIBoxClosingBehaviour::Default);
            }
            CloseShowingUpper(lower);
            break;
        case MenuBoxDisplay::Multi:
            // The lower level is already on screen here, so only the focus moves.
            if (level == 0 && SelectsAfterTypeChoice()) {
                FocusAndSelect(lower);
            } else if (BoxAt(lower)) {
                BoxAt(lower)->SetFocus();
            }
            break;
        case MenuBoxDisplay::Sequence:
            ShowLevel(lower, /*openFocused=*/true);
            if (level == 0 && SelectsAfterTypeChoice()) {
                FocusAndSelect(lower);
            }
            break;
    }
}

void JournalMenuPart::Canceled(Ref<GUIBox> origin) {
    const int level = LevelOf(origin);
    if (level < 0) {
        return;
    }
    // Sounds only for a cancel reported by a box; back entries go straight to CancelIn.
    origin->Audio()->PlayCancel();
    CancelIn(level);
}

void JournalMenuPart::CancelIn(int level) {
    if (auto journal = Journal()) {
        journal->CheckDataChanged();
    }
    if (level == 0) {
        // Below the starting parent, a cancel climbs one step: from type 7 with parent 4 it shows
        // the list of 4 again, with the entry last selected there. The screen closes only from the
        // starting parent.
        if (currentParentType != StartParent()) {
            auto parent = TypeAt(currentParentType);
            currentParentType = parent ? parent->ParentType() : -1;
            current = lastTypeSelection.GetOr(currentParentType, 0);
            ShowTypes();
        } else if (screen) {
            screen->Close();
        }
        return;
    }
    // Level 1 has nothing above it without a type box, so leaving it closes the screen.
    if (level == 1 && !IsTypeBox()) {
        if (screen) {
            screen->Close();
        }
        return;
    }
    GoBack(level);
}

// The level above takes over again.
void JournalMenuPart::GoBack(int level) {
    const int upper = level - 1;
    // Reads the display of the upper level, the same value HandOver used on the way down, so each
    // case undoes its counterpart there.
    switch (Display(upper)) {
        case MenuBoxDisplay::Same:
            BoxAt(upper) = BoxAt(level);
            BoxAt(level) = {};
            ShowLevel(upper, /*openFocused=*/true);
            if (upper > 0) {
                FocusAndSelect(upper);
            }
            // Only the first list takes the levels beside it down with it; deeper ones leave them open.
            if (level == 1) {
                CloseFrom(level + 1, GUIBoxClosingBehaviour::None);
            }
            break;
        case MenuBoxDisplay::One:
            if (Active(level)) {
                // Cancel makes Closed bring the upper level back. The deeper levels close with
                // None, which opens nothing in their place.
                BoxAt(level)->InitOut(GUIBoxClosingBehaviour::Cancel);
            }
            CloseFrom(level + 1, GUIBoxClosingBehaviour::None);
            break;
        case MenuBoxDisplay::Multi:
            if (BoxAt(upper)) {
                BoxAt(upper)->SetFocus();
            }
            break;
        case MenuBoxDisplay::Sequence:
            // The upper level was never closed in this display, so it gets the focus at once
            // without waiting for this box.
            if (Active(level)) {
                BoxAt(level)->InitOut(GUIBoxClosingBehaviour::None);
            }
            if (BoxAt(upper)) {
                BoxAt(upper)->SetFocus();
            }
            break;
    }
}

// With one box at a time, the level that the closed box hands over to, or back to, opens when it has gone.
void JournalMenuPart::Closed(Ref<GUIBox> origin) {
    const int level = LevelOf(origin);
    if (level < 0) {
        return;
    }
    const auto behaviour = origin->closingBehaviour;
    // Emptied for each behaviour, Exit included, because IsClosed waits for the references to go.
    BoxAt(level) = {};
    if (behaviour == GUIBoxClosingBehaviour::Exit) {
        return;
    }
    // Default means that HandOver closed the box to move down. For the type box an override can
    // let any close except Exit count as that.
    const bool handsOver = behaviour == GUIBoxClosingBehaviour::Default || (level == 0 && AnyTypeBoxCloseHandsOver());
    if (handsOver && level + 1 < LevelCount() && Display(level) == MenuBoxDisplay::One) {
        ShowLevel(level + 1, /*openFocused=*/true);
        if (level == 0) {
            FocusAndSelect(1);
        }
        return;
    }
    // What is left concerns the way back up, and only the One display closed the level above and
    // has to open it again.
    if (level == 0 || Display(level - 1) != MenuBoxDisplay::One) {
        return;
    }
    const int upper = level - 1;
    if (behaviour == GUIBoxClosingBehaviour::Cancel) {
        if (upper > 0) {
            ShowLevel(upper, /*openFocused=*/true);
            FocusAndSelect(upper);
        } else if (IsTypeBox()) {
            ShowTypes();
        }
    } else if (behaviour == GUIBoxClosingBehaviour::Root && upper > 0) {
        // Root comes from FocusGained, when the type box took the focus away from two levels
        // further down. The list between them is opened again, but the focus stays with the types.
        ShowLevel(upper, /*openFocused=*/false);
        if (box) {
            box->SetFocus();
        }
    }
}

void JournalMenuPart::FocusGained(Ref<GUIBox> origin) {
    if (auto journal = Journal()) {
        journal->CheckDataChanged();
    }
    const int level = LevelOf(origin);
    // A box on its way out may still report focus; it must not change the description or close
    // other levels.
    if (level < 0 || !Active(level)) {
        return;
    }
    ShowDescription(level);
    if (IsDetails(level)) {
        return;
    }
    if (level == 0) {
        // In this display the lower levels exist only as a result of a choice here, so returning
        // to the types closes them.
        if (Display(0) == MenuBoxDisplay::Sequence) {
            CloseFrom(1, GUIBoxClosingBehaviour::None);
        }
        // The type box takes the focus back from a level that is two steps down.
        if (LevelCount() > 2 && Active(2) && Display(1) != MenuBoxDisplay::Multi) {
            // How the first list comes back depends on how it gave way to level 2. With Same it
            // gets its box back, with One it is opened by Closed once the box with Root has gone,
            // and with Sequence it was left open, so level 2 simply closes.
            switch (Display(1)) {
                case MenuBoxDisplay::Same:
                    box2 = box3;
                    box3 = {};
                    ShowLevel(1, /*openFocused=*/false);
                    break;
                case MenuBoxDisplay::One:
                    box3->InitOut(GUIBoxClosingBehaviour::Root);
                    break;
                default:
                    box3->InitOut(GUIBoxClosingBehaviour::None);
                    break;
            }
            // The pages below that level go for good: they are not waited for.
            if (LevelCount() > 3 && Active(3)) {
                box4->InitOut(GUIBoxClosingBehaviour::None);
                box4 = {};
            }
        }
        // Starts at 3, since the steps above have dealt with levels 1 and 2.
        for (int lower = 3; lower < LevelCount(); ++lower) {
            if (Display(lower - 1) == MenuBoxDisplay::Sequence) {
                CloseFrom(lower, GUIBoxClosingBehaviour::None);
            }
        }
        return;
    }
    if (level == MarkedLevel()) {
        UnmarkView();
        UnmarkSelection();
    }
    // Closes what was opened in sequence from this list or from a deeper one, while levels shown
    // side by side stay. With Multi at level 1 and Sequence at level 2, focus on level 1 keeps
    // level 2 and closes level 3.
    for (int from = level; from + 1 < LevelCount(); ++from) {
        if (Display(from) == MenuBoxDisplay::Sequence) {
            CloseFrom(from + 1, GUIBoxClosingBehaviour::None);
        }
    }
}

void JournalMenuPart::TabChanged(int index, Ref<GUIBox> tabBox) {
    // Tabs sit on the first list only. Their index runs over the type choices, so it can become
    // `current` directly.
    if (tabBox.IsNull() || tabBox != box2) {
        return;
    }
    current = index;
    ShowLevel(1, /*openFocused=*/false);
}

// The keys

bool JournalMenuPart::Tick(Ref<GUIBox> origin) {
    const auto& types = Types();
    // The type keys are asked before the details, and a pressed one ends the tick. If both are
    // down, the next type wins.
    if (types.useTypeKeys) {
        if (Qarn::InputKeys()->Get(types.nextTypeKey)->GetButton()) {
            ChangeTypeKey(1, origin);
            return true;
        }
        if (Qarn::InputKeys()->Get(types.prevTypeKey)->GetButton()) {
            ChangeTypeKey(-1, origin);
            return true;
        }
    }
    return TickDetails(origin);
}

void JournalMenuPart::ChangeTypeKey(int change, Ref<GUIBox> origin) {
    if (origin) {
        origin->Audio()->Play(Types().typeKeysAudioType);
    }
    // The null test matters: without it, an empty origin would count as the list whenever `box2`
    // is empty too.
    const bool fromList = !origin.IsNull() && origin == box2;
    if (IsTypeBox()) {
        if (box) {
            if (auto content = box->Content()) {
                // The content is told the new selection, and `current` is not written here. With 5
                // types, going on from index 4 leads to 0.
                content->SetSelection(WrappedJournalIndex(current + change, typeChoice.Count()));
            }
        }
        if (fromList) {
            ShowLevel(1, /*openFocused=*/false);
        }
        return;
    }
    if (!fromList) {
        return;
    }
    CreateTypeList();
    // With tabs the position in `current` picks the type. Without them no choice is on screen, so
    // the remembered id itself moves on.
    if (Types().typeDisplay == MenuTypeDisplay::Tabs) {
        current = WrappedJournalIndex(current + change, typeList.Count());
    } else {
        const int at = typeList.IndexOf(tmpTypeID);
        // With types 2, 4 and 7 and a remembered 7, the next key leads to index 3, which wraps to
        // 0 and gives type 2. An empty list wraps to 0 as well, fails HasIndex and leaves -1.
        const int index = WrappedJournalIndex(at < 0 ? change : at + change, typeList.Count());
        tmpTypeID = typeList.HasIndex(index) ? typeList[index] : -1;
    }
    ShowLevel(1, /*openFocused=*/false);
}

}  // namespace QarnFramework::Menu::Parts
