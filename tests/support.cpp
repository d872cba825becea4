#include "support.h"

#include "toolkit/window.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace support {

QPoint centreInWindow(const QWidget* widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

QPoint tileCentre(int k)
{
    return {8 + 88 * ((k - 1) % 4) + 45, 8 + 120 * ((k - 1) / 4) + 60};
}

void clickAt(QWidget* window, const QPoint& pixel)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pixel);
}

void clickOn(const QWidget* widget)
{
    clickAt(widget->window(), centreInWindow(widget));
}

QWidget* widgetAt(QWidget* window, const QPoint& pixel)
{
    QWidget* child = window->childAt(pixel);
    return child ? child : window;
}

void key(QWidget* window, int key, int modifiers)
{
    QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));
}

bool showAndWait(QWidget* window)
{
    if (auto* tkWindow = qobject_cast<tk::Window*>(window))
        tkWindow->showWindow();
    else
        window->show();
    return QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window);
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

} // namespace support
