#include "toolkit/messagebox.h"

#include <QMessageBox>

namespace tk {

void messageBox(QWidget* owner, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Some window managers hand the keyboard to no one when a box closes; the window
    // that asked takes it back, so Enter and Space go on working there.
    if (owner && owner->window()->isVisible())
        owner->window()->activateWindow();
}

} // namespace tk
