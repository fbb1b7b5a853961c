#pragma once

#include "framework/combatants/status/status_enums.h"
#include "framework/core/data_type.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

struct DataPathStep;

/// Keeps every reference to a registry's entries right while a tool adds, copies, removes or moves entries.
///
/// A registry changes its own list first and then sends a notice; every settings object then fixes the fields that
/// its registration marks as referring to the changed kind. A running game sends none.
class DataHelper {
public:
    /// Adds an entry to the registry of that kind: its index, or -1 for a kind without one.
    static int Add(QarnDataType type);

    /// With `index` -1 a whole entry was appended; otherwise a sub-entry was appended to entry `index`.
    static void Added(QarnDataType type, int index = -1);
    /// With `index2` -1 the whole entry went; otherwise its sub-entry `index2`.
    static void Removed(QarnDataType type, int index, int index2 = -1);
    /// `down` swaps with the next entry, else with the previous one.
    static void Moved(QarnDataType type, bool down, int index, int index2 = -1);

    /// Warns of each index that the settings store and that refers to no entry, naming the file and the entry that
    /// holds it. A running game reads such an index as entry 0, so that it would otherwise pass unseen.
    static void CheckReferences(Ref<CoreSettings> settings, const std::string& file);
    /// Each of the settings in turn, with its file in the project, as above. The walks are shared among up to that many
    /// threads first, which only read; the heap's thread then walks again only what one of them would warn of.
    static void CheckReferences(const List<Ref<CoreSettings>>& settings, const QarnProjectAsset& project, int threads);

    /// Told the path to an index that refers to no entry, and "7 is out of range (2 combatant groups)".
    using Found = FunctionRef<void(const List<DataPathStep>& path, const std::string& says)>;
    /// The same check for a record that no settings object holds, as a scene's component or an event: each index in
    /// it, or in the records that it holds, is handed to `found` rather than logged.
    static void CheckReferencesIn(Managed& record, Found found);
    /// "1 item", "5 status values": a count of entries of the kind, in words.
    static std::string CountedEntries(int count, QarnDataType kind);

    /// The kind whose entries the index after a code's header names, as in "#item." for items, "#researchitem." for
    /// the research trees and "#logtext" for the log texts; none for a header whose index names no registry's entry,
    /// as "#actor.", whose index is the running event's actor.
    static QarnDataType KindOfTextCode(std::string_view header);

    // What each settings object does with a notice, to itself and its nested records.
    static void DataLoaded(Ref<Managed> object);
    static void DataAdded(Ref<Managed> object, QarnDataType type, int index);
    static void DataRemoved(Ref<Managed> object, QarnDataType type, int index, int index2);
    static void DataMoved(Ref<Managed> object, QarnDataType type, bool down, int index, int index2);

    /// Moves one stored index along with its entry.
    static void SwapIndex(int& value, int index, bool down);
    /// Swaps an element with its neighbour, when both are there.
    template <class T>
    static void SwapArrayList(List<T>& list, int index, bool down) {
        const int other = down ? index + 1 : index - 1;
        if (list.HasIndex(index) && list.HasIndex(other)) {
            list.Swap(index, other);
        }
    }

    // Text codes that name an entry by its index ("#item.name3#"), or a sub-entry by two ("#atkattr.subname1#2#").
    static const List<std::string> ReplaceNoType;
    static const List<std::string> ReplaceWithType;
    static const List<std::string> ReplaceInInventory;
    static const List<std::string> ReplaceInInventoryEquipped;

    /// Codes of the removed entry name entry 0 afterwards, and those of later entries one less.
    static void RemoveFromString(std::string& text, QarnDataType type, int index, int index2);
    /// Codes of the two entries that changed places trade their indices.
    static void SwapInString(std::string& text, QarnDataType type, bool down, int index, int index2);
    /// `count` is the number of entries left after the removal.
    static void DoRemoveFromString(std::string& text, const std::string& header, const List<std::string>& code,
                                   int index, int count);
    static void DoRemoveFromString(std::string& text, const List<std::string>& code, int index, int count);
    static void DoSwapInString(std::string& text, const std::string& header, const List<std::string>& code, int index,
                               int index2);
    static void DoSwapInString(std::string& text, const List<std::string>& code, int index, int index2);

    // What the status-value editor tells the lists that run parallel to the status values.
    static void SetStatusValueType(int index, StatusValueType type);
    static void StatusValueMinMaxChanged(int index, int min, int max);
    static void StatusDevelopmentLevels(int index);
    static void WeaponEPChanged(int /*index*/) {}
    static void ArmorEPChanged(int /*index*/) {}
};

}  // namespace QarnFramework
