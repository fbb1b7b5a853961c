#include "framework/core/data/data_file.h"

#include "engine/assets/asset_file.h"
#include "foundation/byte_order_mark.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/out_of_step.h"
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

}  // namespace

QARN_CLASS(QarnDataFile, Managed) {
    QARN_STORED(name, xmlData, lookUp, encrypted);
    QARN_HOLDS(dataObject);
    QARN_MEANS(name, "The name the data is written under as its outermost element.");
    QARN_MEANS(xmlData, "The data itself, as text in the data format, enciphered with `encrypted`.");
    QARN_MEANS(lookUp,
               "The assets that `xmlData` names by index: images, sounds, models, skins, materials, fonts and events.");
    QARN_MEANS(encrypted,
               "`xmlData` is enciphered, and is read through the core's security handler; without one, reading it "
               "fails.");
}

std::string QarnDataFile::GetXML() const {
    return encrypted ? Cipher()->LoadData(xmlData) : xmlData;
}

void QarnDataFile::SetXML(std::string text) {
    xmlData = encrypted ? Cipher()->SaveData(text) : std::move(text);
}

Ref<DataObject> QarnDataFile::ToDataObject() {
    return Read(/*damageToldByCaller=*/false);
}

Ref<DataObject> QarnDataFile::Read(bool damageToldByCaller) {
    if (dataObject.IsNull() && readAhead) {
        dataObject = std::exchange(readAhead, nullptr)->Take();
        // A reading ahead that met something to tell of gives nothing, and the file is read again below.
        if (dataObject) {
            WarnOfMalformedText();
        }
    }
    if (dataObject.IsNull()) {
        if (IsEmpty()) {
            dataObject = Make<DataObject>();
        } else {
            // A plain text is read where it is; only a deciphered one needs a copy of its own.
            const std::string deciphered = encrypted ? GetXML() : std::string();
            XMLParser parser(encrypted ? std::string_view(deciphered) : std::string_view(xmlData), lookUp);
            if (damageToldByCaller) {
                parser.Quiet();
            }
            dataObject = parser.Parse();
            damage = parser.Damage();
            outOfStep = FirstOutOfStep(encrypted ? std::string_view(deciphered) : std::string_view(xmlData),
                                       parser.Mismatches());
            WarnOfMismatches(parser.Mismatches());
            WarnOfMalformedText();
        }
    }
    return dataObject;
}

/// A text saved by hand in another encoding than UTF-8 reads, but shows U+FFFD for each character of it that is not
/// ASCII; the first is told. A text that the game wrote of its data, which no file holds, and an enciphered one are
/// the writer's, not a hand's, and one in UTF-16 is damaged at its start, where the damage tells its encoding.
void QarnDataFile::WarnOfMalformedText() const {
    if (origin.empty() || encrypted || BeginsAsUtf16(xmlData)) {
        return;
    }
    if (const auto offset = Utf8::FirstMalformed(xmlData)) {
        LogWarning(Place(static_cast<std::ptrdiff_t>(*offset)) + ": " +
                   Utf8::MalformedNamed(xmlData, *offset, "data files are read"));
    }
}

