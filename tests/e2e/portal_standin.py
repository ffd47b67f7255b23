#!/usr/bin/python3
"""A settings portal of interface version 2 on the session bus, for the tests: it answers
Read, ReadAll and ReadOne for org.freedesktop.appearance's color-scheme and contrast, which
Debian's own portal (version 1) has no key for.

usage: portal_standin.py COLOR_SCHEME CONTRAST [hang]

With hang it takes every question and never answers, as a portal stuck in its backend does.

The test changes a value with
  gdbus call --session -d org.freedesktop.portal.Desktop -o /org/freedesktop/portal/desktop \
      -m org.example.PortalStandIn.Set KEY VALUE
which emits SettingChanged as a portal does.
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
        self.values = values
        self.hang = hang

    def value(self, namespace, key):
        if namespace != APPEARANCE or key not in self.values:
            raise dbus.exceptions.DBusException(
                "Requested setting not found", name="org.freedesktop.portal.Error.NotFound")
        return dbus.UInt32(self.values[key])

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def Read(self, namespace, key):
        # As in every version: the value wrapped once more.
        return dbus.types.Variant(self.value(namespace, key), variant_level=1)

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def ReadOne(self, namespace, key):
        return self.value(namespace, key)

    @dbus.service.method(SETTINGS, in_signature="as", out_signature="a{sa{sv}}",
                         async_callbacks=("reply", "error"))
    def ReadAll(self, namespaces, reply, error):
        if self.hang:
            return
        reply(self.read_all(namespaces))

    def read_all(self, namespaces):
        if namespaces and APPEARANCE not in namespaces and "" not in namespaces:
            return dbus.Dictionary({}, signature="sa{sv}")
        inner = dbus.Dictionary({k: dbus.UInt32(v) for k, v in self.values.items()},
                                signature="sv")
        return dbus.Dictionary({APPEARANCE: inner}, signature="sa{sv}")

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, namespace, key, value):
        pass

    @dbus.service.method("org.example.PortalStandIn", in_signature="su", out_signature="")
    def Set(self, key, value):
        self.values[key] = int(value)
        self.SettingChanged(APPEARANCE, key, dbus.UInt32(value))

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == SETTINGS and name == "version":
            return dbus.UInt32(2)
        raise dbus.exceptions.DBusException("no such property",
                                            name="org.freedesktop.DBus.Error.InvalidArgs")


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus, {"color-scheme": int(sys.argv[1]), "contrast": int(sys.argv[2])},
                    sys.argv[3:] == ["hang"])
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del portal, name


if __name__ == "__main__":
    main()
