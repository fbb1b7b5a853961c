#include "engine/render/shader_macros.h"

#include <deque>
#include <unordered_set>

#include "engine/render/shader_conditions.h"

namespace Engine {
namespace {

bool IsNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNamePart(char c) {
    return IsNameStart(c) || IsDigit(c);
}

/// A word or mark of the text, as the preprocessor sees it.
struct Word {
    std::string_view spelling;
    /// It begins a line, where a directive may begin.
    bool startsLine = false;
    /// Space or a comment stands before it, which tells `#define F(x)` from `#define F (x)`.
    bool spaceBefore = false;
};

/// The words of the text, without its comments and with its lines joined where a backslash ends one, up to one past
/// `most`. A mark is one character, but for `##`; the driver's marks of two characters count as two here, which only
/// counts more.
std::vector<Word> Words(std::string_view text, std::size_t most) {
    std::vector<Word> words;
    bool startsLine = true, spaceBefore = false;
    for (std::size_t at = 0; at < text.size() && words.size() <= most;) {
        const char c = text[at];
        std::size_t length = 1;
        if (c == '\n') {
            startsLine = true;
        } else if (c == '\\' && at + 1 < text.size() && text[at + 1] == '\n') {
            length = 2;
        } else if (text.substr(at, 2) == "//") {
            length = std::min(text.find('\n', at), text.size()) - at;
        } else if (text.substr(at, 2) == "/*") {
            length = std::min(text.find("*/", at + 2), text.size() - 2) + 2 - at;
            spaceBefore = true;
        } else if (c <= ' ') {
            spaceBefore = true;
        } else {
            if (IsNameStart(c)) {
                while (at + length < text.size() && IsNamePart(text[at + length])) {
                    ++length;
                }
            } else if (IsDigit(c) || (c == '.' && at + 1 < text.size() && IsDigit(text[at + 1]))) {
                while (at + length < text.size() &&
                       (IsNamePart(text[at + length]) || text[at + length] == '.' ||
                        ((text[at + length] == '+' || text[at + length] == '-') &&
                         (text[at + length - 1] == 'e' || text[at + length - 1] == 'E')))) {
                    ++length;
                }
            } else if (text.substr(at, 2) == "##") {
                length = 2;
            }
            words.push_back({text.substr(at, length), startsLine, spaceBefore});
            startsLine = spaceBefore = false;
        }
        at += length;
    }
    return words;
}

struct Macro {
    std::vector<std::string_view> parameters;
    std::vector<std::string_view> body;
    /// The words of the text that it holds for, by their places: from its line to the `#undef` that takes it back.
    std::size_t from = 0;
    std::size_t to = std::numeric_limits<std::size_t>::max();

    bool HoldsAt(std::size_t at) const { return from <= at && at < to; }
};

/// Every definition of a name, those of a macro with arguments apart from the others.
struct Definitions {
    std::size_t id = 0;
    std::vector<Macro> plain;
    std::vector<Macro> called;
    /// The definition of each kind that a reading of one definition for each name takes.
    std::size_t plainRead = 0;
    std::size_t calledRead = 0;
};

/// An expansion of a macro: the words of its body stand in it, and so do the words that their expansions make. A word
/// is not expanded by a macro that it stands in while that macro's words are still being read, so that a macro that
/// names itself stops there; the words of an argument stand where they were before the call.
struct Frame {
    std::size_t macro = 0;
    std::size_t parent = 0;
    bool read = false;
    /// Its words are counted but are none of the code: those of a directive's line, and those that `#if 0` leaves out.
    bool outsideCode = false;
};

/// The steps that telling the text's conditions may take, all together, whatever the limit of the count, so that a
/// count within a limit is the count within any larger one: some tenths of a second.
constexpr std::size_t kConditionWork = std::size_t{1} << 22;

/// The frame of the words outside the code that the text holds itself.
constexpr std::size_t kOutsideCodeFrame = 1;

/// A word on its way through the expansion, and the expansion that it stands in.
struct Token {
    std::string_view spelling;
    std::size_t frame = 0;
    /// A name of more than one definition made it, or the name that made it, or an argument that it stands for.
    bool redefined = false;
    /// The place in the text of the word that it stands for, whose definitions are those that hold there.
    std::size_t at = 0;
};

/// The words of one expansion, read in turn; the text's own words are the first.
struct Context {
    std::vector<Token> tokens;
    std::size_t next = 0;
    std::size_t frame = 0;
};

class Expansion {
public:
    Expansion(std::string_view text, std::size_t limit, ExpandedCode* code, std::optional<std::size_t> reading)
        : limit(limit), code(code), oneReading(reading.has_value()) {
        frames.push_back({});
        frames.push_back({.outsideCode = true});
        const std::vector<Word> words = Words(text, limit);
        textTooLong = words.size() > limit;
        Read(words);
        const std::size_t readings = ChooseReading(reading.value_or(0));
        if (code) {
            code->readings = readings;
        }
    }

