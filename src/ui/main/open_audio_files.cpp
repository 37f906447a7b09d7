#include "ui/main/open_audio_files.h"

#include "ui/common/kept_file_dialog.h"
#include "ui/main/add_paths_run.h"

#include <QFileDialog>
#include <QStringList>
#include <QTreeView>

namespace {

// The dialog's form of the filter: "Text (patterns)", the patterns separated
// by blanks. "*.*" takes every name, as it does on Windows; a name without
// a dot has none here.
QStringList NameFiltersOf(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            if (pattern == u"*.*") pattern = QStringLiteral("*");
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}

}  // namespace

OpenAudioFiles::OpenAudioFiles(QWidget& window, SongStore& store, StoreJobRunner& jobs, QAbstractItemView& lv, const QString& audioFilter)
    : QObject(&window), window_(window), store_(store), jobs_(jobs), lv_(lv), audioFilter_(audioFilter) {
    open_audio_files = MakeKeptFileDialog(&window, "open_audio_files");
    open_audio_files->setOption(QFileDialog::DontUseNativeDialog);
    // All rows of its detail view are one line high; told so, it does not
    // measure the text of each selected row: selecting 10,000 files stalled
    // 255-278 ms on two cores without, 128-154 ms with it
    // (window_actions_bench). The rest is Qt's check of each name for the
    // Open button, which looks for each in the folder's list of names.
    for (QTreeView* view : open_audio_files->findChildren<QTreeView*>()) view->setUniformRowHeights(true);
    // The entries show their texts only, as the filter gives them.
    open_audio_files->setOption(QFileDialog::HideNameFilterDetails);
    open_audio_files->setAcceptMode(QFileDialog::AcceptOpen);
    open_audio_files->setFileMode(QFileDialog::ExistingFiles);
}

void OpenAudioFiles::m_opendateiClick() {
    const QStringList filters = NameFiltersOf(audioFilter_);
    // The entry chosen last stays chosen while the filter stays the same.
    if (open_audio_files->nameFilters() != filters) open_audio_files->setNameFilters(filters);
    // The names the dialog hands over as it is accepted: asking it again
    // costs 10 ms more for 10,000 files.
    QStringList chosen;
    const QMetaObject::Connection taking =
        connect(open_audio_files, &QFileDialog::filesSelected, this, [&chosen](const QStringList& files) { chosen = files; });
    open_audio_files->exec();
    disconnect(taking);
    if (chosen.isEmpty()) {
        RefreshToLastRow(store_, lv_);
        return;
    }
    RunAddPaths(jobs_, store_, lv_, window_, chosen, AddedPaths::Files);
}
