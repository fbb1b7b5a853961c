/*
 * Scans a data file's raw text for tags that begin with an underscore but name no section, and
 * works out which section the reader takes them for. MisnamedSectionsIn cuts out the name and
 * notes whether a space follows and whether the tag holds values; ReadAs and AssetsReadAs then
 * repeat the reader's choice from these. Their order of tests must stay in step with the reader,
 * or a finding would name the wrong section.
 */
#include "framework/core/startup/section_names_check.h"

#include "framework/core/data/xml_name.h"

namespace QarnFramework {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// The asset section that the reader reads a tag of that name as where a space follows the name: by its second letter
/// and, for a font's and a skin's, its length.
std::optional<std::string_view> AssetsReadAs(std::string_view name, bool holdsValues) {
    // Needs a name of at least two characters, which MisnamedSectionsIn ensures before it calls
    // ReadAs.
    switch (name[1]) {
        case 'f':
            // A name as long as "_float" is left to ReadAs, which is why `<_fonts value="2" />`
            // comes out as a float and not as a font.
            return holdsValues && name.size() != XMLName::FLOAT.size() ? std::optional(XMLName::FONT) : std::nullopt;
        case 'e':
            return XMLName::EVENTASSET;
        case 't':
            return XMLName::TEXTURE2D;
        case 'g':
            return name.size() == XMLName::GUISKIN.size() ? XMLName::GUISKIN : XMLName::GENERALASSET;
        case 'w':
            return XMLName::WORLDOBJECT;
        case 'a':
            return XMLName::AUDIOCLIP;
        case 'm':
            return XMLName::MATERIAL;
        default:
            return std::nullopt;
    }
}

/// The section that the reader reads a tag of that name as, where it reads it as a section: by the name's second
/// letter and length, by whether a space follows the name and by whether the tag holds values after it.
std::optional<std::string_view> ReadAs(std::string_view name, bool spaced, bool holdsValues) {
    const char letter = name[1];
    // Assets are tried first, but only with a space after the name. Letters without an asset, such
    // as 'b', 's' and 'i', fall through to the tests below.
    if (spaced) {
        if (const auto assets = AssetsReadAs(name, holdsValues)) {
            return assets;
        }
    }
    if (holdsValues) {
        if (letter == 'b') {
            return XMLName::BOOL;
        }
        return letter == 'f' && name.size() == XMLName::FLOAT.size() ? std::optional(XMLName::FLOAT) : std::nullopt;
    }
    switch (letter) {
        case 's':
            // Length alone separates these: "_strung" is as long as "_string" and is read as that,
            // while a length that fits neither gives the string arrays.
            return name.size() == XMLName::SUB_ARRAYS.size() ? XMLName::SUB_ARRAYS
                   : name.size() == XMLName::STRING.size()   ? XMLName::STRING
                                                             : XMLName::STRING_ARRAYS;
        case 'f':
            return XMLName::FLOAT_ARRAYS;
        case 'i':
            return XMLName::INT_ARRAYS;
        case 'b':
            return XMLName::BOOL_ARRAYS;
        default:
            return std::nullopt;
    }
}

bool IsSectionName(std::string_view name) {
    for (const std::string_view section :
         {XMLName::FLOAT, XMLName::BOOL, XMLName::STRING, XMLName::INT_ARRAYS, XMLName::FLOAT_ARRAYS,
          XMLName::BOOL_ARRAYS, XMLName::STRING_ARRAYS, XMLName::SUB_ARRAYS, XMLName::TEXTURE2D, XMLName::AUDIOCLIP,
          XMLName::WORLDOBJECT, XMLName::GUISKIN, XMLName::MATERIAL, XMLName::FONT, XMLName::EVENTASSET,
          XMLName::GENERALASSET}) {
        if (name == section) {
            return true;
        }
    }
    return false;
}

}  // namespace

List<MisnamedSection> MisnamedSectionsIn(std::string_view text) {
    List<MisnamedSection> found;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        if (text.substr(at).starts_with(XMLName::CDATA_OPEN)) {
            const std::size_t close = text.find(XMLName::CDATA_CLOSE, at);
            // An unclosed text section runs to the end of the text, so the scan stops and keeps
            // what it has found.
            if (close == std::string_view::npos) {
                break;
            }
            at = close;
            continue;
        }
        // Closing tags drop out here as well, since a '/' and not an underscore follows their '<'.
        if (at + 2 >= text.size() || text[at + 1] != '_') {
            continue;
        }
        std::size_t end = at + 1;
        while (end < text.size() && !IsSpace(text[end]) && text[end] != '/' && text[end] != '>') {
            ++end;
        }
        const std::string_view name = text.substr(at + 1, end - at - 1);
        const std::size_t close = text.find('>', end);
        // An '=' counts only between the name and the next '>'; a tag that is not closed holds no
        // values.
        const bool holdsValues =
            close != std::string_view::npos && text.substr(end, close - end).find('=') != std::string_view::npos;
        // "<_>" gets past the earlier length test with a name of one character, which would leave
        // ReadAs no second letter to read.
        if (name.size() < 2 || IsSectionName(name)) {
            continue;
        }
        const bool spaced = end < text.size() && IsSpace(text[end]);
        if (const auto section = ReadAs(name, spaced, holdsValues)) {
            found.Add({static_cast<std::ptrdiff_t>(at),
                       "<" + std::string(name) + "> names no section, and is read as <" + std::string(*section) +
                           ">: write <" + std::string(*section) + "> if that is what is meant"});
        }
    }
    return found;
}

}  // namespace QarnFramework
