#include "desktopscheme.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QFileInfo>
#include <QObject>
#include <QTimer>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kAccessibility = QStringLiteral("org.gnome.desktop.a11y.interface");
// Late answers still count; this only lets a hung portal's call be forgotten.
constexpr int kCallTimeoutMs = 2000;

// Portals of the first version wrap Read's value in one more variant; every value is taken
// out of however many it comes in.
QVariant unwrapped(QVariant value) {
    for (int depth = 0; depth < 4; ++depth) {
        if (value.userType() == qMetaTypeId<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        else if (value.userType() == qMetaTypeId<QDBusArgument>())
            value = qdbus_cast<QVariant>(value.value<QDBusArgument>());
        else
            break;
    }
    return value;
}

class DesktopListener final : public QObject {
    Q_OBJECT
public:
    void ask(QDBusConnection bus) {
        // Taken as the whole message: a slot typed (QString, QString, QDBusVariant) is refused
        // while the D-Bus types are not yet registered, and every change would be missed.
        bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                    SLOT(settingChanged(QDBusMessage)));
        QDBusMessage readAll =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("ReadAll"));
        readAll << QStringList{kAppearance, kAccessibility};
        auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(readAll, kCallTimeoutMs), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this, &DesktopListener::answered);
    }

    // Runs the event loop, user input aside, until the first answer or the bound.
    void await(std::chrono::milliseconds bound) {
        if (m_answered)
            return;
        QEventLoop loop;
        connect(this, &DesktopListener::settled, &loop, &QEventLoop::quit);
        QTimer::singleShot(bound, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

signals:
    void settled();

private slots:
    void settingChanged(const QDBusMessage& message) {
        const QVariantList arguments = message.arguments();
        if (arguments.size() != 3)
            return;
        take(arguments[0].toString(), arguments[1].toString(), arguments[2]);
        setScheme(schemeFor(m_preference));
    }

private:
    void answered(QDBusPendingCallWatcher* call) {
        const QDBusMessage reply = call->reply();
        call->deleteLater();
        m_answered = true;
        emit settled();
        // No portal, or one without settings: the classic scheme stays.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        const auto all = qdbus_cast<QMap<QString, QVariantMap>>(reply.arguments().constFirst());
        for (auto space = all.cbegin(); space != all.cend(); ++space)
            for (auto key = space->cbegin(); key != space->cend(); ++key)
                take(space.key(), key.key(), key.value());
        setScheme(schemeFor(m_preference));
    }

    void take(const QString& space, const QString& key, const QVariant& value) {
        const QVariant v = unwrapped(value);
        if (space == kAppearance && key == QStringLiteral("color-scheme"))
            m_preference.colorScheme = v.toUInt();
        else if (space == kAppearance && key == QStringLiteral("contrast"))
            m_preference.contrastKey = v.toUInt() == 1;
        else if (space == kAccessibility && key == QStringLiteral("high-contrast"))
            m_preference.highContrast = v.toBool();
    }

    DesktopPreference m_preference;
    bool m_answered = false;
};

DesktopListener* g_listener = nullptr;

// Without an address or the usual socket, asking for the session bus would make the D-Bus
// library try to start one, which costs far more than a frame.
bool sessionBusLikely() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

Scheme schemeFor(const DesktopPreference& preference) {
    const bool dark = preference.colorScheme == 1;
    if (preference.contrastKey || preference.highContrast)
        return dark ? Scheme::ContrastDark : Scheme::Contrast;
    return dark ? Scheme::Dark : Scheme::Light;
}

std::optional<Scheme> forcedScheme(QByteArrayView value) {
    if (value == "light")
        return Scheme::Light;
    if (value == "dark")
        return Scheme::Dark;
    if (value == "high-contrast")
        return Scheme::Contrast;
    if (value == "high-contrast-dark")
        return Scheme::ContrastDark;
    return std::nullopt;
}

void followDesktopScheme() {
    if (const auto forced = forcedScheme(qgetenv("ZARVICK_COLOR_SCHEME"))) {
        setScheme(*forced);
        return;
    }
    if (g_listener != nullptr || !sessionBusLikely())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    g_listener = new DesktopListener;
    g_listener->setParent(QCoreApplication::instance());
    g_listener->ask(bus);
}

void awaitDesktopScheme(std::chrono::milliseconds bound) {
    if (g_listener != nullptr)
        g_listener->await(bound);
}

} // namespace platform

#include "desktopscheme.moc"
