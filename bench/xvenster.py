"""X helpers the benchmark watchers share: waiting for the program's window, a window's
title and one pixel of it."""

import sys
import time

from Xlib import X, Xatom, error


def window_title(win):
    """The title of win, or None while it has none or is gone."""
    d = win.display
    for prop, kind in ((d.get_atom("_NET_WM_NAME"), d.get_atom("UTF8_STRING")),
                       (Xatom.WM_NAME, X.AnyPropertyType)):
        try:
            reply = win.get_full_property(prop, kind)
        except error.XError:
            return None
        if reply is not None and reply.value:
            value = reply.value
            return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
    return None


def wait_for_window(d, proc, title, timeout, deadline, step):
    """The first window whose title holds `title` that proc maps, and when (monotonic ns).

    Taken from the map events of the root window, which the caller has asked for
    (SubstructureNotifyMask), checked every `step` seconds. (None, None), with the reason
    on standard error, when proc ends first or the deadline (monotonic ns) passes."""
    while True:
        while d.pending_events():
            ev = d.next_event()
            if ev.type == X.MapNotify and not ev.override:
                found = window_title(ev.window)
                if found is not None and title in found:
                    return ev.window, time.monotonic_ns()
        if proc.poll() is not None:
            print(f"program ended with status {proc.returncode} before its window was mapped",
                  file=sys.stderr)
            return None, None
        if time.monotonic_ns() > deadline:
            print(f"no window '{title}' within {timeout} s", file=sys.stderr)
            return None, None
        time.sleep(step)


def pixel(win, x, y):
    """The colour 0xRRGGBB at client (x, y), or None while the window cannot be read."""
    try:
        img = win.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
    except error.XError:
        return None
    data = img.data
    if len(data) < 3:
        return None
    # 24- and 32-bit ZPixmaps on this server: one pixel is blue, green, red (, pad).
    return (data[2] << 16) | (data[1] << 8) | data[0]
