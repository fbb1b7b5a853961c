#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/notify.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// The change tracking of a part of the journal: its lists are rebuilt when asked for, and its displays are told once a
/// frame.
class JournalHandler : public Managed {
    QARN_DECLARE(JournalHandler);

public:
    Notify& Changed() { return changed; }
    void MarkDataChanged(bool fireChanged) {
        dataChanged = true;
        markFireChanged = fireChanged;
    }
    void CheckDataChanged() { markFireChanged = markFireChanged || dataChanged; }
    /// Raises `Changed` if that is due.
    void FireChanged() {
        if (std::exchange(markFireChanged, false)) {
            changed();
            OnChangeAnnounced();
        }
    }

    /// Who learns and is named in the journal's console lines: the active player group's leader.
    static Ref<Combatant> ActiveLeader();
    /// An entry's own console text where it has one, else the console's default.
    static Ref<ConsoleTextLearning> ConsoleTextOf(bool own, Ref<ConsoleTextLearning> text,
                                                  Ref<ConsoleTextLearning> fallback) {
        return own && text ? text : fallback;
    }

protected:
    virtual void OnChangeAnnounced() {}

    bool dataChanged = false;

private:
    bool markFireChanged = false;
    Notify changed;
};

}  // namespace QarnFramework
