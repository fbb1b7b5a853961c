/*
 * Keeps a table of how factions feel about one another, filled from the project's initial values
 * and then altered by play. Row `a`, column `b` holds the sympathy of `a` toward `b`, so the two
 * directions are separate numbers. Reads and changes go through one pair check, and the kill, item
 * and money events add up their amount before they use the common change. Shop benefits are worked
 * out from the current sympathy on request, so a save holds the rows alone.
 */
#include "framework/journal/factions/faction_handler.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/reset_hook.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/faction_sympathy_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(FactionHandler, Managed) {
    QARN_HOLDS(faction);
}

namespace {

Ref<FactionHandler> instance;
const ResetHook kResetFactionHandler([] { instance = {}; });

}  // namespace

Ref<FactionHandler> FactionHandler::Instance() {
    if (instance.IsNull()) {
        // The returned reference can be dropped, because `OnConstructed` has stored the new object
        // in `instance`.
        Make<FactionHandler>();
    }
    return instance;
}

void FactionHandler::OnConstructed() {
    if (instance) {
        LogError("You can't create two instances of FactionHandler!");
        return;
    }
    instance = this;
    Init();
}

void FactionHandler::Init() {
    faction.Clear();
    const int count = Qarn::Factions()->Count();
    const List<Ref<FactionSympathy>>& initial = Qarn::FactionSympathy()->data;
    for (int i = 0; i < count; ++i) {
        const auto row = initial.GetOr(i);
        faction.Add(Make<FactionSympathy>(row ? row->sympathy : List<float>()));
        PadRow(i);
    }
}

void FactionHandler::PadRow(int index) {
    // A row shorter than the table, from an older save or project, counts the missing factions as 0.
    List<float>& row = faction[index]->sympathy;
    if (row.Count() < faction.Count()) {
        row.Resize(faction.Count(), 0.0f);
    }
}

// Sympathy

bool FactionHandler::IsValidPair(int factionID, int factionID2) {
    // The column is checked against this row's own length, so a pair can be valid one way and not
    // the other. The row index is tested first because reading the row depends on it.
    return factionID >= 0 && factionID2 >= 0 && factionID != factionID2 && faction.HasIndex(factionID) &&
           faction[factionID]->sympathy.HasIndex(factionID2);
}

bool FactionHandler::IsEnemy(int factionID, int factionID2) {
    return factionID != factionID2 && GetSympathy(factionID, factionID2) < 0.0f;
}

float FactionHandler::GetSympathy(int factionID, int factionID2) {
    return IsValidPair(factionID, factionID2) ? faction[factionID]->sympathy[factionID2] : 0.0f;
}

void FactionHandler::ChangeSympathy(int factionID, int factionID2, float change, SimpleOperator op) {
    if (!IsValidPair(factionID, factionID2)) {
        return;
    }
    // Each direction is changed from its own value: adding 5 to 10 and -3 gives 15 and 2, not one
    // shared number.
    ValueHelper::UseSimpleOperator(faction[factionID]->sympathy[factionID2], change, op);
    if (IsValidPair(factionID2, factionID)) {
        ValueHelper::UseSimpleOperator(faction[factionID2]->sympathy[factionID], change, op);
    }
}

void FactionHandler::MemberKilled(int factionID, int factionID2, float change) {
    // With the default `changeKill` of -1 and a `change` of -0.5, both directions drop by 1.5;
    // starting from 0, that makes the two enemies.
    ChangeSympathy(factionID, factionID2, Qarn::Factions()->Get(factionID)->changeKill + change, SimpleOperator::Add);
}

void FactionHandler::ItemTaken(int factionID, int factionID2, float change) {
    ChangeSympathy(factionID, factionID2, Qarn::Factions()->Get(factionID)->changeItem + change, SimpleOperator::Add);
}

void FactionHandler::MoneyTaken(int factionID, int factionID2) {
    ChangeSympathy(factionID, factionID2, Qarn::Factions()->Get(factionID)->changeMoney, SimpleOperator::Add);
}

// Benefits

int FactionHandler::GetCurrentBenefit(int factionID, int factionID2) {
    if (!IsValidPair(factionID, factionID2)) {
        return -1;
    }
    const float sympathy = faction[factionID]->sympathy[factionID2];
    const List<bool>& uses = Qarn::Factions()->Get(factionID)->benefits;
    const Ref<FactionBenefitsSettings> benefits = Qarn::FactionBenefits();
    for (int i = 0; i < uses.Count() && i < benefits->Count(); ++i) {
        // Both ends of a range count, and the first match wins. With granted ranges of 0 to 50 and
        // 50 to 100, a sympathy of 50 gives index 0; if only the second is granted, it gives 1.
        if (uses[i] && benefits->Get(i)->InSympathyRange(sympathy)) {
            return i;
        }
    }
    return -1;
}

void FactionHandler::GetPriceModifiers(int factionID, int factionID2, float& sell, float& buy) {
    // Without a benefit both arguments keep what the caller put in them, so they need usable
    // values before the call.
    if (const int index = GetCurrentBenefit(factionID, factionID2); index >= 0) {
        const auto benefit = Qarn::FactionBenefits()->Get(index);
        sell = benefit->sellMod;
        buy = benefit->buyMod;
    }
}

// Saving

Ref<DataObject> FactionHandler::SaveGame() {
    List<Ref<DataObject>> rows;
    for (auto row : faction) {
        rows.Add(row->GetData());
    }
    auto data = Make<DataObject>();
    data->Set("faction", rows);
    return data;
}

void FactionHandler::LoadGame(Ref<DataObject> data) {
    List<Ref<DataObject>> rows;
    if (data.IsNull() || !data->Get("faction", rows)) {
        return;
    }
    // Rows are matched by position, in the order `SaveGame` wrote them. Saved rows past the table
    // are ignored, and factions past the saved rows keep their present values.
    for (int i = 0; i < rows.Count() && i < faction.Count(); ++i) {
        faction[i]->SetData(rows[i]);
        PadRow(i);
    }
}

}  // namespace QarnFramework
