#include "ui/common/error_message_box.h"

#include "playback/audio_play_error.h"
#include "ui/common/application_title.h"

#include <QApplication>
#include <QMessageBox>

void ShowingErrors(QWidget* parent, const std::function<void()>& command) {
    QString message;
    try {
        command();
        return;
    } catch (const EcbAudioPlayError& error) {
        message = error.Message();
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    }
    // The engine's messages put the framework's text after a CR.
    message.replace(u'\r', u'\n');
    QMessageBox::critical(parent, ApplicationTitle, message);
}

void ShowFileError(QWidget* window, const QString& message) {
    QMessageBox::critical(window, window->windowTitle(), message);
}
