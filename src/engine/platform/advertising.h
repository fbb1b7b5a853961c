#pragma once

namespace Engine {

/// A provider of advertisements. A failure shows nothing, and the game goes on.
class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;

    virtual void Initialize(const std::string& gameID, bool testMode) = 0;
    /// Shows an advertisement of the default placement.
    virtual void Show() = 0;
};

/// The only provider so far: it shows nothing and remembers what it was asked.
class RecordedAdvertising final : public AdvertisingService {
public:
    struct Call {
        enum class Kind { Initialize, Show } kind;
        std::string gameID = {};
        bool testMode = false;

        bool operator==(const Call&) const = default;
    };

    void Initialize(const std::string& gameID, bool testMode) override;
    void Show() override;

    const List<Call>& Calls() const { return calls; }

private:
    List<Call> calls;
};

namespace Advertising {

AdvertisingService& Service();
const List<RecordedAdvertising::Call>& Calls();
void Reset();

}  // namespace Advertising
}  // namespace Engine
