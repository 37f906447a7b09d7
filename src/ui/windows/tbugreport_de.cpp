/*
 * Supplies the German wording for the bug report window; all behaviour comes from the
 * BugReportWindow base class, which receives the texts together with the object name.
 */
#include "ui/windows/tbugreport_de.h"

namespace {

// The entries are matched to the fields of BugReportTexts by position, so their order must be the
// same as in the English table. Adjacent literals join into one string and only a comma ends an
// entry: a comma lost or added inside the long texts shifts all that follow. The second entry is
// HTML and needs &gt; for a greater-than sign, while the last is laid out with plain line breaks.
const BugReportTexts GermanTexts = {
    "Fehler oder Verbesserung melden",
    "<h3>Fehler oder Verbesserung melden</h3>"
    "<p>Etwas funktioniert nicht, wie es soll, oder Ihnen fehlt etwas? Ein Bericht hilft, wenn er zeigt, "
    "wie es dazu kommt. So geht es:</p>"
    "<ol>"
    "<li>Klicken Sie auf <b>Bericht kopieren</b>. In der Zwischenablage liegt dann eine Vorlage mit den Versionen "
    "von Tunebarrow, Qt und GStreamer und Ihrem System.</li>"
    "<li>Fügen Sie die Vorlage dort ein, wo Sie Fehler zu Tunebarrow melden: im Fehlerverzeichnis des Projekts "
    "oder Ihrer Distribution, oder in einer Nachricht an die Person, die Ihnen das Programm eingerichtet hat.</li>"
    "<li>Beschreiben Sie, was Sie getan haben, was geschehen ist und was Sie erwartet hatten.</li>"
    "<li>Spielt ein Song nicht, kopieren Sie die Zeilen aus <i>Wiedergabe &gt; Fehlermeldungen..</i> dazu. "
    "Liest das Programm die Angaben einer Datei falsch, zeigt <tt>tunebarrow-cli info --raw DATEI</tt>, "
    "was es liest.</li>"
    "<li>Wenn es geht, legen Sie eine kleine Datei oder Playlist bei, mit der sich der Fehler zeigt.</li>"
    "</ol>"
    "<p>Für einen Wunsch genügt eine kurze Beschreibung, was Sie tun möchten und wo im Programm.</p>",
    "Bericht kopieren",
    "Die Vorlage ist in der Zwischenablage.",
    "Fehlerbericht zu Tunebarrow",
    "Sprache",
    "Was haben Sie getan?\n\n\n"
    "Was ist geschehen?\n\n\n"
    "Was hatten Sie erwartet?\n\n\n"
    "Schritte, mit denen sich der Fehler wiederholen lässt:\n1.\n2.\n3.\n\n"
    "Betroffene Dateien (Art, Größe der Playlist):\n\n\n"
    "Zeilen aus \"Fehlermeldungen\":\n",
};

}  // namespace

Tbugreport_de::Tbugreport_de(QWidget* parent) : BugReportWindow("bugreport_de", GermanTexts, parent) {}
