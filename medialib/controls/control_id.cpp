/*
 * Keeps a control's identifier and its group-start flag as Qt dynamic properties on the widget
 * itself, so any widget can carry them without a subclass. FindControl looks the identifier up
 * among a parent's direct children only.
 */
#include "medialib/controls/control_id.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char kIdProperty[] = "tavrinControlId";
constexpr char kGroupProperty[] = "tavrinGroupStart";
}  // namespace

void SetControlId(QWidget* control, int id) {
    if (control) control->setProperty(kIdProperty, id);
}

int ControlId(const QWidget* control) {
    if (!control) return -1;
    const QVariant id = control->property(kIdProperty);
    // A widget that never got an identifier has no such property and reads as -1.
    return id.isValid() ? id.toInt() : -1;
}

void SetGroupStart(QWidget* control, bool start) {
    if (control) control->setProperty(kGroupProperty, start);
}

// False for null and for a widget never marked, since a missing property converts to false.
bool IsGroupStart(const QWidget* control) { return control && control->property(kGroupProperty).toBool(); }

QWidget* FindControl(const QWidget* parent, int id) {
    // Negative identifiers are refused, so -1 never matches a widget that has no identifier.
    if (!parent || id < 0) return nullptr;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (ControlId(child) == id) return child;
    return nullptr;
}
