/*
 * Maps Qt objects to small integer window handles and back, so that code passing windows as
 * numbers can find the object. Registering hands out the next number from 1 upward, or the
 * existing number for an object seen before. The object's destroyed signal removes both entries,
 * so the handle of a destroyed object finds nothing, and numbers are not handed out again.
 */
#include "platform/mci/window_registry.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

struct Registry {
    // QPointer also reads as null once its object is gone.
    QHash<WindowHandle, QPointer<QObject>> windows;
    // The reverse map lets a second registration of the same object return its first handle.
    QHash<const QObject*, WindowHandle> handles;
    // 0 is never handed out; it stands for no window.
    WindowHandle next = 1;
};

Registry& TheRegistry() {
    // One registry for the whole process, created on first use.
    static Registry registry;
    return registry;
}

}  // namespace

WindowHandle RegisterWindow(QObject* window) {
    if (window == nullptr) return 0;
    Registry& registry = TheRegistry();
    if (auto found = registry.handles.constFind(window); found != registry.handles.constEnd()) {
        return *found;
    }
    const WindowHandle handle = registry.next++;
    registry.windows.insert(handle, window);
    registry.handles.insert(window, handle);
    // The handle is captured by value, and the destroyed object is used only as a key, never
    // dereferenced.
    QObject::connect(window, &QObject::destroyed, [handle](QObject* gone) {
        Registry& r = TheRegistry();
        r.windows.remove(handle);
        r.handles.remove(gone);
    });
    return handle;
}

QObject* WindowFromHandle(WindowHandle handle) {
    if (handle == 0) return nullptr;
    Registry& registry = TheRegistry();
    auto found = registry.windows.constFind(handle);
    // data() is nullptr if the object has already gone.
    return found == registry.windows.constEnd() ? nullptr : found->data();
}

// qobject_cast gives nullptr both for objects that are not widgets and for nullptr.
QWidget* WidgetFromHandle(WindowHandle handle) { return qobject_cast<QWidget*>(WindowFromHandle(handle)); }
