#pragma once

#include "toolkit/element.h"

#include <QAbstractButton>

namespace tk {

// A command button in graphical style: a solid background with a raised edge and the
// caption centred in black.
class Button : public QAbstractButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent);

    void setBackground(Rgb colour);
    QColor background() const { return background_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor background_ {Qt::lightGray};
};

} // namespace tk
