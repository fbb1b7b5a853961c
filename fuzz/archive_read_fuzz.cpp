// Opens any bytes as an asset bundle's archive and reads each file that it lists, which may be refused but must not go
// wrong. A file that is read is no longer than its limit, and all of them together no longer than the bundle's.

#include "engine/assets/file_source.h"
#include "engine/storage/input_limits.h"
#include "refusal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Engine;
    // Small enough that an archive whose entries say they unpack to the most is quick to read or refuse.
    Limits().bundleBytes = std::size_t{1} << 22;
    Limits().bundleEntryBytes = std::size_t{1} << 20;
    Limits().bundleEntries = 1000;
    try {
        const auto source = FileSource::OfArchive(std::string(reinterpret_cast<const char*>(bytes), size));
        std::size_t whole = 0;
        for (const std::string& path : source->FilesBelow("")) {
            if (!source->Contains(path) || TidyPath(path) != path) {
                __builtin_trap();
            }
            try {
                const std::string content = source->Read(path, Limits().gameFileBytes);
                whole += content.size();
                if (content.size() > Limits().bundleEntryBytes || whole > Limits().bundleBytes) {
                    __builtin_trap();
                }
            } catch (const Error& error) {
                // This file is refused; the others may still be read.
                FuzzRefusal::ExpectTold(error);
            }
        }
    } catch (const Error& error) {
        FuzzRefusal::ExpectTold(error);
    }
    return 0;
}
