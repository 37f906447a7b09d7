// tunebarrow-picture: draws the text on standard input as a picture for the
// programs of Tunebarrow (see output/picture_request.h); only it loads the
// GUI library.
#include "output/picture_request.h"
#include "picture/text_picture.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// The graphical application looks up the session's runtime folder while it
// starts and warns when there is none; drawing offscreen needs none.
QtMessageHandler PreviousMessageHandler = nullptr;

void DropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR")) return;
    if (PreviousMessageHandler) PreviousMessageHandler(type, context, message);
}

int Fail(const QString& reason) {
    std::fprintf(stderr, "%s\n", reason.toUtf8().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // No display is needed, whatever the caller's session has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PreviousMessageHandler = qInstallMessageHandler(DropRuntimeFolderWarning);
    const QGuiApplication app(argc, argv);
    qInstallMessageHandler(PreviousMessageHandler);

    const std::optional<PictureRequest> request = ReadPictureRequest(QCoreApplication::arguments().mid(1));
    if (!request) return Fail(QStringLiteral("tunebarrow-picture is run by the programs of Tunebarrow only"));
    QFile input, output;
    if (!input.open(stdin, QIODevice::ReadOnly) || !output.open(stdout, QIODevice::WriteOnly)) {
        return Fail(QStringLiteral("The picture helper has no standard input or output"));
    }
    const QByteArray units = input.readAll();
    const QString text(reinterpret_cast<const QChar*>(units.constData()), units.size() / qsizetype(sizeof(QChar)));

    QString reason;
    const QImage picture = TextPicture(text, request->Settings, &reason);
    QByteArray bytes;
    if (picture.isNull() || !EncodePicture(picture, request->Format, &bytes, &reason)) return Fail(reason);
    if (output.write(bytes) != bytes.size() || !output.flush()) return Fail(output.errorString());
    return 0;
}
