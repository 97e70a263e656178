#pragma once

#include <QByteArray>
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

} // namespace platform
