// Builds a tree from the input, writes it, and spaces the text as a hand writes it: the space before '>' and '/>'
// taken out, tabs, line breaks and several spaces between a tag's values, attributes on lines of their own, spaces
// around '=', spaces after a name, a tag that closes itself written as a pair, line breaks between tags. That text must
// read as the writer's own does, whole. The input may also spoil the text in one of the ways a hand errs that the
// format does not read (a lost or single quote, a comment, text between tags or in place of a text's section, an
// entity, an object after the first): that text must be refused with a place in it, never read as another tree without
// a word.

#include <fuzzer/FuzzedDataProvider.h>

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_parser.h"

namespace {

using namespace QarnFramework;

constexpr int kMaxDepth = 4;
constexpr int kMaxEntries = 6;

/// A key of any kind; one may begin with an underscore and a letter that names no section, as an object's may.
std::string Key(FuzzedDataProvider& input) {
    static constexpr const char* kKeys[] = {"a", "b", "hp", "speed", "name", "k1", "items", "value", "x2", "id", "_q"};
    return kKeys[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)];
}

/// Texts of the characters that the format must keep apart from its own: brackets, quotes, the end mark's pieces.
std::string Text(FuzzedDataProvider& input) {
    static constexpr std::string_view kChars = "ab <>&\"]=/!?'\t\nz";
    std::string text;
    for (auto length = input.ConsumeIntegralInRange<int>(0, 8); length > 0; --length) {
        text += kChars[input.ConsumeIntegralInRange<std::size_t>(0, kChars.size() - 1)];
    }
    return text;
}

template <class T>
List<T> ListOf(FuzzedDataProvider& input, T (*element)(FuzzedDataProvider&)) {
    List<T> list;
    for (auto count = input.ConsumeIntegralInRange<int>(0, 4); count > 0; --count) {
        list.Add(element(input));
    }
    return list;
}

int AnInt(FuzzedDataProvider& input) {
    return input.ConsumeIntegral<int>();
}

float AFloat(FuzzedDataProvider& input) {
    return input.ConsumeFloatingPoint<float>();
}

bool ABool(FuzzedDataProvider& input) {
    return input.ConsumeBool();
}

Ref<DataObject> Tree(FuzzedDataProvider& input, int depth) {
    auto data = Make<DataObject>();
    for (auto entries = input.ConsumeIntegralInRange<int>(0, kMaxEntries); entries > 0; --entries) {
        // An object holds each key once, whatever its kind.
        const std::string key = Key(input) + ToString(entries);
        switch (input.ConsumeIntegralInRange<int>(0, depth < kMaxDepth ? 9 : 7)) {
            case 0:
                data->Set(key, AnInt(input));
                break;
            case 1:
                data->Set(key, AFloat(input));
                break;
            case 2:
                data->Set(key, ABool(input));
                break;
            case 3:
                data->Set(key, std::string_view(Text(input)));
                break;
            case 4:
                data->Set(key, ListOf<int>(input, &AnInt));
                break;
            case 5:
                data->Set(key, ListOf<float>(input, &AFloat));
                break;
            case 6:
                data->Set(key, ListOf<bool>(input, &ABool));
                break;
            case 7:
                data->Set(key, ListOf<std::string>(input, &Text));
                break;
            case 8:
                data->Set(key, Tree(input, depth + 1));
                break;
            default: {
                List<Ref<DataObject>> elements;
                for (auto count = input.ConsumeIntegralInRange<int>(0, 3); count > 0; --count) {
                    elements.Add(input.ConsumeBool() ? Tree(input, depth + 1) : Ref<DataObject>());
                }
                data->Set(key, elements);
            }
        }
    }
    return data;
}

/// The written text spaced otherwise, and the places in it where a hand's mistake goes.
struct Spaced {
    std::string text;
    std::vector<std::size_t> quotes;    // each quote of an attribute
    std::vector<std::size_t> openings;  // each opening quote
    std::vector<std::size_t> gaps;      // right after a tag's '>'
    std::vector<std::size_t> sections;  // each "<![CDATA["
};

std::string_view Spacing(FuzzedDataProvider& input) {
    static constexpr std::string_view kSpacings[] = {" ", "\t", "\n", "\n\t\t\t", "  ", "\r\n\t", " \t "};
    return kSpacings[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kSpacings) - 1)];
}

std::string_view Gap(FuzzedDataProvider& input) {
    static constexpr std::string_view kGaps[] = {"", "", " ", "\n", "\r\n\t"};
    return kGaps[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kGaps) - 1)];
}

