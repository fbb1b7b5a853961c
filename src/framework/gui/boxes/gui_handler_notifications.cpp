#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"

namespace QarnFramework {

// A queue's first box is the one shown; the boxes behind it wait unopened for their turn.

void GUIHandler::AddNotification(const std::string& key, Ref<GUIBox> box, NotificationQueueType queueType) {
    if (box && BlockNotifications()) {
        return;
    }
    auto& queue = notifications[key];
    AddNotification(queue, box, queueType);
    if (queue.IsEmpty()) {
        notifications.Remove(key);
    }
}

void GUIHandler::AddNotification(List<Ref<GUIBox>>& queue, Ref<GUIBox> box, NotificationQueueType queueType) {
    if (box.IsNull()) {
        if (!queue.IsEmpty()) {
            queue.RemoveAt(0);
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
        queue.Add(box);
        return;
    }
    auto shown = queue.TakeFirst();
    if (queueType == NotificationQueueType::Replace && !shown->IsClosing() && !shown->IsClosed()) {
        shown->InitOut();
    }
    // A waiting box stays behind the new one, which is shown at once.
    queue.Insert(0, box);
    box->InitIn();
}

bool GUIHandler::NotificationContains(Ref<GUIBox> box) const {
    for (const auto& queue : notifications.Values()) {
        if (queue.Contains(box)) {
            return true;
        }
    }
    return false;
}

void GUIHandler::ClearNotifications() {
    // Finishing a shown box does not unregister it at once, so no queue advances while they are emptied here.
    for (const auto& queue : notifications.Values()) {
        for (auto box : queue) {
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
    for (auto box : boxes) {
        box->SetOutDone();
    }
}

}  // namespace QarnFramework
