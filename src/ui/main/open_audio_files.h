#pragma once

#include <QObject>

class QAbstractItemView;
class QFileDialog;
class QString;
class QWidget;
class SongStore;
class StoreJobRunner;

// "Datei oder Dateien öffnen..": the open dialog `open_audio_files`, several
// files at once, with the audio filter of the menu "Datei" in the current
// language. The chosen files are added in the dialog's order, as a store
// job; then, or at once when the dialog is cancelled, the list is refreshed
// and scrolled to its last row.
class OpenAudioFiles : public QObject {
    Q_OBJECT
public:
    // `audioFilter` is read at each opening: the filter's entries and
    // patterns separated by "|", the patterns of one entry by ";".
    OpenAudioFiles(QWidget& window, SongStore& store, StoreJobRunner& jobs, QAbstractItemView& lv, const QString& audioFilter);

    void m_opendateiClick();

private:
    QWidget& window_;
    SongStore& store_;
    StoreJobRunner& jobs_;
    QAbstractItemView& lv_;
    const QString& audioFilter_;
    QFileDialog* open_audio_files = nullptr;
};
