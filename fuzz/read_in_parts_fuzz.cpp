// Reads a text in parts side by side and in turn, and requires the same outcome of both: the tree's written text, the
// messages, the damage, the keys in the order of their numbers and the number of objects made. The input's first bytes
// choose how it is read; the rest is the text.
//   byte 0: the most parts (2 to 9);
//   byte 1: the fewest bytes of text a part is read for (1 to 64), so that a short text is cut too;
//   byte 2: its lowest bit set, the first part is begun only when the file is asked for.

#include <thread>

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/read_ahead.h"
#include "framework/core/data/xml_parser.h"

namespace {

using namespace QarnFramework;

constexpr std::size_t kSettings = 3;

std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
}

struct Outcome {
    std::string written;
    std::vector<std::string> messages;
    bool damaged = false;
    std::string damagePlace;
    /// Empty unless the pool held no key when the read began, so that the read numbered all its keys itself.
    std::vector<std::string> keys;
    int made = 0;

    bool operator==(const Outcome&) const = default;
};

/// Has the pool forget the keys of earlier reads: it does once it holds many and no table holds any.
void EmptyKeyPool() {
    Heap::FreeUnreferenced();
    if (KeyPool::Count() == 0) {
        return;
    }
    for (int i = 0; i < 4200; ++i) {
        const std::string key = "~" + ToString(i);
        KeyPool::Intern(key, KeyPool::Words(key));
    }
    // The last table to go empties the pool.
    Make<DataObject>()->Set("~", 0);
    Heap::FreeUnreferenced();
}

/// Reads the text in turn when `parts` is 0, else in at most that many parts on as many threads.
Outcome Read(const std::string& text, int parts, bool late) {
    EmptyKeyPool();
    const bool numbersAll = KeyPool::Count() == 0;
    const int live = Heap::LiveCount();
    Outcome outcome;
    {
        auto file = Make<QarnDataFile>("parts", /*encrypted=*/false);
        file->xmlData = text;
        std::unique_ptr<ReadAhead> ahead;
        std::vector<std::thread> threads;
        if (parts > 0 && ReadAhead::Suits(*file)) {
            ahead = std::make_unique<ReadAhead>(*file, parts);
            file->ReadAheadBy(ahead.get());
            for (int part = late ? 1 : 0; part < ahead->Parts(); ++part) {
                threads.emplace_back([&ahead, part] { ahead->Read(part); });
            }
        }
        Messages().clear();
        auto tree = file->ToDataObjectNamed("parts");
        for (std::thread& thread : threads) {
            thread.join();
        }
        outcome.made = Heap::LiveCount() - live;
        outcome.written = tree.IsNull() ? std::string("(none)") : tree->ToXML("root");
        outcome.messages = std::move(Messages());
        outcome.damaged = file->IsDamaged();
        outcome.damagePlace = outcome.damaged ? file->DamagePlace() : std::string();
        if (numbersAll) {
            for (std::uint32_t number = 0; number < KeyPool::Count(); ++number) {
                outcome.keys.emplace_back(KeyPool::Get(number).text);
            }
        }
        file->ReadAheadBy(nullptr);
    }
    Heap::FreeUnreferenced();
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool quiet =
        (SetLogSink([](LogLevel, std::string_view message) { Messages().emplace_back(message); }), true);
    (void)quiet;
    if (size < kSettings) {
        return 0;
    }
    const int parts = 2 + bytes[0] % 8;
    const std::size_t least = 1 + bytes[1] % 64;
    const bool late = (bytes[2] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(bytes + kSettings), size - kSettings);

    const Outcome inTurn = Read(text, 0, false);
    const std::size_t kept = std::exchange(ReadAhead::leastPart, least);
    Outcome inParts = Read(text, parts, late);
    ReadAhead::leastPart = kept;
    if (inTurn.keys.empty() || inParts.keys.empty()) {
        inParts.keys = inTurn.keys;
    }
    if (!(inParts == inTurn)) {
        __builtin_trap();
    }
    return 0;
}
