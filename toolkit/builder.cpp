/*
 * Turns a table of element rows into the live widgets of a window and ties click procedures to
 * them by name. The build makes frames before the rest, then settles which widget lies in front,
 * then links the tab order. Clicks are connected afterwards through the returned name lookup. A
 * table that contradicts itself, or a procedure without a fitting element, ends in brokenBuild().
 */
#include "toolkit/builder.h"

#include "toolkit/button.h"
#include "toolkit/font.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"
#include "toolkit/rectangle.h"
#include "toolkit/twips.h"
#include "toolkit/window.h"

#include <algorithm>

namespace tk {

namespace {

// Sets only what depends on the kind; name, place and font are left to the caller. The widget
// belongs to its parent, which deletes it.
QWidget* make(const Element& row, QWidget* parent)
{
    switch (row.kind) {
    case Kind::Frame:
        return new Frame(parent, row.back, row.border);
    case Kind::Button: {
        auto* button = new Button(parent);
        button->setBackground(row.back);
        button->setText(row.caption);
        return button;
    }
    case Kind::Label: {
        auto* label = new Label(parent);
        label->setColours(row.back, row.fore);
        label->setBorder(row.border);
        label->setAlignment(row.align);
        label->setCaption(row.caption);
        return label;
    }
    case Kind::Picture: {
        auto* picture = new Picture(parent);
        picture->setBorder(row.border);
        return picture;
    }
    case Kind::Rectangle:
        return new Rectangle(parent, row.back, row.fore, row.borderPixels);
    }
    return nullptr;
}

} // namespace

Elements build(Window& window, const QList<Element>& rows)
{
    Elements elements;
    // Containers first, so that every element finds its frame whatever the order.
    auto create = [&](const Element& row) {
        QWidget* parent = &window;
        if (!row.container.isEmpty()) {
            // Frames are made in table order, so a frame inside another must come after it in the
            // table.
            parent = elements.get<Frame>(row.container);
            if (!parent)
                brokenBuild(QStringLiteral("element %1 of %2 lies in %3, which is no frame of that window")
                                .arg(row.name, window.windowTitle(), row.container));
        }
        QWidget* widget = make(row, parent);
        widget->setObjectName(row.name);
        // Places are relative to the container, not to the window.
        widget->setGeometry(toPixels(row.left, row.top, row.width, row.height));
        // A size of zero leaves the widget with the font it inherits.
        if (row.font.points > 0)
            widget->setFont(makeFont(row.font));
        elements.add(row.name, widget);
    };
    for (const Element& row : rows) {
        if (row.kind == Kind::Frame)
            create(row);
    }
    for (const Element& row : rows) {
        if (row.kind != Kind::Frame)
            create(row);
    }

    // Raising from the back of the table to its front leaves the first row in front;
    // then frames and buttons go above every label, picture and rectangle of their
    // container, keeping their own order among themselves.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        elements[row->name]->raise();
    // With rows label A, button B, label C, the first pass gives A, B, C from front to back and
    // this one B, A, C.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        if (row->kind == Kind::Frame || row->kind == Kind::Button)
            elements[row->name]->raise();
    }

    QList<const Element*> order;
    for (const Element& row : rows) {
        // A negative index keeps an element out of the order.
        if (row.tabIndex >= 0)
            order.append(&row);
    }
    // Stable, so rows with equal indexes keep their table order.
    std::stable_sort(order.begin(), order.end(),
                     [](const Element* a, const Element* b) { return a->tabIndex < b->tabIndex; });
    QWidget* previous = nullptr;
    for (const Element* row : order) {
        QWidget* widget = elements[row->name];
        // Qt ignores setTabOrder() for a widget that takes no focus, so making it `previous` would
        // lose the next link.
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            window.setFirstTabStop(widget);
        previous = widget;
    }
    return elements;
}

// Needs the elements that build() returned. The window is the connection's context, so the
// procedure is no longer called once the window is destroyed.
void onClick(Window& window, const Elements& elements, const QString& name, std::function<void()> procedure)
{
    QWidget* widget = elements[name];
    if (auto* button = qobject_cast<Button*>(widget))
        QObject::connect(button, &Button::clicked, &window, std::move(procedure));
    else if (auto* label = qobject_cast<Label*>(widget))
        QObject::connect(label, &Label::clicked, &window, std::move(procedure));
    else if (widget)
        brokenBuild(QStringLiteral("element %1 of %2 takes no clicks, yet has a click procedure")
                        .arg(name, window.windowTitle()));
    else
        brokenBuild(QStringLiteral("click procedure %1_Click matches no element of %2").arg(name, window.windowTitle()));
}

} // namespace tk
