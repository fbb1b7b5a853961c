// Reads any text as a data object. Whatever is read must write out and read back to the same text, unless a key is
// one of those that the text form does not promise to keep.

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_parser.h"

namespace {

using namespace QarnFramework;

// Letters, digits and underscores pass, so "a_1" does and "a-b" does not. A leading underscore is
// refused only for elements: "_a" is plain as an attribute and not as an element. The cast matters
// because std::isalnum is undefined for a negative char.
bool IsPlainKey(std::string_view key, bool isElement) {
    if (key.empty() || (isElement && key[0] == '_')) {
        return false;
    }
    return std::ranges::all_of(key, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

/// Whether every key, at every level, survives the text form.
bool HasPlainKeys(const DataObject& data) {
    // Numbers and flags are judged by the rule for attributes, the kinds below by the stricter one
    // for elements.
    constexpr DataKind kAttributes[] = {DataKind::Int, DataKind::Float, DataKind::Bool};
    constexpr DataKind kElements[] = {DataKind::String, DataKind::IntArray, DataKind::FloatArray, DataKind::BoolArray,
                                      DataKind::StringArray};
    for (const DataKind kind : kAttributes) {
        for (const std::string& key : data.Keys(kind)) {
            if (!IsPlainKey(key, /*isElement=*/false)) {
                return false;
            }
        }
    }
    for (const DataKind kind : kElements) {
        for (const std::string& key : data.Keys(kind)) {
            if (!IsPlainKey(key, /*isElement=*/true)) {
                return false;
            }
        }
    }
    for (const std::string& key : data.Keys(DataKind::Object)) {
        auto child = data.GetFile(key);
        // An empty child has no keys to judge, so only its own key counts.
        if (!IsPlainKey(key, /*isElement=*/true) || (child && !HasPlainKeys(*child))) {
            return false;
        }
    }
    for (const std::string& key : data.Keys(DataKind::ObjectArray)) {
        if (!IsPlainKey(key, /*isElement=*/true)) {
            return false;
        }
        for (auto element : data.GetFileArray(key)) {
            if (element && !HasPlainKeys(*element)) {
                return false;
            }
        }
    }
    return true;
}

// Gives each asset kind one entry that holds no asset, so that a text which refers to an entry
// meets an empty one.
Ref<AssetLookUp> LookUpWithGaps() {
    auto lookUp = Make<AssetLookUp>();
    for (const DataKind kind : {DataKind::Texture, DataKind::AudioClip, DataKind::WorldObject, DataKind::GUISkin,
                                DataKind::Material, DataKind::Font, DataKind::EventAsset, DataKind::GeneralAsset}) {
        lookUp->Add(kind, nullptr);
    }
    return lookUp;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool quiet = (SetLogSink([](LogLevel, std::string_view) {}), true);
    static const Ref<AssetLookUp> lookUp = LookUpWithGaps();
    (void)quiet;

    const std::string text(reinterpret_cast<const char*>(bytes), size);
    auto data = XMLParser(text, lookUp).Parse();
    // The first written text is the measure, not the input, which may be damaged or spaced in
    // another way.
    const std::string written = data->ToXML("root");
    XMLParser again(written);
    const std::string rewritten = again.Parse()->ToXML("root");
    // The second reading runs for odd keys too, so a crash there is still found; only the
    // comparison is left out.
    if (HasPlainKeys(*data) && (!again.IsComplete() || rewritten != written)) {
        __builtin_trap();
    }
    // The tree must be let go first, or the heap would still count it as referenced.
    data = nullptr;
    Heap::FreeUnreferenced();
    return 0;
}
