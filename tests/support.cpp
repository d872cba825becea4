#include "support.h"

#include "board/crops.h"
#include "board/layout.h"
#include "intro/layout.h"
#include "toolkit/places.h"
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

namespace {

QRect placeIn(const QList<tk::Element>& table, const char* window, const QString& name)
{
    const QRect place = tk::placeInWindow(table, name);
    if (place.isNull())
        qFatal("the %s has no element %s", window, qPrintable(name));
    return place;
}

} // namespace

QRect boardPlace(const QString& name)
{
    static const QList<tk::Element> table = game::boardLayout();
    return placeIn(table, "board", name);
}

QRect introPlace(const QString& name)
{
    static const QList<tk::Element> table = intro::introLayout();
    return placeIn(table, "intro", name);
}

QPoint middle(const QRect& rect)
{
    return rect.topLeft() + QPoint(rect.width() / 2, rect.height() / 2);
}

QPoint tileCentre(int k)
{
    return middle(boardPlace(QStringLiteral("Label%1").arg(k)));
}

int pieceInCell(int cell)
{
    for (int k = 1; k <= 16; ++k)
        if (game::crop(k).boardCell == cell)
            return k;
    return 0;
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

namespace {

QtMessageHandler testLogger = nullptr;

// Qt's offscreen platform answers every tool window it shows with notices that it
// cannot raise it or pass on its size hints: facts of the test platform, not faults of
// the game, so they stay out of the test logs. Everything else goes to the test logger.
void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    testLogger(type, context, message);
}

} // namespace

bool showAndWait(QWidget* window)
{
    // Installed once the test logger is in place, which is before the first test runs.
    if (!testLogger)
        testLogger = qInstallMessageHandler(dropOffscreenNotices);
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
