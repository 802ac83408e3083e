#include "centring.h"

#include "x11connection.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <memory>

namespace glimbo {

using x11::connection;
using x11::FreeReply;

void CentreIn(QWidget &window, QRect area, QSize frame)
{
    if (area.isValid())
        window.move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

QRect WorkArea(const QWidget &widget)
{
    const QScreen *s = widget.screen();
    return s ? s->availableGeometry() : QRect();
}

QRect FrameOnScreen(const QWidget &widget)
{
    const QWidget &window = *widget.window();
    xcb_connection_t *c = connection();
    if (!c || !window.isVisible() || !window.testAttribute(Qt::WA_WState_Created))
        return window.frameGeometry();
    const auto id = xcb_window_t(window.winId());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto where = xcb_translate_coordinates(c, id, screen->root, 0, 0);
    const auto size = xcb_get_geometry(c, id);
    std::unique_ptr<xcb_translate_coordinates_reply_t, FreeReply> at(
        xcb_translate_coordinates_reply(c, where, nullptr));
    std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> geometry(
        xcb_get_geometry_reply(c, size, nullptr));
    if (!at || !geometry)
        return window.frameGeometry();
    // The client area in device pixels, and the frame around it as Qt has it: the window
    // manager's extents are known to Qt once it has framed the window.
    const qreal ratio = window.devicePixelRatioF();
    const QRect client(QPoint(qRound(at->dst_x / ratio), qRound(at->dst_y / ratio)),
                       QSize(qRound(geometry->width / ratio), qRound(geometry->height / ratio)));
    const QRect qtFrame = window.frameGeometry();
    const QRect qtClient = window.geometry();
    return client.adjusted(qtFrame.left() - qtClient.left(), qtFrame.top() - qtClient.top(),
                           qtFrame.right() - qtClient.right(),
                           qtFrame.bottom() - qtClient.bottom());
}

CentreOverOwner::CentreOverOwner(QWidget &window, QWidget *owner)
    : QObject(&window), m_window(window), m_owner(owner)
{
    window.installEventFilter(this);
}

void CentreOverOwner::centre(QSize frame)
{
    if (m_owner && m_owner->window()->isVisible())
        CentreIn(m_window, FrameOnScreen(*m_owner), frame);
}

void CentreOverOwner::showing()
{
    // Before the window is mapped: where the window manager reads where it wants to be.
    centre(m_window.frameGeometry().size());
    m_framing = true;
}

bool CentreOverOwner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::Show:
            showing();
            break;
        case QEvent::Hide:
            m_framing = false;
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            // The frame is known once the window manager has framed the window and said so,
            // which Qt may learn with no move of the window (openbox: at the activation).
            if (m_framing && m_window.frameGeometry().size() != m_window.size()) {
                m_framing = false;
                centre(m_window.frameGeometry().size());
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace glimbo
