#pragma once

#include "framework/core/records/base_data.h"
#include "framework/core/save_data.h"

namespace QarnFramework {

/// How much of a status value was taken and given. No counter falls below 0.
class ValueStatistic : public Managed, public virtual ISaveData {
    QARN_DECLARE(ValueStatistic);

public:
    enum class Source : int { DecreaseReceived = 0, DecreaseGiven = 1, IncreaseReceived = 2, IncreaseGiven = 3 };
    static constexpr int kSourceCount = EnumCount<Source>();

    int GetValue(Source source);
    void SetValue(Source source, int value);
    int DecreaseReceived() { return GetValue(Source::DecreaseReceived); }
    int DecreaseGiven() { return GetValue(Source::DecreaseGiven); }
    int IncreaseReceived() { return GetValue(Source::IncreaseReceived); }
    int IncreaseGiven() { return GetValue(Source::IncreaseGiven); }
    void Clear();
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    std::array<int, kSourceCount> counters = {};
};

/// A combatant's named statistics.
class BattleStatistic : public Managed, public virtual ISaveData {
    QARN_DECLARE(BattleStatistic);

public:
    /// One statistic: in total and, where the project asks for it, against each opponent.
    class Values : public Managed, public virtual ISaveData {
        QARN_DECLARE(Values);

    public:
        Values();

        Ref<ValueStatistic> Total() const { return total; }
        /// Nothing unless opponents are counted apart.
        Ref<ValueStatistic> PerCombatant(Ref<Combatant> opponent);
        void Clear();
        Ref<DataObject> SaveGame() override;
        void LoadGame(Ref<DataObject> data) override;

    private:
        bool usePerCombatant = false;
        OrderedMap<Ref<Combatant>, Ref<ValueStatistic>> perCombatant;

        Ref<ValueStatistic> total = MakeDefault();
    };

    /// Made on first use.
    Ref<Values> Get(const std::string& statisticKey);
    void Clear();
    void Clear(const std::string& statisticKey);
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    OrderedMap<std::string, Ref<Values>> values;
};

/// Counts the changes of one status value under a key.
class StatusValueStatisticSettings : public BaseData {
    QARN_DECLARE(StatusValueStatisticSettings);

public:
    std::string statisticKey;
    int statusID = 0;
    bool decreaseReceived = true;
    bool decreaseGiven = true;
    bool increaseReceived = true;
    bool increaseGiven = true;

    void Collect(Ref<Combatant> user, Ref<Combatant> target, int changedStatusID, int change, bool usePerCombatant);
    void Received(Ref<ValueStatistic> statistic, int change);
    void Given(Ref<ValueStatistic> statistic, int change);
};

/// Which statistics battles keep.
class BattleStatisticSettings : public BaseData {
    QARN_DECLARE(BattleStatisticSettings);

public:
    bool useStatictics = false;
    bool usePerCombatant = false;
    bool battleReset = true;
    List<Ref<StatusValueStatisticSettings>> statusValue;

    void CollectStatusValue(Ref<Combatant> user, Ref<Combatant> target, int statusID, int change);
};

}  // namespace QarnFramework
