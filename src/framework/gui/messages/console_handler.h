#pragma once

#include "framework/core/notify.h"

namespace QarnFramework {

/// One finished line of a console.
struct ConsoleLine {
    std::string text;
    int typeID = 0;
};

/// A running text log: the game's, or that of one combatant.
class ConsoleHandler : public Managed {
    QARN_DECLARE(ConsoleHandler);

public:
    explicit ConsoleHandler(bool isCombatantConsole);

    bool Enabled() const;
    bool Blocked() const { return blocked > 0; }
    /// Nests: each `true` needs its `false`.
    void SetBlocked(bool raise);
    void AddLine(const std::string& text, int typeID);
    void Tick();
    void Clear();
    void Clear(int typeID);

    /// The newest lines as one text, oldest first unless `invert` is set.
    std::string GetLines(bool invert) const;
    std::string GetLines(int typeID, bool invert) const;
    std::string GetLines(const List<int>& typeIDs, bool invert) const;
    /// A line appears once for each time that its type is listed.
    std::string GetLines(std::span<const int> typeIDs, bool invert) const;

    void FireChanged() { changed(); }
    Notify& Changed() { return changed; }
    NotifyIntString& LineAdded() { return lineAdded; }

private:
    bool isCombatantConsole;
    int blocked = 0;
    List<ConsoleLine> lines;
    OrderedMap<int, int> lineCounts;
    bool autoRemove = false;
    float autoRemoveTime = 0;
    Notify changed;
    NotifyIntString lineAdded;

    int LineLimit() const;
    void RemoveLineAt(int index);
    /// The texts of the newest lines, up to the limit, for which `copies` answers more than 0 (that many times each).
    std::string CollectLines(FunctionRef<int(int typeID)> copies, bool invert) const;
};

}  // namespace QarnFramework
