/*
 * Checks three settings that events read: the object filter of a start object, the callback of a
 * key event and a group selection. Each test starts the game first, builds its setting with Make
 * and compares the answer for chosen inputs. The group test passes an event with an empty graph,
 * since GetGroup reads its values through an event.
 */
#include "framework/events/core/event_settings.h"

#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/event_probes.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"

namespace QarnFramework {
namespace {

using EventSettingsTest = EventTest;

TEST_F(EventSettingsTest, AStartObjectFilterTestsTheNameOrTheTag) {
    struct Case {
        bool checkName, isTag;
        std::string name;
        bool passes;
    };
    Start();
    auto hero = NewObject("Hero");
    hero->SetTag("Player");
    // With checkName off the name is ignored, so "Other" passes. With isTag on the name is
    // compared with the tag alone: "Hero" fails although the object is called so, and "Player"
    // passes.
    for (auto [checkName, isTag, name, passes] : {Case{false, false, "Other", true}, Case{true, false, "Hero", true},
                                                  Case{true, true, "Hero", false}, Case{true, true, "Player", true}}) {
        auto filter = Make<EventStartObject>();
        filter->checkName = checkName;
        filter->isTag = isTag;
        filter->name = name;
        EXPECT_EQ(filter->CheckObject(hero), passes) << name << (isTag ? " as tag" : "");
    }
    auto filter = Make<EventStartObject>();
    filter->components = {"EventFader"};
    EXPECT_FALSE(filter->CheckObject(hero));
}

TEST_F(EventSettingsTest, AKeyEventWithoutAnAssetCallsBackAtOnce) {
    Start();
    int finished = 0;
    Make<KeyEventSetting>()->StartEvent(nullptr, nullptr, nullptr, nullptr,
                                        Bind(Qarn::Game(), [&finished] { ++finished; }));
    EXPECT_EQ(finished, 1);
}

TEST_F(EventSettingsTest, APlayerGroupIDIsTruncatedAndNeverNegative) {
    struct Case {
        float id;
        int group;
    };
    Start();
    auto event = Graph({});
    // The ID loses its fraction towards zero and is held at 0 or above: 2.9 gives group 2, and
    // -3.7 gives group 0.
    for (auto [id, group] : {Case{-3.7F, 0}, Case{2.9F, 2}}) {
        auto selection = Make<EventGroupSelection>();
        selection->origin = GroupSelectionType::PlayerGroupID;
        selection->playerGroupID = Make<EventFloat>(id);
        EXPECT_EQ(selection->GetGroup(event), Qarn::Game()->PlayerHandler()->GetGroup(group)) << id;
    }
    auto nobody = Make<EventGroupSelection>();
    nobody->origin = GroupSelectionType::Combatant;
    EXPECT_TRUE(nobody->GetGroup(event)->GetGroup().IsEmpty());
}

}  // namespace
}  // namespace QarnFramework
