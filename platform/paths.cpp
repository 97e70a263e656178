#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

// The entry of folder named like name, ignoring case; name itself when none is.
QString matchCase(const QDir& folder, const QString& name) {
    if (name.isEmpty() || folder.exists(name))
        return name;
    const QStringList entries = folder.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

// The path of relative under base, its file name matched regardless of case.
QString under(const QString& base, const QString& relative) {
    const QFileInfo path(QDir::cleanPath(QDir(base).absoluteFilePath(relative)));
    return path.dir().filePath(matchCase(path.dir(), path.fileName()));
}

// The run-time folder named folder: the working folder's when it has one, else the program's.
QString runtimeFolder(const QString& folder) {
    const QFileInfo working(QDir::current(), folder);
    if (working.isDir())
        return working.absoluteFilePath();
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(folder);
}

} // namespace

QString dataFolder() {
    QString folder = qEnvironmentVariable("ZOMERSTAP_DATA");
    if (folder.isEmpty()) {
        const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        folder =
            (dataHome.isEmpty() ? QDir::homePath() + "/.local/share" : dataHome) + "/zomerstap";
    }
    QDir().mkpath(folder);
    return QDir(folder).absolutePath();
}

QString resolvePath(const QString& name) {
    QString path = name;
    path.replace(u'\\', u'/');
    if (path.startsWith(QLatin1String("c:/"), Qt::CaseInsensitive))
        return under(dataFolder(), path.mid(3));
    for (const QString& folder : {QStringLiteral("geluiden"), QStringLiteral("figuren")})
        if (path.startsWith(folder + u'/', Qt::CaseInsensitive))
            return under(runtimeFolder(folder), path.mid(folder.size() + 1));
    return under(QDir::currentPath(), path);
}

} // namespace platform
