#include "toolkit/program.h"

#include "toolkit/twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace tk {

namespace {

bool ending = false;

class Silence : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->spontaneous())
            return true;
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::Timer:
        case QEvent::MetaCall:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

} // namespace

void preferX11()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland")
        return;
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

float screenWidthTwips()
{
    return static_cast<float>(toTwips(screenSize().width()));
}

float screenHeightTwips()
{
    return static_cast<float>(toTwips(screenSize().height()));
}

void endProgram(int status)
{
    if (!ending) {
        ending = true;
        QCoreApplication::instance()->installEventFilter(new Silence(QCoreApplication::instance()));
    }
    QCoreApplication::exit(status);
}

bool isEnding()
{
    return ending;
}

void brokenBuild(const QString& what)
{
    const QString line = QStringLiteral("%1: %2; the build is broken, rebuild the program.\n")
                             .arg(QCoreApplication::applicationName(), what);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    // Nothing has run yet that needs tidying up, and half-built windows are no leaks
    // worth a report.
    std::_Exit(EXIT_FAILURE);
}

} // namespace tk
