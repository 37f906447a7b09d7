/*
 * Builds the bottom panel's context menu and opens it at the mouse on request. The first item is
 * passed on as a signal, while the other file items are public for their owner to connect.
 */
#include "ui/main/status_popup.h"

#include "playback/playback_control.h"
#include "ui/common/language_text.h"
#include "ui/common/menu_item.h"
#include "ui/main/quick_search.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

StatusPopup::StatusPopup(QWidget& panel, const PlaybackControl& playback, QuickSearchItems& quickSearch) : QObject(&panel) {
    akpopup = new QMenu(&panel);
    akpopup->setObjectName(QStringLiteral("akpopup"));
    akp1 = AddMenuItem(*akpopup, "akp1");
    akp2 = AddMenuItem(*akpopup, "akp2");
    akp3 = AddMenuItem(*akpopup, "akp3");
    akp4 = AddMenuItem(*akpopup, "akp4");
    connect(akp1, &QAction::triggered, this, &StatusPopup::akp1Click);
    quickSearch.AddStatusItems(*akpopup);

    // The panel's controls leave their context menu to the panel.
    panel.setContextMenuPolicy(Qt::CustomContextMenu);
    // With the menu as context object, the connection ends when the menu is destroyed. The player
    // is checked at each request, since a song may come or go after construction.
    connect(&panel, &QWidget::customContextMenuRequested, akpopup, [this, &panel, &playback](const QPoint& point) {
        // The request's point is in the panel's coordinates, but popup() wants screen coordinates.
        if (playback.AudioPlayer) akpopup->popup(panel.mapToGlobal(point));
    });
}

void StatusPopup::sprache(bool german) {
    akp1->setText(LanguageText(german, "Informationen über Datei anzeigen", "Show File Information"));
    akp2->setText(LanguageText(german, "Datei Eigenschaften", "Properties"));
    akp3->setText(LanguageText(german, "Übergeordneten Ordner öffnen", "Open File Folder"));
    akp4->setText(LanguageText(german, "Datei in Zwischenablage kopieren", "Copy File To Clipboard"));
}
