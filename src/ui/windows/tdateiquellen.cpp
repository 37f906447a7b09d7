#include "ui/windows/tdateiquellen.h"

#include "library/song_store.h"
#include "ui/common/named_control.h"

#include <QAbstractListModel>
#include <QListView>
#include <QVBoxLayout>

namespace {

// The store's file sources as they are at each question: the list holds no copy.
class FileSourcesModel : public QAbstractListModel {
public:
    FileSourcesModel(const SongStore& store, QObject* parent) : QAbstractListModel(parent), store_(store) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(store_.FileSources.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // A view that has not reread yet may ask for a row that went.
        if (role != Qt::DisplayRole || index.parent().isValid()) return {};
        return store_.FileSources.value(index.row());
    }
    void Reread() {
        beginResetModel();
        endResetModel();
    }

private:
    const SongStore& store_;
};

}  // namespace

Tdateiquellen::Tdateiquellen(const SongStore& store, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("dateiquellen"));
    setWindowTitle(QStringLiteral("Quellen der Dateien"));
    quellen = NamedControl<QListView>("quellen", this);
    quellen->setModel(new FileSourcesModel(store, quellen));
    auto* stack = new QVBoxLayout(this);
    stack->addWidget(quellen);
}

void Tdateiquellen::showEvent(QShowEvent* event) {
    static_cast<FileSourcesModel*>(quellen->model())->Reread();
    QWidget::showEvent(event);
}
