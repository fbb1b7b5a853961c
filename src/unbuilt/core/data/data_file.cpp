/*
 * Defines ToDataObject, which returns what Unbuilt::Result gives for its label, and the empty
 * QARN_CLASS bodies of two Managed classes.
 */
#include "framework/core/data/data_file.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::QarnDataFile::ToDataObject()
    -> decltype(std::declval<QarnFramework::QarnDataFile&>().ToDataObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QarnDataFile&>().ToDataObject())>(
        "QarnDataFile.ToDataObject");
}

QARN_CLASS(QarnFramework::QarnDataFile, Managed) {}

QARN_CLASS(QarnFramework::AssetLookUp, Managed) {}
