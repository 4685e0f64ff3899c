#include "DesktopNotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace qtbackend
{

void NotifyDesktop(const std::string& programName, const QString& text)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
    {
        return;
    }
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QString name = QString::fromStdString(programName);
    // The desktop entry names the program and its icon in the notification.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral(CLASSDEMO_APP_ID)}};
    notify << name << 0U << QStringLiteral(CLASSDEMO_APP_ID) << name << text << QStringList()
           << hints << -1;
    bus.send(notify);
}

} // namespace qtbackend
