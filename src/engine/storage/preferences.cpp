/*
 * Keeps one in-memory map of typed values for the whole program and mirrors it in a text file.
 * Open fills the map from the file and sets the file's path. The setters and deletions only change
 * the map and mark it changed, and Save writes the whole map out again when that mark is set. Get
 * answers from memory, so reading a value does not touch the disk. A file that cannot be read or
 * parsed is renamed before the path is set, so a later Save does not write over it.
 */
#include "engine/storage/preferences.h"

#include <charconv>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "foundation/byte_order_mark.h"

// The file is text: a header, a line like `int "volume" "80"` for each key, and "end", which shows that it is whole.
// Keys and texts may hold any bytes.

namespace Engine::Preferences {
namespace {

constexpr std::string_view kHeader = "qarn-preferences-1";
constexpr std::string_view kEnd = "end";

using Entry = std::variant<int, float, std::string>;
using Entries = OrderedMap<std::string, Entry>;

/// The name that the file gives each kind of entry, in the order of `Entry`'s.
constexpr std::string_view kKindNames[] = {"int", "float", "text"};
// This catches a kind added without a name, but not names in the wrong order: Format picks the
// name by the variant's index, and ParseEntry matches the same positions.
static_assert(std::size(kKindNames) == std::variant_size_v<Entry>);

struct Store {
    // Empty until Open has finished, and Save writes nothing while it is.
    std::string path;
    Entries entries;
    // The entries differ from what the file was last known to hold; Save skips the disk without
    // it.
    bool changed = false;
    /// The last save was refused as too large, and nothing has changed since.
    bool refused = false;
};

Store store;

// A missing key gives a null pointer, for which get_if returns null as it does for another kind,
// so both cases end in the fallback.
template <class T>
T Get(const std::string& key, const T& fallback) {
    const T* value = std::get_if<T>(store.entries.Find(key));
    return value ? *value : fallback;
}

void Set(const std::string& key, Entry value) {
    const Entry* old = store.entries.Find(key);
    // Compared before the entry is replaced, since old points into the map. Setting 80 over 80
    // marks nothing, so it causes no write.
    store.changed |= !old || *old != value;
    store.entries.Set(key, std::move(value));
}

bool SetAndSave(const std::string& key, Entry value) {
    const Entry* held = store.entries.Find(key);
    // A copy, because Set overwrites the entry that held points to.
    std::optional<Entry> old = held ? std::optional<Entry>(*held) : std::nullopt;
    // Going back through Set or DeleteKey marks the store changed again. That matters after a
    // refusal, where Save has cleared the mark: other changes made earlier may still wait to be
    // written, and the next Save must try them.
    const auto restore = [&] {
        if (old) {
            Set(key, std::move(*old));
        } else {
            DeleteKey(key);
        }
    };
    Set(key, std::move(value));
    bool saved = false;
    try {
        saved = Save();
    } catch (...) {
        restore();
        throw;
    }
    if (!saved) {
        restore();
    }
    return saved;
}

std::string Spell(const std::string& text) {
    return text;
}

template <class Number>
std::string Spell(Number number) {
    // Room enough for both kinds: the longest int, -2147483648, takes 11 characters, and to_chars
    // gives a float in the shortest form that reads back as the same value.
    std::array<char, 32> digits;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr};
}

template <class Number>
std::optional<Entry> ParseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: for an int, "8.5" stops at the point and gives nothing, as
    // do an empty text and a number out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional<Entry>(number) : std::nullopt;
}

/// What a line gives, or why it gives nothing.
std::variant<Entry, std::string> ParseEntry(const std::string& kind, const std::string& text) {
    const std::string quoted = "\"" + text + "\"";
    if (kind == kKindNames[0]) {
        const auto number = ParseNumber<int>(text);
        return number ? std::variant<Entry, std::string>(*number) : quoted + " is no whole number";
    }
    if (kind == kKindNames[1]) {
        const auto number = ParseNumber<float>(text);
        return number ? std::variant<Entry, std::string>(*number) : quoted + " is no number";
    }
    if (kind == kKindNames[2]) {
        return Entry(text);
    }
    return "\"" + kind + "\" is no kind of preference: int, float or text";
}

/// The entries of the file, or where and why it cannot be read: "at line 3: "8.5" is no whole number".
std::variant<Entries, std::string> Parse(const std::string& content) {
    const std::string text(WithoutByteOrderMark(content));
    std::istringstream in(text);
    const auto at = [&](std::istream::pos_type where) {
        const auto end = where < 0 ? text.end() : text.begin() + static_cast<std::ptrdiff_t>(where);
        return "at line " + ToString(1 + std::count(text.begin(), end, '\n')) + ": ";
    };
    std::string word, key, value;
    if (!(in >> word) || word != kHeader) {
        return at(0) + "the file does not begin with " + std::string(kHeader);
    }
    Entries entries;
    while (true) {
        // Taken after the spaces and before the kind, so that a mistake is reported at the line
        // where its entry begins, even when a quoted text in it runs over several lines.
        const auto start = (in >> std::ws).tellg();
        if (!(in >> word)) {
            return "at its end: the file is cut short, before its last line, \"" + std::string(kEnd) + "\"";
        }
        // A key named "end" is not mistaken for this, as a key comes second on its line.
        if (word == kEnd) {
            break;
        }
        if (!(in >> std::quoted(key) >> std::quoted(value))) {
            return at(start) + "a line is a kind, a key and a value, like int \"volume\" \"80\"";
        }
        auto entry = ParseEntry(word, value);
        if (const auto* mistake = std::get_if<std::string>(&entry)) {
            return at(start) + *mistake;
        }
        entries.Set(key, std::get<Entry>(std::move(entry)));
    }
    const auto past = (in >> std::ws).tellg();
    if (in >> word) {
        return at(past) + "the file goes on after its last line, \"" + std::string(kEnd) + "\"";
    }
    return entries;
}

