#include "framework/core/startup/texts_check.h"

#include "engine/storage/input_limits.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/unread_keys.h"
#include "framework/core/data_type.h"
#include "framework/core/project/core_settings.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/records/base_data.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/settings/registry.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {
namespace {

/// The missing languages that a finding names; the rest are counted, so that a finding stays one readable line in a
/// project of many languages.
constexpr int kMissingLanguagesNamed = 20;

bool IsPerLanguage(const FieldInfo& field) {
    const FieldMark* mark = field.FindMark(FieldMark::Kind::Per);
    return mark && static_cast<QarnDataType>(mark->dataType) == QarnDataType::Language;
}

/// Whether a language's text says anything: a record with a name or a description, or a text.
bool SaysSomething(const TypeInfo& element, void* item) {
    if (element.kind == TypeKind::String) {
        return !static_cast<std::string*>(item)->empty();
    }
    if (element.kind == TypeKind::Reference) {
        const auto content = As<LanguageContent>(*static_cast<RefBase*>(item));
        return content && (!content->name.empty() || !content->description.empty());
    }
    return false;
}

class TextsWalk {
public:
    /// `places` is made from `file` when a finding is first made, and kept for the file's other entries. With
    /// `writtenOnly`, only the lists that the file writes are looked at: the defaults of a settings file or an event
    /// that the file leaves out are the framework's, in English alone.
    TextsWalk(Ref<QarnDataFile> file, std::optional<DataFileKeyPlaces>& places, std::string entry,
              List<std::string>& findings, bool writtenOnly = false)
        : file(std::move(file)),
          places(places),
          entry(std::move(entry)),
          findings(findings),
          writtenOnly(writtenOnly) {}

    /// A data file holds records as deep as `dataDepth` at most, so that the walk reaches each that a file can hold;
    /// records made in memory may go deeper, and the walk tells where it stops.
    void Walk(Managed& object, int depth) {
        if (depth > Engine::DepthInForce(Engine::Depth::Data)) {
            const DataPathStep last = path.TakeLast();
            const std::string held = last.key + (last.index >= 0 ? "[" + ToString(last.index) + "]" : "");
            findings.Add("[warning] " + Where(last.key) + ": " + entry + ": " + PathText(held) +
                         " holds records nested more than " + ToString(Engine::DepthInForce(Engine::Depth::Data)) +
                         " deep (the setting dataDepth); their texts are not checked");
            path.Add(last);
            return;
        }
        for (const FieldInfo& field : object.GetClassInfo().Fields()) {
            const TypeInfo& type = *field.type;
            if (type.kind == TypeKind::List && IsPerLanguage(field)) {
                CheckTexts(field, object);
            } else if (type.kind == TypeKind::Reference && IsRecord(type)) {
                const auto& held = field.In<RefBase>(object);
                if (held.Owner()) {
                    path.Add({std::string(field.name), -1});
                    Walk(*held.Owner(), depth + 1);
                    path.TakeLast();
                }
            } else if (type.kind == TypeKind::List && type.element->kind == TypeKind::Reference &&
                       IsRecord(*type.element)) {
                void* list = field.AddressIn(object);
                for (int index = 0; index < type.container.count(list); ++index) {
                    const auto& held = *static_cast<RefBase*>(type.container.at(list, index));
                    if (held.Owner()) {
                        path.Add({std::string(field.name), index});
                        Walk(*held.Owner(), depth + 1);
                        path.TakeLast();
                    }
                }
            }
        }
    }

    List<DataPathStep> path;

private:
    static bool IsRecord(const TypeInfo& type) {
        const ClassInfo* target = type.TargetClass();
        return target && target->IsA<BaseData>() && !target->IsA<LanguageContent>();
    }

    void CheckTexts(const FieldInfo& field, Managed& object) {
        if (writtenOnly && !Written(std::string(field.name))) {
            return;
        }
        const TypeInfo& type = *field.type;
        void* list = field.AddressIn(object);
        const int count = type.container.count(list);
        const auto languages = Qarn::Languages();
        const int wanted = languages ? languages->Count() : 1;
        if (count > wanted && languages) {
            TellTextsPastTheLanguages(std::string(field.name), count, *languages);
            return;
        }
        if (languages) {
            TellPartsLeftOut(std::string(field.name), type, list, *languages);
        }
        // A list without a text in the first language has nothing to translate.
        if (count == 0 || count >= wanted || !SaysSomething(*type.element, type.container.at(list, 0))) {
            return;
        }
        List<std::string> missing;
        const int named = std::min(wanted, count + kMissingLanguagesNamed);
        for (int language = count; language < named; ++language) {
            missing.Add(languages->GetName(language));
        }
        const std::string more = named < wanted ? " and " + ToString(wanted - named) + " more" : "";
        const std::string key(field.name);
        findings.Add("[warning] " + Where(key) + ": " + entry + ": " + PathText(key) + " has no text in " +
                     Text::Join(missing, ", ") + more + ", which shows that of " + languages->GetName(0));
    }

