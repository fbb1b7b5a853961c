/*
 * Fills the codes of stored text patterns with game data and writes the results as console lines.
 * Control runs from a `Print` method through `CanPrint`, and for several kinds a range setting
 * tested against the user, to `Pattern`, the code replacements and finally `AddLine`, which
 * spreads the line over the game's console and those of the combatants concerned. The AI kind is
 * the exception and writes to the game's console itself. Codes are replaced pass by pass, so order
 * matters: a bare `%`, which stands for a quantity, change or level, comes last because every
 * other code starts with it.
 */
#include "framework/gui/messages/console_texts.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/messages/combatant_names_display.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_item_setting.h"
#include "framework/journal/research/research_tree.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(BaseConsoleText, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::ConsoleType));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(enabled);
    QARN_MEANS(typeID, "The console type the line is written under, which the console's filters and colours follow.");
    QARN_MEANS(text,
               "The line written, one entry a language; codes such as `%un` (the user's name) are filled in as the "
               "kind of message gives them.");
    QARN_MEANS(enabled, "Whether the line is written at all, to the game's console and the combatants' consoles.");
}

QARN_CLASS(ConsoleTextActionPreview, BaseConsoleText) {
    QARN_STORED(usePerCombatant);
    QARN_MEANS(usePerCombatant,
               "One line is written for each target, with its own name and status changes (`%tn`, `%tsv`); off, one "
               "line names all the targets.");
}

// This kind and the ones after it list no stored fields of their own; they differ in the arguments
// and codes of their `Print`.
QARN_CLASS(ConsoleTextActionSimple, BaseConsoleText) {}

QARN_CLASS(ConsoleTextActionSingle, BaseConsoleText) {}

QARN_CLASS(ConsoleTextLearning, BaseConsoleText) {}

QARN_CLASS(ConsoleTextCrafting, BaseConsoleText) {}

QARN_CLASS(ConsoleTextStatusValue, BaseConsoleText) {}

QARN_CLASS(ConsoleTextStatusEffect, BaseConsoleText) {}

QARN_CLASS(ConsoleTextLevelUp, BaseConsoleText) {}

QARN_CLASS(ConsoleTextInventory, BaseConsoleText) {}

QARN_CLASS(ConsoleTextAI, BaseConsoleText) {}

QARN_CLASS(ConsoleTextResearchItem, BaseConsoleText) {}

QARN_CLASS(ConsoleTextCombatant, BaseConsoleText) {}

namespace {

Ref<ConsoleHandler> GameConsole() {
    return Qarn::Game()->Console();
}

bool GameConsoleEnabled() {
    // The console may be null, so it is tested before its switch. Once this has returned true,
    // callers use `GameConsole()` without a null test.
    auto console = GameConsole();
    return console && console->Enabled();
}

/// The user's codes with its short name: "%un", "%usn", "%ud", "%ui".
std::string UserCodes(std::string text, Ref<Combatant> user) {
    return ReplaceContentCodes(std::move(text), "u", user);
}

Ref<CombatantNamesDisplay> NamesDisplay(bool own, Ref<CombatantNamesDisplay> ownDisplay) {
    // With `own` on, the caller's display writes the names; otherwise the one shared through the
    // text display settings does.
    return own ? ownDisplay : Qarn::TextDisplaySettings()->combatantNameList;
}

Ref<IContentSimple> TypeOf(Ref<IContent> content) {
    // A null content gives a null type, which `ReplaceContentCodes` turns into blank type codes.
    return content ? content->GetTypeContent() : Ref<IContentSimple>();
}

}  // namespace

// The shared protocol.

bool BaseConsoleText::CanPrint() const {
    // With the combatants' consoles in use this holds even while the game's console is missing or
    // off, so `AddLine` has to test that one again.
    return enabled && (Qarn::ConsoleSettings()->useCombatantConsoles || GameConsoleEnabled());
}

std::string BaseConsoleText::Pattern() const {
    return CurrentText(text);
}

