#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/journal/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The pattern of one kind of console line. Each kind adds a `Print` that fills in its codes.
class BaseConsoleText : public BaseData {
    QARN_DECLARE(BaseConsoleText);

public:
    bool enabled = true;
    int typeID = 0;
    List<std::string> text;

    BaseConsoleText() : BaseConsoleText(true, "") {}
    explicit BaseConsoleText(const std::string& text) : BaseConsoleText(true, text) {}
    explicit BaseConsoleText(std::same_as<bool> auto enabled) : BaseConsoleText(enabled, "") {}
    BaseConsoleText(bool enabled, const std::string& text) : enabled(enabled), text(PerLanguage(text)) {}

protected:
    /// Whether the text is enabled and some console would take the line.
    bool CanPrint() const;
    /// The pattern in the current language.
    std::string Pattern() const;
    /// Adds the line to the game's console, and to those of the combatants.
    void AddLine(const std::string& line, const List<Ref<Combatant>>& concerned) const;
};

/// Logs the use of an ability or item on targets.
class ConsoleTextActionPreview : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextActionPreview);

public:
    bool usePerCombatant = false;  ///< One line for each target.

    using BaseConsoleText::BaseConsoleText;
    void Print(Ref<Combatant> user, const List<Ref<Combatant>>& targets,
               const OrderedMap<Ref<Combatant>, Ref<StatusChangeInformation>>& statusChanges,
               Ref<IContentSimple> content);
};

/// Logs an action without a target.
class ConsoleTextActionSimple : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextActionSimple);

public:
    using BaseConsoleText::BaseConsoleText;
    void Print(Ref<Combatant> user);
};

/// Logs an action with one target.
class ConsoleTextActionSingle : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextActionSingle);

public:
    using BaseConsoleText::BaseConsoleText;
    void Print(Ref<Combatant> user, Ref<Combatant> target);
};

/// Logs that something was learned or forgotten.
class ConsoleTextLearning : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextLearning);

public:
    using BaseConsoleText::BaseConsoleText;
    void PrintNoRange(Ref<Combatant> user, Ref<IContentSimple> content);
    void PrintLearnRange(Ref<Combatant> user, Ref<IContentSimple> content);
    void PrintForgetRange(Ref<Combatant> user, Ref<IContentSimple> content);
};

/// Logs gained or lost crafting recipes.
class ConsoleTextCrafting : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextCrafting);

public:
    using BaseConsoleText::BaseConsoleText;
    void PrintNoRange(Ref<Combatant> user, Ref<IContent> content, const std::string& quantity);
    void PrintLearnRange(Ref<Combatant> user, Ref<IContent> content, const std::string& quantity);
    void PrintForgetRange(Ref<Combatant> user, Ref<IContent> content, const std::string& quantity);
};

/// Logs a change of a status value.
class ConsoleTextStatusValue : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextStatusValue);

public:
    using BaseConsoleText::BaseConsoleText;
    void Print(Ref<Combatant> user, Ref<StatusValueSetting> statusValue, int change);
};

/// Logs what became of a status effect.
class ConsoleTextStatusEffect : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextStatusEffect);

public:
    using BaseConsoleText::BaseConsoleText;
    void Print(Ref<Combatant> user, Ref<IContentSimple> content);
};

/// Logs a new level.
class ConsoleTextLevelUp : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextLevelUp);

public:
    using BaseConsoleText::BaseConsoleText;
    void Print(Ref<Combatant> user, Ref<IContentSimple> content, const std::string& level);
};

/// Logs a change of an inventory.
class ConsoleTextInventory : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextInventory);

public:
    using BaseConsoleText::BaseConsoleText;
    void Print(Ref<Combatant> owner, Ref<IContentSimple> content, const std::string& quantity);
    void Print(const List<Ref<Combatant>>& owners, Ref<IContentSimple> content, const std::string& quantity);

private:
    void PrintFor(const std::string& ownerNames, const List<Ref<Combatant>>& owners, Ref<IContentSimple> content,
                  const std::string& quantity);
};

/// Logs gained or lost AI behaviours and rulesets.
class ConsoleTextAI : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextAI);

public:
    using BaseConsoleText::BaseConsoleText;
    void Print(Ref<IShortcut> shortcut, int quantity);
};

/// Logs a step of research.
class ConsoleTextResearchItem : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextResearchItem);

public:
    using BaseConsoleText::BaseConsoleText;
    void Print(Ref<Combatant> combatant, Ref<ResearchItem> item);
};

/// Logs something about a combatant.
class ConsoleTextCombatant : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextCombatant);

public:
    using BaseConsoleText::BaseConsoleText;
    void Print(Ref<Combatant> combatant);
};

}  // namespace QarnFramework
