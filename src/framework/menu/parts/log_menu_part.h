/*
 * Ties the settings of a log browser to the hooks that the journal browser calls. The public
 * fields are the configuration, and the overrides translate a level number into the matching
 * field, list or box. The private lists and strings are working state that is rebuilt whenever a
 * list or a text is shown, and the accessors expose that state read-only.
 */
#pragma once

#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/text/header_texts.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/parts/journal_menu_part.h"
#include "framework/menu/parts/type_browsing_options.h"

namespace QarnFramework::Menu::Parts {

/// Shows the learned logs by log type: the types, the logs of the chosen type, and the learned texts of the chosen
/// log.
class LogMenuPart : public JournalMenuPart, public TypeBrowsingOptions {
    QARN_DECLARE(LogMenuPart);

public:
    // The types
    MenuBoxDisplay display = MenuBoxDisplay::Multi;
    // `BoxSetting` maps the three box settings to levels: this one to 0, `guiBoxID2` to 1 and
    // `guiBoxID3` to 2.
    int guiBoxID = 0;

    // The logs
    MenuBoxDisplay displayText = MenuBoxDisplay::Multi;
    bool enableLogTooltip = false;
    int guiBoxID2 = 0;
    bool showLogPortraits = false;
    int logPortraitTypeID = 0;
    Ref<ContentSorter> contentSorter = MakeDefault();
    // Adds a slot to `logs` as well as a choice, so code that walks `logs` must expect an empty
    // reference.
    Ref<AddBackButton> backButton = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    bool useNewLogsContentLayout = false;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<ContentLayout> newLogContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> headerTexts = MakeDefault();

    // The texts
    int guiBoxID3 = 0;
    // Takes effect through `ShowingCloses`, and only when level 2 is being shown.
    bool closeTypeBox = false;
    bool showInfoPortrait = false;
    int infoPortraitTypeID = 0;
    bool useTextTitle = false;
    List<std::string> textTitle;

    void SetData(Ref<DataObject> data) override;
    QarnDataType TypeDataType() override { return QarnDataType::LogType; }
    // Only the text's box has these buttons. The null test keeps an empty origin from matching
    // while `box3` is empty too.
    bool ShowOKButton(Ref<GUIBox> origin) override { return !origin.IsNull() && origin == box3; }
    bool ShowCancelButton(Ref<GUIBox> origin) override { return !origin.IsNull() && origin == box3; }

    /// The listed logs, with an empty slot at the back entry.
    const List<Ref<LogEntry>>& Logs() const { return logs; }
    // The title of the log itself, as last read by `CreateText`, not the configured `textTitle`
    // that may wrap it.
    const std::string& TextTitle() const { return logTextTitle; }
    const std::string& TextContent() const { return logTextContent; }

protected:
    // The part inherits the type options itself, so it hands out its own fields.
    const TypeBrowsingOptions& Types() override { return *this; }
    int LevelCount() override { return 3; }
    // A display mode describes how a level shares the screen with the next one: `display` joins
    // types and logs, `displayText` joins logs and text.
    MenuBoxDisplay Display(int level) override { return level == 0 ? display : displayText; }
    int& BoxSetting(int level) override;
    void BuildList(int level) override;
    // The text is shown without choices, so level 1 is the only one with a list of its own here.
    List<Ref<ChoiceContent>>& ChoicesOf(int level) override { return level == 1 ? logChoice : noChoices; }
    bool HoldsEntry(int level, int index) override;
    Ref<IContentSimple> EntryContent(int level, int index) override;
    std::string Title(int level) override;
    Ref<HeaderContent> Header(int level) override;
    void ShowDetailsIn(Ref<GUIBox> textBox) override;
    int EmptySelection(int /*level*/) override { return 0; }
    // With the setting on, showing level 2 closes level 0; the logs at level 1 are not closed by
    // this rule.
    bool ShowingCloses(int shown, int upper) override { return closeTypeBox && shown == 2 && upper == 0; }

    QarnDataType TypeKind() override { return QarnDataType::LogType; }
    Ref<TypeTreeData> TypeAt(int id) override;
    int TypeCount() override;
    List<int> KnownTypes(int parent) override;
    bool HoldsType(bool checkParent, int id, bool onlyNew) override;
    bool HoldsNewTypes(const List<int>& types) override;
    bool HoldsAnything() override;
    Ref<JournalHandler> Journal() override;
    // New marks belong to the list of logs, the level that `UnmarkView` and `UnmarkSelection` work
    // on.
    int MarkedLevel() override { return 1; }
    void UnmarkView() override;
    void UnmarkSelection() override;

private:
    void CreateLogChoices();
    Ref<LogHandler> Handler() const;
    void CreateText();
    std::string GetTextTitle();

    // Parallel to `logs`: one choice for each slot, in the same order, the back entry included.
    List<Ref<ChoiceContent>> logChoice;
    List<Ref<LogEntry>> logs;
    // This and the two fields below belong to the log at `current2` and are empty when that index
    // holds no log.
    std::string logTextTitle;
    std::string logTextContent;
    Ref<IPortrait> infoPortrait;
};

}  // namespace QarnFramework::Menu::Parts
