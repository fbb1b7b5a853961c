#pragma once

#include "framework/gui/fwd.h"

namespace QarnFramework {

/// The boxes of one notification key, the shown one first and those waiting behind it in their order. The shown box
/// leaves by the front moving on, so a long queue is not moved up each time its turn passes; the places left behind
/// are given back once they are more than half of the list.
class NotificationQueue {
public:
    bool IsEmpty() const { return front == boxes.Count(); }
    int Count() const { return boxes.Count() - front; }
    Ref<GUIBox> First() const { return boxes[front]; }
    /// The boxes from the shown one to the last waiting.
    std::span<const Ref<GUIBox>> Boxes() const { return boxes.Span().subspan(static_cast<std::size_t>(front)); }
    bool Contains(const Ref<GUIBox>& box) const {
        const auto queued = Boxes();
        return std::find(queued.begin(), queued.end(), box) != queued.end();
    }

    void Add(Ref<GUIBox> box) { boxes.Add(std::move(box)); }
    /// Puts `box` before the shown one.
    void AddFirst(Ref<GUIBox> box) {
        if (front > 0) {
            boxes[--front] = std::move(box);
        } else {
            boxes.Insert(0, std::move(box));
        }
    }
    Ref<GUIBox> TakeFirst() {
        Ref<GUIBox> shown = std::move(boxes[front]);
        boxes[front] = {};
        ++front;
        if (front == boxes.Count() || front * 2 > boxes.Count()) {
            boxes.RemoveRange(0, front);
            front = 0;
        }
        return shown;
    }
    void Clear() {
        boxes.Clear();
        front = 0;
    }

    QARN_TRACED(boxes);

private:
    /// The boxes before `front` have had their turn; their places are empty.
    List<Ref<GUIBox>> boxes;
    int front = 0;
};

}  // namespace QarnFramework
