/*
 * Writes text as a picture file by having a separate helper program draw it. The format comes from
 * the file name's extension; the settings go to the helper as arguments, the text through its
 * standard input, and the picture comes back on its standard output. The target file is touched
 * only once the whole picture has arrived. The calling thread blocks until the helper ends, with
 * no time limit.
 */
#include "output/picture_output.h"

#include "output/picture_request.h"
#include "output/save_file.h"
#include "text/file_errors.h"
#include "text/path_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace {

// "BMP", "GIF", "JPEG", or empty for a name that is no picture.
QString PictureFormatOf(const QString& fileName) {
    const QString extension = PathNames::ExtensionOf(fileName).toUpper();
    if (extension == u".BMP") return QStringLiteral("BMP");
    if (extension == u".GIF") return QStringLiteral("GIF");
    if (extension == u".JPG" || extension == u".JPEG") return QStringLiteral("JPEG");
    return {};
}

// Found through the running program's own file, never the search path or the
// working folder; the relative path is the one between the installed folders.
QString PictureHelperPath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" TUNEBARROW_PICTURE_HELPER));
}

bool DrawPicture(const PictureRequest& request, const QString& text, QByteArray* bytes, QString* reason) {
    QProcess helper;
    const QString program = PictureHelperPath();
    helper.start(program, PictureRequestArguments(request));
    if (!helper.waitForStarted(-1)) {
        *reason = QStringLiteral("The picture helper %1 cannot be started: %2").arg(program, helper.errorString());
        return false;
    }
    // The text goes as raw UTF-16 units in the machine's byte order, without a NUL: "Abba" is 8
    // bytes.
    helper.write(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    // The end of input tells the helper that the text is complete, as its length is not sent along
    // with it.
    helper.closeWriteChannel();
    helper.waitForFinished(-1);
    if (helper.exitStatus() == QProcess::NormalExit && helper.exitCode() == 0) {
        *bytes = helper.readAllStandardOutput();
        return true;
    }
    // Only the last line of the error output becomes the reason. split gives at least one element
    // even for empty output, so last() always has something to return.
    const QList<QByteArray> messages = helper.readAllStandardError().trimmed().split('\n');
    *reason = helper.exitStatus() == QProcess::NormalExit && !messages.last().isEmpty()
                  ? QString::fromUtf8(messages.last())
                  : QStringLiteral("The picture helper %1 ended unexpectedly").arg(program);
    return false;
}

}  // namespace

bool IsPictureFileName(const QString& fileName) { return !PictureFormatOf(fileName).isEmpty(); }

bool WritePicture(const QString& fileName, const QString& text, const OutputSettings& settings, QString* error) {
    QString reason;
    QByteArray bytes;
    // SaveFileAtomically fills `error` itself; the lines below handle only a failed drawing.
    if (DrawPicture({PictureFormatOf(fileName), settings}, text, &bytes, &reason)) return SaveFileAtomically(fileName, bytes, error);
    if (error) *error = FileErrors::CannotCreate(fileName, reason);
    return false;
}
