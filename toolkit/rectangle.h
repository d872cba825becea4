#pragma once

#include "toolkit/element.h"

#include <QWidget>

namespace tk {

// A filled rectangle with a border of its own colour and width. Like a drawn shape it
// takes no clicks: they reach whatever lies beneath.
class Rectangle : public QWidget {
    Q_OBJECT
public:
    Rectangle(QWidget* parent, Rgb fill, Rgb border, int borderPixels);

    QColor fill() const { return fill_; }
    QColor borderColour() const { return border_; }
    int borderPixels() const { return borderPixels_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor border_;
    int borderPixels_;
};

} // namespace tk