void BaseConsoleText::AddLine(const std::string& line, const List<Ref<Combatant>>& concerned) const {
    if (GameConsoleEnabled()) {
        GameConsole()->AddLine(line, typeID);
    }
    if (!Qarn::ConsoleSettings()->useCombatantConsoles) {
        return;
    }
    // Keeps it to one line per combatant: a user who targets itself arrives as {user, user}, and
    // the second entry is refused as a repeat. Null entries, such as a missing target, are
    // skipped.
    List<Ref<Combatant>> written;
    for (auto combatant : concerned) {
        if (combatant && written.AddUnique(combatant)) {
            combatant->Console()->AddLine(line, typeID);
        }
    }
}

// Actions.

void ConsoleTextActionPreview::Print(Ref<Combatant> user, const List<Ref<Combatant>>& targets,
                                     const OrderedMap<Ref<Combatant>, Ref<StatusChangeInformation>>& statusChanges,
                                     Ref<IContentSimple> content) {
    auto settings = Qarn::ConsoleSettings();
    // The range is tested for the user alone; where the targets stand makes no difference to the
    // line.
    if (!CanPrint() || !settings->actionRange->InRange(user)) {
        return;
    }
    // An empty list falls through to the shared line below, so a use without targets is still
    // logged. A list of three with one null entry writes two lines.
    if (usePerCombatant && !targets.IsEmpty()) {
        for (auto target : targets) {
            if (!target) {
                continue;
            }
            // Starts from the pattern again for each target, because the finished line of the
            // previous target has no codes left to fill.
            std::string line = UserCodes(Pattern(), user);
            line = ReplaceContentCodes(std::move(line), "t", target);
            // A target without an entry gets a null change, and `%tsv` is then blanked instead of
            // staying in the line.
            const auto change = statusChanges.GetOr(target);
            line = Text::Replace(std::move(line), "%tsv",
                                 change ? settings->actionStatusValueChanges->GetValueText(target, change->statusValue,
                                                                                           /*isBestiary=*/false)
                                        : std::string());
            // The line goes to this target and the user only, so with three different targets the
            // user's console gets three lines and each target's console gets one.
            AddLine(ReplaceContentCodes(std::move(line), "", content), {user, target});
        }
        return;
    }
    const std::string names =
        NamesDisplay(settings->ownActionTargetNames, settings->actionTargetNames)->GetNames(targets);
    // "%td" and "%ti" have no meaning for a list of targets and stay as they are.
    std::string line = UserCodes(Pattern(), user);
    // Both name codes receive the same joined list. `%tsv` is blanked, as a shared line has no
    // single target whose changes it could show.
    line = Text::Replace(std::move(line), {{"%tn", names}, {"%tsn", names}, {"%tsv", ""}});
    // Everyone concerned gets the same line; a user who is also among the targets is dropped as a
    // repeat in `AddLine`.
    List<Ref<Combatant>> concerned{user};
    concerned.AddRange(targets);
    AddLine(ReplaceContentCodes(std::move(line), "", content), concerned);
}

void ConsoleTextActionSimple::Print(Ref<Combatant> user) {
    if (CanPrint() && Qarn::ConsoleSettings()->actionRange->InRange(user)) {
        // The short name is not offered for this kind, so `%usn` stays in the line as written.
        AddLine(ReplaceContentCodes(Pattern(), "u", user, /*withShortName=*/false), {user});
    }
}

void ConsoleTextActionSingle::Print(Ref<Combatant> user, Ref<Combatant> target) {
    // Only the user's range counts. A null target leaves its codes blank and is passed over in
    // `AddLine`.
    if (CanPrint() && Qarn::ConsoleSettings()->actionRange->InRange(user)) {
        const std::string line = ReplaceContentCodes(Pattern(), "u", user, /*withShortName=*/false);
        AddLine(ReplaceContentCodes(line, "t", target, /*withShortName=*/false), {user, target});
    }
}

// Learning and forgetting.

void ConsoleTextLearning::PrintNoRange(Ref<Combatant> user, Ref<IContentSimple> content) {
    // Learning and forgetting share this writer; calling it directly logs the line wherever the
    // user is.
    if (CanPrint()) {
        AddLine(ReplaceContentCodes(UserCodes(Pattern(), user), "", content), {user});
    }
}

