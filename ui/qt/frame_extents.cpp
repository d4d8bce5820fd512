// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "ui/qt/frame_extents.h"

#include <xcb/xcb.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

namespace {

// Asks an X11 window manager how wide a frame it will put around a window, and turns the answer
// into Qt margins. expectedFrameMargins checks that the root window lists the request as
// supported, sends it there, then polls the window's property until four numbers arrive or 200 ms
// pass. Each lookup waits for the server's reply, which xcb allocates with malloc, so replies are
// held in a pointer that releases them with free. On platforms other than xcb, Qt's own margins
// are returned instead.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The 0 for only_if_exists has the server create an unknown atom, so XCB_ATOM_NONE here means that
// the request failed.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The span points into the reply's memory, so the caller owns the reply and must keep it for as
// long as it reads the values.
template <typename Value>
std::optional<std::span<const Value>> property(xcb_connection_t* connection, xcb_window_t window,
                                               xcb_atom_t name, xcb_atom_t type,
                                               XcbReply<xcb_get_property_reply_t>& reply) {
    reply.reset(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
    // A property that is not set comes back with type none and format 0, and is turned away here.
    if (!reply || reply->type != type || reply->format != 32) {
        return std::nullopt;
    }
    // The length is in bytes: four extents are 16 bytes, which gives 4 values.
    return std::span<const Value>(static_cast<const Value*>(xcb_get_property_value(reply.get())),
                                  static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4);
}

// The window manager's answer to _NET_REQUEST_FRAME_EXTENTS (EWMH): left,
// right, top and bottom.
std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
    XcbReply<xcb_get_property_reply_t> reply(nullptr, &std::free);
    const auto values = property<std::uint32_t>(connection, window, extents, XCB_ATOM_CARDINAL, reply);
    if (!values || values->size() != 4) {
        return std::nullopt;
    }
    const auto& v = *values;
    // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 30, 4
    // becomes (1, 30, 2, 4).
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

bool windowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    XcbReply<xcb_get_property_reply_t> reply(nullptr, &std::free);
    const auto supported = property<xcb_atom_t>(connection, root, internAtom(connection, "_NET_SUPPORTED"),
                                                XCB_ATOM_ATOM, reply);
    return supported && std::find(supported->begin(), supported->end(), feature) != supported->end();
}

// X11 counts device pixels and Qt's geometry logical ones: at a ratio of 1.5, 45 pixels become 30.
QMargins toLogical(const QMargins& device, qreal ratio) {
    const auto logical = [ratio](int pixels) { return static_cast<int>(std::lround(pixels / ratio)); };
    return {logical(device.left()), logical(device.top()), logical(device.right()), logical(device.bottom())};
}

}  // namespace

QMargins expectedFrameMargins(QWidget* window) {
    // winId creates the native window, which both the request and windowHandle below depend on.
    const auto id = static_cast<xcb_window_t>(window->winId());
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != u"xcb" || connection == nullptr) {
        return window->windowHandle()->frameMargins();
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // Without support no answer would come, and the loop below would wait its full time for
    // nothing.
    if (!windowManagerSupports(connection, root, request)) {
        return {};
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // The event goes to the root window, where the window manager listens, so the window it
    // concerns is named inside it.
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // A window manager that offers the request answers at once; one that
    // does not within a blink leaves the window placed by its client area.
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 200) {
        if (const auto margins = frameExtents(connection, id, extents)) {
            return toLogical(*margins, window->devicePixelRatioF());
        }
        QThread::msleep(2);
    }
    return {};
}
