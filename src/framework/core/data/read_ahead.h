#pragma once

#include <atomic>

#include "framework/core/data/data_table.h"
#include "framework/core/data/xml_parser.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// A data file's tree read ahead of need, on another thread. What the read makes stays out of the heap and the key pool
/// until the file is first asked for its tree, on their thread, which then takes it as if it had read the text at that
/// moment. A text that its read would tell of anything, such as damage or a closing tag that ends another, is left to
/// be read at that moment as ever, where it is told of; so is one whose read had not begun when it was asked for.
class ReadAhead {
public:
    /// Whether the file can be read ahead: its text is plain, it has no tree yet and it refers to no assets, whose
    /// references only the heap's thread may count.
    static bool Suits(const QarnDataFile& file);

    /// On the heap's thread, for a file that suits.
    explicit ReadAhead(const QarnDataFile& file);
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    /// On the heap's thread, when no other thread reads: what was read and not taken goes.
    ~ReadAhead();

    /// On any thread, while the file stays as it is: reads the text, unless the read has begun or been given up.
    void Read();
    /// On the heap's thread, once: the tree, once the read that has begun is done. None when the read found
    /// something to tell of, or had not begun, in which case it never will.
    Ref<DataObject> Take();

private:
    enum class State : int { Waiting, Reading, Done };

    /// Frees what the read made, where it was made.
    void Discard();

    XMLParser parser;
    Heap::Apart objects;
    KeysApart keys;
    Ref<DataObject> tree;
    bool usable = false;
    std::atomic<State> state = State::Waiting;
};

}  // namespace QarnFramework
