/*
 * Holds a whole file of fixed-length records in memory between open() and close(). open() fills
 * bytes_ from disk, get() and put() work on that buffer by offset, and close() writes it back when
 * put() has set changed_. What is put therefore reaches the disk only through a close() that
 * succeeds. open() and close() both leave their reason in error_, worded by failure().
 */
#include "platform/recordfile.h"

#include "platform/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

enum class Action { Open, Write };

// Why the file at path couldn't be opened or written (bytes long), as a sentence.
QString failure(const QString& path, Action action, QFileDevice::FileError error, qint64 bytes) {
    const QFileInfo file(path);
    const QFileInfo folder(file.path());
    // -1 when the volume isn't known, which is why the test below asks for available >= 0 before
    // comparing.
    const qint64 available = QStorageInfo(folder.absoluteFilePath()).bytesAvailable();
    QString reason;
    // The missing folder is tested first, as the later tests on space and access mean little
    // without one.
    if (!folder.isDir())
        reason = QStringLiteral("de map bestaat niet");
    else if (action == Action::Write &&
             (error == QFileDevice::ResourceError || (available >= 0 && available < bytes)))
        reason = QStringLiteral("de schijf is vol");
    else if (error == QFileDevice::PermissionsError ||
             (file.exists() && !(action == Action::Open ? file.isReadable() : file.isWritable())) ||
             ((action == Action::Write || !file.exists()) && !folder.isWritable()))
        reason = QStringLiteral("geen toegang");
    else
        reason = QStringLiteral("onbekende fout");
    const QString verb =
        action == Action::Open ? QStringLiteral("geopend") : QStringLiteral("geschreven");
    return QStringLiteral("Het bestand %1 kan niet worden %2: %3.").arg(path, verb, reason);
}

} // namespace

RecordFile::RecordFile(QString path, int recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {}

bool RecordFile::open() {
    bytes_.clear();
    changed_ = false;
    error_.clear();
    QFile file(path_);
    // ReadWrite creates a missing file without truncating one that appeared meanwhile.
    if (!file.open(file.exists() ? QIODevice::ReadOnly : QIODevice::ReadWrite)) {
        error_ = failure(path_, Action::Open, file.error(), 0);
        return false;
    }
    bytes_ = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error_ = failure(path_, Action::Open, file.error(), 0);
        bytes_.clear();
        return false;
    }
    return true;
}

int RecordFile::count() const {
    // The division drops a partial record: 25 bytes at length 10 count as 2.
    return int(bytes_.size() / recordLength_);
}

QString RecordFile::get(int n) const {
    if (n < 1 || n > count())
        return QString(recordLength_, u' ');
    return fromCp1252(bytes_.mid(qsizetype(n - 1) * recordLength_, recordLength_));
}

void RecordFile::put(int n, const QString& text) {
    Q_ASSERT(n >= 1);
    if (n < 1)
        return;
    const qsizetype start = qsizetype(n - 1) * recordLength_;
    // Fills any gap with blanks. At length 10, put(4) on a 20-byte file has start 30 and appends
    // 20 bytes.
    if (bytes_.size() < start + recordLength_)
        bytes_.append(QByteArray(start + recordLength_ - bytes_.size(), ' '));
    // One byte per character, padded or cut to the exact length, so the records after this one
    // don't shift.
    bytes_.replace(start, recordLength_, toCp1252(text).leftJustified(recordLength_, ' ', true));
    changed_ = true;
}

bool RecordFile::close() {
    if (!changed_)
        return true;
    // The new content goes to a temporary file beside the old one, which replaces it only once
    // everything is on disk.
    QSaveFile file(path_);
    // The order matters: flush() hands Qt's buffer to the system, fsync() forces it to disk, and
    // only then does commit() rename. A failure leaves changed_ set, so close() can be tried
    // again.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes_) != bytes_.size() || !file.flush() ||
        ::fsync(file.handle()) != 0 || !file.commit()) {
        error_ = failure(path_, Action::Write, file.error(), bytes_.size());
        return false;
    }
    changed_ = false;
    return true;
}

} // namespace platform
