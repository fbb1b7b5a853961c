/*
 * Gives logs their stored fields, titles, contents and portraits. A log takes its displayed name
 * from the log handler of the running game, or its own language name when there is no such
 * handler. A `LogText` acts as a step applied to the title and content built so far, so the caller
 * has to go through the texts in reading order and carry both strings from one to the next.
 * Entries in the older portrait layout are converted as they are loaded.
 */
#include "framework/journal/logs/log.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/type_tree_meanings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/type_image_portrait.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/settings/registries/log_registries.h"

namespace QarnFramework {

QARN_CLASS(LogType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::LogType));
    QARN_STORED(isSubType);
    TypeTreeMeaning::ParentKeys<Self>(builder);
}

QARN_CLASS(Log, BaseLanguageData) {
    QARN_STORED_WITH(logTypeID, Id(QarnDataType::LogType));
    QARN_STORED(invertTextOrder, portrait, ownConsoleLearning, consoleLearning, ownConsoleForgetting,
                consoleForgetting);
    QARN_MEANS(logTypeID, "The log type the log is listed under in menus.");
    QARN_MEANS(invertTextOrder,
               "The log's texts are read from the last to the first, for its content, its title and its portrait.");
    QARN_MEANS(
        portrait,
        "The log's portraits by portrait type; a learned text with a portrait of that type shows its own instead.");
    QARN_MEANS(ownConsoleLearning,
               "Writes `consoleLearning` in place of the console settings' line when the whole log is learned.");
    QARN_MEANS(consoleLearning, "The line written when the whole log is learned, with `ownConsoleLearning`.");
    QARN_MEANS(ownConsoleForgetting,
               "Writes `consoleForgetting` in place of the console settings' line when the log is forgotten.");
    QARN_MEANS(consoleForgetting, "The line written when the log is forgotten, with `ownConsoleForgetting`.");
}

QARN_CLASS(LogText, BaseIndexData) {
    QARN_STORED_WITH(logID, Id(QarnDataType::Log));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(name, replaceTexts, useTitle, portrait, ownConsoleLearning, consoleLearning, ownConsoleForgetting,
                consoleForgetting);
    QARN_MEANS(name, "The text's name in lists.");
    QARN_MEANS(logID, "The log the text belongs to.");
    QARN_MEANS(
        replaceTexts,
        "Once learned, the text replaces what the texts before it in reading order give; off, it is added after them.");
    QARN_MEANS(useTitle, "Once learned, `title` becomes the log's title, until a later learned text gives its own.");
    QARN_MEANS(title, "The log's title in each language, with `useTitle`.");
    QARN_MEANS(portrait, "Once learned, the text's portraits by type take the place of the log's.");
    QARN_MEANS(ownConsoleLearning,
               "Writes `consoleLearning` in place of the console settings' line when the text is learned.");
    QARN_MEANS(consoleLearning, "The line written when the text is learned, with `ownConsoleLearning`.");
    QARN_MEANS(ownConsoleForgetting,
               "Writes `consoleForgetting` in place of the console settings' line when the text is forgotten.");
    QARN_MEANS(consoleForgetting, "The line written when the text is forgotten, with `ownConsoleForgetting`.");
    QARN_MEANS(text, "What the text adds to the log's content, in each language.");
}

namespace {

// Older entries had one portrait, switched on by a flag of its own.
void UpgradeLogPortrait(Ref<DataObject> data, List<Ref<TypeImagePortrait>>& portrait) {
    // The presence of the flag decides here, not its value. Without it, the list stays as the base
    // class left it.
    if (data && data->Contains(DataKind::Bool, "usePortrait")) {
        portrait = TypeImagePortrait::UpgradeData(data, "usePortrait", "portrait");
    }
}

}  // namespace

std::string LogType::GetIconTextCode() {
    return "#logtype.icon" + std::to_string(RealID()) + "#";
}

void Log::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    // Has to follow the base call, or a `portrait` read there could overwrite the converted list.
    UpgradeLogPortrait(data, portrait);
}

std::string Log::GetName() {
    auto game = Qarn::Game();
    return game && game->Logs() ? game->Logs()->GetLogTitle(RealID()) : GetBaseName();
}

Ref<DisplayContent> Log::GetContent() {
    // The title is written into a clone, so the object that the base class hands out keeps its own
    // text. The name is asked for on each call, so the copy shows the title as it is now.
    auto content = BaseLanguageData::GetContent()->Clone();
    content->text = GetName();
    return content;
}

std::string Log::GetIconTextCode() {
    return "#log.icon" + std::to_string(RealID()) + "#";
}

Ref<IContentSimple> Log::GetTypeContent() {
    return Qarn::LogTypes()->Get(logTypeID);
}

Ref<IPortrait> Log::GetPortrait(int typeID) {
    // Looks in the log's own list alone; the portraits of learned texts play no part here.
    return TypeImagePortrait::GetPortrait(typeID, portrait);
}

void LogText::SetData(Ref<DataObject> data) {
    BaseIndexData::SetData(data);
    UpgradeLogPortrait(data, portrait);
}

Ref<IPortrait> LogText::GetPortrait(int typeID) {
    return TypeImagePortrait::GetPortrait(typeID, portrait);
}

void LogText::GetTitle(std::string& logTitle) const {
    // With the flag off, the earlier title stays. With it on, the title is replaced even if there
    // is none for the current language, in which case it becomes empty.
    if (useTitle) {
        logTitle = title.GetOr(CurrentLanguage(), std::string());
    }
}

void LogText::GetContent(std::string& logTitle, std::string& content) const {
    // Runs whatever `replaceTexts` says: the title depends on `useTitle` alone, so a text that
    // merely adds content can still rename the log.
    GetTitle(logTitle);
    const std::string own = text.GetOr(CurrentLanguage(), std::string());
    // Nothing is put between two texts, so a line break has to be part of a text itself. For texts
    // `A`, `B` and `C` with `replaceTexts` on `B` alone, the content goes from `A` to `B` to `BC`.
    content = replaceTexts ? own : content + own;
}

}  // namespace QarnFramework
