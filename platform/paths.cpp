/*
 * Turns the names the program uses for its files into real paths, finds the folders with sounds
 * and pictures, and tells the player when a folder is missing. resolvePath() picks a base folder
 * by how the name starts and leaves the rest to under(), which matches the case of the file name.
 * Nothing is remembered between calls: the environment and the search path are read afresh each
 * time, and dataFolder() also tries to make its folder.
 */
#include "platform/paths.h"

#include "platform/recordfile.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

// The entry of folder named like name, ignoring case; name itself when none is.
QString matchCase(const QDir& folder, const QString& name) {
    // An exact match wins over one that differs in case and saves listing the folder.
    if (name.isEmpty() || folder.exists(name))
        return name;
    // Sorted by name, so that among entries differing only in case the same one is found each
    // time.
    const QStringList entries = folder.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    // A file still to be created keeps the spelling it was asked for.
    return name;
}

// The path of relative under base, its file name matched regardless of case.
QString under(const QString& base, const QString& relative) {
    // Only the last part of the path is matched regardless of case; folders before it must be
    // spelled as on disk. A relative that is itself a full path replaces base.
    const QFileInfo path(QDir::cleanPath(QDir(base).absoluteFilePath(relative)));
    return path.dir().filePath(matchCase(path.dir(), path.fileName()));
}

const QString Sounds = "geluiden";
const QString Pictures = "figuren";

// The first run-time folder named folder on the search path; empty when there is none.
QString findRuntimeFolder(const QString& folder) {
    for (const QString& base : runtimeSearchPath()) {
        const QFileInfo candidate(QDir(base), folder);
        if (candidate.isDir())
            return candidate.absoluteFilePath();
    }
    return {};
}

// The run-time folder named folder, the working folder's when none is found.
QString runtimeFolder(const QString& folder) {
    const QString found = findRuntimeFolder(folder);
    // The result may name a folder that doesn't exist; opening a file there then fails in the
    // ordinary way.
    return found.isEmpty() ? QDir::current().absoluteFilePath(folder) : found;
}

} // namespace

QString dataFolder() {
    QString folder = qEnvironmentVariable("ZOMERSTAP_DATA");
    if (folder.isEmpty()) {
        // Without either variable Qt would answer a folder in the root of the disk.
        if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME") && qEnvironmentVariableIsEmpty("HOME"))
            return {};
        const QString dataHome =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (QDir::isRelativePath(dataHome))
            return {};
        folder = dataHome + "/zomerstap";
    }
    // A failure isn't reported here: the path is returned all the same, and
    // reportMissingDataFolder() checks whether the folder is there. A relative $ZOMERSTAP_DATA is
    // made absolute from the working folder.
    QDir().mkpath(folder);
    return QDir(folder).absolutePath();
}

void reportMissingDataFolder() {
    const QString folder = dataFolder();
    const QString lost = "De namen en de punten van de spelers worden niet bewaard.";
    if (folder.isEmpty())
        MsgBox("Er is geen map voor de spelers en hun punten: HOME en "
               "XDG_DATA_HOME zijn allebei leeg of geen volledig pad. " +
                   lost,
               "Zomerstap");
    else if (!QFileInfo(folder).isDir())
        MsgBox(QString("De map %1 voor de spelers en hun punten kan niet worden gemaakt: "
                       "%2. ")
                       .arg(folder, folderProblem(folder)) +
                   lost,
               "Zomerstap");
}

QStringList runtimeSearchPath() {
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList folders{QDir::currentPath(), program.absolutePath(),
                        QDir::cleanPath(program.absoluteFilePath(ZS_SHARE_FROM_PROGRAM))};
    for (const QString& xdg :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(xdg).absoluteFilePath("zomerstap");
    // Keeps the first of equal paths, so the order of the search stays the same and the message
    // lists no folder twice.
    folders.removeDuplicates();
    return folders;
}

QString resolvePath(const QString& name) {
    QString path = name;
    path.replace(u'\\', u'/');
    // The backslashes are already slashes here, so "C:\namen.dat" leaves "namen.dat" to look up in
    // the data folder.
    if (path.startsWith("c:/", Qt::CaseInsensitive)) {
        const QString folder = dataFolder();
        return folder.isEmpty() ? QString() : under(folder, path.mid(3));
    }
    // The slash is part of the test, so "figurenlijst.txt" doesn't count as lying in "figuren".
    // For "figuren/03R.gif" the rest starts at 8, just past the slash.
    for (const QString& folder : {Sounds, Pictures})
        if (path.startsWith(folder + u'/', Qt::CaseInsensitive))
            return under(runtimeFolder(folder), path.mid(folder.size() + 1));
    return under(QDir::currentPath(), path);
}

void reportMissingRuntimeFolders() {
    const bool sounds = !findRuntimeFolder(Sounds).isEmpty();
    const bool pictures = !findRuntimeFolder(Pictures).isEmpty();
    if (sounds && pictures)
        return;
    // The single-folder text is reached only when exactly one is missing, so a found sounds folder
    // means that the pictures are lacking.
    const QString missing =
        !sounds && !pictures
            ? "De mappen \"geluiden\" en \"figuren\" zijn niet gevonden."
            : QString("De map \"%1\" is niet gevonden.").arg(sounds ? Pictures : Sounds);
    const QString without = !sounds && !pictures ? "geluid en zonder de prenten van de blaadjes"
                            : !sounds            ? "geluid"
                                                 : "de prenten van de blaadjes";
    MsgBox(missing + "\nGezocht in:\n" + runtimeSearchPath().join(u'\n') +
               "\n\nHet spel werkt verder zonder " + without + u'.',
           "Zomerstap");
}

} // namespace platform
