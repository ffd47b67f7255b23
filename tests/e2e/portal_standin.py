#!/usr/bin/python3
"""A settings portal of interface version 2 on the session bus, with the `contrast` key that
Debian's own portal (version 1) lacks. usage: portal_standin.py COLOR_SCHEME CONTRAST [hang]

`gdbus call ... -m org.example.PortalStandIn.Set KEY VALUE` changes a value and emits
SettingChanged; with hang the portal takes every question and never answers.
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SETTINGS = "org.freedesktop.portal.Settings"
APPEARANCE = "org.freedesktop.appearance"


class Portal(dbus.service.Object):
    def __init__(self, bus, values, hang):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.values, self.hang = values, hang

    @dbus.service.method(SETTINGS, in_signature="as", out_signature="a{sa{sv}}",
                         async_callbacks=("reply", "error"))
    def ReadAll(self, namespaces, reply, error):
        if self.hang:
            return
        inner = dbus.Dictionary({k: dbus.UInt32(v) for k, v in self.values.items()},
                                signature="sv")
        wanted = not namespaces or APPEARANCE in namespaces
        reply(dbus.Dictionary({APPEARANCE: inner} if wanted else {}, signature="sa{sv}"))

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, namespace, key, value):
        pass

    @dbus.service.method("org.example.PortalStandIn", in_signature="su", out_signature="")
    def Set(self, key, value):
        self.values[key] = int(value)
        self.SettingChanged(APPEARANCE, key, dbus.UInt32(value))


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
portal = Portal(bus, {"color-scheme": int(sys.argv[1]), "contrast": int(sys.argv[2])},
                sys.argv[3:] == ["hang"])
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
print("ready", flush=True)
GLib.MainLoop().run()
