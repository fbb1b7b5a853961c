#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Moves a record's stored fields to and from a `DataObject`, each under its own name.
class DataSerializer {
public:
    /// The key of a stored class name.
    static constexpr std::string_view TYPE = "_type";

    static Ref<DataObject> GetDataObject(Ref<Managed> record);

    /// A field keeps its value when its key is absent or it cannot be read. Nested records are made anew.
    static void SetDataObject(Ref<DataObject> data, Ref<Managed> record);
    /// The same for a data object and a record that the caller keeps alive while the record reads.
    static void SetDataObject(DataObject& data, Managed& record);

    /// Appends the names of the game variables that the record and its nested records use, each once.
    static void GetGameVariables(Ref<Managed> record, List<std::string>& names);
};

}  // namespace QarnFramework
