#!/usr/bin/python3
# Another program for the GNOME tests: a GTK 3 window (a Wayland client) whose one text box
# holds the text given, all of it selected, so that a real Ctrl+C in it copies that text.
#   text-window.py WINDOW-CLASS TEXT
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402

GLib.set_prgname(sys.argv[1])  # the Wayland app id: the window's class in the shell
window = Gtk.Window(title="another program")
window.set_default_size(420, 120)
box = Gtk.Entry()
box.set_text(sys.argv[2])
window.add(box)
window.connect("destroy", Gtk.main_quit)
# Selected again whenever the window comes back, as a writer would select it before copying.
box.connect("focus-in-event", lambda entry, event: GLib.idle_add(entry.select_region, 0, -1) and False)
window.show_all()
Gtk.main()
