#pragma once

#include "framework/battle/targeting/targeting_test.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/journal/bestiary/bestiary_settings.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

/// A hero of the player's group and a wolf of an enemy faction, all of the project's one kind, in a project with an
/// attack attribute "Element" (fire, ice) and a defence attribute "Hide" (soft, thick). The bestiary is used with its
/// default rules, and its notifications show boxes that the tests read one after the other.
class BestiaryTest : public TargetingTest {
protected:
    BestiaryTest() {
        auto element = Make<AttackAttributeSetting>("Element");
        element->attribute = {Make<AttackSubAttribute>("Fire"), Make<AttackSubAttribute>("Ice")};
        SetEntries(SettingsKind::AttackAttributesSettings, {element->GetData()});
        auto hide = Make<DefenceAttributeSetting>("Hide");
        hide->attribute = {Make<DefenceSubAttribute>("Soft"), Make<DefenceSubAttribute>("Thick")};
        SetEntries(SettingsKind::DefenceAttributesSettings, {hide->GetData()});
    }

    void SetUp() override {
        StartScene();
        auto settings = Settings();
        settings->useBestiary = true;
        for (auto notification : {settings->entryAddedNotification, settings->entryRemovedNotification,
                                  settings->entryUpdatedNotification, settings->entryCompletedNotification}) {
            notification->show = true;
            notification->canAccept = true;
        }
        hero = At(Qarn::Game()->ActiveGroup(), {0, 0, 0});
        wolf = At(NewGroup(kWolves), {10, 0, 0});
        Kind()->SetLanguageName("Wolf");
    }

    void SetEntries(SettingsKind kind, const List<Ref<DataObject>>& entries) {
        auto data = Make<DataObject>();
        data->Set("data", entries);
        SetFile(FileKey(kind), data->GetDataFile(FileKey(kind)));
    }

    static Ref<BestiarySettings> Settings() { return Qarn::GameSettings()->bestiary; }
    static Ref<BestiaryHandler> Bestiary() { return Qarn::Game()->Bestiary(); }

    /// The texts of the notifications shown since the last call, in order; each is closed once read.
    List<std::string> Announced() {
        List<std::string> texts;
        for (int shown = 0; shown < 10; ++shown) {
            Step();
            auto box = Qarn::GUI()->Focus();
            auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
            if (!content) {
                break;
            }
            texts.Add(content->Message());
            box->InitOut();
            StepSeconds(1);
        }
        return texts;
    }

    Ref<Combatant> hero;
    Ref<Combatant> wolf;
};

}  // namespace QarnFramework
