// Substitutes the text codes of any text in a small project. Nothing may crash, and no text may grow without bound:
// every code is replaced by a short value at most once per pass, so the result stays within a fixed multiple of the
// input.

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/item.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/values/text/custom_text_code.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/variable_handler.h"
#include "framework_start.h"

namespace {

using namespace QarnFramework;

/// The longest value that the project below can put in place of a code.
constexpr std::size_t kLongestValue = 64;

template <class Settings>
void Add(Ref<QarnProjectAsset> project, Ref<Settings> settings) {
    const std::string key = settings->FILENAME();
    project->AddData(key, settings->GetData()->GetDataFile(key));
}

Ref<VariableHandler> StartFramework() {
    auto project = Make<QarnProjectAsset>();
    auto languages = Make<LanguagesSettings>();
    languages->data = {Make<Language>("English"), Make<Language>("Deutsch")};
    Add(project, languages);
    auto items = Make<ItemsSettings>();
    auto potion = Make<Item>();
    potion->languageInfo = {Make<LanguageContent>("Potion"), Make<LanguageContent>("Trank")};
    items->data = {potion};
    Add(project, items);
    auto codes = Make<TextCodeSettings>();
    for (const char* text : {"[hero]", "#", "##", "#var"}) {
        auto code = Make<CustomTextCode>();
        code->textCode = text;
        code->value = {"Ann", "Anna"};
        codes->textCode.Add(code);
    }
    Add(project, codes);
    StartFuzzedFramework(project);

    auto variables = Make<VariableHandler>();
    variables->Set("a", std::string("#varstring a##varstring a#"));
    variables->Set("b", std::string("#item.name0#"));
    variables->Set("n", 12345.678f);
    variables->Set("v", Vector3(1, -2, 3));
    variables->Set("t", true);
    return variables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Ref<VariableHandler> variables = StartFramework();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string result = TextHelper::ReplaceSpecials(text, variables);
    // What the engine does between frames, so that nothing dropped piles up.
    Heap::Tidy();
    // A code is at least two characters, so each may become a value of at most this length.
    if (result.size() > (size / 2 + 1) * kLongestValue * 8) {
        std::abort();
    }
    return 0;
}
