#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// A place in a text, by its byte offset, and what is wrong there.
struct XMLFault {
    std::ptrdiff_t offset = 0;
    std::string cause;
};

/// Reads the text form of a `DataObject`. It only looks like XML: see docs/data-format.md.
class XMLParser {
public:
    /// Objects nested deeper than this are a parse error.
    static constexpr int kMaxDepth = 200;

    /// The text must outlive the parser. Without a look-up, asset references are left out.
    explicit XMLParser(std::string_view text, Ref<AssetLookUp> lookUp = {}) : text(text), lookUp(lookUp) {}

    /// Never throws: an error is logged and ends the object it occurs in, which keeps what it had.
    Ref<DataObject> Parse();
    /// For a read that is done again where it is told of, should it meet an error: `Parse` then logs nothing.
    void Quiet() { quiet = true; }
    /// After `Parse`: false when there was an error, or the text ended inside an object.
    bool IsComplete() const { return complete; }
    /// After `Parse`: where the first error is, or where an object that the text does not close was opened. Present
    /// whenever the text is not complete.
    const std::optional<XMLFault>& Damage() const { return damage; }
    /// After `Parse`: each closing tag whose name is not its opening's, in text order. They change nothing of what is
    /// read, since any closing tag ends its object.
    const std::vector<XMLFault>& Mismatches() const { return mismatches; }

private:
    class Scanner;

    std::string_view text;
    Ref<AssetLookUp> lookUp;
    bool complete = false;
    bool quiet = false;
    std::optional<XMLFault> damage;
    std::vector<XMLFault> mismatches;
};

}  // namespace QarnFramework