    std::size_t Count() {
        count = textTooLong ? limit + 1 : contexts.front().tokens.size();
        while (count <= limit && work / kWorkPerWord <= limit) {
            const std::optional<Token> token = Next();
            if (!token) {
                return count;
            }
            const auto found = macros.find(token->spelling);
            if (found == macros.end() || IsExpanding(found->second.id, token->frame)) {
                Leave(*token);
                continue;
            }
            const Definitions& definitions = found->second;
            const bool call = !definitions.called.empty() && NextIsOpening();
            if (!call && definitions.plain.empty()) {
                Leave(*token);
                continue;
            }
            std::vector<Token> expanded;
            const std::size_t frame = frames.size();
            frames.push_back({definitions.id, token->frame, false, frames[token->frame].outsideCode});
            const std::vector<Macro>& listed = call ? definitions.called : definitions.plain;
            const std::size_t read = call ? definitions.calledRead : definitions.plainRead;
            std::vector<const Macro*> chosen;
            for (const Macro& macro : listed) {
                if (macro.HoldsAt(token->at) && (!oneReading || &macro == &listed[read])) {
                    chosen.push_back(&macro);
                }
            }
            if (chosen.empty() && oneReading) {
                for (const Macro& macro : listed) {
                    if (macro.HoldsAt(token->at)) {
                        chosen.push_back(&macro);
                        break;
                    }
                }
            }
            if (chosen.empty()) {
                Leave(*token);
                continue;
            }
            const bool redefined = token->redefined || chosen.size() > 1;
            std::optional<std::vector<std::vector<Token>>> arguments;
            if (call && !(arguments = Arguments())) {
                return count;
            }
            static const std::vector<std::vector<Token>> kNoArguments;
            const std::vector<std::vector<Token>>& given = arguments ? *arguments : kNoArguments;
            for (const Macro* macro : chosen) {
                Substitute(*macro, given, frame, token->at, redefined, expanded);
            }
            count += expanded.size();
            work += expanded.size();
            LeaveRead();
            contexts.push_back({std::move(expanded), 0, frame});
        }
        return std::max(count, limit + 1);
    }

private:
    /// The steps of telling whether a macro may expand a word, at most, for each word that the count may reach.
    static constexpr std::size_t kWorkPerWord = 16;

    /// Keeps a word of the code that is left as it is.
    void Leave(const Token& token) {
        if (code && !frames[token.frame].outsideCode) {
            code->words.emplace_back(token.spelling);
            code->redefined.push_back(token.redefined);
        }
    }

