#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

// The X server the application talks to, for the few things Qt does not say of the windows
// (where the window manager put a frame, what it was told of a dialog). None on another
// platform, such as the tests' offscreen one.
namespace glimbo::x11 {

inline xcb_connection_t *connection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A reply of xcb's, which the caller frees with free().
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};

} // namespace glimbo::x11
