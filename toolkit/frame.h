#pragma once

#include "toolkit/element.h"

#include <QWidget>

namespace tk {

// A container with a solid background and, optionally, the etched single-line frame
// border; it never takes the focus and has no caption.
class Frame : public QWidget {
    Q_OBJECT
public:
    Frame(QWidget* parent, Rgb background, bool border);

    bool hasBorder() const { return border_; }
    QColor background() const { return background_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    bool border_;
};

} // namespace tk