    /// Takes the definitions out of the text and keeps the rest, with the words of the directives whose words the
    /// preprocessor expands. The lines that a condition leaves out, as a designer leaves code out for a while or
    /// chooses between definitions, are counted, but they are none of the code and their definitions do not hold.
    void Read(const std::vector<Word>& words) {
        Context& text = contexts.emplace_back();
        ShaderConditions conditions(kConditionWork);
        std::vector<std::string_view> line;
        for (std::size_t at = 0; at < words.size();) {
            if (!(words[at].startsLine && words[at].spelling == "#")) {
                const bool leftOut = conditions.Here() == ShaderConditions::Lines::LeftOut;
                text.tokens.push_back(
                    {words[at++].spelling, leftOut ? kOutsideCodeFrame : 0, false, text.tokens.size()});
                continue;
            }
            std::size_t end = at + 1;
            while (end < words.size() && !words[end].startsLine) {
                ++end;
            }
            const std::string_view directive = at + 1 < end ? words[at + 1].spelling : "";
            const ShaderConditions::Lines here = conditions.Here();
            const bool leftOut = here == ShaderConditions::Lines::LeftOut;
            line.clear();
            for (std::size_t word = std::min(at + 2, end); word < end; ++word) {
                line.push_back(words[word].spelling);
            }
            conditions.Directive(directive, line);
            if (directive == "define" && at + 2 < end) {
                if (!leftOut) {
                    Define(words, at + 2, end, text.tokens.size());
                }
            } else if (directive == "undef" && at + 2 < end) {
                if (!leftOut) {
                    Undefine(words[at + 2].spelling, here == ShaderConditions::Lines::Kept, text.tokens.size());
                }
            } else if (directive == "if" || directive == "elif" || directive == "line") {
                for (std::size_t word = at + 2; word < end; ++word) {
                    text.tokens.push_back({words[word].spelling, kOutsideCodeFrame, false, text.tokens.size()});
                }
            }
            at = end;
        }
    }

    Definitions& DefinitionsOf(std::string_view name) {
        Definitions& definitions = macros[name];
        if (definitions.id == 0) {
            definitions.id = macros.size();
        }
        return definitions;
    }

    void Define(const std::vector<Word>& words, std::size_t at, std::size_t end, std::size_t place) {
        Definitions& definitions = DefinitionsOf(words[at].spelling);
        Macro macro{.from = place};
        ++at;
        const bool called = at < end && words[at].spelling == "(" && !words[at].spaceBefore;
        if (called) {
            for (++at; at < end && words[at].spelling != ")"; ++at) {
                if (words[at].spelling != ",") {
                    macro.parameters.push_back(words[at].spelling);
                }
            }
            ++at;
        }
        for (; at < end; ++at) {
            macro.body.push_back(words[at].spelling);
        }
        (called ? definitions.called : definitions.plain).push_back(std::move(macro));
    }

    /// Chooses the definition of each name that the reading takes, the names in the order of their first definitions
    /// and the reading's number taken as a number whose digits are the choices; returns the number of readings.
    std::size_t ChooseReading(std::size_t reading) {
        std::vector<Definitions*> names;
        for (auto& [name, definitions] : macros) {
            names.push_back(&definitions);
        }
        std::ranges::sort(names, {}, &Definitions::id);
        std::size_t readings = 1;
        const auto choose = [&](const std::vector<Macro>& macros, std::size_t& read) {
            if (macros.size() > 1 && readings <= kMostReadings) {
                read = reading / readings % macros.size();
                readings = std::min(readings * macros.size(), kMostReadings + 1);
            }
        };
        for (Definitions* definitions : names) {
            choose(definitions->plain, definitions->plainRead);
            choose(definitions->called, definitions->calledRead);
        }
        return readings;
    }

    /// An `#undef` that is kept ends the definitions of the name that hold; one that a condition which cannot be told
    /// may leave out gives the name one more, which leaves it as it is, as the driver leaves a name that none holds
    /// for.
    void Undefine(std::string_view name, bool kept, std::size_t place) {
        Definitions& definitions = DefinitionsOf(name);
        if (!kept) {
            definitions.plain.push_back({.body = {name}, .from = place});
            return;
        }
        for (std::vector<Macro>* list : {&definitions.plain, &definitions.called}) {
            for (Macro& macro : *list) {
                macro.to = std::min(macro.to, place);
            }
        }
    }

    /// Whether the word stands in an expansion of the macro whose words are still being read.
    bool IsExpanding(std::size_t macro, std::size_t frame) {
        for (; frame != 0; frame = frames[frame].parent) {
            ++work;
            if (frames[frame].macro == macro && !frames[frame].read) {
                return true;
            }
        }
        return false;
    }

    /// Leaves the expansions that have been read to their end.
    void LeaveRead() {
        while (contexts.size() > 1 && contexts.back().next == contexts.back().tokens.size()) {
            frames[contexts.back().frame].read = true;
            contexts.pop_back();
        }
    }

