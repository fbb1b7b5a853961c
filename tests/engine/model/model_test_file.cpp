/*
 * Builds a tiny skinned and animated glTF model in memory and renders it as a text with embedded
 * data, a text that names a separate file, or a binary container. The constructor lays out the
 * buffer and writes the JSON whose offsets describe it, so the two must change together. With
 * returns an altered copy, so tests can chain several changes and then ask for a form. The three
 * forms are derived from the placeholder in the text, which makes order matter: once it has been
 * replaced, Binary throws, while Embedded returns the text as it stands.
 */
#include "model_test_file.h"

#include "engine/storage/files.h"
#include "support/test_log.h"

namespace {

// Copies the values in the machine's own byte order. glTF is little-endian, so the result fits the
// format on little-endian machines.
template <class T>
void Append(std::string& bytes, std::initializer_list<T> values) {
    for (const T value : values) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
}

// Packs three bytes into 24 bits and writes them as four digits of six bits each. The 296 bytes of
// the unchanged buffer make 98 full groups and one of two bytes, so 396 characters that end in one
// "=".
std::string Base64(const std::string& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t present = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t bits = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            // Missing bytes count as zero. The cast to an unsigned byte matters: a negative char
            // would extend its sign over the bytes already gathered.
            bits = (bits << 8) | (j < present ? static_cast<std::uint8_t>(bytes[i + j]) : 0);
        }
        for (std::size_t j = 0; j < 4; ++j) {
            // A group of n bytes fills n + 1 digits, hence `<=`: one byte gives two digits and
            // "==", three bytes give four digits.
            text += j <= present ? kDigits[(bits >> (18 - 6 * j)) & 63] : '=';
        }
    }
    return text;
}

void AppendWord(std::string& bytes, std::uint32_t word) {
    Append<std::uint32_t>(bytes, {word});
}

}  // namespace

ModelTestFile::ModelTestFile() {
    // The number beside each line is the byte offset at which its data starts, and the bufferViews
    // below repeat it. Inserting or resizing a line shifts everything after it.
    Append<float>(buffer, {0, 0, 0, 1, 0, 0, 0, 1, 0});                       // 0: positions
    Append<float>(buffer, {0, 0, 1, 0, 0, 1});                                // 36: texture coordinates
    Append<std::uint8_t>(buffer, {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0});       // 60: joints
    // The weights of the three vertices add up to 1, 2 and 0, so a reader also meets sums that are
    // not one.
    Append<float>(buffer, {0.5f, 0.5f, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0});        // 72: weights
    // Three indices take 6 bytes, the length their view gives. The fourth value fills up to 128,
    // so that the floats after it start at a multiple of four.
    Append<std::uint16_t>(buffer, {0, 1, 2, 0});                              // 120: indices, padded
    Append<float>(buffer, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});  // 128: inverse bind matrices
    // Matrices are stored column by column, so the translation comes last. This one belongs to the
    // second joint, "Head", and takes back the (1, 2, 3) by which its parent "Hips" is moved.
    Append<float>(buffer, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, -2, -3, 1});
    Append<float>(buffer, {0, 1});                          // 256: times
    Append<float>(buffer, {0, 0, 0, 1, 0, 0.6f, 0, 0.8f});  // 264: rotations
    text = R"({"asset": {"version": "2.0"},
"buffers": [{"byteLength": 296, "uri": "BUFFER"}],
"bufferViews": [
  {"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 24},
  {"buffer": 0, "byteOffset": 60, "byteLength": 12}, {"buffer": 0, "byteOffset": 72, "byteLength": 48},
  {"buffer": 0, "byteOffset": 120, "byteLength": 6}, {"buffer": 0, "byteOffset": 128, "byteLength": 128},
  {"buffer": 0, "byteOffset": 256, "byteLength": 8}, {"buffer": 0, "byteOffset": 264, "byteLength": 32}],
"accessors": [
  {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
  {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC2"},
  {"bufferView": 2, "componentType": 5121, "count": 3, "type": "VEC4"},
  {"bufferView": 3, "componentType": 5126, "count": 3, "type": "VEC4"},
  {"bufferView": 4, "componentType": 5123, "count": 3, "type": "SCALAR"},
  {"bufferView": 5, "componentType": 5126, "count": 2, "type": "MAT4"},
  {"bufferView": 6, "componentType": 5126, "count": 2, "type": "SCALAR"},
  {"bufferView": 7, "componentType": 5126, "count": 2, "type": "VEC4"}],
"materials": [{"name": "Skin", "alphaMode": "MASK", "alphaCutoff": 0.3, "doubleSided": true,
  "pbrMetallicRoughness": {"baseColorFactor": [1, 0.5, 0.25, 0.5], "metallicFactor": 0, "roughnessFactor": 0.75}}],
"meshes": [{"name": "Body", "primitives": [
  {"attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 4, "material": 0}]}],
"nodes": [
  {"name": "Hero", "children": [1, 2]}, {"name": "Body", "mesh": 0, "skin": 0},
  {"name": "Hips", "translation": [1, 2, 3], "children": [3]}, {"name": "Head", "rotation": [0, 0.6, 0, 0.8]}],
"skins": [{"joints": [2, 3], "inverseBindMatrices": 5}],
"animations": [{"name": "Nod", "channels": [{"sampler": 0, "target": {"node": 3, "path": "rotation"}}],
  "samplers": [{"input": 6, "output": 7, "interpolation": "STEP"}]}],
"scene": 0, "scenes": [{"nodes": [0]}]})";
}

std::string ModelTestFile::Embedded() const {
    // With throws when the placeholder is gone, so a text whose URI a test has already replaced is
    // returned unchanged.
    return text.find("BUFFER") == std::string::npos
               ? text
               : With("BUFFER", "data:application/octet-stream;base64," + Base64(buffer)).text;
}

std::string ModelTestFile::Beside(const std::string& name) const {
    return With("BUFFER", name).text;
}

std::string ModelTestFile::Binary() const {
    // In a binary container a first buffer without a URI means the binary chunk, so the whole
    // property goes, together with the comma before it.
    std::string json = With(R"(, "uri": "BUFFER")", "").text;
    // Chunks must end on a multiple of four bytes, and JSON is padded with spaces: 1001 characters
    // become 1004. The buffer gets no padding here; its 296 bytes already fit.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    std::string bytes = "glTF";
    AppendWord(bytes, 2);
    // The total counts the 12 bytes of the file header and the 8 bytes of length and type before
    // each chunk. The lengths written next leave those 8 bytes out.
    AppendWord(bytes, static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + buffer.size()));
    AppendWord(bytes, static_cast<std::uint32_t>(json.size()));
    bytes += "JSON" + json;
    AppendWord(bytes, static_cast<std::uint32_t>(buffer.size()));
    // The explicit length keeps the closing zero byte of the chunk type, which a plain C string
    // would lose.
    bytes += std::string("BIN\0", 4) + buffer;
    return bytes;
}

ModelTestFile ModelTestFile::With(const std::string& from, const std::string& to) const {
    ModelTestFile changed = *this;
    const std::size_t at = changed.text.find(from);
    // Throwing keeps a test from passing on a text that it meant to damage but left whole.
    if (at == std::string::npos) {
        throw std::logic_error("the test file has no " + from);
    }
    changed.text.replace(at, from.size(), to);
    return changed;
}

std::string MadeModelFile(const std::string& name) {
    return Engine::Files::Read(SourcePath("tests/engine/model/" + name));
}
