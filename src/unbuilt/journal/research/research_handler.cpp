/*
 * Lets the research handler load, save and tick while research is unbuilt. SaveGame and Tick pass
 * HasResearch to Unbuilt::ResultIf, LoadGame passes a test of the incoming data, and the three
 * check methods call Unbuilt::Result with no condition. Nothing loaded is stored by these bodies.
 */
#include "framework/journal/research/research_handler.h"

#include "framework/core/data/data_object.h"
#include "unbuilt/unbuilt.h"

void QarnFramework::ResearchHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> data) {
    // The order guards the call: for null data && stops before IsEmpty is reached. Null and empty
    // data both give false, and only data with content gives true.
    Unbuilt::ResultIf<void>(data && !data->IsEmpty(), "ResearchHandler.LoadGame");
}

Foundation::Ref<QarnFramework::DataObject> QarnFramework::ResearchHandler::SaveGame() {
    // The condition is the handler's own state, so what LoadGame was given plays no direct part.
    return Unbuilt::ResultIf<Foundation::Ref<QarnFramework::DataObject>>(HasResearch(), "ResearchHandler.SaveGame");
}

QarnFramework::ResearchHandler::ResearchHandler(Foundation::Ref<QarnFramework::Combatant> a0) {}

// HasResearch is asked afresh on each tick, so it should stay cheap. The float is unnamed because
// no progress is advanced with it.
void QarnFramework::ResearchHandler::Tick(float) {
    Unbuilt::ResultIf<void>(HasResearch(), "ResearchHandler.Tick");
}

// The count is not compared: the ValueCheck in a2 is never applied, and the two ints are not used
// to find an item.
auto QarnFramework::ResearchHandler::CheckItemResearchCount(int a0, int a1,
                                                            Foundation::Ref<QarnFramework::ValueCheck> a2) const
    -> decltype(std::declval<const QarnFramework::ResearchHandler&>().CheckItemResearchCount(
        std::declval<int>(), std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::ValueCheck>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ResearchHandler&>().CheckItemResearchCount(
        std::declval<int>(), std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::ValueCheck>>()))>(
        "ResearchHandler.CheckItemResearchCount");
}

auto QarnFramework::ResearchHandler::CheckItemState(int a0, int a1, QarnFramework::ResearchItemState a2) const
    -> decltype(std::declval<const QarnFramework::ResearchHandler&>().CheckItemState(
        std::declval<int>(), std::declval<int>(), std::declval<QarnFramework::ResearchItemState>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ResearchHandler&>().CheckItemState(
        std::declval<int>(), std::declval<int>(), std::declval<QarnFramework::ResearchItemState>()))>(
        "ResearchHandler.CheckItemState");
}

// Takes one int where CheckItemState takes two, and a state type of its own, so the declval lists
// are not interchangeable.
auto QarnFramework::ResearchHandler::CheckTreeState(int a0, QarnFramework::ResearchTreeStateCheck a1) const
    -> decltype(std::declval<const QarnFramework::ResearchHandler&>().CheckTreeState(
        std::declval<int>(), std::declval<QarnFramework::ResearchTreeStateCheck>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ResearchHandler&>().CheckTreeState(
        std::declval<int>(), std::declval<QarnFramework::ResearchTreeStateCheck>()))>("ResearchHandler.CheckTreeState");
}
