/*
 * Defines the free function DataTypeName, whose trailing type can name the function only because
 * the header declares it first.
 */
#include "framework/core/data_type.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::DataTypeName(QarnFramework::QarnDataType a0)
    -> decltype(QarnFramework::DataTypeName(std::declval<QarnFramework::QarnDataType>())) {
    return Unbuilt::Result<decltype(QarnFramework::DataTypeName(std::declval<QarnFramework::QarnDataType>()))>(
        "DataTypeName");
}
