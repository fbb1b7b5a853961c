/*
 * Puts a condition in front of the bestiary's calls: those that learn from combatants or look
 * entries up pass BestiaryUsed() to Unbuilt::ResultIf, while loading and saving pass a test of
 * their content. Clear is the method that sets fields here, taking the settings again and emptying
 * the information. The condition reads Qarn::GameSettings() afresh and not the field that Clear
 * fills, so it does not depend on Clear having run.
 */
#include "framework/journal/bestiary/bestiary_handler.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/journal/bestiary/bestiary_settings.h"
#include "framework/settings/game_settings.h"
#include "unbuilt/unbuilt.h"

namespace {

// A project that leaves the bestiary off learns nothing from battles, so the missing learning goes unnoticed.
bool BestiaryUsed() {
    // Absent bestiary settings count as switched off. The game settings themselves are
    // dereferenced without a test, so they have to exist before any caller gets here.
    const auto settings = QarnFramework::Qarn::GameSettings()->bestiary;
    return settings && settings->useBestiary;
}

}  // namespace

QarnFramework::BestiaryHandler::BestiaryHandler() {}

// Null and empty data both give a false condition. The null test has to come first, because
// IsEmpty() is called through data.
void QarnFramework::BestiaryHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> data) {
    Unbuilt::ResultIf<void>(data && !data->IsEmpty(), "BestiaryHandler.LoadGame");
}

// The test is on the handler's content and not on BestiaryUsed(), so switching the bestiary off
// does not by itself make this false.
Foundation::Ref<QarnFramework::DataObject> QarnFramework::BestiaryHandler::SaveGame() {
    return Unbuilt::ResultIf<Foundation::Ref<QarnFramework::DataObject>>(!IsEmpty(), "BestiaryHandler.SaveGame");
}

std::string QarnFramework::BestiaryHandler::CreateKey(Foundation::Ref<QarnFramework::Combatant>) const {
    return Unbuilt::ResultIf<std::string>(BestiaryUsed(), "BestiaryHandler.CreateKey");
}

Foundation::Ref<QarnFramework::BestiaryEntry> QarnFramework::BestiaryHandler::GetEntry(const std::string&) const {
    return Unbuilt::ResultIf<Foundation::Ref<QarnFramework::BestiaryEntry>>(BestiaryUsed(), "BestiaryHandler.GetEntry");
}

void QarnFramework::BestiaryHandler::SetAttackAttribute(Foundation::Ref<QarnFramework::Combatant>, int, int) {
    Unbuilt::ResultIf<void>(BestiaryUsed(), "BestiaryHandler.SetAttackAttribute");
}

void QarnFramework::BestiaryHandler::SetDefenceAttribute(Foundation::Ref<QarnFramework::Combatant>, int, int) {
    Unbuilt::ResultIf<void>(BestiaryUsed(), "BestiaryHandler.SetDefenceAttribute");
}

// Displays read what to show for values not learned yet from the settings, so they are taken even now.
void QarnFramework::BestiaryHandler::Clear() {
    settings = Qarn::GameSettings()->bestiary;
    information.Clear();
}

void QarnFramework::BestiaryHandler::SetComplete(Foundation::Ref<QarnFramework::Combatant>,
                                                 const Foundation::List<int>&, bool, bool) {
    Unbuilt::ResultIf<void>(BestiaryUsed(), "BestiaryHandler.SetComplete");
}

// BestiaryUsed() has to come first, as it shows the settings to be non-null before useInBattleAI
// is read. With useBestiary false and useInBattleAI true the condition is false.
bool QarnFramework::BestiaryHandler::UseInBattleAI() const {
    return Unbuilt::ResultIf<bool>(BestiaryUsed() && Qarn::GameSettings()->bestiary->useInBattleAI,
                                   "BestiaryHandler.UseInBattleAI");
}

void QarnFramework::BestiaryHandler::Attack(Foundation::Ref<QarnFramework::Combatant>) {
    Unbuilt::ResultIf<void>(BestiaryUsed(), "BestiaryHandler.Attack");
}

void QarnFramework::BestiaryHandler::AttackedBy(Foundation::Ref<QarnFramework::Combatant>) {
    Unbuilt::ResultIf<void>(BestiaryUsed(), "BestiaryHandler.AttackedBy");
}

void QarnFramework::BestiaryHandler::Encounter(Foundation::Ref<QarnFramework::Combatant>) {
    Unbuilt::ResultIf<void>(BestiaryUsed(), "BestiaryHandler.Encounter");
}

void QarnFramework::BestiaryHandler::Killed(Foundation::Ref<QarnFramework::Combatant>) {
    Unbuilt::ResultIf<void>(BestiaryUsed(), "BestiaryHandler.Killed");
}