    /// A language's record that leaves out a name or a description that the first language's gives, as a description
    /// forgotten in one translation, shows none in that language.
    void TellPartsLeftOut(const std::string& key, const TypeInfo& type, void* list, LanguagesSettings& languages) {
        const int count = type.element->kind == TypeKind::Reference ? type.container.count(list) : 0;
        const auto contentAt = [&](int language) {
            return As<LanguageContent>(*static_cast<RefBase*>(type.container.at(list, language)));
        };
        const auto first = count > 1 ? contentAt(0) : nullptr;
        if (!first) {
            return;
        }
        for (const auto& [part, text] :
             {std::pair{"name", &LanguageContent::name}, std::pair{"description", &LanguageContent::description}}) {
            if ((first.Get()->*text).empty()) {
                continue;
            }
            List<std::string> missing;
            int more = 0;
            for (int language = 1; language < count; ++language) {
                const auto content = contentAt(language);
                if (content && (content.Get()->*text).empty()) {
                    if (missing.Count() < kMissingLanguagesNamed) {
                        missing.Add(languages.GetName(language));
                    } else {
                        ++more;
                    }
                }
            }
            if (!missing.IsEmpty()) {
                findings.Add("[warning] " + Where(key) + ": " + entry + ": " + PathText(key) + " has no " + part +
                             " in " + Text::Join(missing, ", ") + (more > 0 ? " and " + ToString(more) + " more" : "") +
                             ", where " + languages.GetName(0) + " has one, so none shows there");
            }
        }
    }

    /// A text for a language that the game does not have never shows: most often a language's file lost an entry,
    /// or a text was given twice.
    void TellTextsPastTheLanguages(const std::string& key, int count, LanguagesSettings& languages) {
        const int wanted = languages.Count();
        List<std::string> named;
        for (int language = 0; language < std::min(wanted, kMissingLanguagesNamed); ++language) {
            named.Add(ToString(language) + " " + languages.GetName(language));
        }
        const std::string more = wanted > kMissingLanguagesNamed ? " and more" : "";
        findings.Add("[warning] " + Where(key) + ": " + entry + ": " + PathText(key) + " holds " + ToString(count) +
                     " texts, one for each language, where the game has " + ToString(wanted) +
                     (wanted == 1 ? " language" : " languages") + " (" + Text::Join(named, ", ") + more + "), so the " +
                     (count - wanted == 1 ? "text" : "texts") + " past them never " +
                     (count - wanted == 1 ? "shows" : "show"));
    }

    /// Whether the file writes a list under `key` in the record at the end of the path.
    bool Written(const std::string& key) const {
        Ref<DataObject> data = file ? file->ToDataObject() : nullptr;
        for (const DataPathStep& step : path) {
            if (!data) {
                break;
            }
            data = step.index < 0 ? data->GetFile(step.key) : data->GetFileArray(step.key).GetOr(step.index);
        }
        return data && (data->ContainsArray<std::string>(key) || data->ContainsArray<DataObject>(key));
    }

    /// Where the field `key` of the record at the end of the path stands in the file.
    std::string Where(const std::string& key) {
        if (!file) {
            return "";
        }
        if (!places) {
            places.emplace(*file);
        }
        return places->Of(path, key);
    }

    std::string PathText(const std::string& key) const {
        std::string text;
        // A registry's entry is named by the finding already.
        const int shownFrom = !path.IsEmpty() && path[0].key == "data" && path[0].index >= 0 ? 1 : 0;
        for (const DataPathStep& step : path.Slice(shownFrom, path.Count() - shownFrom)) {
            text += step.key + (step.index >= 0 ? "[" + ToString(step.index) + "]" : "") + ".";
        }
        return text + key;
    }

    Ref<QarnDataFile> file;
    std::optional<DataFileKeyPlaces>& places;
    std::string entry;
    List<std::string>& findings;
    bool writtenOnly = false;
};

}  // namespace

List<std::string> TextsCheck::Run() {
    List<std::string> findings;
    const auto data = Qarn::Data();
    const auto project = data ? data->ProjectAsset() : nullptr;
    const auto languages = Qarn::Languages();
    if (!data || !project || !languages || languages->Count() < 1) {
        return findings;
    }
    for (const Ref<CoreSettings>& settings : data->All()) {
        const auto registry = As<BaseRegistry>(settings);
        if (!registry) {
            const auto file = project->GetData(settings->FILENAME());
            if (file && !file->Origin().empty()) {
                std::optional<DataFileKeyPlaces> places;
                TextsWalk(file, places, settings->FILENAME(), findings, /*writtenOnly=*/true).Walk(*settings, 0);
            }
            continue;
        }
        if (registry == As<BaseRegistry>(languages)) {
            continue;
        }
        const auto file = project->GetData(registry->FILENAME());
        std::optional<DataFileKeyPlaces> places;
        for (int index = 0; index < registry->Count(); ++index) {
            const auto entry = registry->GetEntry(index);
            if (!entry) {
                continue;
            }
            std::string named = "entry " + ToString(index);
            try {
                named += " (" + registry->GetName(index) + ")";
            } catch (const std::exception&) {
                // A name in the game's language needs the running game.
            }
            TextsWalk walk(file, places, named, findings);
            walk.path.Add({"data", index});
            walk.Walk(*entry.Owner(), 0);
        }
    }
    return findings;
}

List<std::string> TextsCheck::Event(const Ref<QarnDataFile>& file, Managed& event, const std::string& named) {
    List<std::string> findings;
    const auto languages = Qarn::Languages();
    if (!file || !languages || languages->Count() < 1) {
        return findings;
    }
    std::optional<DataFileKeyPlaces> places;
    TextsWalk(file, places, named, findings, /*writtenOnly=*/true).Walk(event, 0);
    return findings;
}

}  // namespace QarnFramework
