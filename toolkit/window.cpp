#include "toolkit/window.h"

#include "toolkit/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QWindow>
#ifdef ZK_HAVE_XCB
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace tk {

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
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    // Both names asked for at once and kept: one round trip before the first window
    // maps, none for the next.
    static xcb_atom_t state = XCB_ATOM_NONE;
    static xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) {
        const char* names[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"};
        xcb_intern_atom_cookie_t cookies[2];
        for (int i = 0; i < 2; ++i)
            cookies[i] = xcb_intern_atom(connection, 0, std::strlen(names[i]), names[i]);
        xcb_atom_t* atoms[] = {&state, &skipTaskbar};
        for (int i = 0; i < 2; ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
            *atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
        }
    }
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(winId()),
                        state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
#endif
}

} // namespace tk
