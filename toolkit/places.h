#pragma once

#include "toolkit/element.h"

#include <QList>
#include <QRect>

namespace tk {

// Where an element of a layout table lies in its window, in pixels: its place in its
// container plus the container's place, as the builder sets them. A null rectangle
// for a name the table does not hold.
QRect placeInWindow(const QList<Element>& table, const QString& name);

} // namespace tk
