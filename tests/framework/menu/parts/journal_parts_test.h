#pragma once

#include "framework/game/control/input_key.h"
#include "framework/journal/logs/log.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/parts/journal_menu_part.h"
#include "framework/menu/parts/menu_parts_test.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/log_registries.h"

namespace QarnFramework {

/// A small journal behind a screen that the M key opens for Ann: books with letters below them and notes, of which
/// the diary and the letter are learned and the memo is not.
class JournalPartsTest : public MenuPartsTest {
protected:
    static constexpr int kBooks = 0;
    static constexpr int kLetters = 1;  ///< Below books.
    static constexpr int kNotes = 2;

    void StartJournal() {
        auto logTypes = Make<LogTypesSettings>();
        auto letters = Make<LogType>("Letters");
        letters->isSubType = true;
        letters->parentTypeID = kBooks;
        logTypes->data = {Make<LogType>("Books"), letters, Make<LogType>("Notes")};
        SetData(SettingsKind::LogTypesSettings, logTypes);
        auto logs = Make<LogsSettings>();
        logs->data = {LogOf("Diary", kBooks), LogOf("Letter", kLetters), LogOf("Memo", kNotes)};
        SetData(SettingsKind::LogsSettings, logs);
        auto texts = Make<LogTextsSettings>();
        texts->data = {TextOf("Dear diary", 0), TextOf("Rain again", 0), TextOf("Come home", 1), TextOf("Buy milk", 2)};
        SetData(SettingsKind::LogTextsSettings, texts);
        StartParts();
        Qarn::InputKeys()->data.Add(Make<InputKey>("Menu", KeyCode::M, KeyCode::None, InputHandling::Down));
        auto screen = Qarn::MenuScreens()->Get(0);
        screen->useKey = true;
        screen->keyID = Qarn::InputKeys()->data.Count() - 1;
        Qarn::Game()->SetRunning(true);
        ann = Member("Ann");
        Qarn::Game()->ActiveGroup()->SetLeader(ann, /*moveOldBack=*/false);
        auto learned = Qarn::Game()->Logs();
        learned->LearnText(0, /*showConsole=*/false);
        learned->LearnText(2, /*showConsole=*/false);
    }

    /// Opens the screen with `part` by its key.
    void OpenByKey(Ref<BaseMenuPart> part) {
        auto screen = Qarn::MenuScreens()->Get(0);
        screen->part = {part};
        Keys("0 press M");
        ASSERT_EQ(screen->Status(), MenuStatus::Opened);
    }

    /// Plays keys and lets the boxes settle after them.
    void Keys(const std::string& script) {
        PlayInput(script + "\n+0.3s move 0 0");
        for (int frame = 0; frame < 30; ++frame) {
            Step();
        }
        TestLog::TakeWarnings();
    }

    static Ref<MenuScreen> Screen() { return Qarn::MenuScreens()->Get(0); }

    /// The text that a box shows besides its choices.
    static std::string Message(Ref<GUIBox> box) {
        auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
        return content ? content->Message() : std::string();
    }

    static std::string Name(Ref<GUIBox> box) {
        auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
        return content ? content->Name() : std::string();
    }

    Ref<Combatant> ann;

private:
    static Ref<Log> LogOf(const std::string& name, int type) {
        auto log = Make<Log>(name);
        log->logTypeID = type;
        return log;
    }

    static Ref<LogText> TextOf(const std::string& text, int logID) {
        auto entry = Make<LogText>(text);
        entry->logID = logID;
        entry->text = {text};
        return entry;
    }
};

}  // namespace QarnFramework
