#pragma once

#include "framework/core/content.h"
#include "framework/core/save_data.h"
#include "framework/gui/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/fwd.h"
#include "framework/journal/journal_handler.h"

namespace QarnFramework {

/// A known log and its learned texts.
class LogEntry final : public Managed,
                       public virtual ISaveData,
                       public virtual IContent,
                       public virtual IMarkNewContent {
    QARN_DECLARE(LogEntry);

public:
    List<int> texts;

    explicit LogEntry(int logID);
    LogEntry(int logID, Ref<DataObject> data);

    Ref<Log> Settings() const { return settings; }
    void Clear() { texts.Clear(); }
    /// Adds the texts of the log that are not learned yet, and answers whether there were any.
    bool LearnAllTexts();
    /// Every text of the log is learned.
    bool Complete() const;

    int ID() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    bool IsNewContent() override { return isNewContent; }
    void SetIsNewContent(bool value) override;
    void UnmarkID(int) override {}
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<Log> settings;
    bool isNewContent = false;
};

/// The logs that the player has learned.
class LogHandler : public JournalHandler, public virtual ISaveData {
    QARN_DECLARE(LogHandler);

public:
    void Clear();
    void ForgetAllTexts() { Clear(); }
    void Learn(int logID, bool showConsole);
    void Forget(int logID, bool showConsole);
    void LearnText(int logTextID, bool showConsole);
    void ForgetText(int logTextID, bool showConsole);
    /// With `complete`, only a log whose texts are all learned counts.
    bool Knows(int logID, bool complete) const;
    bool KnowsText(int logTextID) const;
    bool HasLogs() const { return !entries.IsEmpty(); }
    bool IsEmpty();
    Ref<LogEntry> GetEntry(int logID) const { return entries.GetOr(logID, Ref<LogEntry>()); }

    // What the log menu lists. A type of -1 stands for the roots of the tree, -2 for the known types themselves.
    List<int> GetTypes(int parentType);
    bool HasType(bool checkParent, int typeID, bool checkNewContent);
    bool HasNewTypes(bool checkParent, const List<int>& types);
    bool CheckLogType(bool checkParent, int typeID, const List<int>& list) const;
    void GetLogsByType(bool checkParent, int typeID, List<Ref<LogEntry>>& list);
    /// The log's name, as the learned texts retitle it.
    std::string GetLogTitle(int logID);
    /// Appends the learned texts to `content`, or lets them replace it.
    void GetLogContent(int logID, std::string& title, std::string& content);
    Ref<IPortrait> GetLogPortrait(int logID, int portraitTypeID);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<LogEntry> CheckAddEntry(int logID);
    void UpdateLists();
    void LoadOlderTexts(Ref<DataObject> data);
    /// The log's texts, in the order in which they are read.
    List<int> ReadingOrder(int logID) const;

    OrderedMap<int, Ref<LogEntry>> entries;
    List<int> logTypes;
    List<int> newLogTypes;
    List<int> addedLogs;
};

}  // namespace QarnFramework
