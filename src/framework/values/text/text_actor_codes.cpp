/*
 * Fills in the codes of a text that speak of an event's actors: their names, descriptions and
 * icons, and those of their class and faction. Each code gets its own pass over the same working
 * copy, with a callback that turns the actor index into a string. Class and faction parts go from
 * the actor to its combatant, from there to an ID, and with that ID to the registry of the type.
 * The event's own replacement for the speaker comes last and sees the result of the passes before
 * it.
 */
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/core/content.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/settings/language_registry.h"
#include "framework/values/text/code_replacer.h"
#include "framework/values/text/text_code.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

namespace {

using ActorPart = FunctionRef<std::string(IContentSimple&, int index)>;

// The caller picks the text by a pointer to a member function, so one lookup serves names, short
// names and descriptions. A missing registry gives an empty string, which removes the code from
// the text.
std::string RegistryPart(QarnDataType type, int index, std::string (BaseLanguageSettings::*part)(int)) {
    auto registry = As<BaseLanguageSettings>(Qarn::RegistryOf(type));
    return registry ? ((*registry).*part)(index) : std::string();
}

// The icon comes from the entry itself, so both the registry and the entry may be missing; either
// way the result is empty.
std::string EntryIcon(QarnDataType type, int index) {
    auto registry = As<BaseLanguageSettings>(Qarn::RegistryOf(type));
    auto content = registry ? registry->GetContentInformation(index) : Ref<IContentSimple>();
    return content ? content->GetIconTextCode() : std::string();
}

}  // namespace

std::string TextHelper::ReplaceActorSpecials(const std::string& text, Ref<BaseEvent> event, int speakerIndex) {
    std::string result = text;
    // One search for the common start spares a text without actor codes all the passes below.
    if (event && Text::Contains(result, TextCode::Actor)) {
        const auto combatantOf = [&](int actor) {
            return ComponentHelper::GetFirstCombatant(event->GetActorObject(actor));
        };
        const auto contentOf = [&](int actor) {
            return ComponentHelper::GetFirstContent(event->GetActorObject(actor));
        };
        // Each pass searches the whole text, including what earlier passes put in: an actor's name
        // that holds "#actor.icon0#" has it replaced by the later icon pass.
        const auto replace = [&](std::string_view code, FunctionRef<std::string(int actor)> value) {
            CodeReplacer::ReplaceIndex(result, code, value);
        };
        // The longer codes come before those that begin them.
        replace(TextCode::ActorName, [&](int a) { return event->GetActorName(a); });
        replace(TextCode::ActorShortName, [&](int a) { return event->GetActorShortName(a); });
        replace(TextCode::ActorDescription, [&](int a) {
            auto content = contentOf(a);
            return content ? content->GetDescription() : std::string();
        });
        replace(TextCode::ActorIcon, [&](int a) {
            auto content = contentOf(a);
            return content ? content->GetIconTextCode() : std::string();
        });

        // The index in the code is the actor's, not the class's: "#actor.class2#" finds the
        // combatant of actor 2 and passes on its class ID.
        const auto classPart = [&](int a, FunctionRef<std::string(int classID)> part) {
            auto combatant = combatantOf(a);
            return combatant ? part(combatant->Class()->ID()) : std::string();
        };
        // Were "#actor.class" searched first, it would match the start of "#actor.classdesc2#",
        // read "desc2" as its index and log a warning before this pass could replace it.
        replace(TextCode::Actor_ClassDescription, [&](int a) {
            return classPart(
                a, [](int id) { return RegistryPart(QarnDataType::Class, id, &BaseLanguageSettings::GetDescription); });
        });
        replace(TextCode::Actor_ClassIcon,
                [&](int a) { return classPart(a, [](int id) { return EntryIcon(QarnDataType::Class, id); }); });
        replace(TextCode::Actor_ClassShortName, [&](int a) {
            return classPart(
                a, [](int id) { return RegistryPart(QarnDataType::Class, id, &BaseLanguageSettings::GetShortName); });
        });
        replace(TextCode::Actor_ClassName, [&](int a) {
            return classPart(a, [](int id) { return RegistryPart(QarnDataType::Class, id, &BaseRegistry::GetName); });
        });

        // The faction belongs to the group, so a combatant without one gives an empty string.
        const auto factionPart = [&](int a, FunctionRef<std::string(int factionID)> part) {
            auto combatant = combatantOf(a);
            auto group = combatant ? combatant->Group() : Ref<Group>();
            return group ? part(group->FactionID()) : std::string();
        };
        replace(TextCode::Actor_FactionDescription, [&](int a) {
            return factionPart(a, [](int id) {
                return RegistryPart(QarnDataType::Faction, id, &BaseLanguageSettings::GetDescription);
            });
        });
        replace(TextCode::Actor_FactionIcon,
                [&](int a) { return factionPart(a, [](int id) { return EntryIcon(QarnDataType::Faction, id); }); });
        replace(TextCode::Actor_FactionShortName, [&](int a) {
            return factionPart(
                a, [](int id) { return RegistryPart(QarnDataType::Faction, id, &BaseLanguageSettings::GetShortName); });
        });
        replace(TextCode::Actor_FactionName, [&](int a) {
            return factionPart(a,
                               [](int id) { return RegistryPart(QarnDataType::Faction, id, &BaseRegistry::GetName); });
        });
    }
    // This stands outside the search for "#actor." and so runs for any text; a negative index
    // means no speaker and skips it.
    if (event && speakerIndex >= 0) {
        event->ReplaceActorTextCodes(result, speakerIndex);
    }
    return result;
}

}  // namespace QarnFramework
