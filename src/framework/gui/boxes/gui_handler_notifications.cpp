#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"

namespace QarnFramework {

// A queue's first box is the one shown; the boxes behind it wait unopened for their turn.

void GUIHandler::AddNotification(const std::string& key, Ref<GUIBox> box, NotificationQueueType queueType) {
    if (box && BlockNotifications()) {
        return;
    }
    AddNotification(notifications[key], box, queueType);
    // Looked up again: opening a box may have queued other notifications, and moved the queues with them.
    if (auto queue = notifications.Find(key); queue && queue->IsEmpty()) {
        notifications.Remove(key);
    }
}

void GUIHandler::AddNotification(NotificationQueue& queue, Ref<GUIBox> box, NotificationQueueType queueType) {
    if (box.IsNull()) {
        if (!queue.IsEmpty()) {
            queue.TakeFirst();
            // A waiting box that was closed before its turn has finished already.
            while (!queue.IsEmpty() && queue.First()->IsClosed()) {
                queue.TakeFirst();
            }
            if (!queue.IsEmpty()) {
                queue.First()->InitIn();
            }
        }
        return;
    }
    box->SetHidden(PauseNotifications());
    if (queue.IsEmpty()) {
        queue.Add(box);
        box->InitIn();
        return;
    }
    if (queueType == NotificationQueueType::Queue) {
        box->waitsTurn = true;
        queue.Add(box);
        return;
    }
    // The new box is shown at once, and a waiting box stays behind it. The queue is done with before the boxes hear
    // of it, since they may queue notifications of their own.
    auto shown = queue.TakeFirst();
    queue.AddFirst(box);
    if (queueType == NotificationQueueType::Replace && !shown->IsClosing() && !shown->IsClosed()) {
        shown->InitOut();
    }
    box->InitIn();
}

bool GUIHandler::NotificationContains(Ref<GUIBox> box) const {
    // Asked for every box on every frame: the queues are looked at where they are, not copied.
    for (auto [key, queue] : notifications.Entries()) {
        if (queue.Contains(box)) {
            return true;
        }
    }
    return false;
}

void GUIHandler::ClearNotifications() {
    // Finishing a shown box does not unregister it at once, so no queue advances while they are emptied here.
    for (const auto& queue : notifications.Values()) {
        for (auto box : queue.Boxes()) {
            box->SetOutDone();
        }
    }
    notifications.Clear();
}

void GUIHandler::CloseNotifications(const std::string& key) {
    auto queue = notifications.Find(key);
    if (!queue) {
        return;
    }
    const auto boxes = *queue;
    queue->Clear();
    for (auto box : boxes.Boxes()) {
        box->SetOutDone();
    }
}

}  // namespace QarnFramework