Ref<DataObject> QarnDataFile::ToDataObjectNamed(const std::string& label) {
    const bool unread = dataObject.IsNull();
    // The damage is told here once, with its place and its cause, not also by the reader without its place.
    auto data = Read(/*damageToldByCaller=*/true);
    if (unread && damage) {
        LogError("The data file '" + label +
                 "' is damaged; the object at the damage keeps what comes before it, and what follows is not read as "
                 "written. (" +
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
    return DataFilePlaces(*this).Of(offset);
}

std::string QarnDataFile::PlaceOf(std::string_view part) const {
    const auto found = PlainText().find(part);
    return found == std::string::npos ? Origin() : Place(static_cast<std::ptrdiff_t>(found));
}

bool QarnDataFile::TellOnce(const std::string& cause) {
    return told.insert(cause).second;
}

/// Damage that the reader met after a closing tag which put it out of step is that tag's doing.
std::string QarnDataFile::DamagePlace() const {
    const bool outOfStepFirst = outOfStep && damage && (damage->atEnd || outOfStep->offset < damage->offset);
    const auto& first = outOfStepFirst ? outOfStep : damage;
    if (!first) {
        return Origin();
    }
    std::string told = Place(first->offset) + ": " + first->cause;
    // A closing tag that puts the reading one level off ends an object whose own closing tag is most often missing.
    if (outOfStepFirst && first->opening >= 0) {
        const auto opened = DataFilePlaces(*this).At(first->opening);
        told += ", which opens at line " + ToString(opened.line) + ", column " + ToString(opened.column) +
                ": its own closing tag is most likely missing between the two";
    }
    return told;
}

bool QarnDataFile::EndedByAnotherName(std::ptrdiff_t offset) const {
    return endedByAnotherName.contains(offset);
}

/// Once for each cause: a misspelt name is often closed the same way many times, and two closing tags swapped give
/// the same two names the other way round. Nothing after the place where the reading went out of step or was damaged
/// is told, since it follows from that, which is told instead.
void QarnDataFile::WarnOfMismatches(const std::vector<XMLFault>& mismatches) {
    std::optional<DataFilePlaces> places;
    const std::ptrdiff_t damagedAt =
        damage && !damage->atEnd ? damage->offset : std::numeric_limits<std::ptrdiff_t>::max();
    for (const XMLFault& mismatch : mismatches) {
        const bool isCut = outOfStep && mismatch.offset == outOfStep->offset;
        if (mismatch.offset > damagedAt || (outOfStep && mismatch.offset > outOfStep->offset) || (isCut && damage)) {
            continue;
        }
        if (!mismatch.swapped.empty() && told.contains(mismatch.swapped)) {
            continue;
        }
        if (TellOnce(mismatch.cause)) {
            if (mismatch.opening >= 0) {
                endedByAnotherName.insert(mismatch.opening);
            }
            if (!places) {
                places.emplace(*this);
            }
            LogWarning(places->Of(mismatch.offset) + ": " + mismatch.cause);
        }
    }
}

void QarnDataFile::ReadFile(const Engine::AssetFile& file) {
    name = file.Name();
    origin = file.Path();
    xmlData = file.Bytes();
    file.ReadOptions(this);
    // A text begins where the designer's editor shows it beginning, so that its lines and columns count from there. An
    // enciphered text is Base64, whose plain text drops its own mark.
    if (!encrypted) {
        DropByteOrderMark(xmlData);
    }
}

bool QarnDataFile::CompareTo(Ref<QarnDataFile> other) const {
    return !other.IsNull() && GetXML() == other->GetXML() && lookUp->CompareTo(other->lookUp);
}

DataFilePlaces::DataFilePlaces(const QarnDataFile& file) : origin(file.Origin()), text(file.PlainText()) {
    for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        lineStarts.push_back(at + 1);
    }
    MarkLongLines();
}

/// A mark every few thousand bytes of a line, at a byte that no character before it can take as its own, so that the
/// count from there is the count from the line's start.
void DataFilePlaces::MarkLongLines() {
    constexpr std::size_t kMarkEvery = 4096;
    std::size_t lineStart = 0;
    for (std::size_t line = 0; line <= lineStarts.size(); ++line) {
        const std::size_t lineEnd = line < lineStarts.size() ? lineStarts[line] : text.size();
        Mark last{lineStart, 1};
        for (std::size_t at = lineStart + kMarkEvery; at < lineEnd; ++at) {
            if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
                continue;
            }
            last = {at, last.column + Utf8::Length(std::string_view(text).substr(last.offset, at - last.offset))};
            marks.push_back(last);
            at += kMarkEvery - 1;
        }
        lineStart = lineEnd;
    }
}

/// Line and column each count from 1; a column counts characters, a tab as one.
std::string DataFilePlaces::Of(std::ptrdiff_t offset) const {
    const LineColumn place = At(offset);
    return origin + ":" + ToString(place.line) + ":" + ToString(place.column);
}

DataFilePlaces::LineColumn DataFilePlaces::At(std::ptrdiff_t offset) const {
    const auto end = std::clamp<std::size_t>(offset, 0, text.size());
    // The lines before the offset's own are those that start at or before it.
    const auto line = std::ranges::upper_bound(lineStarts, end) - lineStarts.begin();
    Mark from{line == 0 ? 0 : lineStarts[static_cast<std::size_t>(line - 1)], 1};
    const auto after = std::ranges::upper_bound(marks, end, {}, &Mark::offset);
    if (after != marks.begin() && std::prev(after)->offset >= from.offset) {
        from = *std::prev(after);
    }
    const int column = from.column + Utf8::Length(std::string_view(text).substr(from.offset, end - from.offset));
    return {static_cast<int>(line) + 1, column};
}

DataFileKeyPlaces::DataFileKeyPlaces(const QarnDataFile& file) : text(file.PlainText()), locator(text), places(file) {}

std::string DataFileKeyPlaces::Of(const List<DataPathStep>& path, std::string_view key) {
    return places.Of(locator.Find(path, key));
}

}  // namespace QarnFramework
