/*
 * Fills the three levels of a journal browser with logs: the log types at level 0, the logs of the
 * chosen type at level 1 and the text of the selected log at level 2. The base class drives the
 * hooks: `BuildList` gathers logs from the log handler into `logs` and builds `logChoice` beside
 * it, index for index. `current2` then picks the log, and `ShowDetailsIn` reads its texts into the
 * text fields before filling the box. The same lists serve the clearing of new marks, so they have
 * to match what the box shows.
 */
#include "framework/menu/parts/log_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"
#include "framework/journal/logs/log.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/settings/registries/log_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(LogMenuPart, JournalMenuPart) {
    TypeBrowsingOptions::Store<Self>(builder, QarnDataType::LogType);
    QARN_STORED(display);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(displayText, enableLogTooltip);
    QARN_STORED_WITH(guiBoxID2, Id(QarnDataType::GUIBox));
    QARN_STORED(showLogPortraits);
    QARN_STORED_WITH(logPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(contentSorter, backButton, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(useNewLogsContentLayout, contentLayout, newLogContentLayout, headerTexts);
    QARN_STORED_WITH(guiBoxID3, Id(QarnDataType::GUIBox));
    QARN_STORED(closeTypeBox, showInfoPortrait);
    QARN_STORED_WITH(infoPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(useTextTitle);
    QARN_STORED_WITH(textTitle, Per(QarnDataType::Language));
    // These are rebuilt from the log handler by `CreateLogChoices` and `CreateText`, so they are
    // held at run time and are not among the stored keys.
    QARN_HOLDS(logChoice, logs, infoPortrait);
    QARN_MEANS(display,
               "How the types' box and the logs' box share the screen: the same box, one at a time, both open, or the "
               "logs' box opening once a type is chosen.");
    QARN_MEANS(guiBoxID, "The GUI box of the log types.");
    QARN_MEANS(displayText, "How the logs' box and the log's text share the screen, in the same ways as `display`.");
    QARN_MEANS(enableLogTooltip, "Pointing at a log shows its tooltip.");
    QARN_MEANS(guiBoxID2, "The GUI box of the logs.");
    QARN_MEANS(showLogPortraits, "Each log's entry carries its portrait of type `logPortraitTypeID`.");
    QARN_MEANS(logPortraitTypeID, "Which of a log's portraits its entry shows, with `showLogPortraits`.");
    QARN_MEANS(contentSorter, "The order of the logs.");
    QARN_MEANS(backButton, "Adds a back entry to the list of logs.");
    QARN_MEANS(useTitle, "The logs' box shows `title` as its title.");
    QARN_MEANS(title, "The logs' box's title in each language, with `useTitle`; \"%n\" is the type shown.");
    QARN_MEANS(useNewLogsContentLayout, "A log that is new to the player is laid out with `newLogContentLayout`.");
    QARN_MEANS(contentLayout, "How each log is laid out.");
    QARN_MEANS(newLogContentLayout, "How a new log is laid out, with `useNewLogsContentLayout`.");
    QARN_MEANS(headerTexts, "Column headers shown above the logs.");
    QARN_MEANS(guiBoxID3, "The GUI box of the selected log's text, the texts of it that were learnt.");
    QARN_MEANS(closeTypeBox, "The types' box closes when the text opens.");
    QARN_MEANS(showInfoPortrait, "The text shows the log's portrait of type `infoPortraitTypeID`.");
    QARN_MEANS(infoPortraitTypeID, "Which of the log's portraits the text shows, with `showInfoPortrait`.");
    QARN_MEANS(useTextTitle, "The text's box shows `textTitle` as its title.");
    QARN_MEANS(textTitle, "The text's title in each language, with `useTextTitle`; \"%n\" is the log's title.");
}

// The base loads the data first and the upgrades then work on the loaded fields. The presence of
// the bool `addBackType` alone decides whether both back buttons are converted, the one of the
// types and the one of the logs.
void LogMenuPart::SetData(Ref<DataObject> data) {
    JournalMenuPart::SetData(data);
    UpgradeTypeKeys(data);
    if (data->Contains<bool>("addBackType")) {
        typeBackButton->DataUpgrade(data, "addBackType", "backFirstType");
        backButton->DataUpgrade(data, "addBack", "backFirst");
    }
}

// Returns a reference, so a caller can change the setting as well as read it. Each level other
// than 0 and 1 gets the text's box.
int& LogMenuPart::BoxSetting(int level) {
    return level == 0 ? guiBoxID : level == 1 ? guiBoxID2 : guiBoxID3;
}

// Asks the running game at each call and keeps nothing, so the part does not hold on to the
// handler of an earlier game.
Ref<LogHandler> LogMenuPart::Handler() const {
    return Qarn::Game()->Logs();
}

// The types

Ref<TypeTreeData> LogMenuPart::TypeAt(int id) {
    return Qarn::LogTypes()->Get(id);
}

int LogMenuPart::TypeCount() {
    return Qarn::LogTypes()->Count();
}

List<int> LogMenuPart::KnownTypes(int parent) {
    return Handler()->GetTypes(parent);
}

bool LogMenuPart::HoldsType(bool checkParent, int id, bool onlyNew) {
    return Handler()->HasType(checkParent, id, onlyNew);
}

// Parents are checked here too, whereas `HoldsType` leaves that choice to its caller.
bool LogMenuPart::HoldsNewTypes(const List<int>& types) {
    return Handler()->HasNewTypes(/*checkParent=*/true, types);
}

bool LogMenuPart::HoldsAnything() {
    return !Handler()->IsEmpty();
}

Ref<JournalHandler> LogMenuPart::Journal() {
    return Handler();
}

// The logs

void LogMenuPart::BuildList(int /*level*/) {
    CreateLogChoices();
}

// Rebuilds `logs` and `logChoice` from nothing. Both must keep the same length and order, since a
// selected index is looked up in `logs`: the choice at index 2 has to show `logs[2]`.
void LogMenuPart::CreateLogChoices() {
    logs.Clear();
    logChoice.Clear();
    // In tab mode the type choices are renewed together with the list, before the gathered types
    // are read.
    if (typeDisplay == MenuTypeDisplay::Tabs) {
        CreateTypeChoices();
    }
    auto handler = Handler();
    // Each call receives the same `logs`, so the logs of several types end up in one list that is
    // sorted as a whole.
    for (int type : GatheredTypes()) {
        handler->GetLogsByType(mergeSubTypes, type, logs);
    }
    if (!logs.IsEmpty()) {
        // Sorting has to come before the choices are made; sorting later would leave the choices
        // pointing at other logs.
        contentSorter->Sort(logs);
        for (auto log : logs) {
            // The condition covers both tests: a new log still gets `contentLayout` while
            // `useNewLogsContentLayout` is off.
            auto layout = useNewLogsContentLayout && log->IsNewContent() ? newLogContentLayout : contentLayout;
            auto entry = layout->GetChoiceContentForContent(log, MenuUser());
            if (showLogPortraits) {
                entry->portrait = handler->GetLogPortrait(log->ID(), logPortraitTypeID);
            }
            if (enableLogTooltip) {
                entry->isTooltip = true;
                entry->SetData(Make<TooltipHUDWrapper>(log, MenuUser()));
            }
            logChoice.Add(entry);
        }
    }
    // Added after the sort, so the sorter does not meet the empty slot of the back entry. Both
    // lists are passed so they stay parallel, and the call stands outside the check above, so a
    // type without logs can still offer a way back.
    backButton->AddButton<Ref<LogEntry>>(contentLayout, logChoice, logs);
}

// The second test turns away the back entry, whose index is valid but whose slot is empty.
bool LogMenuPart::HoldsEntry(int /*level*/, int index) {
    return logs.HasIndex(index) && logs[index];
}

// The level is ignored because only level 1 holds logs; the back entry and indices out of range
// yield an empty reference.
Ref<IContentSimple> LogMenuPart::EntryContent(int /*level*/, int index) {
    return HoldsEntry(1, index) ? Ref<IContentSimple>(logs[index]) : Ref<IContentSimple>();
}

std::string LogMenuPart::Title(int /*level*/) {
    return TypeNamedTitle(useTitle, title);
}

Ref<HeaderContent> LogMenuPart::Header(int level) {
    return level == 1 ? headerTexts->GetContent() : Ref<HeaderContent>();
}

// The texts

void LogMenuPart::CreateText() {
    // Everything is cleared before the check, so moving to the back entry leaves an empty text
    // instead of that of the previous log.
    logTextTitle.clear();
    logTextContent.clear();
    infoPortrait = {};
    if (!HoldsEntry(1, current2)) {
        return;
    }
    const int logID = logs[current2]->ID();
    Handler()->GetLogContent(logID, logTextTitle, logTextContent);
    if (showInfoPortrait) {
        infoPortrait = Handler()->GetLogPortrait(logID, infoPortraitTypeID);
    }
}

// `CreateText` has to run first, because `GetTextTitle` puts the freshly read `logTextTitle` into
// the title.
void LogMenuPart::ShowDetailsIn(Ref<GUIBox> textBox) {
    CreateText();
    // When the box already shows a dialogue, its selection is carried over to the new content;
    // otherwise it starts at 0.
    auto shown = As<DialogueContent>(textBox->Content());
    const int selection = shown ? shown->Selection() : 0;
    SetListContent(textBox, logTextContent, GetTextTitle(), std::nullopt, selection, infoPortrait);
}

// With a `textTitle` of "Entry: %n" and a log titled "Harbour" the result is "Entry: Harbour";
// with `useTextTitle` off it is empty.
std::string LogMenuPart::GetTextTitle() {
    return useTextTitle ? Text::Replace(InLanguage(textTitle), "%n", logTextTitle) : std::string();
}

// New marks

void LogMenuPart::UnmarkView() {
    auto rule = MarkNewContent::Logs();
    if (!rule->IsUnmarkView()) {
        return;
    }
    for (auto log : logs) {
        // The back entry's empty slot is skipped, as are logs that are no longer new.
        if (log && log->IsNewContent()) {
            rule->UnmarkView(log, -1);
        }
    }
}

// The handler is told of a change only if the rule reports that it cleared a mark, so moving over
// logs already seen fires nothing.
void LogMenuPart::UnmarkSelection() {
    if (HoldsEntry(1, current2) && MarkNewContent::Logs()->UnmarkSelection(logs[current2], -1)) {
        Handler()->MarkDataChanged(/*fireChanged=*/true);
    }
}

}  // namespace QarnFramework::Menu::Parts
