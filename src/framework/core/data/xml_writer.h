#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Writes the text form of a `DataObject`, one fixed layout that the reader knows. Asset references are written only
/// when there is a look-up to collect the assets in; each reference gets an entry of its own.
class XMLWriter {
public:
    static std::string Write(const DataObject& data, std::string_view name, AssetLookUp* lookUp);

private:
    class Layout;
};

}  // namespace QarnFramework
