#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Reads the text form of a `DataObject`. It only looks like XML: see docs/data-format.md.
class XMLParser {
public:
    /// Objects nested deeper than this are a parse error.
    static constexpr int kMaxDepth = 200;

    /// The text must outlive the parser. Without a look-up, asset references are left out.
    explicit XMLParser(std::string_view text, Ref<AssetLookUp> lookUp = {}) : text(text), lookUp(lookUp) {}

    /// Never throws: an error is logged and ends the object it occurs in, which keeps what it had.
    Ref<DataObject> Parse();
    /// After `Parse`: false when there was an error, or the text ended inside an object.
    bool IsComplete() const { return complete; }

private:
    class Scanner;

    std::string_view text;
    Ref<AssetLookUp> lookUp;
    bool complete = false;
};

}  // namespace QarnFramework
