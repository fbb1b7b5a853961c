/*
 * Registers the table of starting sympathies and keeps it in step with the list of factions.
 * Adding, removing or moving a faction changes a row and the matching column together, then
 * CheckMatrix restores the table's rules. Changes to other kinds of data go on to BaseSettings.
 */
#include "framework/settings/faction_sympathy_settings.h"

#include "framework/core/data_type.h"
#include "framework/journal/factions/faction_setting.h"

namespace QarnFramework {

namespace {

/// How the three factions that a new project has feel about each other: the player's side, its enemies and its allies.
constexpr float kFriend = 1000;
// Both values equal the default limits, so clamping leaves them as they are.
constexpr float kFoe = -1000;

Ref<FactionSympathy> Row(std::initializer_list<float> sympathy) {
    return Make<FactionSympathy>(List<float>(sympathy));
}

/// Moves the element at `index` one place toward the end or the start, where there is a place to move to.
template <class T>
void MoveOnePlace(List<T>& list, int index, bool down) {
    // Index 0 moved up gives -1, which HasIndex rejects below, so the list stays unchanged.
    const int other = down ? index + 1 : index - 1;
    if (list.HasIndex(index) && list.HasIndex(other)) {
        list.Swap(index, other);
    }
}

}  // namespace

QARN_CLASS(FactionSympathySettings, BaseSettings) {
    QARN_STORED(min, max);
    QARN_STORED_WITH(data, Per(QarnDataType::Faction));
    QARN_MEANS(min,
               "The lowest starting sympathy: the table's values are raised to it as factions are added, removed or "
               "moved; changes in play may go below it.");
    QARN_MEANS(max,
               "The highest starting sympathy: the table's values are lowered to it as factions are added, removed or "
               "moved; changes in play may go above it.");
    QARN_MEANS(data,
               "Each faction's starting sympathy toward every other, the same both ways; below 0 the two are enemies.");
}

// Already symmetric with a zero diagonal: the second and third factions are foes in both of their
// rows.
FactionSympathySettings::FactionSympathySettings()
    : data({Row({0, kFoe, kFriend}), Row({kFoe, 0, kFoe}), Row({kFriend, kFoe, 0})}) {}

// Works only on cells that exist and does not lengthen a short row. Needs min to be no greater
// than max, as std::clamp requires.
void FactionSympathySettings::CheckMatrix() {
    for (int i = 0; i < data.Count(); ++i) {
        List<float>& row = data[i]->sympathy;
        for (int j = 0; j < row.Count(); ++j) {
            if (j == i) {
                row[j] = 0;
            } else if (j < i && data[j]->sympathy.HasIndex(i)) {
                // The value above the diagonal wins: with 300 in row 0, column 2, and 50 in row 2,
                // column 0, both end as 300. Rows run upward, so the source is already clamped.
                row[j] = data[j]->sympathy[i];
            }
            row[j] = std::clamp(row[j], min, max);
        }
    }
}

void FactionSympathySettings::DataAdded(QarnDataType type, int index) {
    if (type != QarnDataType::Faction) {
        BaseSettings::DataAdded(type, index);
        return;
    }
    // Existing rows get their new column before the new row is added, so this loop doesn't reach
    // that row.
    for (auto row : data) {
        row->sympathy.Add(0);
    }
    data.Add(Make<FactionSympathy>());
    CheckMatrix();
}

void FactionSympathySettings::DataRemoved(QarnDataType type, int index, int index2) {
    if (type != QarnDataType::Faction) {
        BaseSettings::DataRemoved(type, index, index2);
        return;
    }
    if (data.HasIndex(index)) {
        data.RemoveAt(index);
    }
    // The same index leaves every row too; otherwise later columns would belong to the wrong
    // factions.
    for (auto row : data) {
        if (row->sympathy.HasIndex(index)) {
            row->sympathy.RemoveAt(index);
        }
    }
    CheckMatrix();
}

void FactionSympathySettings::DataMoved(QarnDataType type, bool down, int index, int index2) {
    if (type != QarnDataType::Faction) {
        BaseSettings::DataMoved(type, down, index, index2);
        return;
    }
    // Rows and columns must make the same swap. Moving faction 0 down in the default table carries
    // its 1000 toward faction 2 over to row 1.
    MoveOnePlace(data, index, down);
    for (auto row : data) {
        MoveOnePlace(row->sympathy, index, down);
    }
    CheckMatrix();
}

}  // namespace QarnFramework
