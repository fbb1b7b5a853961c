#include "framework/journal/logs/log.h"

#include "engine/gui/display_content.h"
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
}

QARN_CLASS(Log, BaseLanguageData) {
    QARN_STORED_WITH(logTypeID, Id(QarnDataType::LogType));
    QARN_STORED(invertTextOrder, portrait, ownConsoleLearning, consoleLearning, ownConsoleForgetting,
                consoleForgetting);
}

QARN_CLASS(LogText, BaseIndexData) {
    QARN_STORED_WITH(logID, Id(QarnDataType::Log));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(name, replaceTexts, useTitle, portrait, ownConsoleLearning, consoleLearning, ownConsoleForgetting,
                consoleForgetting);
}

namespace {

// Older entries had one portrait, switched on by a flag of its own.
void UpgradeLogPortrait(Ref<DataObject> data, List<Ref<TypeImagePortrait>>& portrait) {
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
    UpgradeLogPortrait(data, portrait);
}

std::string Log::GetName() {
    auto game = Qarn::Game();
    return game && game->Logs() ? game->Logs()->GetLogTitle(RealID()) : GetBaseName();
}

Ref<DisplayContent> Log::GetContent() {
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
    if (useTitle) {
        logTitle = title.GetOr(CurrentLanguage(), std::string());
    }
}

void LogText::GetContent(std::string& logTitle, std::string& content) const {
    GetTitle(logTitle);
    const std::string own = text.GetOr(CurrentLanguage(), std::string());
    content = replaceTexts ? own : content + own;
}

}  // namespace QarnFramework
