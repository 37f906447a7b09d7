#include "output/save_file.h"

#include "text/file_errors.h"

#include <cerrno>
#include <cstring>

namespace {

// The system's reason for a failed write: Qt's own text for it is not always set.
QString WriteFailureReason(const QSaveFile& file, int systemError) {
    return systemError != 0 ? QString::fromLocal8Bit(std::strerror(systemError)) : file.errorString();
}

}  // namespace

AtomicSaveFile::AtomicSaveFile(const QString& fileName) : fileName_(fileName), file_(fileName) {}

bool AtomicSaveFile::Open(QString* error) {
    // Unbuffered: a write the system refuses must fail here, before the
    // commit; a failing flush of the buffer would not stop the commit.
    if (file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return true;
    failed_ = true;
    if (error) *error = FileErrors::CannotCreate(fileName_, file_.errorString());
    return false;
}

bool AtomicSaveFile::Write(QByteArrayView bytes, QString* error) {
    if (failed_) return false;
    // Large pieces go out in parts so a failing write stops early.
    constexpr qsizetype Part = qsizetype(1) << 24;
    for (qsizetype done = 0; done < bytes.size(); done += Part) {
        const QByteArrayView part = bytes.sliced(done, qMin(Part, bytes.size() - done));
        errno = 0;
        if (file_.write(part.data(), part.size()) != part.size()) {
            const QString message = FileErrors::CannotWrite(fileName_, WriteFailureReason(file_, errno));
            file_.cancelWriting();
            return Fail(error, message);
        }
    }
    return true;
}

bool AtomicSaveFile::Commit(QString* error) {
    if (failed_) return false;
    errno = 0;
    if (file_.commit()) return true;
    return Fail(error, FileErrors::CannotWrite(fileName_, WriteFailureReason(file_, errno)));
}

bool AtomicSaveFile::Fail(QString* error, const QString& message) {
    failed_ = true;
    if (error) *error = message;
    return false;
}

bool SaveFileAtomically(const QString& fileName, QByteArrayView bytes, QString* error) {
    AtomicSaveFile file(fileName);
    return file.Open(error) && file.Write(bytes, error) && file.Commit(error);
}
