#pragma once

/// A small skinned, animated triangle as a glTF text whose buffer is embedded, for tests to read and to damage.
struct ModelTestFile {
    /// The JSON text; "BUFFER" stands where the buffer's URI goes.
    std::string text;
    /// The buffer's bytes.
    std::string buffer;

    ModelTestFile();

    /// The text with its buffer embedded, unless it names another.
    std::string Embedded() const;
    /// The text with its buffer in the file "name".
    std::string Beside(const std::string& name) const;
    /// A binary container of the text and the buffer.
    std::string Binary() const;
    /// Replaces the first `from` in the text, which must be there.
    ModelTestFile With(const std::string& from, const std::string& to) const;
};

/// One of the small files that the model scripts write for the tests, beside this header.
std::string MadeModelFile(const std::string& name);
