#include "framework/core/data/data_file.h"

#include "engine/assets/asset_file.h"
#include "framework/core/data/data_object.h"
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
    if (dataObject.IsNull()) {
        if (IsEmpty()) {
            dataObject = Make<DataObject>();
        } else {
            // A plain text is read where it is; only a deciphered one needs a copy of its own.
            const std::string deciphered = encrypted ? GetXML() : std::string();
            XMLParser parser(encrypted ? std::string_view(deciphered) : std::string_view(xmlData), lookUp);
            dataObject = parser.Parse();
            damaged = !parser.IsComplete();
        }
    }
    return dataObject;
}

Ref<QarnDataFile> DataObject::GetDataFile(const std::string& name, bool encrypt) const {
    auto file = Make<QarnDataFile>(name, encrypt);
    file->SetXML(XMLWriter::Write(*this, name, file->lookUp.Get()));
    return file;
}

void QarnDataFile::ReadFile(const Engine::AssetFile& file) {
    name = file.Name();
    xmlData = file.Bytes();
    file.ReadOptions(this);
}

bool QarnDataFile::CompareTo(Ref<QarnDataFile> other) const {
    return !other.IsNull() && GetXML() == other->GetXML() && lookUp->CompareTo(other->lookUp);
}

}  // namespace QarnFramework
