#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

namespace platform {

// A file of fixed-length records numbered from 1, text in Windows-1252, no line ends. open()
// reads the whole file; close() writes it back, all or nothing, when a record was put.
class RecordFile {
public:
    RecordFile(QString path, int recordLength);

    // Reads the file, creating it empty when it is missing.
    bool open();
    // The whole records in the file; a partial last record doesn't count.
    int count() const;
    // Record n, exactly recordLength characters; blanks past the last whole record.
    QString get(int n) const;
    // Stores record n, padded with blanks or cut to recordLength; may extend the file.
    void put(int n, const QString& text);
    // Writes the file when anything was put; on failure the file on disk stays as it was.
    bool close();
    // After a failure: a sentence naming the file and the reason.
    QString error() const { return error_; }

private:
    QString path_;
    int recordLength_;
    QByteArray bytes_;
    bool changed_ = false;
    QString error_;
};

// The lock file of a folder of record files, held while the object lives, so that one program's
// read-modify-write of a file there never crosses another's. A lock whose program died is taken
// over; one held by a live program is waited for a few seconds.
class FolderLock {
public:
    explicit FolderLock(const QString& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Whether another program holds the lock still, so this one doesn't have it. A lock file
    // that can't be made at all (a folder that can't be written) doesn't count: the store
    // itself then reports why it fails.
    bool busy() const { return busy_; }
    // After busy(): a sentence naming the folder and the reason.
    QString error() const;

private:
    QString folder_;
    QLockFile lock_;
    bool busy_ = false;
};

// Removes what writes cut off between their temporary file and its rename left in folder
// ("<name>.dat.XXXXXX" beside a record file "<name>.dat"), unless another program holds the
// folder's lock and may be writing it now.
void removeLeftovers(const QString& folder);

// Why folder can't be made, in Dutch, as far as the file system tells: a file in the way, a disk
// that may only be read, no access.
QString folderProblem(const QString& folder);

} // namespace platform
