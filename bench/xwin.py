#!/usr/bin/env python3
"""What bench/shell_startup.sh asks of the X server, through Xlib (ctypes), with no helper program
running beside the program measured.

  xwin.py watch PATTERN  prints "ready" once listening, then "<epoch ns> <window id>" when the first
                         top-level window whose '"title": ("name" "class")' matches PATTERN (a
                         regular expression) is mapped; nothing after 30 s.
  xwin.py close WID      sends WM_DELETE_WINDOW to a window, as a window manager's close button does.
"""
import ctypes
import re
import select
import sys
import time

x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XPending.argtypes = [ctypes.c_void_p]
x.XConnectionNumber.argtypes = [ctypes.c_void_p]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                 ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
x.XFree.argtypes = [ctypes.c_void_p]

MAP_NOTIFY, CLIENT_MESSAGE = 19, 33
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class Map(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class Client(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("xmap", Map), ("xclient", Client), ("pad", ctypes.c_long * 24)]


def prop(d, w, name):
    t, f, n, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    if x.XGetWindowProperty(d, w, x.XInternAtom(d, name, 0), 0, 4096, 0, 0, ctypes.byref(t), ctypes.byref(f),
                            ctypes.byref(n), ctypes.byref(after), ctypes.byref(data)) != 0 or not data.value:
        return b""
    raw = ctypes.string_at(data.value, n.value)
    x.XFree(data)
    return raw


def watch(d, pattern):
    pattern = re.compile(pattern)
    x.XSelectInput(d, x.XDefaultRootWindow(d), SUBSTRUCTURE_NOTIFY_MASK)
    x.XSync(d, 0)
    print("ready", flush=True)
    end = time.monotonic() + 30
    ev = Event()
    while time.monotonic() < end:
        if not x.XPending(d):
            select.select([x.XConnectionNumber(d)], [], [], max(0, end - time.monotonic()))
            continue
        x.XNextEvent(d, ctypes.byref(ev))
        if ev.xmap.type != MAP_NOTIFY or ev.xmap.override_redirect:
            continue
        now = time.time_ns()
        w = ev.xmap.window
        title = (prop(d, w, b"_NET_WM_NAME") or prop(d, w, b"WM_NAME")).decode("utf-8", "replace")
        cls = [c.decode("utf-8", "replace") for c in prop(d, w, b"WM_CLASS").split(b"\0")[:2]] + ["", ""]
        if pattern.search('"%s": ("%s" "%s")' % (title, cls[0], cls[1])):
            print(now, hex(w), flush=True)
            return


def close(d, w):
    ev = Event()
    ev.xclient.type = CLIENT_MESSAGE
    ev.xclient.window = w
    ev.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
    ev.xclient.format = 32
    ev.xclient.l[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(d, w, 0, 0, ctypes.byref(ev))
    x.XFlush(d)


if __name__ == "__main__":
    display = x.XOpenDisplay(None)
    if not display or len(sys.argv) != 3 or sys.argv[1] not in ("watch", "close"):
        sys.exit("usage: xwin.py watch PATTERN | close WID (with DISPLAY set)")
    if sys.argv[1] == "watch":
        watch(display, sys.argv[2])
    else:
        close(display, int(sys.argv[2], 16))