void ConsoleTextLearning::PrintLearnRange(Ref<Combatant> user, Ref<IContentSimple> content) {
    // `CanPrint` comes first so that the range is not looked up for a text that is switched off.
    // `PrintNoRange` asks it again because it can also be called on its own.
    if (CanPrint() && Qarn::ConsoleSettings()->learningRange->InRange(user)) {
        PrintNoRange(user, content);
    }
}

void ConsoleTextLearning::PrintForgetRange(Ref<Combatant> user, Ref<IContentSimple> content) {
    // Writes the same line as learning does but under its own range, so the two can be limited
    // separately.
    if (CanPrint() && Qarn::ConsoleSettings()->forgettingRange->InRange(user)) {
        PrintNoRange(user, content);
    }
}

void ConsoleTextCrafting::PrintNoRange(Ref<Combatant> user, Ref<IContent> content, const std::string& quantity) {
    if (!CanPrint()) {
        return;
    }
    std::string line = ReplaceContentCodes(UserCodes(Pattern(), user), "t", TypeOf(content));
    line = ReplaceContentCodes(std::move(line), "", content);
    // The quantity goes in last. Replaced first, the bare `%` would match the start of `%un` and,
    // with a quantity of 3, turn it into `3un`.
    AddLine(Text::Replace(std::move(line), "%", quantity), {user});
}

void ConsoleTextCrafting::PrintLearnRange(Ref<Combatant> user, Ref<IContent> content, const std::string& quantity) {
    // Recipes follow the same learning and forgetting ranges as `ConsoleTextLearning`.
    if (CanPrint() && Qarn::ConsoleSettings()->learningRange->InRange(user)) {
        PrintNoRange(user, content, quantity);
    }
}

void ConsoleTextCrafting::PrintForgetRange(Ref<Combatant> user, Ref<IContent> content, const std::string& quantity) {
    if (CanPrint() && Qarn::ConsoleSettings()->forgettingRange->InRange(user)) {
        PrintNoRange(user, content, quantity);
    }
}

// Status.

void ConsoleTextStatusValue::Print(Ref<Combatant> user, Ref<StatusValueSetting> statusValue, int change) {
    if (!CanPrint() || !Qarn::ConsoleSettings()->statusRange->InRange(user)) {
        return;
    }
    const std::string line = ReplaceContentCodes(UserCodes(Pattern(), user), "", statusValue);
    // The status value formats the change itself. Without one the plain number is written, so a
    // change of -5 reads "-5", and the status value's codes are blank.
    AddLine(Text::Replace(line, "%", statusValue ? statusValue->FormatValue(change) : ToString(change)), {user});
}

void ConsoleTextStatusEffect::Print(Ref<Combatant> user, Ref<IContentSimple> content) {
    if (CanPrint() && Qarn::ConsoleSettings()->statusRange->InRange(user)) {
        AddLine(ReplaceContentCodes(UserCodes(Pattern(), user), "", content), {user});
    }
}

void ConsoleTextLevelUp::Print(Ref<Combatant> user, Ref<IContentSimple> content, const std::string& level) {
    if (CanPrint() && Qarn::ConsoleSettings()->levelUpRange->InRange(user)) {
        const std::string line = ReplaceContentCodes(UserCodes(Pattern(), user), "", content);
        // The level arrives as finished text and is inserted as it is, after the codes that
        // contain a `%` of their own.
        AddLine(Text::Replace(line, "%", level), {user});
    }
}

// Inventories.

void ConsoleTextInventory::Print(Ref<Combatant> owner, Ref<IContentSimple> content, const std::string& quantity) {
    if (!CanPrint()) {
        return;
    }
    auto settings = Qarn::ConsoleSettings();
    const std::string owners =
        NamesDisplay(settings->ownInventoryOwnerNames, settings->inventoryOwnerNames)->GetName(owner);
    // `PrintFor` does not ask `CanPrint`, so both overloads must do so before calling it. They
    // differ only in how the owners' names are made.
    PrintFor(owners, {owner}, content, quantity);
}

