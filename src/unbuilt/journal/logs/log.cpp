/*
 * Serves the text, icon and portrait requests of logs, log texts and log types through
 * Unbuilt::Result, and passes loaded data on to base classes. The two SetData methods go to
 * different bases, BaseLanguageData for Log and BaseIndexData for LogText. The two GetPortrait
 * methods do not call each other; each is a request under its own class name.
 */
#include "framework/journal/logs/log.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Log::GetContent() -> decltype(std::declval<QarnFramework::Log&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Log&>().GetContent())>("Log.GetContent");
}

auto QarnFramework::Log::GetIconTextCode() -> decltype(std::declval<QarnFramework::Log&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Log&>().GetIconTextCode())>("Log.GetIconTextCode");
}

auto QarnFramework::Log::GetName() -> decltype(std::declval<QarnFramework::Log&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Log&>().GetName())>("Log.GetName");
}

// The value of a0 does not steer the path: -1 and 3 lead to the same call.
auto QarnFramework::Log::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::Log&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Log&>().GetPortrait(std::declval<int>()))>(
        "Log.GetPortrait");
}

auto QarnFramework::Log::GetTypeContent() -> decltype(std::declval<QarnFramework::Log&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Log&>().GetTypeContent())>("Log.GetTypeContent");
}

// Nothing is read from a0 at this level, so what a Log takes from the data is settled in the base.
auto QarnFramework::Log::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Log&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseLanguageData::SetData(a0);
}

auto QarnFramework::LogText::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::LogText&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogText&>().GetPortrait(std::declval<int>()))>(
        "LogText.GetPortrait");
}

// BaseIndexData is the base to look in when a LogText loads differently from a Log.
auto QarnFramework::LogText::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LogText&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseIndexData::SetData(a0);
}

auto QarnFramework::LogType::GetIconTextCode() -> decltype(std::declval<QarnFramework::LogType&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogType&>().GetIconTextCode())>(
        "LogType.GetIconTextCode");
}
