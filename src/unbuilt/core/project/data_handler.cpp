/*
 * Forwards the DataHandler.DataTypeOf label to Unbuilt::Result and returns its result.
 */
#include "framework/core/project/data_handler.h"

#include "unbuilt/unbuilt.h"

// The ClassInfo is bound by const reference and not read, so the path is the same for each class.
auto QarnFramework::DataHandler::DataTypeOf(Foundation::ClassInfo const& a0)
    -> decltype(std::declval<QarnFramework::DataHandler&>().DataTypeOf(std::declval<Foundation::ClassInfo const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataHandler&>().DataTypeOf(
        std::declval<Foundation::ClassInfo const&>()))>("DataHandler.DataTypeOf");
}
