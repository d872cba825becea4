#pragma once

#include "toolkit/element.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace tk {

class Window;

// The widgets a layout table made, by name.
class Elements {
public:
    QWidget* operator[](const QString& name) const { return widgets_.value(name); }
    template <class T> T* get(const QString& name) const { return qobject_cast<T*>(widgets_.value(name)); }
    void add(const QString& name, QWidget* widget) { widgets_.insert(name, widget); }

private:
    QHash<QString, QWidget*> widgets_;
};

// Turns a layout table, listed front to back, into widgets on `window`: each element
// lies in front of those listed after it in the same container, and the tab chain
// follows the tab indices.
Elements build(Window& window, const QList<Element>& rows);

// Runs `procedure` on every click of the element `name` among `window`'s elements. A
// name that matches no element, or one of an element that takes no clicks, ends the
// program: the build is broken.
void onClick(Window& window, const Elements& elements, const QString& name, std::function<void()> procedure);

} // namespace tk
