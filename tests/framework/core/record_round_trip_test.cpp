#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_parser.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {
namespace {

bool IsRecordClass(const ClassInfo& type) {
    return type.CanCreate() && (type.IsA<BaseData>() || type.IsA<BaseTypeData>());
}

/// A new record of the class, filled from the text and written out again. Empty when the class cannot write itself.
std::optional<std::string> ReadAndWrite(const ClassInfo& type, const std::string& text) {
    auto record = As<IBaseData>(type.Create());
    record->SetData(XMLParser(text).Parse());
    auto data = record->GetData();
    return data ? std::optional(data->ToXML("record")) : std::nullopt;
}

TEST(RecordRoundTripTest, EveryRecordClassSettlesAfterOneRound) {
    int checked = 0;
    List<std::string> unwritten;
    for (const ClassInfo* type : ClassRegistry::All()) {
        if (!IsRecordClass(*type)) {
            continue;
        }
        try {
            auto written = As<IBaseData>(type->Create())->GetData();
            const auto settled = written ? ReadAndWrite(*type, written->ToXML("record")) : std::nullopt;
            if (!settled) {
                unwritten.Add(type->FullName());
                continue;
            }
            EXPECT_EQ(ReadAndWrite(*type, *settled), settled) << type->FullName();
            ++checked;
        } catch (const std::exception& failure) {
            ADD_FAILURE() << type->FullName() << ": " << failure.what();
        }
    }
    EXPECT_GT(checked, 0);
    RecordProperty("checked", checked);
    RecordProperty("unwritten", Text::Join(unwritten, " "));
}

}  // namespace
}  // namespace QarnFramework
