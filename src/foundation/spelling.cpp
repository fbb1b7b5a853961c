#include "foundation/spelling.h"

#include <unordered_set>

#include "foundation/class_info.h"
#include "foundation/type_info.h"

namespace Foundation {
namespace {

/// The numbers looked at for names; enumerations that are stored number far less.
constexpr int kLargestNamedNumber = 1024;
/// The most names that a message lists of an enumeration; a key's has far more.
constexpr int kChoicesListed = 64;
/// The fewest letters of a word that is told the name that it most likely misspells.
constexpr std::size_t kShortestMisspeltName = 3;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Memory to count edits in: the rows of the two letters before the one counted, and its own.
struct EditRows {
    std::vector<int> twoBefore;
    std::vector<int> before;
    std::vector<int> row;
};

/// The number of edits from `a` to `b`, each a letter added, taken, changed, or swapped with its neighbour as a hand
/// swaps two (`nmae` for `name`), or `limit + 1` once it is sure to be more than `limit`: no row's least number is
/// below the row's above, so a row all past the limit ends the count.
int EditDistance(std::string_view a, std::string_view b, int limit, EditRows& rows) {
    rows.twoBefore.assign(b.size() + 1, 0);
    rows.before.resize(b.size() + 1);
    rows.row.resize(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        rows.before[j] = static_cast<int>(j);
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        rows.row[0] = static_cast<int>(i);
        int least = rows.row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = Lower(a[i - 1]) == Lower(b[j - 1]);
            int edits = std::min({rows.before[j] + 1, rows.row[j - 1] + 1, rows.before[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1])) {
                edits = std::min(edits, rows.twoBefore[j - 2] + 1);
            }
            rows.row[j] = edits;
            least = std::min(least, edits);
        }
        if (least > limit) {
            return limit + 1;
        }
        std::swap(rows.twoBefore, rows.before);
        std::swap(rows.before, rows.row);
    }
    return rows.before[b.size()];
}

/// The letters of a word, letter case aside, counted, to find at once that a candidate is too far from it.
class LetterCounts {
public:
    explicit LetterCounts(std::string_view word) : size(static_cast<int>(word.size())) {
        for (const char c : word) {
            ++counts[Index(c)];
        }
    }

    /// At most the number of edits from the word to `other`: each edit adds or takes one letter on either side, so
    /// the letters that one of them holds beyond the other take at least as many.
    int FewestEdits(std::string_view other) {
        int common = 0;
        for (const char c : other) {
            if (counts[Index(c)]-- > 0) {
                ++common;
            }
        }
        for (const char c : other) {
            ++counts[Index(c)];
        }
        return std::max(size, static_cast<int>(other.size())) - common;
    }

private:
    static std::size_t Index(char c) { return static_cast<unsigned char>(Lower(c)); }

    std::array<int, 256> counts{};
    int size;
};

List<std::pair<int, std::string>> NamedNumbers(const TypeInfo& type) {
    List<std::pair<int, std::string>> named;
    for (int number = 0; type.enumName && number <= kLargestNamedNumber; ++number) {
        std::string name = type.enumName(number);
        if (name != ToString(number)) {
            named.Add({number, std::move(name)});
        }
    }
    return named;
}

}  // namespace

List<std::string> NearestSpellings(std::string_view word, const List<std::string>& candidates) {
    return NearestSpellings(word, {std::cref(candidates)});
}

List<std::string> NearestSpellings(std::string_view word, std::initializer_list<CandidateList> candidates) {
    List<std::string> nearest;
    const std::string written(word);
    if (std::ranges::any_of(candidates, [&](const List<std::string>& list) { return list.Contains(written); })) {
        return nearest;
    }
    int best = std::max(1, static_cast<int>(word.size()) / 3);
    EditRows rows;
    LetterCounts letters(word);
    // The nearest found so far, to add each once: a folder's names may all be as near, and looking through the list
    // for each would take the square of them.
    std::unordered_set<std::string_view> added;
    for (const List<std::string>& list : candidates) {
        for (const std::string& candidate : list.Span()) {
            // The distance is at least the difference of the lengths.
            if (std::abs(static_cast<int>(candidate.size()) - static_cast<int>(word.size())) > best) {
                continue;
            }
            if (letters.FewestEdits(candidate) > best) {
                continue;
            }
            const int distance = EditDistance(word, candidate, best, rows);
            if (distance < best) {
                best = distance;
                nearest.Clear();
                added.clear();
            }
            if (distance == best && added.insert(candidate).second) {
                nearest.Add(candidate);
            }
        }
    }
    return nearest;
}

