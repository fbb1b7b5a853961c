#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Writes the text form of a `DataObject`, one fixed layout that the reader knows. Asset references are written only
/// when there is a look-up to collect the assets in; each reference gets an entry of its own.
class XMLWriter {
public:
    static std::string Write(const DataObject& data, std::string_view name, AssetLookUp* lookUp);
    /// The text as `finish` makes it from the one written, which it sees only during the call: for a text that is
    /// changed before it is kept, without a copy in between.
    static std::string Write(const DataObject& data, std::string_view name,
                             FunctionRef<std::string(std::string_view)> finish);

private:
    class Layout;
};

}  // namespace QarnFramework
