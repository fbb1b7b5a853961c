/*
 * Supplies the bodies of four BaseSettings methods for data being added, loaded, moved and
 * removed. Each returns Unbuilt::Result with its own declared type and label, and none calls
 * another or keeps a record of what changed.
 */
#include "framework/settings/base_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BaseSettings::DataAdded(QarnFramework::QarnDataType a0, int a1)
    -> decltype(std::declval<QarnFramework::BaseSettings&>().DataAdded(std::declval<QarnFramework::QarnDataType>(),
                                                                       std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseSettings&>().DataAdded(
        std::declval<QarnFramework::QarnDataType>(), std::declval<int>()))>("BaseSettings.DataAdded");
}

auto QarnFramework::BaseSettings::DataLoaded() -> decltype(std::declval<QarnFramework::BaseSettings&>().DataLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseSettings&>().DataLoaded())>(
        "BaseSettings.DataLoaded");
}

// The bool sits between the data type and two ints, and bool and int convert to each other
// implicitly. Passing 2, true, 3 after the type would therefore compile, giving a1 = true, a2 = 1
// and a3 = 3.
auto QarnFramework::BaseSettings::DataMoved(QarnFramework::QarnDataType a0, bool a1, int a2, int a3)
    -> decltype(std::declval<QarnFramework::BaseSettings&>().DataMoved(std::declval<QarnFramework::QarnDataType>(),
                                                                       std::declval<bool>(), std::declval<int>(),
                                                                       std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseSettings&>().DataMoved(
        std::declval<QarnFramework::QarnDataType>(), std::declval<bool>(), std::declval<int>(), std::declval<int>()))>(
        "BaseSettings.DataMoved");
}

// Two trailing ints follow the type here, against one in DataAdded. As they share a type, the
// compiler cannot notice them being swapped.
auto QarnFramework::BaseSettings::DataRemoved(QarnFramework::QarnDataType a0, int a1, int a2)
    -> decltype(std::declval<QarnFramework::BaseSettings&>().DataRemoved(std::declval<QarnFramework::QarnDataType>(),
                                                                         std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseSettings&>().DataRemoved(
        std::declval<QarnFramework::QarnDataType>(), std::declval<int>(), std::declval<int>()))>(
        "BaseSettings.DataRemoved");
}
