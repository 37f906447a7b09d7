/*
 * Runs window commands and turns what they throw into a message box; file errors get a box of
 * their own.
 */
#include "ui/common/error_message_box.h"

#include "playback/audio_play_error.h"
#include "ui/common/application_title.h"

#include <QApplication>
#include <QMessageBox>

#include <new>
#include <system_error>

// The handlers go from special to general: std::exception is a base of the two standard types
// above it and would take them if it came first. The box opens after the handlers, when the
// exception has already been dealt with.
void ShowingErrors(QWidget* parent, const std::function<void()>& command) {
    QString message;
    try {
        command();
        return;
    } catch (const EcbAudioPlayError& error) {
        message = error.Message();
    } catch (const std::bad_alloc&) {
        // The work gave up and left the list as it was.
        message = QStringLiteral("Out of memory");
    } catch (const std::system_error& error) {
        message = error.code() == std::errc::resource_unavailable_try_again
                      ? QStringLiteral("Out of memory (no thread could be started)")
                      : QString::fromUtf8(error.what());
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