std::string Format(const Entries& entries) {
    std::ostringstream out;
    out << kHeader << '\n';
    for (auto [key, entry] : entries) {
        const std::string text = std::visit([](const auto& value) { return Spell(value); }, entry);
        // std::quoted puts a backslash before quotes and backslashes, which Parse takes away again
        // by the same means.
        out << kKindNames[entry.index()] << ' ' << std::quoted(key) << ' ' << std::quoted(text) << '\n';
    }
    out << kEnd << '\n';
    return out.str();
}

/// Moves the file out of the way, so that the next save does not overwrite it, and says why.
void SetAside(const std::string& path, const std::string& why) {
    // The first free name is taken, so earlier damaged files stay: .damaged, then .damaged2,
    // .damaged3.
    std::string aside = path + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = path + ".damaged" + ToString(number);
    }
    // If this throws, Open ends before it sets the path, and the file stays unwritten.
    std::filesystem::rename(path, aside);
    LogWarning(why + " They were set aside as " + aside);
}

/// Why the file cannot be read, or nothing.
std::string ReadInto(std::string& text, const Files::Folder& folder, const std::string& name, std::size_t limit) {
    try {
        text = folder.Read(name, limit);
        return "";
    } catch (const Error& error) {
        return error.what();
    }
}

}  // namespace

bool HasKey(const std::string& key) {
    return store.entries.Contains(key);
}
int GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}
float GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}
std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}
const std::string* FindString(const std::string& key) {
    return std::get_if<std::string>(store.entries.Find(key));
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}
void SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
void DeleteKey(const std::string& key) {
    store.changed |= store.entries.Remove(key);
}

void DeleteAll() {
    store.changed |= !store.entries.IsEmpty();
    store.entries.Clear();
}

bool Save() {
    if (!store.changed || store.path.empty()) {
        // Repeats the outcome of the last attempt: after a refusal it stays false, without
        // formatting the entries or logging the error again.
        return !store.refused;
    }
    const std::string text = Format(store.entries);
    const std::size_t limit = Limits().preferencesBytes;
    if (text.size() > limit) {
        LogError("The preferences could not be saved in " + store.path + ": they are " +
                 ToString(static_cast<std::int64_t>(text.size())) + " bytes long, more than the " +
                 ToString(static_cast<std::int64_t>(limit)) +
                 " bytes that the file may be read at. It keeps what it held.");
        // The same entries would be refused again: the next change tries anew.
        store.changed = false;
        store.refused = true;
        return false;
    }
    // A throw here leaves the store marked as changed, so the next Save tries again.
    Files::Write(store.path, text);
    store.changed = false;
    store.refused = false;
    return true;
}

bool SetIntAndSave(const std::string& key, int value) {
    return SetAndSave(key, value);
}
bool SetFloatAndSave(const std::string& key, float value) {
    return SetAndSave(key, value);
}
bool SetStringAndSave(const std::string& key, const std::string& value) {
    return SetAndSave(key, value);
}

/// The file is read through its folder, so a link in its place is not followed; nor is one put there after the
/// check.
void Open(const std::string& path) {
    Reset();
    // A bare file name has no parent path; made absolute, it gets the current folder as one.
    const std::filesystem::path file = std::filesystem::absolute(path);
    const Files::Folder folder(file.parent_path(), "", /*create=*/false);
    if (folder.Exists(file.filename())) {
        const std::size_t limit = Limits().preferencesBytes;
        std::error_code unknown;
        std::string text;
        // When the size cannot be told, the read below still gets the limit and reports its own
        // failure.
        if (const std::uintmax_t size = std::filesystem::file_size(path, unknown); !unknown && size > limit) {
            SetAside(path, "The preferences in " + path + " are too large: the file is longer than " +
                               ToString(static_cast<std::int64_t>(limit)) + " bytes.");
        } else if (const std::string failure = ReadInto(text, folder, file.filename(), limit); !failure.empty()) {
            SetAside(path, "The preferences cannot be read: " + failure + ".");
        } else if (auto parsed = Parse(text); auto* entries = std::get_if<Entries>(&parsed)) {
            // Assigned directly and not through Set, so a store just loaded does not count as
            // changed.
            store.entries = std::move(*entries);
        } else {
            SetAside(path, "The preferences in " + path + " are damaged " + std::get<std::string>(parsed) + ".");
        }
    }
    // Set last, also when there was no file, which the first Save after a change then writes.
    store.path = path;
}

void Reset() {
    store = {};
}

}  // namespace Engine::Preferences
