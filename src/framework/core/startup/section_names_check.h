#pragma once

namespace QarnFramework {

/// A section's tag in a data file's text whose name is none of the format's sections but that the reader reads as
/// one: it knows a section by its name's first letter and length, and by whether its tag holds values, so that
/// `<_fonts value="2" />` is read as `<_float>` and `<_strung>` as `<_string>`. A name that it reads as an object is
/// told as a key that no class reads.
struct MisnamedSection {
    /// Where the tag's '<' stands.
    std::ptrdiff_t at = 0;
    std::string says;
};

/// The misnamed sections of a data file's text, in the order they stand; what text sections hold is not looked into.
List<MisnamedSection> MisnamedSectionsIn(std::string_view text);

}  // namespace QarnFramework
