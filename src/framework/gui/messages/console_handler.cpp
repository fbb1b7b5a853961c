/*
 * Keeps the lines of a console, oldest first, with a count for each line type. AddLine encloses
 * the text, stores it and drops the oldest line of a type that has too many, while Tick removes
 * lines by age. `lines` and `lineCounts` must change together, since the limit is checked against
 * the counts alone. The GetLines variants differ only in how many copies of a line they ask
 * CollectLines for.
 */
#include "framework/gui/messages/console_handler.h"

#include "engine/runtime/application.h"
#include "engine/scene/time.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_type.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(ConsoleHandler, Managed) {
    QARN_HOLDS(changed, lineAdded);
}

namespace {

bool LogsToEngine() {
    return Engine::Application::IsEditor() && Qarn::ConsoleSettings()->engineConsole;
}

}  // namespace

// `autoRemove` is fixed here, whereas the interval is read from the settings each time the timer
// is set.
ConsoleHandler::ConsoleHandler(bool isCombatantConsole)
    : isCombatantConsole(isCombatantConsole), autoRemove(Qarn::ConsoleSettings()->autoRemoveLines) {}

bool ConsoleHandler::Enabled() const {
    return isCombatantConsole || Qarn::ConsoleSettings()->useConsole || LogsToEngine();
}

void ConsoleHandler::SetBlocked(bool raise) {
    // Blocks are counted: two raises need two releases. A release at 0 stays at 0, so it can't
    // cancel a later raise.
    blocked = std::max(0, blocked + (raise ? 1 : -1));
}

int ConsoleHandler::LineLimit() const {
    auto settings = Qarn::ConsoleSettings();
    return isCombatantConsole ? settings->maxLinesCombatant : settings->maxLines;
}

void ConsoleHandler::AddLine(const std::string& text, int typeID) {
    if (Blocked() || text.empty() || !Enabled()) {
        return;
    }
    // Listeners get the bare text, before the line is stored; `changed` follows once the list is
    // up to date.
    lineAdded(typeID, text);

    auto settings = Qarn::ConsoleSettings();
    auto type = Qarn::ConsoleTypes()->Get(typeID);
    // The type's texts enclose those of the settings.
    const std::string line =
        TextHelper::ReplaceSpecials(CurrentText(type->beforeLineText) + CurrentText(settings->beforeLineText) + text +
                                    CurrentText(settings->afterLineText) + CurrentText(type->afterLineText));

    if (isCombatantConsole || settings->useConsole) {
        // The timer starts with the first line in an empty list; lines added later don't delay it.
        if (lines.IsEmpty() && autoRemove) {
            autoRemoveTime = Engine::Time::RealNow() + settings->autoRemoveEvery;
        }
        lines.Add({line, typeID});
        auto& count = lineCounts[typeID];
        count++;
        // The limit holds for each type. With a limit of 2, a third line of a type makes the count
        // 3, and the first match, its oldest line, goes.
        if (count > LineLimit()) {
            RemoveLineAt(lines.FindIndex([typeID](const ConsoleLine& old) { return old.typeID == typeID; }));
        }
        changed();
    }
    if (!isCombatantConsole && LogsToEngine()) {
        LogInfo(type->GetName() + ":\n" + line);
    }
}

void ConsoleHandler::RemoveLineAt(int index) {
    const int typeID = lines[index].typeID;
    lines.RemoveAt(index);
    if (auto count = lineCounts.Find(typeID)) {
        *count = std::max(0, *count - 1);
    }
}

void ConsoleHandler::Tick() {
    if (!autoRemove || lines.IsEmpty() || Engine::Time::RealNow() <= autoRemoveTime) {
        return;
    }
    // One line goes per interval. At 5 seconds, a line added at 10 goes on the first Tick after
    // 15, and the next one 5 seconds after that Tick.
    autoRemoveTime = Engine::Time::RealNow() + Qarn::ConsoleSettings()->autoRemoveEvery;
    RemoveLineAt(0);
    changed();
}

void ConsoleHandler::Clear() {
    lines.Clear();
    lineCounts.Clear();
    changed();
}

void ConsoleHandler::Clear(int typeID) {
    lines.RemoveIf([typeID](const ConsoleLine& line) { return line.typeID == typeID; });
    // A count left at the limit would make the next line of this type disappear as soon as it was
    // added.
    if (auto count = lineCounts.Find(typeID)) {
        *count = 0;
    }
    changed();
}

// Walks from the newest line back, so the limit, here for all types together, cuts off the oldest.
// With a limit of 3, lines A to D give D, C, B, which are turned to B, C, D unless `invert` is
// set.
std::string ConsoleHandler::CollectLines(FunctionRef<int(int typeID)> copies, bool invert) const {
    const int limit = LineLimit();
    List<std::string> collected;
    for (int i = lines.Count() - 1; i >= 0 && collected.Count() < limit; i--) {
        for (int n = copies(lines[i].typeID); n > 0 && collected.Count() < limit; n--) {
            collected.Add(lines[i].text);
        }
    }
    if (!invert) {
        collected.Reverse();
    }
    std::string result;
    for (const auto& text : collected) {
        result += text + "#!all\n";
    }
    return result;
}

std::string ConsoleHandler::GetLines(bool invert) const {
    return CollectLines([](int) { return 1; }, invert);
}

std::string ConsoleHandler::GetLines(int typeID, bool invert) const {
    return CollectLines([typeID](int lineType) { return lineType == typeID ? 1 : 0; }, invert);
}

std::string ConsoleHandler::GetLines(const List<int>& typeIDs, bool invert) const {
    return CollectLines([&typeIDs](int lineType) { return typeIDs.Contains(lineType) ? 1 : 0; }, invert);
}

// Unlike the list variant, a type named twice here yields each of its lines twice.
std::string ConsoleHandler::GetLines(std::span<const int> typeIDs, bool invert) const {
    return CollectLines([typeIDs](int lineType) { return static_cast<int>(std::ranges::count(typeIDs, lineType)); },
                        invert);
}

}  // namespace QarnFramework
