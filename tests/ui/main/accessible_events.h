#pragma once
// Qt's accessibility events as assistive technology gets them. A platform without a display
// leaves its accessibility off, and Qt then sends no event at all: the recorder switches
// it on for its lifetime and keeps every event, with the object it is about.

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cstddef>
#include <vector>

namespace tredbox::testing {

class AccessibleEventRecorder {
 public:
  struct Event {
    QAccessible::Event type;
    QPointer<QObject> object;
  };

  AccessibleEventRecorder() {
    Recording() = this;
    SetPlatformAccessibility(true);
    QAccessible::installUpdateHandler(&Record);
  }
  ~AccessibleEventRecorder() {
    QAccessible::installUpdateHandler(nullptr);
    SetPlatformAccessibility(false);
    Recording() = nullptr;
  }
  AccessibleEventRecorder(const AccessibleEventRecorder&) = delete;
  AccessibleEventRecorder& operator=(const AccessibleEventRecorder&) = delete;

  // Events of `type` about `object` since the start or the last Clear.
  std::size_t Count(QAccessible::Event type, const QObject* object) const {
    std::size_t count = 0;
    for (const Event& event : events_) count += event.type == type && event.object == object;
    return count;
  }
  // The objects of the events of `type`, in order.
  std::vector<QObject*> Objects(QAccessible::Event type) const {
    std::vector<QObject*> objects;
    for (const Event& event : events_)
      if (event.type == type) objects.push_back(event.object.data());
    return objects;
  }
  void Clear() { events_.clear(); }

 private:
  static AccessibleEventRecorder*& Recording() {
    static AccessibleEventRecorder* recording = nullptr;
    return recording;
  }
  static void Record(QAccessibleEvent* event) {
    if (Recording() != nullptr) Recording()->events_.push_back({event->type(), event->object()});
  }
  static void SetPlatformAccessibility(bool on) {
    if (QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility())
      accessibility->setActive(on);
  }

  std::vector<Event> events_;
};

}  // namespace tredbox::testing
