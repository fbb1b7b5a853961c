/*
 * Keeps each advertising call in a record held by one shared object, so callers reach it through
 * the service interface and read back, in order, what was asked.
 */
#include "engine/platform/advertising.h"

namespace Engine {
namespace {

RecordedAdvertising recorded;

}  // namespace

// A call leaves unset fields at their defaults, so two calls compare equal when kind, ID and mode
// all match.
void RecordedAdvertising::Initialize(const std::string& gameID, bool testMode) {
    calls.Add({Call::Kind::Initialize, gameID, testMode});
}

void RecordedAdvertising::Show() {
    calls.Add({Call::Kind::Show});
}

AdvertisingService& Advertising::Service() {
    return recorded;
}
const List<RecordedAdvertising::Call>& Advertising::Calls() {
    return recorded.Calls();
}
void Advertising::Reset() {
    recorded = {};
}

}  // namespace Engine
