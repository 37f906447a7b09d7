#include "output/save_file.h"

#include "text/file_errors.h"
#include "text/file_name_bytes.h"
#include "text/file_status.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString SystemReason(int systemError) { return QString::fromLocal8Bit(std::strerror(systemError)); }

// The system's reason for a failed write: Qt's own text for it is not always set.
QString WriteFailureReason(const QFileDevice& file, int systemError) {
    return systemError != 0 ? SystemReason(systemError) : file.errorString();
}

}  // namespace

AtomicSaveFile::AtomicSaveFile(const QString& fileName)
    : fileName_(fileName), stream_(FileStatus::IsStream(fileName)), file_(stream_ ? QString() : fileName) {}

QFileDevice& AtomicSaveFile::Device() { return stream_ ? static_cast<QFileDevice&>(streamFile_) : file_; }

bool AtomicSaveFile::Open(QString* error) {
    // Unbuffered: a write the system refuses must fail here, before the
    // commit; a failing flush of the buffer would not stop the commit.
    constexpr QIODevice::OpenMode Mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (!stream_) {
        if (file_.open(Mode)) return true;
        return Fail(error, FileErrors::CannotCreate(fileName_, file_.errorString()));
    }
    // A descriptor's name stands for the descriptor itself, at its own
    // offset: opening the name anew would start a file behind it at its
    // first byte.
    if (const int descriptor = FileStatus::DescriptorNamed(fileName_); descriptor >= 0) {
        if (streamFile_.open(descriptor, Mode, QFileDevice::DontCloseHandle)) return true;
        return Fail(error, FileErrors::CannotCreate(fileName_, streamFile_.errorString()));
    }
    const int descriptor = ::open(FileNameBytes::Encode(fileName_).constData(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) return Fail(error, FileErrors::CannotCreate(fileName_, SystemReason(errno)));
    if (streamFile_.open(descriptor, Mode, QFileDevice::AutoCloseHandle)) return true;
    ::close(descriptor);
    return Fail(error, FileErrors::CannotCreate(fileName_, streamFile_.errorString()));
}

bool AtomicSaveFile::Write(QByteArrayView bytes, QString* error) {
    if (failed_) return false;
    // Large pieces go out in parts so a failing write stops early.
    constexpr qsizetype Part = qsizetype(1) << 24;
    for (qsizetype done = 0; done < bytes.size(); done += Part) {
        const QByteArrayView part = bytes.sliced(done, qMin(Part, bytes.size() - done));
        errno = 0;
        if (Device().write(part.data(), part.size()) != part.size()) {
            const QString message = FileErrors::CannotWrite(fileName_, WriteFailureReason(Device(), errno));
            if (!stream_) file_.cancelWriting();
            return Fail(error, message);
        }
    }
    return true;
}

bool AtomicSaveFile::Commit(QString* error) {
    if (failed_) return false;
    errno = 0;
    if (stream_) {
        streamFile_.close();
        if (streamFile_.error() == QFileDevice::NoError) return true;
    } else if (file_.commit()) {
        return true;
    }
    return Fail(error, FileErrors::CannotWrite(fileName_, WriteFailureReason(Device(), errno)));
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
