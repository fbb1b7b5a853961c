#include "framework/core/data/data_file.h"

#include "engine/assets/asset_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/read_ahead.h"
#include "framework/core/data/security_handler.h"
#include "framework/core/data/xml_parser.h"
#include "framework/core/data/xml_writer.h"
#include "framework/core/qarn_core.h"

namespace QarnFramework {
namespace {

Ref<ISecurityHandler> Cipher() {
    auto handler = QarnCore::SecurityHandler();
    if (handler.IsNull()) {
        throw Error("An enciphered data file needs the core's security handler");
    }
    return handler;
}

/// Line and column, each from 1, of a byte offset; a column counts characters, a tab as one.
std::string LineAndColumn(std::string_view text, std::ptrdiff_t offset) {
    const std::string_view before = text.substr(0, std::clamp<std::size_t>(offset, 0, text.size()));
    const auto lineStart = before.rfind('\n');
    const std::string_view line = lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    const auto lines = std::ranges::count(before, '\n');
    return ToString(static_cast<int>(lines) + 1) + ":" + ToString(Utf8::Length(line) + 1);
}

}  // namespace

QARN_CLASS(QarnDataFile, Managed) {
    QARN_STORED(name, xmlData, lookUp, encrypted);
    QARN_HOLDS(dataObject);
}

std::string QarnDataFile::GetXML() const {
    return encrypted ? Cipher()->LoadData(xmlData) : xmlData;
}

void QarnDataFile::SetXML(std::string text) {
    xmlData = encrypted ? Cipher()->SaveData(text) : std::move(text);
}

Ref<DataObject> QarnDataFile::ToDataObject() {
    if (dataObject.IsNull() && readAhead) {
        dataObject = std::exchange(readAhead, nullptr)->Take();
    }
    if (dataObject.IsNull()) {
        if (IsEmpty()) {
            dataObject = Make<DataObject>();
        } else {
            // A plain text is read where it is; only a deciphered one needs a copy of its own.
            const std::string deciphered = encrypted ? GetXML() : std::string();
            XMLParser parser(encrypted ? std::string_view(deciphered) : std::string_view(xmlData), lookUp);
            dataObject = parser.Parse();
            damage = parser.Damage();
            WarnOfMismatches(parser.Mismatches());
        }
    }
    return dataObject;
}

Ref<DataObject> QarnDataFile::ToDataObjectNamed(const std::string& label) {
    const bool unread = dataObject.IsNull();
    auto data = ToDataObject();
    if (unread && damage) {
        LogError("The data file '" + label + "' is damaged; only what comes before the damage is used. (" +
                 DamagePlace() + ")");
    }
    return data;
}

Ref<QarnDataFile> DataObject::GetDataFile(const std::string& name, bool encrypt) const {
    auto file = Make<QarnDataFile>(name, encrypt);
    file->SetXML(XMLWriter::Write(*this, name, file->lookUp.Get()));
    return file;
}

std::string QarnDataFile::PlainText() const {
    if (!encrypted) {
        return xmlData;
    }
    try {
        return GetXML();
    } catch (const std::exception&) {
        return "";
    }
}

std::string QarnDataFile::Place(std::ptrdiff_t offset) const {
    return Origin() + ":" + LineAndColumn(PlainText(), offset);
}

std::string QarnDataFile::PlaceOf(std::string_view part) const {
    const std::string text = PlainText();
    const auto found = text.find(part);
    return found == std::string::npos ? Origin()
                                      : Origin() + ":" + LineAndColumn(text, static_cast<std::ptrdiff_t>(found));
}

bool QarnDataFile::TellOnce(const std::string& cause) {
    return told.AddUnique(cause);
}

std::string QarnDataFile::DamagePlace() const {
    return damage ? Place(damage->offset) + ": " + damage->cause : Origin();
}

/// Once for each cause: a misspelt name is often closed the same way many times.
void QarnDataFile::WarnOfMismatches(const std::vector<XMLFault>& mismatches) {
    for (const XMLFault& mismatch : mismatches) {
        if (TellOnce(mismatch.cause)) {
            LogWarning(Place(mismatch.offset) + ": " + mismatch.cause);
        }
    }
}

void QarnDataFile::ReadFile(const Engine::AssetFile& file) {
    name = file.Name();
    origin = file.Path();
    xmlData = file.Bytes();
    file.ReadOptions(this);
}

bool QarnDataFile::CompareTo(Ref<QarnDataFile> other) const {
    return !other.IsNull() && GetXML() == other->GetXML() && lookUp->CompareTo(other->lookUp);
}

}  // namespace QarnFramework
