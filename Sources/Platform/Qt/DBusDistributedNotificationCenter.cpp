/*
 * Sends and receives named notifications as signals on a D-Bus connection. post() puts name and
 * object into one signal, and observe() returns an object that holds a match rule for as long as
 * it lives and passes each fitting signal to its handler. Sender and receiver share the path,
 * interface and signal constants as well as the argument order, name first and object second, so
 * these must change together.
 */
#include "Platform/Qt/DBusDistributedNotificationCenter.h"

#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <utility>

namespace quorvel {
namespace {

// The size is passed along because a string_view need not end in a null character.
QString qString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One subscription: a QObject because QtDBus delivers to a slot, and a DistributedObservation so
// that the caller ends it by destroying it.
class DBusObservation final : public QObject, public DistributedObservation {
    Q_OBJECT

  public:
    DBusObservation(QDBusConnection connection, QString service, QString name,
                    std::optional<QString> object, DistributedNotificationCenter::Handler handler)
        : connection_(std::move(connection)),
          service_(std::move(service)),
          name_(std::move(name)),
          object_(std::move(object)),
          handler_(std::move(handler)) {}

    // QtDBus finds the subscription to remove by comparing its arguments, so these must equal the
    // ones given in connect().
    ~DBusObservation() override {
        if (connected_) {
            connection_.disconnect(service_, QString::fromLatin1(path()),
                                   QString::fromLatin1(interface()), QString::fromLatin1(signal()),
                                   matchArguments(), QString(), this,
                                   SLOT(onPosted(QString, QString, QDBusMessage)));
        }
    }

    bool connect() {
        // The daemon filters by name (and object) already; with a service it delivers only what
        // that service's current owner sends, and QtDBus checks the sender again on arrival.
        connected_ = connection_.connect(service_, QString::fromLatin1(path()),
                                         QString::fromLatin1(interface()),
                                         QString::fromLatin1(signal()), matchArguments(), QString(),
                                         this, SLOT(onPosted(QString, QString, QDBusMessage)));
        return connected_;
    }

  private slots:
    // The trailing QDBusMessage parameter makes QtDBus hand over the whole message, which is where
    // the sender is read from. The SLOT() strings in connect() and the destructor must match this
    // signature.
    void onPosted(const QString& name, const QString& object, const QDBusMessage& message) {
        // Without object_ every object passes; with it only an equal one does. An observer of name
        // "a" and object "x" takes ("a", "x") but not ("a", "y"), and an empty object_ is still a
        // filter, unlike an absent one.
        if (name != name_ || (object_ && object != *object_)) {
            return;
        }
        // For a received signal, service() is the sender's unique connection name, not the
        // well-known name that observe() was given.
        handler_(DistributedNotification{name.toStdString(), object.toStdString(),
                                         message.service().toStdString()});
    }

  private:
    static const char* path() { return DBusDistributedNotificationCenter::objectPath; }
    static const char* interface() { return DBusDistributedNotificationCenter::interfaceName; }
    static const char* signal() { return DBusDistributedNotificationCenter::signalName; }

    // Entries match by position: the first is compared with the signal's first argument, the
    // second with its second. This is the order in which post() writes them.
    QStringList matchArguments() const {
        QStringList arguments{name_};
        if (object_) {
            arguments.append(*object_);
        }
        return arguments;
    }

    QDBusConnection connection_;
    QString service_;
    QString name_;
    std::optional<QString> object_;
    DistributedNotificationCenter::Handler handler_;
    // Stays false when connect() fails, so the destructor does not remove a subscription that was
    // never made.
    bool connected_ = false;
};

}  // namespace

DBusDistributedNotificationCenter::DBusDistributedNotificationCenter(QDBusConnection connection)
    : connection_(std::move(connection)) {}

// True means the message was handed to the connection for sending; it does not tell whether anyone
// observed it.
bool DBusDistributedNotificationCenter::post(std::string_view name, std::string_view object) {
    if (!connection_.isConnected()) {
        return false;
    }
    QDBusMessage message = QDBusMessage::createSignal(QString::fromLatin1(objectPath),
                                                      QString::fromLatin1(interfaceName),
                                                      QString::fromLatin1(signalName));
    message << qString(name) << qString(object);
    return connection_.send(message);
}

std::unique_ptr<DistributedObservation> DBusDistributedNotificationCenter::observe(
    std::string_view name, std::optional<std::string> object,
    std::optional<std::string> postedByOwnerOf, Handler handler) {
    if (!connection_.isConnected() || !handler) {
        return nullptr;
    }
    std::optional<QString> objectText;
    if (object) {
        objectText = QString::fromStdString(*object);
    }
    // An empty service name places no condition on the sender, so without postedByOwnerOf signals
    // from every connection are taken.
    auto observation = std::make_unique<DBusObservation>(
        connection_, postedByOwnerOf ? QString::fromStdString(*postedByOwnerOf) : QString(),
        qString(name), std::move(objectText), std::move(handler));
    if (!observation->connect()) {
        return nullptr;
    }
    // QtDBus sends the match rule without waiting for the daemon. A blocking call on the same
    // connection is answered only after the daemon has taken the rule, so nothing posted after
    // observe() returns can slip past it.
    connection_.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    // The reply to the call above is not examined, since only its arrival matters; an error reply
    // still leaves the observation in place.
    return observation;
}

}  // namespace quorvel

#include "DBusDistributedNotificationCenter.moc"
