#include "toolkit/window.h"

#include "toolkit/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QWindow>
#ifdef ZK_HAVE_XCB
#include <cstdlib>
#include <cstring>
#include <utility>
#include <xcb/xcb.h>
#endif

namespace tk {

namespace {

#ifdef ZK_HAVE_XCB
// The two names the task-bar state needs, asked for when the first window is made and
// read when the first is shown: the server answers meanwhile, and no window waits.
class TaskbarAtoms {
public:
    void ask(xcb_connection_t* connection)
    {
        if (asked_)
            return;
        asked_ = true;
        const char* names[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"};
        for (int i = 0; i < 2; ++i)
            cookies_[i] = xcb_intern_atom(connection, 0, std::strlen(names[i]), names[i]);
        xcb_flush(connection);
    }

    std::pair<xcb_atom_t, xcb_atom_t> get(xcb_connection_t* connection)
    {
        ask(connection);
        if (!read_) {
            read_ = true;
            for (int i = 0; i < 2; ++i) {
                xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies_[i], nullptr);
                atoms_[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
                std::free(reply);
            }
        }
        return {atoms_[0], atoms_[1]};
    }

private:
    bool asked_ = false;
    bool read_ = false;
    xcb_intern_atom_cookie_t cookies_[2] {};
    xcb_atom_t atoms_[2] {XCB_ATOM_NONE, XCB_ATOM_NONE};
};

TaskbarAtoms& taskbarAtoms()
{
    static TaskbarAtoms atoms;
    return atoms;
}

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

} // namespace

Window::Window(double widthTwips, double heightTwips, Rgb background, const QString& caption)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , widthTwips_(widthTwips)
    , heightTwips_(heightTwips)
{
    setWindowTitle(caption);
    setFixedSize(toPixels(widthTwips), toPixels(heightTwips));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(background));
    setPalette(pal);
    setAutoFillBackground(true);
    // The native window is made now, while loading, so that showing it later is all
    // that is left to do.
    create();
#ifdef ZK_HAVE_XCB
    if (xcb_connection_t* connection = x11Connection())
        taskbarAtoms().ask(connection);
#endif
}

void Window::moveTwips(double left, double top)
{
    left_ = left;
    top_ = top;
    const QPoint place = toPixels(left, top);
    move(place);
    // Qt keeps a hidden window's new place to itself until it is shown; the native
    // window is told at once, so the window stands where it belongs before it maps.
    if (windowHandle() && !isVisible())
        windowHandle()->setPosition(place);
}

void Window::showWindow()
{
    if (unloaded_)
        return;
    show();
    raise();
    activateWindow();
}

void Window::hideWindow()
{
    hide();
}

void Window::unload()
{
    unloaded_ = true;
    hide();
}

void Window::showEvent(QShowEvent* event)
{
    if (firstTabStop_ && !(focusWidget() && focusWidget()->focusPolicy() != Qt::NoFocus))
        firstTabStop_->setFocus(Qt::OtherFocusReason);
    markSkipTaskbar();
    QWidget::showEvent(event);
}

void Window::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (onCloseRequest)
        onCloseRequest();
}

// Qt's tool flag does not keep a window out of the task bar on X11, so we add the
// state ourselves while the window is still unmapped; Qt merges its own states in.
void Window::markSkipTaskbar()
{
#ifdef ZK_HAVE_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const auto [state, skipTaskbar] = taskbarAtoms().get(connection);
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(winId()),
                        state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
#endif
}

} // namespace tk
