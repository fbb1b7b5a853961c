/*
 * Defines written records that are learned in pieces. The links run upward by ID: a `LogText`
 * names its log and a `Log` names its type, while neither parent holds a list of its children. A
 * log's full content is not a field of its own; it comes from applying the texts one after another
 * to a pair of strings.
 */
#pragma once

#include "framework/combatants/core/type_tree_data.h"
#include "framework/core/content.h"
#include "framework/core/data_type.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// A category of logs.
class LogType : public TypeTreeData {
    QARN_DECLARE(LogType);

public:
    bool isSubType = false;
    int parentTypeID = 0;

    LogType() = default;
    explicit LogType(const std::string& name) { SetLanguageName(name); }
    int ParentType() override { return ParentOf(isSubType, parentTypeID); }
    QarnDataType TreeKind() override { return QarnDataType::LogType; }
    std::string GetIconTextCode() override;
};

/// A book, diary or letter that the player learns text by text.
class Log : public BaseLanguageData, public virtual IContent, public virtual IPortraitContent {
    QARN_DECLARE(Log);

public:
    int logTypeID = 0;
    bool invertTextOrder = false;
    List<Ref<TypeImagePortrait>> portrait;
    bool ownConsoleLearning = false;
    // Starts out null. `JournalHandler::ConsoleTextOf` takes an own text only if its flag is on
    // and the text is set, and otherwise gives the fallback.
    Ref<ConsoleTextLearning> consoleLearning;
    bool ownConsoleForgetting = false;
    Ref<ConsoleTextLearning> consoleForgetting;

    using BaseLanguageData::BaseLanguageData;
    void SetData(Ref<DataObject> data) override;
    /// The title that the learned texts give it.
    std::string GetName() override;
    // The qualified call bypasses the override, which lets `GetName` fall back on the plain name
    // without calling itself.
    std::string GetBaseName() { return BaseLanguageData::GetName(); }
    Ref<DisplayContent> GetContent() override;
    std::string GetIconTextCode() override;
    int TypeID() override { return logTypeID; }
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant>) override { return {}; }
    Ref<IPortrait> GetPortrait(int typeID) override;
};

/// One piece of a log.
class LogText : public BaseIndexData, public virtual IPortraitContent {
    QARN_DECLARE(LogText);

public:
    std::string name;
    int logID = 0;
    bool replaceTexts = false;
    bool useTitle = false;
    // Empty from the start, unlike `text`, so reading it needs a fallback for a missing language.
    List<std::string> title;
    List<Ref<TypeImagePortrait>> portrait;
    bool ownConsoleLearning = false;
    Ref<ConsoleTextLearning> consoleLearning;
    bool ownConsoleForgetting = false;
    Ref<ConsoleTextLearning> consoleForgetting;
    List<std::string> text = PerLanguage("");

    LogText() = default;
    // Inside the parentheses `name` means the parameter, which hides the field; it is taken by
    // value so that it can be moved.
    explicit LogText(std::string name) : name(std::move(name)) {}

    void SetData(Ref<DataObject> data) override;
    Ref<IPortrait> GetPortrait(int typeID) override;

    // Each applies this text to what the earlier ones have made.
    void GetTitle(std::string& logTitle) const;
    void GetContent(std::string& logTitle, std::string& content) const;
};

}  // namespace QarnFramework
