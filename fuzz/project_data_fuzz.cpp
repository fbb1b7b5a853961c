// Reads any text as one data file of a project, into the kind of settings that its first tag names, as a project loads
// it, or into the kind that its length chooses where the tag names none; the kinds above it are those of an empty
// project. Nothing may crash or hang, and a file that cannot be read is refused with a message, as the project's load
// logs it.

#include "framework/core/data/data_file.h"
#include "framework/core/project/core_settings.h"
#include "framework/core/project/data_handler.h"
#include "framework_start.h"
#include "refusal.h"

namespace {

using namespace QarnFramework;

/// The kind whose file's name is the text's first tag, as a kind's file begins.
SettingsKind KindOf(std::string_view text) {
    static const auto names = [] {
        std::vector<std::string> all;
        for (int index = 0; index < kSettingsKindCount; ++index) {
            const auto settings = As<CoreSettings>(SettingsClassOf(static_cast<SettingsKind>(index)).Create());
            all.push_back(settings ? settings->FILENAME() : "");
        }
        return all;
    }();
    const std::size_t open = text.find('<');
    const std::string_view rest = open == std::string_view::npos ? "" : text.substr(open + 1);
    const std::string_view tag = rest.substr(0, std::min(rest.find_first_of(" \t\r\n>/"), rest.size()));
    const auto found = std::ranges::find(names, tag);
    return static_cast<SettingsKind>(found != names.end() ? found - names.begin()
                                                          : static_cast<std::ptrdiff_t>(text.size() % names.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (StartFuzzedFramework(Make<QarnProjectAsset>()), true);
    (void)started;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto settings = As<CoreSettings>(SettingsClassOf(KindOf(text)).Create());
    if (settings) {
        auto file = Make<QarnDataFile>(settings->FILENAME(), /*encrypted=*/false);
        file->SetXML(text);
        auto project = Make<QarnProjectAsset>();
        project->AddData(settings->FILENAME(), file);
        try {
            settings->LoadProject(project);
        } catch (const Error& error) {
            FuzzRefusal::ExpectTold(error);
        }
    }
    Heap::FreeUnreferenced();
    return 0;
}
