/*
 * Fixes the spelling of the marks and section names of the text form as compile-time views.
 * `XMLParser` tells most sections apart by the letter after the underscore and, where that is
 * shared, by the name's length, so a renamed section can be read as another kind.
 */
#pragma once

namespace QarnFramework {

/// The words of the text form of a `DataObject`.
class XMLName {
public:
    XMLName() = delete;

    static constexpr std::string_view CDATA_OPEN = "<![CDATA[";
    // The scanner looks for these three characters by hand and asserts this spelling at compile
    // time. A text that holds the mark spans two adjoining sections:
    // `<![CDATA[a]]]]><![CDATA[>b]]>` reads as `a]]>b`.
    static constexpr std::string_view CDATA_CLOSE = "]]>";
    static constexpr std::string_view NEW_LINE = "\n";
    static constexpr std::string_view TAB = "\t";
    static constexpr std::string_view OPEN = "<";
    static constexpr std::string_view OPEN_CLOSE = "</";
    static constexpr std::string_view CLOSE = ">";
    static constexpr std::string_view CLOSE_IMMEDIATE = "/>";
    static constexpr std::string_view SPACE = " ";
    static constexpr std::string_view EQUALS = "=";
    static constexpr std::string_view QUOTE = "\"";
    static constexpr std::string_view COMMENT_OPEN = "<!--";
    static constexpr std::string_view COMMENT_CLOSE = "-->";
    static constexpr std::string_view SLASH = "/";
    static constexpr std::string_view QUESTION = "?";
    static constexpr std::string_view FLOAT = "_float";
    static constexpr std::string_view BOOL = "_bool";
    // Among `_s` sections, length 7 means strings, 10 means `SUB_ARRAYS`, and any other length
    // string arrays.
    static constexpr std::string_view STRING = "_string";
    static constexpr std::string_view STRING_CL = "/_string";
    static constexpr std::string_view INT_ARRAYS = "_intarrays";
    static constexpr std::string_view INT_ARRAYS_CL = "/_intarrays";
    static constexpr std::string_view FLOAT_ARRAYS = "_floatarrays";
    static constexpr std::string_view FLOAT_ARRAYS_CL = "/_floatarrays";
    static constexpr std::string_view BOOL_ARRAYS = "_boolarrays";
    static constexpr std::string_view BOOL_ARRAYS_CL = "/_boolarrays";
    static constexpr std::string_view STRING_ARRAYS = "_stringarrays";
    static constexpr std::string_view STRING_ARRAYS_CL = "/_stringarrays";
    static constexpr std::string_view SUB_ARRAYS = "_subarrays";
    // Compared with a whole tag name, which the scanner cuts after the '<', so the slash leads and
    // no bracket belongs here.
    static constexpr std::string_view SUB_ARRAYS_CL = "/_subarrays";
    static constexpr std::string_view TEXTURE2D = "_texture2d";
    static constexpr std::string_view AUDIOCLIP = "_audioclip";
    static constexpr std::string_view WORLDOBJECT = "_worldobject";
    // Shares its 'g' with `GENERALASSET`; only a length of 8 selects this kind.
    static constexpr std::string_view GUISKIN = "_guiskin";
    static constexpr std::string_view MATERIAL = "_material";
    static constexpr std::string_view FONT = "_font";
    static constexpr std::string_view EVENTASSET = "_eventasset";
    static constexpr std::string_view GENERALASSET = "_generalasset";
};

}  // namespace QarnFramework