void ConsoleTextInventory::Print(const List<Ref<Combatant>>& owners, Ref<IContentSimple> content,
                                 const std::string& quantity) {
    if (!CanPrint()) {
        return;
    }
    auto settings = Qarn::ConsoleSettings();
    const std::string names =
        NamesDisplay(settings->ownInventoryOwnerNames, settings->inventoryOwnerNames)->GetNames(owners);
    PrintFor(names, owners, content, quantity);
}

void ConsoleTextInventory::PrintFor(const std::string& ownerNames, const List<Ref<Combatant>>& owners,
                                    Ref<IContentSimple> content, const std::string& quantity) {
    // Owners appear through `%un` alone, since the text may name a whole list, which has no single
    // description or icon.
    std::string line = Text::Replace(Pattern(), "%un", ownerNames);
    line = ReplaceContentCodes(std::move(line), "", content);
    AddLine(Text::Replace(std::move(line), "%", quantity), owners);
}

// Tests `enabled` and the game's console directly, because `CanPrint` would also pass with just
// the combatants' consoles on, and `GameConsole()` could then be off or null. The shortcut must
// exist, as it formats the quantity.
void ConsoleTextAI::Print(Ref<IShortcut> shortcut, int quantity) {
    // The line concerns no combatant, so only the game's console can take it.
    if (!enabled || !GameConsoleEnabled() || !shortcut) {
        return;
    }
    std::string line = ReplaceContentCodes(Pattern(), "t", TypeOf(shortcut));
    line = ReplaceContentCodes(std::move(line), "", shortcut);
    GameConsole()->AddLine(Text::Replace(std::move(line), "%", shortcut->FormatQuantity(quantity)), typeID);
}

// Research.

void ConsoleTextResearchItem::Print(Ref<Combatant> combatant, Ref<ResearchItem> item) {
    // The item is read directly below, so a null one ends the call. A null combatant is accepted:
    // its codes come out blank and no combatant's console gets the line.
    if (!CanPrint() || !item) {
        return;
    }
    auto tree = item->ResearchTree();
    std::string line = ReplaceContentCodes(Pattern(), "t", TypeOf(item));
    // A null tree is fine here and for the `r` codes below; both sets are then blank.
    line = ReplaceContentCodes(std::move(line), "rt", TypeOf(tree));
    line = ReplaceContentCodes(std::move(line), "", item);
    line = ReplaceContentCodes(std::move(line), "r", tree);
    line = UserCodes(std::move(line), combatant);
    const float duration = item->DurationValue();
    const float progress = item->ProgressValue();
    const std::string countFormat = Qarn::TextDisplaySettings()->numberFormatting->intNumberFormat;
    const auto setting = item->Setting();
    // `%cm` is blank when the item has no setting or no limit on how often it can be researched.
    const std::string maxCount = setting && setting->IsResearchTimeLimited()
                                     ? FormatNumber(setting->ResearchTimes(), countFormat)
                                     : std::string();
    // Longer codes are listed before the shorter ones they begin with. Were `%p` taken first, a
    // progress of 40 would turn `%pm2` into `40m2`; in the same way `%c` would break `%cm`.
    line = Text::Replace(std::move(line), {{"%pm2", FormatNumber(duration, "0.00")},
                                           {"%pm1", FormatNumber(duration, "0.0")},
                                           {"%pm", FormatNumber(duration, "0")},
                                           {"%p2", FormatNumber(progress, "0.00")},
                                           {"%p1", FormatNumber(progress, "0.0")},
                                           {"%p", FormatNumber(progress, "0")},
                                           {"%cm", maxCount},
                                           {"%c", FormatNumber(item->ResearchCount(), countFormat)}});
    AddLine(line, {combatant});
}

void ConsoleTextCombatant::Print(Ref<Combatant> combatant) {
    // The null test is needed because `ReplaceCombatantCodes` reads the combatant's type, class
    // and status without one.
    if (CanPrint() && combatant) {
        AddLine(ReplaceCombatantCodes(Pattern(), combatant), {combatant});
    }
}

}  // namespace QarnFramework
