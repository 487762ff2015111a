#include "Platform/Qt/QtWorkspace.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "Platform/Qt/SessionBusNames.h"

namespace quorvel {
namespace {

QUrl parseUrl(std::string_view url) {
    return QUrl{QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())),
                QUrl::StrictMode};
}

bool isOpenable(const QUrl& url) {
    if (!url.isValid()) {
        return false;
    }
    const QString scheme = url.scheme();
    if (scheme == u"http" || scheme == u"https") {
        return !url.host().isEmpty();
    }
    return scheme == u"mailto" && !url.path().isEmpty();
}

}  // namespace

bool QtWorkspace::isOpenableUrl(std::string_view url) {
    return isOpenable(parseUrl(url));
}

bool QtWorkspace::openURL(std::string_view url, Opened opened) {
    const QUrl parsed = parseUrl(url);
    if (!isOpenable(parsed)) {
        return false;
    }
    // The encoded form has no spaces or control characters and never starts with "-", so
    // xdg-open takes it as the address it is.
    const QString encoded = QString::fromUtf8(parsed.toEncoded(QUrl::FullyEncoded));
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        // No event loop to hear of its end.
        return QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{encoded});
    }
    // xdg-open says by its exit status whether a handler took the address (3: none was found),
    // which it knows only once it has tried; its end is heard on the main thread, so that nothing
    // waits for it. It ends with the application, as a detached one would not: the browser it
    // started does not.
    auto* process = new QProcess(application);
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({encoded});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, opened](int exitCode, QProcess::ExitStatus status) {
                         if (opened) {
                             opened(status == QProcess::NormalExit && exitCode == 0);
                         }
                         process->deleteLater();
                     });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

bool QtWorkspace::launchApplication(const std::filesystem::path& executable,
                                    const std::vector<std::string>& arguments, std::string& error) {
    if (!executable.is_absolute()) {
        error = "not an absolute path";
        return false;
    }
    QStringList argumentList;
    for (const std::string& argument : arguments) {
        argumentList.append(QString::fromStdString(argument));
    }
    QProcess process;
    process.setProgram(QString::fromStdString(executable.string()));
    process.setArguments(argumentList);
    if (!process.startDetached()) {
        error = process.errorString().toStdString();
        return false;
    }
    return true;
}

bool QtWorkspace::isApplicationRunning(std::string_view bundleIdentifier) {
    return isApplicationBusNameOwned(QDBusConnection::sessionBus(), bundleIdentifier);
}

}  // namespace quorvel
