#include "framework/core/startup/text_codes_check.h"

#include "foundation/spelling.h"
#include "framework/settings/editing/data_helper.h"
#include "framework/values/text/text_code.h"

namespace QarnFramework {
namespace {

constexpr std::size_t kShortest = 3;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsWordPart(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

/// The name of each family of codes: "varfloat", "item", "w".
const List<std::string>& FamilyNames() {
    static const List<std::string> names = [] {
        List<std::string> found;
        for (const char* code : TextCode::Families) {
            found.Add(TextCodeWordOf(code));
        }
        return found;
    }();
    return names;
}

/// Whether `a` becomes `b` by one letter more, less or other.
bool OneEditApart(std::string_view a, std::string_view b) {
    if (a.size() > b.size()) {
        std::swap(a, b);
    }
    if (b.size() - a.size() > 1) {
        return false;
    }
    std::size_t head = 0;
    while (head < a.size() && a[head] == b[head]) {
        ++head;
    }
    const std::size_t skip = a.size() == b.size() ? 1 : 0;
    return head == a.size() ? a.size() != b.size() : a.substr(head + skip) == b.substr(head + 1);
}

/// A variable's code that the word begins with one edit, the key run into it, and the word as the code and that key:
/// "varfloatgold" for "varflotgold".
std::optional<std::string> VariableCodeRunInto(const std::string& word) {
    for (const std::string_view code :
         {TextCode::VariableString, TextCode::VariableBool, TextCode::VariableFloat, TextCode::VariableIFloat,
          TextCode::VariableCFloat, TextCode::VariableVector3}) {
        const std::string_view name = code.substr(1);
        for (std::size_t length = name.size() - 1; length <= name.size() + 1 && length < word.size(); ++length) {
            if (OneEditApart(std::string_view(word).substr(0, length), name)) {
                return std::string(name) + word.substr(length);
            }
        }
    }
    return std::nullopt;
}

/// Whether the text closes a code's argument with a "#" before its next blank.
bool ClosedBeforeABlank(std::string_view text) {
    const std::size_t close = text.find('#');
    return close != std::string_view::npos && text.substr(0, close).find_first_of(" \t\r\n") == std::string_view::npos;
}

// The slips of codes of known families

/// How a code is written after its header: a part word and how many indices follow it, each closed by "#". A part
/// of no indices may run into what follows it, as "#battle.turns" shows the turn and an "s".
struct CodePart {
    std::string_view word;
    int indices = 1;
};

/// A family whose codes are a header ending in "." and a part: its own parts, and whether it takes those that every
/// kind of data takes.
struct HeaderParts {
    std::string_view header;
    bool takesEntryParts = true;
    List<CodePart> own;
};

/// The parts that a kind of data takes after its header, each with the entry's index.
const List<CodePart>& EntryParts() {
    static const List<CodePart> parts{{"name"},      {"shortname"}, {"desc"},     {"icon"},      {"type"},
                                      {"shorttype"}, {"typedesc"},  {"icontype"}, {"inventory"}, {"equipped"}};
    return parts;
}

/// The headers whose parts differ from those of a kind of data, or that take more.
const List<HeaderParts>& OwnParts() {
    static const List<HeaderParts> headers{
        {"#area.",
         true,
         {{"current", 0},
          {"shortcurrent", 0},
          {"currentdesc", 0},
          {"iconcurrent", 0},
          {"currenttype", 0},
          {"currentshorttype", 0},
          {"currenttypedesc", 0},
          {"iconcurrenttype", 0}}},
        {"#currency.", true, {{"rate"}}},
        {"#quest.", true, {{"text"}}},
        {"#researchitem.", false, {{"name", 2}, {"shortname", 2}, {"desc", 2}, {"icon", 2}, {"quantity", 2}}},
        {"#atkattr.", true, {{"subname", 2}, {"subshortname", 2}, {"subdesc", 2}, {"subicon", 2}}},
        {"#defattr.", true, {{"subname", 2}, {"subshortname", 2}, {"subdesc", 2}, {"subicon", 2}}},
        {"#faction.",
         true,
         {{"sympathy", 2},
          {"isympathy", 2},
          {"benefit", 2},
          {"shortbenefit", 2},
          {"benefitdesc", 2},
          {"iconbenefit", 2}}},
        {"#actor.",
         true,
         {{"class"},
          {"shortclass"},
          {"classdesc"},
          {"classicon"},
          {"faction"},
          {"shortfaction"},
          {"factiondesc"},
          {"factionicon"}}},
        {"#playergroup.",
         false,
         {{"size", 0}, {"battlesize", 0}, {"maxbattlesize", 0}, {"reservesize", 0}, {"maxreservesize", 0}}},
        {"#battle.", false, {{"turn", 0}}},
        // Its codes take a pattern, read before the parts are.
        {"#date.", false, {{"local", 0}, {"utc", 0}}},
        {"#currentsorting.", false, {{"name", 0}, {"desc", 0}}},
        {"#text.",
         false,
         {{"color"},
          {"shadow"},
          {"size"},
          {"normal", 0},
          {"bold", 0},
          {"italic", 0},
          {"bolditalic", 0},
          {"left", 0},
          {"center", 0},
          {"right", 0},
          {"top", 0},
          {"middle", 0},
          {"bottom", 0}}},
    };
    return headers;
}

/// The parts that the header takes; none where it is no header of parts.
std::optional<List<CodePart>> PartsOf(std::string_view header) {
    for (const HeaderParts& own : OwnParts()) {
        if (own.header == header) {
            List<CodePart> parts = own.own;
            if (own.takesEntryParts) {
                parts.AddRange(EntryParts());
            }
            return parts;
        }
    }
    const bool known = std::ranges::any_of(TextCode::Families, [&](const char* family) { return header == family; });
    return known ? std::optional<List<CodePart>>(EntryParts()) : std::nullopt;
}

/// Whether the argument is an index as the substitution writes it back: plain decimal, without a sign but a minus,
/// a leading zero or blanks. -2 stands for no code and is never one.
bool IsPlainIndex(std::string_view argument) {
    const auto index = ParseInt(argument);
    return index && *index != -2 && ToString(*index) == argument;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

/// A piece of the text from `at` as far as a blank or `most` characters, to name a code without its closing "#".
std::string_view UpToABlank(std::string_view text, std::size_t at, std::size_t most = 24) {
    const std::size_t blank = text.find_first_of(" \t\r\n", at);
    return text.substr(at, std::min(blank == std::string_view::npos ? text.size() : blank, at + most) - at);
}

/// Reads the indices after a code that ends at `end`: none when each is plain and closed, else the slip. `end` moves
/// past what was read.
std::optional<TextCodeSlip> IndicesSlip(std::string_view text, std::size_t at, std::size_t& end, int count) {
    const std::string code(text.substr(at, end - at));
    std::string meant = code;
    for (int read = 0; read < count; ++read) {
        const std::size_t close = text.find('#', end);
        if (close == std::string_view::npos) {
            const std::string written(UpToABlank(text, at));
            return TextCodeSlip{written, Quoted(written) + " has no closing #, so the text shows it as written; " +
                                             "close " + (count == 1 ? "its index" : "each index") + " with #, as in " +
                                             code + "3#" + (count == 1 ? "" : "0#")};
        }
        const std::string_view argument = text.substr(end, close - end);
        // A variable's code in the index's place gives the index in play, as the variables are replaced first.
        if (argument.empty() && text.substr(close).starts_with(TextCode::Variable)) {
            end = close;
            return std::nullopt;
        }
        end = close + 1;
        if (IsPlainIndex(argument)) {
            meant += std::string(argument) + "#";
            continue;
        }
        const std::string written(text.substr(at, end - at));
        const std::string trimmed = Text::Trim(argument);
        std::size_t digits = trimmed.starts_with('-') || trimmed.starts_with('+') ? 1 : 0;
        while (digits < trimmed.size() && trimmed[digits] >= '0' && trimmed[digits] <= '9') {
            ++digits;
        }
        const auto number = ParseInt(std::string_view(trimmed).substr(0, digits));
        if (number && digits < trimmed.size()) {
            return TextCodeSlip{written, Quoted(written) + ": the index " + ToString(*number) +
                                             " is not closed by a # right after it, so the text shows the code as "
                                             "written; write " +
                                             meant + ToString(*number) + "#"};
        }
        return TextCodeSlip{written,
                            Quoted(written) + ": " +
                                (argument.empty() ? std::string("its index is missing")
                                                  : "its index " + Quoted(argument) + " is no plain whole number") +
                                ", so the text shows the code as written; write " + meant +
                                (number ? ToString(*number) : std::string("3")) + "#" +
                                (number ? "" : ", with the entry's index")};
    }
    return std::nullopt;
}

/// The slip of a code of parts at `at`, whose header ends at `partAt`; `end` moves past the code.
std::optional<TextCodeSlip> PartSlip(std::string_view text, std::size_t at, std::size_t partAt,
                                     const List<CodePart>& parts, std::size_t& end) {
    // Parts are written in small letters, and what follows them is the index: "#item.nameSword#" names no index.
    std::size_t letters = partAt;
    while (letters < text.size() && text[letters] >= 'a' && text[letters] <= 'z') {
        ++letters;
    }
    const std::string_view word = text.substr(partAt, letters - partAt);
    const std::string_view header = text.substr(at, partAt - at);
    for (const CodePart& part : parts) {
        if (part.word == word && part.indices > 0) {
            end = letters;
            return IndicesSlip(text, at, end, part.indices);
        }
    }
    // A part of no indices is replaced wherever the text holds it, whatever follows; the longest is taken first.
    std::size_t longest = 0;
    for (const CodePart& part : parts) {
        if (part.indices == 0 && word.starts_with(part.word)) {
            longest = std::max(longest, part.word.size());
        }
    }
    if (longest > 0) {
        end = partAt + longest;
        return std::nullopt;
    }
    while (letters < text.size() && IsLetter(text[letters])) {
        ++letters;
    }
    end = letters;
    const std::string spelt(text.substr(partAt, letters - partAt));
    List<std::string> words;
    for (const CodePart& part : parts) {
        words.Add(std::string(part.word));
    }
    const auto meant = spelt.empty() ? std::nullopt : NearestSpelling(spelt, words);
    const std::string written(UpToABlank(text, at));
    return TextCodeSlip{written, Quoted(written) + ": " + std::string(header) +
                                     (spelt.empty() ? " is followed by no part" : " takes no part " + Quoted(spelt)) +
                                     ", so the text shows the code as written; " +
                                     (meant ? "did you mean " + std::string(header) + *meant + "?"
                                            : "its parts are " + Text::Join(words, ", "))};
}

/// The codes that a text follows, closed by "#": a variable's key, a date's pattern.
struct TextArgumentCode {
    std::string_view code;
    int arguments = 1;
};

constexpr TextArgumentCode kTextArgumentCodes[] = {
    {TextCode::VariableString},    {TextCode::VariableBool},    {TextCode::VariableFloat}, {TextCode::VariableIFloat},
    {TextCode::VariableCFloat, 2}, {TextCode::VariableVector3}, {TextCode::DateLocal},     {TextCode::DateUTC},
};

/// The slip of a code of text arguments at `at`; `end` moves past the code.
std::optional<TextCodeSlip> TextArgumentsSlip(std::string_view text, std::size_t at, const TextArgumentCode& code,
                                              std::size_t& end) {
    end = at + code.code.size();
    List<std::string_view> arguments;
    for (int read = 0; read < code.arguments; ++read) {
        const std::size_t close = text.find('#', end);
        if (close == std::string_view::npos) {
            const std::string written(UpToABlank(text, at));
            return TextCodeSlip{written, Quoted(written) + " has no closing #, so the text shows it as written; " +
                                             "close its " +
                                             (code.code.starts_with(TextCode::Date) ? "pattern" : "key") + " with #"};
        }
        arguments.Add(text.substr(end, close - end));
        end = close + 1;
    }
    const std::string written(text.substr(at, end - at));
    if (arguments[0].empty()) {
        return TextCodeSlip{written, Quoted(written) + " has no " +
                                         (code.code.starts_with(TextCode::Date) ? "pattern" : "key") +
                                         ", so the text shows it as written"};
    }
    if (code.code.starts_with(TextCode::Date)) {
        if (auto slip = DatePatternSlipOf(arguments[0])) {
            return TextCodeSlip{written, Quoted(written) + ": " + *slip};
        }
    }
    return std::nullopt;
}

/// The code of text arguments that the text at `at` begins, the longest where several do.
const TextArgumentCode* TextArgumentCodeAt(std::string_view text, std::size_t at) {
    const TextArgumentCode* found = nullptr;
    for (const TextArgumentCode& code : kTextArgumentCodes) {
        if (text.substr(at).starts_with(code.code) && (!found || code.code.size() > found->code.size())) {
            found = &code;
        }
    }
    return found;
}

// Indices past their registries

/// The plain indices of the code whose part ends at `end`, `count` of them each closed by "#"; none where one is not
/// plain or not closed, which is a slip of its own.
std::optional<List<int>> PlainIndicesAt(std::string_view text, std::size_t end, int count) {
    List<int> indices;
    for (int read = 0; read < count; ++read) {
        const std::size_t close = text.find('#', end);
        if (close == std::string_view::npos || !IsPlainIndex(text.substr(end, close - end))) {
            return std::nullopt;
        }
        indices.Add(*ParseInt(text.substr(end, close - end)));
        end = close + 1;
    }
    return indices;
}

/// The number of indices that the code's part takes after its header; 0 for a part of none or of no such header.
int IndicesOfPart(std::string_view header, std::string_view word) {
    if (header == TextCode::LogText) {
        return word.empty() ? 1 : 0;
    }
    const auto parts = PartsOf(header);
    for (const CodePart& part : parts ? *parts : List<CodePart>()) {
        if (part.word == word) {
            return part.indices;
        }
    }
    return 0;
}

/// What is wrong with the index of a code, `which` of its indices, that names none of the `count` entries there are:
/// the range, told by `range` of the count, and the nearest entry's name.
std::optional<std::string> PastEntries(std::string_view which, int index, std::optional<int> count,
                                       FunctionRef<std::string(int)> range, FunctionRef<std::string(int)> nameOf) {
    if (!count || (index >= 0 && index < *count)) {
        return std::nullopt;
    }
    const std::string says = std::string(which) + " " + ToString(index) + " names no entry, where " + range(*count);
    if (*count == 0) {
        return says;
    }
    const int nearest = index < 0 ? 0 : *count - 1;
    return says + ", 0 to " + ToString(*count - 1) + " (" + ToString(nearest) + " is " + Quoted(nameOf(nearest)) + ")";
}

// A date's pattern

/// A run of one letter in a date's pattern, and the text that stands between it and the run before.
struct PatternRun {
    char letter;
    std::size_t count;
    std::size_t at;
    std::string before;
};

/// The runs of letters of a pattern, as the date's formatting reads it: a character after a backslash, and what
/// quotes hold, stand as written.
List<PatternRun> RunsOf(std::string_view pattern) {
    List<PatternRun> runs;
    std::string between;
    for (std::size_t i = 0, end = 0; i < pattern.size(); i = end) {
        const char c = pattern[i];
        if (c == '\\') {
            between += pattern.substr(i + 1, 1);
            end = i + 2;
        } else if (c == '\'' || c == '"') {
            end = std::min(pattern.find(c, i + 1), pattern.size()) + 1;
            between += pattern.substr(i + 1, end - i - 2);
        } else {
            end = std::min(pattern.find_first_not_of(c, i), pattern.size());
            if (IsLetter(c)) {
                runs.Add({c, end - i, i, between});
                between.clear();
            } else {
                between += pattern.substr(i, end - i);
            }
        }
    }
    return runs;
}

bool IsOneOf(char c, std::string_view letters) {
    return letters.find(c) != std::string_view::npos;
}

}  // namespace

std::string TextCodeWordOf(std::string_view text) {
    if (text.size() < 2 || text[0] != '#' || !IsLetter(text[1])) {
        return {};
    }
    std::size_t end = 1;
    while (end < text.size() && IsWordPart(text[end])) {
        ++end;
    }
    return std::string(text.substr(1, end - 1));
}

List<MisspeltTextCode> MisspeltTextCodesIn(std::string_view text) {
    List<MisspeltTextCode> found;
    for (std::size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', at + 1)) {
        const std::string word = TextCodeWordOf(text.substr(at));
        // A family's code is its name and whatever follows it: "#varfloatgold#", "#item.name3#". A word of a letter
        // or two is near too many names to be judged: "#A" is one edit from "#x".
        if (word.size() < kShortest ||
            std::ranges::any_of(FamilyNames(), [&](const std::string& name) { return word.starts_with(name); })) {
            continue;
        }
        // "#itme.name3#" is an item's code, not the time's, which takes no part: of the families as near, the first
        // that takes a part where the word is followed by one.
        const bool dotted = text.substr(at + 1 + word.size()).starts_with('.');
        const auto fits = [&](int family) {
            return std::string_view(TextCode::Families[family]).ends_with('.') == dotted;
        };
        const List<std::string> nearest = NearestSpellings(word, FamilyNames());
        const int fitting =
            nearest.FindIndex([&](const std::string& name) { return fits(FamilyNames().IndexOf(name)); });
        auto meant = nearest.IsEmpty() ? std::nullopt : std::optional(nearest[std::max(fitting, 0)]);
        if (!meant && ClosedBeforeABlank(text.substr(at + 1))) {
            meant = VariableCodeRunInto(word);
        }
        if (meant) {
            found.Add({word, *meant});
        }
    }
    return found;
}

TextsIn::TextsIn(const List<std::string>& texts) {
    for (const std::string& text : texts) {
        this->texts.push_back(text);
    }
    std::unordered_map<std::size_t, Places> byLength;
    for (int place = 0; place < static_cast<int>(this->texts.size()); ++place) {
        const std::string& text = this->texts[place];
        if (!text.empty()) {
            byLength[text.size()][text].push_back(place);
        }
    }
    for (auto& [length, places] : byLength) {
        groups.push_back({length, std::move(places)});
    }
    std::ranges::sort(groups, {}, &SameLength::length);
}

int TextsIn::FirstAfter(std::string_view text, int after) const {
    int first = std::numeric_limits<int>::max();
    const auto firstOf = [&](const std::vector<int>& places) {
        const auto next = std::ranges::upper_bound(places, after);
        return next == places.end() ? first : *next;
    };
    for (const SameLength& group : groups) {
        if (group.length > text.size()) {
            break;
        }
        if (group.places.size() < group.length) {
            for (const auto& [held, places] : group.places) {
                if (const int place = firstOf(places); place < first && text.find(held) != std::string_view::npos) {
                    first = place;
                }
            }
            continue;
        }
        for (std::size_t at = 0; at + group.length <= text.size(); ++at) {
            if (const auto found = group.places.find(text.substr(at, group.length)); found != group.places.end()) {
                first = std::min(first, firstOf(found->second));
            }
        }
    }
    return first == std::numeric_limits<int>::max() ? -1 : first;
}

std::optional<std::string> DatePatternSlipOf(std::string_view pattern) {
    // A pattern of one letter names a whole layout.
    if (pattern.size() < 2) {
        return std::nullopt;
    }
    const List<PatternRun> runs = RunsOf(pattern);
    std::string meant(pattern);
    List<std::string> slips;
    for (int index = 0; index < runs.Count(); ++index) {
        const PatternRun& run = runs[index];
        const PatternRun* previous = index > 0 ? &runs[index - 1] : nullptr;
        const PatternRun* next = index + 1 < runs.Count() ? &runs[index + 1] : nullptr;
        const auto joined = [](const PatternRun* neighbour, const std::string& between, std::string_view letters,
                               bool byColon) {
            return neighbour && IsOneOf(neighbour->letter, letters) &&
                   (!byColon || between.find(':') != std::string::npos);
        };
        const std::string written(run.count, run.letter);
        char instead = 0;
        std::string says;
        if (run.letter == 'm' && run.count <= 2) {
            const bool byTime =
                joined(previous, run.before, "Hhs", false) || joined(next, next ? next->before : "", "Hhs", false) ||
                run.before.find(':') != std::string::npos || (next && next->before.find(':') != std::string::npos);
            const bool byDate =
                joined(previous, run.before, "yd", false) || joined(next, next ? next->before : "", "yd", false);
            if (byDate && !byTime) {
                instead = 'M';
                says = Quoted(written) + " is the minute, where the month is " + Quoted(std::string(run.count, 'M'));
            }
        } else if (run.letter == 'M' && run.count <= 2) {
            if (joined(previous, run.before, "Hh", true) || joined(next, next ? next->before : "", "s", true)) {
                instead = 'm';
                says = Quoted(written) + " is the month, where the minute is " + Quoted(std::string(run.count, 'm'));
            }
        } else if (IsOneOf(run.letter, "YDS")) {
            instead = static_cast<char>(run.letter - 'A' + 'a');
            const std::string_view field = run.letter == 'Y' ? "year" : run.letter == 'D' ? "day" : "second";
            says = Quoted(written) + " is no field and shows as written, where the " + std::string(field) + " is " +
                   Quoted(std::string(run.count, instead));
        }
        if (instead != 0) {
            meant.replace(run.at, run.count, std::string(run.count, instead));
            slips.Add(says);
        }
    }
    if (slips.IsEmpty()) {
        return std::nullopt;
    }
    return "the date's pattern " + Quoted(pattern) +
           " reads each letter as its field, in its case: " + Text::Join(slips, "; ") + "; write " + Quoted(meant) +
           " if that is what is meant";
}

List<TextCodeSlip> TextCodeSlipsIn(std::string_view text) {
    List<TextCodeSlip> found;
    std::size_t end = 0;
    for (std::size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', std::max(at + 1, end))) {
        std::optional<TextCodeSlip> slip;
        if (const TextArgumentCode* code = TextArgumentCodeAt(text, at)) {
            slip = TextArgumentsSlip(text, at, *code, end);
        } else if (text.substr(at).starts_with(TextCode::LogText)) {
            end = at + std::string_view(TextCode::LogText).size();
            slip = IndicesSlip(text, at, end, 1);
        } else if (const std::string word = TextCodeWordOf(text.substr(at));
                   !word.empty() && at + 1 + word.size() < text.size() && text[at + 1 + word.size()] == '.') {
            const std::size_t partAt = at + word.size() + 2;
            if (const auto parts = PartsOf(text.substr(at, partAt - at))) {
                slip = PartSlip(text, at, partAt, *parts, end);
            }
        }
        if (slip) {
            found.Add(std::move(*slip));
        }
    }
    return found;
}

List<TextCodeSlip> IndicesPastEntriesIn(std::string_view text, const CodeEntries& entries) {
    List<TextCodeSlip> found;
    for (std::size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', at + 1)) {
        const std::string word = TextCodeWordOf(text.substr(at));
        const bool dotted = !word.empty() && at + 1 + word.size() < text.size() && text[at + 1 + word.size()] == '.';
        const bool logText = text.substr(at).starts_with(TextCode::LogText);
        if (!dotted && !logText) {
            continue;
        }
        const std::size_t partAt = logText ? at + std::string_view(TextCode::LogText).size() : at + word.size() + 2;
        const std::string_view header = text.substr(at, partAt - at);
        const QarnDataType kind = DataHelper::KindOfTextCode(header);
        if (kind == QarnDataType::None) {
            continue;
        }
        std::size_t partEnd = partAt;
        while (!logText && partEnd < text.size() && text[partEnd] >= 'a' && text[partEnd] <= 'z') {
            ++partEnd;
        }
        const std::string_view part = text.substr(partAt, partEnd - partAt);
        const int count = IndicesOfPart(header, part);
        const auto indices = count > 0 ? PlainIndicesAt(text, partEnd, count) : std::nullopt;
        if (!indices) {
            continue;
        }
        // A faction's second index is another faction; the other codes of two name a sub-entry of the first.
        const bool ofPairs = kind == QarnDataType::Faction;
        const auto entriesOf = [&](int n) {
            return n == 0 ? std::string("there are none") : "there are " + entries.counted(n, kind);
        };
        const auto entryName = [&](int entry) { return entries.name(kind, -1, entry); };
        auto says = PastEntries("the index", (*indices)[0], entries.count(kind, -1), entriesOf, entryName);
        if (!says && count == 2 && ofPairs) {
            says = PastEntries("the second index", (*indices)[1], entries.count(kind, -1), entriesOf, entryName);
        } else if (!says && count == 2) {
            const int of = (*indices)[0];
            const auto subEntriesOf = [&](int n) {
                return "entry " + ToString(of) + " (" + Quoted(entryName(of)) + ") has " +
                       (n == 0 ? std::string("none") : ToString(n));
            };
            says = PastEntries("the second index", (*indices)[1], entries.count(kind, of), subEntriesOf,
                               [&](int entry) { return entries.name(kind, of, entry); });
        }
        if (says) {
            std::string written(text.substr(at, partEnd - at));
            for (const int index : *indices) {
                written += ToString(index) + "#";
            }
            found.Add({written, Quoted(written) + ": " + *says + ", so the text shows what stands for no entry"});
        }
    }
    return found;
}

}  // namespace QarnFramework
