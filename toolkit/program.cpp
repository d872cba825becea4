#include "toolkit/program.h"

#include "toolkit/twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#ifdef ZK_HAVE_XCB
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#endif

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

// ----- Start-up without a display

QByteArray programName;
QByteArray chosenPlatform; // a -platform argument, which overrides QT_QPA_PLATFORM

bool isSet(const char* variable)
{
    return !qEnvironmentVariableIsEmpty(variable);
}

// The program's one line about what went wrong, then the end, with nothing tidied up:
// nothing has run yet that needs it, and half-built windows are no leaks worth a report.
[[noreturn]] void endWith(const QByteArray& line)
{
    const QByteArray name = programName.isEmpty() ? QCoreApplication::applicationName().toLocal8Bit() : programName;
    std::fputs((name + ": " + line + '\n').constData(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

#ifdef ZK_HAVE_XCB
// The platforms Qt is about to try, in order.
QList<QByteArray> platformsToTry()
{
    QByteArray list = chosenPlatform;
    if (list.isEmpty())
        list = qgetenv("QT_QPA_PLATFORM");
    if (list.isEmpty())
        list = "xcb";
    QList<QByteArray> names;
    for (const QByteArray& entry : list.split(';'))
        names.append(entry.split(':').first().trimmed());
    return names;
}

// Where windows go to an X server or a Wayland compositor that the environment names.
bool canOpenX(const QByteArray& display)
{
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool opened = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return opened;
}

bool canReachWayland(const QByteArray& path)
{
    sockaddr_un address {};
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool reached = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return reached;
}

// Qt's platform plugin has given up. If no platform it tried has a display that can be
// opened, that is the whole story, told in one line; otherwise something else is wrong
// and Qt's own account stands. The checks cost a connection each, only on this path.
void explainFailedStart()
{
    QList<QByteArray> unopened;
    for (const QByteArray& platform : platformsToTry()) {
        if (platform == "xcb") {
            const QByteArray display = qgetenv("DISPLAY");
            if (display.isEmpty())
                unopened.append("an X display (DISPLAY is not set)");
            else if (!canOpenX(display))
                unopened.append("the X display '" + display + "' named by DISPLAY");
            else
                return;
        } else if (platform.startsWith("wayland")) {
            const QByteArray name = isSet("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : "wayland-0";
            const QByteArray path = name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
            if (canReachWayland(path))
                return;
            unopened.append("the Wayland display '" + name + "'"
                            + (isSet("WAYLAND_DISPLAY") ? " named by WAYLAND_DISPLAY" : " (WAYLAND_DISPLAY is not set)"));
        } else {
            return;
        }
    }
    endWith("cannot open " + unopened.join(" nor ") + "; start " + programName + " from a desktop session.");
}
#else
void explainFailedStart() {}
#endif

// While the application object is made, Qt's messages wait here: its platform plugin
// warns before it fails, and that failure is told in one line of our own instead.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::mutex heldLock;
QList<HeldMessage> held;
QtMessageHandler passOn = nullptr;

void replayHeld()
{
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& message : std::as_const(held))
        passOn(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()), message.text);
    held.clear();
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        explainFailedStart();
        replayHeld();
        passOn(type, context, text);
        return;
    }
    const std::lock_guard lock(heldLock);
    held.append({type, QByteArray(context.category), text});
}

// With no session bus announced, libdbus would run dbus-launch to start one for the
// display, which outlives the program and is recorded under the home folder; all Qt
// wants of it is to ask whether a screen reader listens. A screen reader lives on the
// session's own bus, named in the environment or the user bus under XDG_RUNTIME_DIR
// where libdbus looks, and those are found as before.
void keepDbusFromStartingABus()
{
#ifdef ZK_HAVE_XCB
    if (isSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    if (isSet("XDG_RUNTIME_DIR")) {
        struct stat bus {};
        const QByteArray path = qgetenv("XDG_RUNTIME_DIR") + "/bus";
        if (lstat(path.constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == getuid())
            return;
    }
    // An address of no known kind: libdbus fails at once, without a system call.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

int& prepareStart(int& argc, char** argv)
{
    programName = QByteArray(argc > 0 ? argv[0] : "program");
    programName = programName.mid(programName.lastIndexOf('/') + 1);
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            chosenPlatform = argv[i + 1];
    }
#ifdef ZK_HAVE_XCB
    // Where the user chose no platform, Qt's own would be X11, which needs DISPLAY.
    if (chosenPlatform.isEmpty() && !isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        endWith("no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start " + programName
                + " from a desktop session.");
#endif
    if (chosenPlatform.isEmpty())
        preferX11();
    keepDbusFromStartingABus();
    passOn = qInstallMessageHandler(holdMessage);
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(prepareStart(argc, argv), argv)
{
    qInstallMessageHandler(passOn);
    replayHeld();
}

void preferX11()
{
    if (isSet("QT_QPA_PLATFORM"))
        return;
    if (!isSet("DISPLAY")) {
        if (isSet("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "wayland");
        return;
    }
    if (!isSet("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland")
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
    endWith((what + QStringLiteral("; the build is broken, rebuild the program.")).toLocal8Bit());
}

} // namespace tk