std::optional<std::string> NearestSpelling(std::string_view word, const List<std::string>& candidates) {
    const auto nearest = NearestSpellings(word, candidates);
    return nearest.IsEmpty() ? std::nullopt : std::optional(nearest.First());
}

std::vector<FieldInfo> FieldsOf(const ClassInfo& type) {
    try {
        return type.Fields();
    } catch (const Error&) {
        return {};
    }
}

std::string EnumChoices(const TypeInfo& type) {
    const auto named = NamedNumbers(type);
    auto choice = [&](int index) { return ToString(named[index].first) + " " + named[index].second; };
    if (named.Count() > kChoicesListed) {
        return choice(0) + ", " + choice(1) + " and " + ToString(named.Count() - 3) + " more up to " +
               choice(named.Count() - 1) + ", as the data reference lists them";
    }
    List<std::string> choices;
    for (int index = 0; index < named.Count(); ++index) {
        choices.Add(choice(index));
    }
    return Text::Join(choices, ", ");
}

std::optional<int> EnumNumberNamed(const TypeInfo& type, std::string_view name) {
    for (const auto& [number, named] : NamedNumbers(type)) {
        if (Text::EqualsIgnoringCase(named, name)) {
            return number;
        }
    }
    return std::nullopt;
}

std::optional<std::pair<int, std::string>> NearestEnumName(const TypeInfo& type, std::string_view written) {
    // A number that names nothing is no misspelt name, and a letter or two is one edit from too many names.
    if (written.size() < kShortestMisspeltName ||
        std::ranges::none_of(written, [](char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; })) {
        return std::nullopt;
    }
    const auto named = NamedNumbers(type);
    List<std::string> names;
    for (const auto& [number, name] : named) {
        names.Add(name);
    }
    const auto nearest = NearestSpelling(written, names);
    return nearest ? std::optional(named[names.IndexOf(*nearest)]) : std::nullopt;
}

bool NamesNoValue(const TypeInfo& type, int number) {
    return type.enumName && number >= type.enumNumbers.first && number < type.enumNumbers.end &&
           type.enumName(number) == ToString(number);
}

bool NamesNothing(const TypeInfo& type, int number) {
    return type.enumName && (number < type.enumNumbers.first || NamesNoValue(type, number) ||
                             (type.enumNumbers.declared && number >= type.enumNumbers.end));
}

bool RefusedAsNamingNothing(const TypeInfo& type, int number) {
    return NamesNoValue(type, number) && number < type.enumNumbers.unnamedReadFrom;
}

std::string EnumMistake(const TypeInfo& type, std::string_view written) {
    const std::string enumeration = TypeName(*type.id);
    const std::string shortName = enumeration.substr(enumeration.rfind('.') + 1);
    const std::string choices = EnumChoices(type);
    if (const auto number = EnumNumberNamed(type, written)) {
        return "\"" + std::string(written) + "\" is written as its number, " + ToString(*number) + " (" + shortName +
               ": " + choices + ")";
    }
    if (const auto near = NearestEnumName(type, written)) {
        return "\"" + std::string(written) + "\" is no " + shortName + "; did you mean " + near->second +
               ", written as its number, " + ToString(near->first) + "? (" + shortName + ": " + choices + ")";
    }
    return "\"" + std::string(written) + "\" is no " + shortName + "; write one of its numbers (" + choices + ")";
}

}  // namespace Foundation
