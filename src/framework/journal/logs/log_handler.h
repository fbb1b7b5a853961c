#pragma once

#include "framework/core/content.h"
#include "framework/core/save_data.h"
#include "framework/gui/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/fwd.h"
#include "framework/journal/journal_handler.h"

namespace QarnFramework {

/// A known log and its learned texts.
class LogEntry : public Managed, public virtual ISaveData, public virtual IContent, public virtual IMarkNewContent {
    QARN_DECLARE(LogEntry);

public:
    List<int> texts;

    explicit LogEntry(int logID);
    LogEntry(int logID, Ref<DataObject> data);

    Ref<Log> Settings() const { return settings; }
    void Clear() { texts.Clear(); }
    bool LearnAllTexts();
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
    bool Knows(int logID, bool complete) const;
    bool KnowsText(int logTextID) const;
    bool HasLogs() const { return !entries.IsEmpty(); }
    bool IsEmpty() const { return entries.IsEmpty(); }

    List<int> GetTypes(int parentType);
    bool HasType(bool checkParent, int typeID, bool checkNewContent);
    bool HasNewTypes(bool checkParent, const List<int>& types);
    void GetLogsByType(bool checkParent, int typeID, List<Ref<LogEntry>>& list);
    std::string GetLogTitle(int logID) const;
    void GetLogContent(int logID, std::string& title, std::string& content) const;
    Ref<IPortrait> GetLogPortrait(int logID, int portraitTypeID) const;

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    OrderedMap<int, Ref<LogEntry>> entries;
    List<int> addedLogs;
    List<int> logTypes;
    List<int> newLogTypes;
};

}  // namespace QarnFramework
