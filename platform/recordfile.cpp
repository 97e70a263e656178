/*
 * Holds a file of fixed-length records in memory between open() and close(), and guards the folder
 * of such files with a lock file. get() and put() touch only the bytes in memory; close() alone
 * writes the changes to disk. RecordFile takes no lock itself, so a caller that changes a shared
 * file must hold a FolderLock from before open() until after close(). Failures become a Dutch
 * sentence, worked out from the error codes and the state of the path.
 */
#include "platform/recordfile.h"

#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

const QString lockName = "zomerstap.lock";
// A store takes milliseconds; a lock this old belongs to a program that hangs.
constexpr int staleLockMs = 30'000;
// Shorter than the stale time, so a program that hangs can make others report busy until its lock
// is 30 seconds old.
constexpr int lockWaitMs = 5'000;

// The temporary file of a close(): the file's name, a dot and six letters or digits.
bool isLeftover(QStringView name) {
    constexpr QStringView mark = u".dat.";
    constexpr qsizetype randomLength = 6;
    // Something must stand before the 11 characters of ".dat." and the random part:
    // "namen.dat.aB3xYz" counts, ".dat.aB3xYz" doesn't.
    if (name.size() <= mark.size() + randomLength)
        return false;
    const QStringView random = name.right(randomLength);
    return name.chopped(randomLength).endsWith(mark) &&
           std::all_of(random.begin(), random.end(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

enum class Action { Open, Write };

// The nearest of folder and the folders above it that exists.
QFileInfo nearestExisting(QFileInfo folder) {
    // Climbs one folder at a time; the tests for the root and for a path that no longer changes
    // make sure the loop ends.
    while (!folder.exists() && !folder.isRoot() && folder.absolutePath() != folder.filePath())
        folder = QFileInfo(folder.absolutePath());
    return folder;
}

// Why the file at path couldn't be opened or written (bytes long), as a sentence; systemError
// is the errno the failing call left.
QString failure(const QString& path, Action action, QFileDevice::FileError error, int systemError,
                qint64 bytes) {
    if (path.isEmpty())
        return "Er is geen map voor de bestanden van de spelers.";
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QFileInfo existing = nearestExisting(folder);
    const QStorageInfo storage(existing.absoluteFilePath());
    // -1 when the storage can't be determined, which is why the test for a full disk below asks
    // for at least 0.
    const qint64 available = storage.bytesAvailable();
    // The first reason that fits wins, so obstacles in the path itself come before the disk and
    // access rights. Opening a missing file has to create it, so a read-only disk or folder
    // matters then as it does for writing.
    QString reason;
    if (!existing.isDir())
        reason = QString("%1 is geen map").arg(existing.absoluteFilePath());
    else if (!folder.exists())
        reason = "de map bestaat niet";
    else if (file.isDir())
        reason = "er staat een map met die naam";
    else if ((action == Action::Write || !file.exists()) &&
             (systemError == EROFS || storage.isReadOnly()))
        reason = "de schijf mag alleen gelezen worden";
    else if (action == Action::Write &&
             (systemError == ENOSPC || systemError == EDQUOT ||
              error == QFileDevice::ResourceError || (available >= 0 && available < bytes)))
        reason = "de schijf is vol";
    else if (systemError == EACCES || systemError == EPERM ||
             error == QFileDevice::PermissionsError ||
             (file.exists() && !(action == Action::Open ? file.isReadable() : file.isWritable())) ||
             ((action == Action::Write || !file.exists()) && !folder.isWritable()))
        reason = "geen toegang";
    else if (systemError == EFBIG)
        reason = "het bestand wordt te groot";
    else
        reason = "onbekende fout";
    const QString verb = action == Action::Open ? "geopend" : "geschreven";
    // One arg() call fills in all three at once, so a "%2" inside the path is left alone.
    return QString("Het bestand %1 kan niet worden %2: %3.").arg(path, verb, reason);
}

} // namespace

RecordFile::RecordFile(QString path, int recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {}

bool RecordFile::open() {
    // Opening again drops records that were put but not yet written.
    bytes_.clear();
    changed_ = false;
    error_.clear();
    if (path_.isEmpty()) {
        error_ = failure(path_, Action::Open, QFileDevice::OpenError, 0, 0);
        return false;
    }
    QFile file(path_);
    // ReadWrite creates a missing file without truncating one that appeared meanwhile.
    errno = 0;
    // An existing file is opened for reading only, so one without write permission can still be
    // read.
    if (!file.open(file.exists() ? QIODevice::ReadOnly : QIODevice::ReadWrite)) {
        error_ = failure(path_, Action::Open, file.error(), errno, 0);
        return false;
    }
    bytes_ = file.readAll();
    // readAll() returns what it had before an error. Keeping that part would let a later put() and
    // close() replace the file with a shortened one.
    if (file.error() != QFileDevice::NoError) {
        error_ = failure(path_, Action::Open, file.error(), errno, 0);
        bytes_.clear();
        return false;
    }
    return true;
}

int RecordFile::count() const {
    // Rounds down: 25 bytes in records of 10 are 2 records. recordLength must not be 0.
    return int(bytes_.size() / recordLength_);
}

QString RecordFile::get(int n) const {
    if (n < 1 || n > count())
        return QString(recordLength_, u' ');
    // Windows-1252 has one byte per character, so record 3 of length 10 starts at byte 20.
    return fromCp1252(bytes_.mid(qsizetype(n - 1) * recordLength_, recordLength_));
}

void RecordFile::put(int n, const QString& text) {
    Q_ASSERT(n >= 1);
    if (n < 1)
        return;
    const qsizetype start = qsizetype(n - 1) * recordLength_;
    // Fills any gap with blanks and completes a partial last record. With length 10 and an empty
    // file, put(3) first grows it to 30 blanks and then replaces bytes 20 to 29.
    if (bytes_.size() < start + recordLength_)
        bytes_.append(QByteArray(start + recordLength_ - bytes_.size(), ' '));
    // The text is made exactly one record long; any other length would shift the records after it.
    bytes_.replace(start, recordLength_, toCp1252(text).leftJustified(recordLength_, ' ', true));
    changed_ = true;
}

bool RecordFile::close() {
    if (!changed_)
        return true;
    // The new content goes to a temporary file beside the old one, which replaces it only once
    // everything is on disk.
    QSaveFile file(path_);
    errno = 0;
    // The order matters: flush() hands Qt's buffer to the system, fsync() puts it on disk, and
    // only then does commit() rename the file over the old one. The first step that fails skips
    // the rest.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes_) != bytes_.size() || !file.flush() ||
        ::fsync(file.handle()) != 0 || !file.commit()) {
        error_ = failure(path_, Action::Write, file.error(), errno, bytes_.size());
        return false;
    }
    // Reached only after success; after a failure the records still count as changed, so close()
    // can be tried again.
    changed_ = false;
    return true;
}

FolderLock::FolderLock(const QString& folder) : folder_(folder), lock_(folder + u'/' + lockName) {
    lock_.setStaleLockTime(staleLockMs);
    // An empty folder is never locked. error() tells of the attempt just made, so it must be asked
    // after tryLock(). The lock is released when lock_ is destroyed.
    busy_ = !folder.isEmpty() && !lock_.tryLock(lockWaitMs) &&
            lock_.error() == QLockFile::LockFailedError;
}

QString FolderLock::error() const {
    return QString("De map %1 is bezet: een ander programma bewaart er gegevens.").arg(folder_);
}

void removeLeftovers(const QString& folder) {
    if (folder.isEmpty())
        return;
    QLockFile lock(folder + u'/' + lockName);
    lock.setStaleLockTime(staleLockMs);
    // Doesn't wait: cleaning up can be left to another time. Once taken, the lock is held until
    // the function returns, so no program that uses it is writing during the removal.
    if (!lock.tryLock(0))
        return;
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        if (isLeftover(name))
            dir.remove(name);
}

QString folderProblem(const QString& folder) {
    const QFileInfo existing = nearestExisting(QFileInfo(folder));
    if (!existing.isDir())
        return QString("%1 is geen map").arg(existing.absoluteFilePath());
    if (QStorageInfo(existing.absoluteFilePath()).isReadOnly())
        return "de schijf mag alleen gelezen worden";
    // The right to write in the nearest existing folder matters only while folder itself has still
    // to be made there.
    if (!QFileInfo(folder).exists() && !existing.isWritable())
        return "geen toegang";
    return "onbekende fout";
}

} // namespace platform
