/*
 * Finds an element's rectangle in the window by adding container offsets recursively, up to a row
 * that names no container.
 */
#include "toolkit/places.h"

#include "toolkit/twips.h"

namespace tk {

QRect placeInWindow(const QList<Element>& table, const QString& name)
{
    for (const Element& row : table) {
        if (row.name != name)
            continue;
        const QRect own = toPixels(row.left, row.top, row.width, row.height);
        if (row.container.isEmpty())
            return own;
        // An unknown container makes the result null too; one at (10, 20) moves (5, 5) to (15,
        // 25).
        const QRect container = placeInWindow(table, row.container);
        return container.isNull() ? QRect() : own.translated(container.topLeft());
    }
    return {};
}

} // namespace tk
