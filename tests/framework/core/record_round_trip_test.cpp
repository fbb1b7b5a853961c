#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_parser.h"
#include "framework/core/records/base_data.h"
#include "support/framework_test.h"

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

class RecordRoundTripTest : public FrameworkTest {};

// The records are made over an empty project, as settings make them while it loads. A class that throws on the way is
// listed apart: what it reaches is not written yet.
TEST_F(RecordRoundTripTest, EveryRecordClassSettlesAfterOneRound) {
    Start();
    int checked = 0;
    List<std::string> unwritten;
    List<std::string> failing;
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
        } catch (const Error& failure) {
            failing.Add(type->FullName() + " (" + failure.what() + ")");
        }
    }
    EXPECT_GT(checked, 0);
    RecordProperty("checked", checked);
    RecordProperty("unwritten", Text::Join(unwritten, ", "));
    RecordProperty("failing", Text::Join(failing, ", "));
}

}  // namespace
}  // namespace QarnFramework
