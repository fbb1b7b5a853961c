#pragma once

#include "framework/core/data_type.h"
#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// One kind of a project's settings, bound to one data file.
///
/// A kind is made with its default constructor, which sets its defaults; the `DataHandler` then calls `LoadProject`.
class CoreSettings : public BaseData {
    QARN_DECLARE(CoreSettings);

public:
    /// The key of the data file in the project.
    virtual std::string FILENAME() = 0;
    /// What the file lacks keeps its default. A damaged file is logged and read as far as it goes.
    virtual void LoadProject(Ref<QarnProjectAsset> project);
    /// The data file that the settings were loaded from, as messages name it; empty before they are loaded.
    const std::string& Origin() const { return origin; }

    virtual void SetRealIDs() = 0;
    /// Numbers the entries of a list by their places, for `SetRealIDs`.
    static void SetRealIDs(const List<Ref<BaseIndexData>>& entries);
    virtual int Count() = 0;
    virtual std::string GetName(int index) = 0;
    virtual List<std::string> GetNames(bool addIndex) = 0;

    // The rest serves tools that edit a project.

    virtual void GetSaveData(OrderedMap<std::string, Ref<QarnDataFile>>& files, bool encrypt);
    virtual void GetLoadData(OrderedMap<std::string, Ref<QarnDataFile>>& files, Ref<QarnProjectAsset> project);
    virtual void GetGameVariables(List<std::string>& names);

    /// These two append an entry and give its index.
    virtual int Add() = 0;
    virtual int Copy(int index) = 0;
    virtual void Remove(int index) = 0;
    virtual void Move(int index, bool down) = 0;

    /// Notices that some list of the project has changed; see `DataHelper`.
    virtual void DataLoaded() {}
    virtual void DataAdded(QarnDataType type, int index) = 0;
    virtual void DataRemoved(QarnDataType type, int index, int index2) = 0;
    virtual void DataMoved(QarnDataType type, bool down, int index, int index2) = 0;

private:
    std::string origin;
};

}  // namespace QarnFramework
