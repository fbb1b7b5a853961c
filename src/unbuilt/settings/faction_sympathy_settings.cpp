/*
 * Answers the hooks for added, moved and removed data with a not-supported warning and a neutral
 * value from `Unbuilt::Result`. The handlers read none of their arguments and change no member, so
 * the order in which they are called makes no difference. Their return types come from the class
 * declaration through `decltype`, so a new type in the header carries over without an edit here.
 */
#include "framework/settings/faction_sympathy_settings.h"

#include "unbuilt/unbuilt.h"

QARN_CLASS(QarnFramework::FactionSympathySettings, BaseSettings) {}

// The `declval` arguments repeat the parameter types so that overload resolution finds this same
// member; change them together with the parameter list, here and in the body.
auto QarnFramework::FactionSympathySettings::DataAdded(QarnFramework::QarnDataType a0, int a1)
    -> decltype(std::declval<QarnFramework::FactionSympathySettings&>().DataAdded(
        std::declval<QarnFramework::QarnDataType>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FactionSympathySettings&>().DataAdded(
        std::declval<QarnFramework::QarnDataType>(), std::declval<int>()))>("FactionSympathySettings.DataAdded");
}

auto QarnFramework::FactionSympathySettings::DataMoved(QarnFramework::QarnDataType a0, bool a1, int a2, int a3)
    -> decltype(std::declval<QarnFramework::FactionSympathySettings&>().DataMoved(
        std::declval<QarnFramework::QarnDataType>(), std::declval<bool>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FactionSympathySettings&>().DataMoved(
        std::declval<QarnFramework::QarnDataType>(), std::declval<bool>(), std::declval<int>(), std::declval<int>()))>(
        "FactionSympathySettings.DataMoved");
}

auto QarnFramework::FactionSympathySettings::DataRemoved(QarnFramework::QarnDataType a0, int a1, int a2)
    -> decltype(std::declval<QarnFramework::FactionSympathySettings&>().DataRemoved(
        std::declval<QarnFramework::QarnDataType>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FactionSympathySettings&>().DataRemoved(
        std::declval<QarnFramework::QarnDataType>(), std::declval<int>(), std::declval<int>()))>(
        "FactionSympathySettings.DataRemoved");
}

// Members start from their in-class initialisers or default construction, as nothing is set here.
QarnFramework::FactionSympathySettings::FactionSympathySettings() {}
