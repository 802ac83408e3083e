#include "dialoghints.h"

#include "x11connection.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <memory>

namespace glimbo {

using x11::connection;
using x11::FreeReply;

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const auto cookie = xcb_intern_atom(c, false, uint16_t(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
        xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window's _NET_WM_STATE as it stands.
QList<xcb_atom_t> states(xcb_connection_t *c, xcb_window_t window, xcb_atom_t netWmState)
{
    const auto cookie = xcb_get_property(c, false, window, netWmState, XCB_ATOM_ATOM, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(c, cookie, nullptr));
    QList<xcb_atom_t> atoms;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        atoms = QList<xcb_atom_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    return atoms;
}

} // namespace

void KeepOutOfTheTaskBar(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t netWmState = atom(c, "_NET_WM_STATE");
    const std::array<xcb_atom_t, 2> skip{atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                         atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    // Qt writes the states it knows of when it maps the window and keeps those it finds, so
    // these are written to the window itself, as the window manager reads them at the map.
    const QList<xcb_atom_t> now = states(c, id, netWmState);
    for (const xcb_atom_t state : skip) {
        if (state != XCB_ATOM_NONE && !now.contains(state))
            xcb_change_property(c, XCB_PROP_MODE_APPEND, id, netWmState, XCB_ATOM_ATOM, 32, 1,
                                &state);
    }
    xcb_flush(c);
}

} // namespace glimbo