    std::optional<Token> Next() {
        LeaveRead();
        Context& top = contexts.back();
        ++work;
        return top.next < top.tokens.size() ? std::optional(top.tokens[top.next++]) : std::nullopt;
    }

    bool NextIsOpening() {
        LeaveRead();
        const Context& top = contexts.back();
        return top.next < top.tokens.size() && top.tokens[top.next].spelling == "(";
    }

    /// The arguments of a call, up to its closing parenthesis, which may lie past the expansion that named the macro;
    /// none where the text ends first, as the driver refuses.
    std::optional<std::vector<std::vector<Token>>> Arguments() {
        Next();
        std::vector<std::vector<Token>> arguments(1);
        for (int depth = 1;;) {
            const std::optional<Token> token = Next();
            if (!token) {
                return std::nullopt;
            }
            depth += token->spelling == "(" ? 1 : token->spelling == ")" ? -1 : 0;
            if (depth == 0) {
                return arguments;
            }
            if (depth == 1 && token->spelling == ",") {
                arguments.emplace_back();
            } else {
                arguments.back().push_back(*token);
            }
        }
    }

    /// Appends what the macro expands to with these arguments. The arguments are put in unexpanded, where they stood,
    /// to be expanded with the rest as it is read again, and `##` joins the words on either side of it.
    void Substitute(const Macro& macro, const std::vector<std::vector<Token>>& arguments, std::size_t frame,
                    std::size_t expandedAt, bool redefined, std::vector<Token>& out) {
        bool join = false;
        const auto append = [&](Token token) {
            token.redefined = token.redefined || redefined;
            if (join && !out.empty()) {
                const std::string_view joined =
                    pasted.emplace_back(std::string(out.back().spelling) + std::string(token.spelling));
                // A joined word is made anew, and costs what it spells.
                count += joined.size();
                out.back() = {joined, frame, out.back().redefined || token.redefined, out.back().at};
            } else {
                out.push_back(token);
            }
            join = false;
        };
        for (std::size_t place = 0; place < macro.body.size() && count + out.size() <= limit; ++place) {
            const std::string_view word = macro.body[place];
            if (word == "##") {
                join = true;
                continue;
            }
            const auto parameter = std::ranges::find(macro.parameters, word);
            if (parameter == macro.parameters.end()) {
                append({word, frame, false, expandedAt});
                continue;
            }
            const auto index = static_cast<std::size_t>(parameter - macro.parameters.begin());
            if (index < arguments.size()) {
                for (const Token& token : arguments[index]) {
                    append(token);
                }
            }
            join = false;
        }
    }

    std::size_t limit;
    ExpandedCode* code;
    /// Each name expands to the one definition that the reading chose.
    bool oneReading = false;
    /// The text holds more words than the limit, its directives with the rest.
    bool textTooLong = false;
    std::size_t count = 0;
    /// The steps taken: each word read, made, or looked at for the macros that it stands in.
    std::size_t work = 0;
    std::unordered_map<std::string_view, Definitions> macros;
    std::vector<Frame> frames;
    std::vector<Context> contexts;
    std::deque<std::string> pasted;
};

}  // namespace

std::size_t CountExpandedTokens(std::string_view text, std::size_t limit, ExpandedCode* code,
                                std::optional<std::size_t> reading) {
    return Expansion(text, limit, code, reading).Count();
}

std::vector<std::string> DefinedNames(std::string_view text) {
    const std::vector<Word> words = Words(text, text.size());
    std::vector<std::string> names;
    std::unordered_set<std::string_view> seen;
    for (std::size_t at = 0; at + 2 < words.size(); ++at) {
        const std::string_view name = words[at + 2].spelling;
        if (words[at].startsLine && words[at].spelling == "#" && words[at + 1].spelling == "define" &&
            !words[at + 1].startsLine && !words[at + 2].startsLine && IsNameStart(name.front()) &&
            seen.insert(name).second) {
            names.emplace_back(name);
        }
    }
    return names;
}

}  // namespace Engine