/// One tag of the writer's, from its '<' to its '>', spaced otherwise: a tag without a space may get some before its
/// '>', and one that closes itself may be written as a pair with nothing but spaces between.
void SpaceTag(std::string_view written, FuzzedDataProvider& input, Spaced& spaced) {
    std::string& out = spaced.text;
    if (written.find(' ') == std::string_view::npos && input.ConsumeBool()) {
        out += written.substr(0, written.size() - 1);
        out += Spacing(input);
        out += '>';
        return;
    }
    const bool paired = written.ends_with(" />") && input.ConsumeBool();
    const std::string tag = paired ? std::string(written.substr(0, written.size() - 3)) + " >" : std::string(written);
    if (paired) {
        SpaceTag(tag, input, spaced);
        out += Gap(input);
        out += "</" + tag.substr(1, tag.find(' ') - 1) + ">";
        return;
    }
    bool inValue = false;
    for (std::size_t at = 0; at < tag.size(); ++at) {
        const char c = tag[at];
        const bool last = tag.substr(at) == " >" || tag.substr(at) == " />";
        if (c == ' ' && !inValue) {
            // The writer's one space before the tag's end, which a hand leaves out as often as not.
            out += last && input.ConsumeBool() ? std::string_view() : Spacing(input);
        } else if (c == '=' && !inValue) {
            out += input.ConsumeBool() ? " = " : "=";
        } else {
            if (c == '"') {
                spaced.quotes.push_back(out.size());
                if (!inValue) {
                    spaced.openings.push_back(out.size());
                }
                inValue = !inValue;
            }
            out += c;
        }
    }
}

Spaced SpacedByHand(std::string_view written, FuzzedDataProvider& input) {
    static constexpr std::string_view kOpen = "<![CDATA[";
    Spaced spaced;
    std::size_t at = 0;
    while (at < written.size()) {
        if (written.substr(at).starts_with(kOpen)) {
            const std::size_t close = written.find("]]>", at) + 3;
            spaced.sections.push_back(spaced.text.size());
            spaced.text += written.substr(at, close - at);
            at = close;
            // A text that holds the end mark is written in pieces side by side, which no space may part.
            if (written.substr(at).starts_with(kOpen)) {
                continue;
            }
        } else if (written[at] == '<') {
            const std::size_t close = written.find('>', at) + 1;
            SpaceTag(written.substr(at, close - at), input, spaced);
            at = close;
        } else {
            spaced.text += written[at++];
            continue;
        }
        spaced.gaps.push_back(spaced.text.size());
        spaced.text += Gap(input);
    }
    return spaced;
}

std::size_t Pick(FuzzedDataProvider& input, const std::vector<std::size_t>& places) {
    return places[input.ConsumeIntegralInRange<std::size_t>(0, places.size() - 1)];
}

/// Spoils the text in one of the ways that the reader must refuse; false when there is no place for it.
bool Spoil(FuzzedDataProvider& input, Spaced& spaced) {
    std::string& text = spaced.text;
    switch (input.ConsumeIntegralInRange<int>(0, 6)) {
        case 0:
            if (spaced.quotes.empty()) {
                return false;
            }
            text.erase(Pick(input, spaced.quotes), 1);
            return true;
        case 1:
            if (spaced.quotes.empty()) {
                return false;
            }
            text[Pick(input, spaced.quotes)] = '\'';
            return true;
        case 2:
            text.insert(Pick(input, spaced.gaps), "<!-- a note -->");
            return true;
        case 3:
            text.insert(Pick(input, spaced.gaps), "words");
            return true;
        case 4:
            if (spaced.sections.empty()) {
                return false;
            }
            text.erase(Pick(input, spaced.sections), std::string_view("<![CDATA[").size());
            return true;
        case 5:
            if (spaced.openings.empty()) {
                return false;
            }
            text.insert(Pick(input, spaced.openings) + 1, "&amp;");
            return true;
        default:
            text += "<root>\n</root>\n";
            return true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool quiet = (SetLogSink([](LogLevel, std::string_view) {}), true);
    (void)quiet;
    FuzzedDataProvider input(bytes, size);

    const std::string written = Tree(input, 0)->ToXML("root");
    XMLParser writer(written);
    const std::string expected = writer.Parse()->ToXML("root");
    if (!writer.IsComplete()) {
        __builtin_trap();
    }
    const bool spoilt = input.ConsumeBool();
    Spaced spaced = SpacedByHand(written, input);
    if (spoilt && !Spoil(input, spaced)) {
        return 0;
    }
    XMLParser parser(spaced.text);
    parser.Quiet();
    const std::string read = parser.Parse()->ToXML("root");
    if (spoilt) {
        const auto& damage = parser.Damage();
        const bool placed =
            damage && damage->offset >= 0 && damage->offset <= static_cast<std::ptrdiff_t>(spaced.text.size());
        if (parser.IsComplete() || !placed) {
            __builtin_trap();
        }
    } else if (!parser.IsComplete() || !parser.Mismatches().empty() || read != expected) {
        __builtin_trap();
    }
    Heap::FreeUnreferenced();
    return 0;
}
