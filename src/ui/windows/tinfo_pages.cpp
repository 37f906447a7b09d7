/*
 * Supplies the caption and the HTML of each tab in the info window, in German or in English. The
 * fixed texts are pairs of raw string literals, one per language, while the About page is put
 * together at run time because it carries version numbers. InfoPages picks one side of each pair
 * by its flag and returns the pages in tab order; the window asks once for each language when it
 * is built and puts the results into two panels. The two sides of a pair are separate texts, so a
 * change of content has to be made in both.
 */
#include "ui/windows/tinfo_pages.h"

#include "ui/common/language_text.h"
#include "ui/common/program_versions.h"

namespace {

// The line of links at the top reaches eight sections, and each link works only while a section
// carries an anchor of the same name. The anchor names are the same in both languages, which lets
// Tinfo::ShowEncodingsHelp scroll both panels with one name; renaming an anchor here means
// renaming it in EnglishHelp too. The text also states defaults and limits as facts, such as UTF-8
// at every start or Interpret, Titel and Album as the columns searched at first, so it goes stale
// when that behaviour changes elsewhere.
const char* const GermanHelp = R"(
<h2>Hilfe</h2>
<p><a href="#add">Songs hinzufügen</a> · <a href="#play">Abspielen</a> · <a href="#search">Suchen</a> ·
<a href="#quick">Schnellsuchen</a> · <a href="#playlists">Playlists und Kodierungen</a> ·
<a href="#export">Export und Platzhalter</a> · <a href="#keys">Tastenkürzel</a> · <a href="#cli">tunebarrow-cli</a></p>

<h3><a name="add"></a>Songs hinzufügen</h3>
<ul>
<li><b>Datei &gt; Datei oder Dateien öffnen..</b> fügt gewählte Audiodateien (MP3, WAV, OGG, WMA) an die Playlist an.</li>
<li><b>Playlist &gt; Ordner Hinzufügen</b> (Strg+N) oder <b>Datei &gt; Ordner durchsuchen..</b> öffnet das Fenster
„Ordner Hinzufügen“. Es durchsucht einen Ordner nach den angekreuzten Dateitypen, mit „Auch alle Unterverzeichnisse
durchsuchen“ auch seine Unterordner. „Nur hinzufügen wenn Datei noch nicht in Playlist enthalten“ überspringt Dateien,
die schon in der Playlist stehen (Groß- und Kleinschreibung zählt dabei nicht). „Dateipfad relativ zum Programmpfad“
speichert Pfade unterhalb des Programmordners relativ, sodass eine Playlist mit dem Programm umziehen kann.
„Abbrechen“ hält die Suche an; was bis dahin hinzugefügt wurde, bleibt.</li>
<li>Dateien, Ordner und Playlists (.qbl) lassen sich aus dem Dateimanager auf die Liste ziehen.
<b>Playlist &gt; Songs aus Zwischenablage einfügen</b> (Strg+V) fügt Dateien ein, die im Dateimanager kopiert wurden.</li>
<li>Beim Start: <tt>tunebarrow lied.mp3 ~/Musik liste.qbl</tt>. Ein zweiter Start gibt seine Dateien an das laufende
Programm weiter.</li>
<li>Eine Zeile zeigt die Tags der Datei: ID3v1 und ID3v2 bei MP3, Vorbis-Kommentare bei OGG, den Dateikopf bei WMA.
Bei WAV und Dateien ohne Tags kommt alles aus dem Dateinamen: „Interpret - Titel.wav“ ergibt Interpret und Titel.</li>
</ul>

<h3><a name="play"></a>Abspielen</h3>
<ul>
<li>Doppelklick oder Enter auf einer Zeile spielt sie. <b>Wiedergabe</b> enthält Play, Stop (hält an der Stelle an),
Letztes Stück, Nächstes Stück, Wiederholen und Zufällige Wiedergabe.</li>
<li><b>Wiedergabe &gt; Letzte Stücke Anzeigen..</b> (Strg+L) zeigt die in dieser Sitzung gespielten Songs, den neuesten
zuerst; ein Doppelklick spielt einen davon noch einmal.</li>
<li>Ein Klick auf die Statuszeile wechselt zwischen dem Song und der Anzahl der Songs. Kann ein Song nicht gespielt
werden, steht der Grund unter <b>Wiedergabe &gt; Fehlermeldungen..</b>, und der nächste Song beginnt.</li>
<li>Ein Klick auf einen Spaltenkopf sortiert die Liste nach dieser Spalte, ein zweiter Klick umgekehrt.</li>
</ul>

<h3><a name="search"></a>Suchen</h3>
<p><b>Suche &gt; Suche</b> (Strg+F) zeigt die Suchleiste. Suchbegriff eingeben, dann Enter oder „Suchen“: die Liste zeigt
die gefundenen Songs, die Statuszeile ihre Anzahl und Spielzeit. „Alle Zeigen“ oder ein leerer Suchbegriff zeigt wieder
die ganze Playlist. „Optionen“ zeigt die Suchoptionen links neben der Liste, <b>Suche &gt; Suchoptionen (in neuem
Fenster)</b> dieselben Optionen in einem eigenen Fenster; beide zeigen immer dasselbe.</p>
<ul>
<li><b>Spalten</b> Interpret, Titel, Länge, Album, Track, Jahr, Genre, Pfad: wo gesucht wird. Die Länge wird so
durchsucht, wie sie dasteht, etwa „3:05“. „Alle Spalten“ und „Keine Spalte“ kreuzen alle an oder keine; „Standard“
stellt alle Optionen auf den Anfang zurück (Interpret, Titel, Album; Ganzes Wort; alles andere aus).</li>
<li><b>Groß und Klein</b>: die Groß- und Kleinschreibung zählt.</li>
<li><b>Exakter Begriff</b>: der Begriff muss ein ganzer Spaltenwert sein („Abba“ findet „ABBA“, nicht „Abba Gold“).</li>
<li><b>Inverse Suche</b>: zeigt die Songs, die nicht passen.</li>
<li><b>Ganzes Wort</b>: der ganze Text mit seinen Leerzeichen ist ein Begriff. <b>UND-Suche</b>: der Text wird an den
Leerzeichen geteilt, jedes Wort muss vorkommen. <b>ODER-Suche</b>: ein Wort genügt. Zwei Leerzeichen hintereinander
ergeben ein leeres Wort, das nie vorkommt.</li>
<li><b>RegEx</b> (Kästchen in der Suchleiste oder <b>Suche &gt; Suchen mit Regulären Ausdrücken</b>): der Begriff ist
ein regulärer Ausdruck (PCRE2). Groß und Klein zählt nicht, außer der Ausdruck beginnt mit <tt>(?-i)</tt>; dabei werden
nur A–Z gleichgesetzt, Umlaute passen nur so, wie sie geschrieben sind. Jede gewählte Spalte steht auf einer eigenen
Zeile, darum markieren <tt>^</tt> und <tt>$</tt> Anfang und Ende eines Spaltenwerts: <tt>^wat</tt> findet Titel, die mit
„Wat“ beginnen. „Exakter Begriff“ setzt den Ausdruck zwischen <tt>^</tt> und <tt>$</tt>. Ein fehlerhafter Ausdruck
findet nichts; die Suchleiste nennt den Fehler.</li>
<li><b>Suche &gt; Ergebnis als Playlist speichern</b> speichert die Songs der letzten Suche. Wer während einer Suche
Songs löscht, löscht sie nur aus dem Ergebnis.</li>
</ul>

<h3><a name="quick"></a>Schnellsuchen</h3>
<p>Rechtsklick auf eine Zeile: „Songs von diesem Interpreten..“, „Songs mit diesem Titel..“, „.. dieser Länge“,
„.. diesem Album“, „.. dieser Tracknummer“, „.. diesem Jahr“ und „.. diesem Genre“ finden jeden Song, dessen Spalte
genau den Wert der Zeile hat (Groß und Klein egal). „Songs im selben Ordner..“ findet die Songs, deren Pfad den Ordner
der Zeile enthält, Unterordner eingeschlossen. Ein Rechtsklick auf die untere Leiste bietet dieselben Suchen für den
Song im Player; seine Datei wird dafür neu gelesen. Danach gelten wieder Ihre eigenen Suchoptionen; der Begriff bleibt
in der Suchleiste stehen.</p>

<h3><a name="playlists"></a>Playlists und Kodierungen</h3>
<ul>
<li>Eine Playlist ist eine Textdatei mit der Endung .qbl: eine Zeile pro Song, die acht Felder durch „|“ getrennt.</li>
<li><b>Playlist &gt; Playlist Laden</b> ersetzt die Playlist, <b>Playlist Hinzuladen</b> (Strg+O) hängt an,
<b>Playlist Speichern</b> (Strg+S) speichert; fehlt „.qbl“ im Namen, wird es angehängt.</li>
<li>Relative Pfade werden unterhalb des Programmordners und der Ordner der geladenen Playlists gesucht. Pfade aus einer
unter Windows geschriebenen Playlist („\“ statt „/“) werden mit „\“ als Trennzeichen gelesen. Das Startfenster zeigt
die Playlists, die neben dem Programm liegen.</li>
<li><b>Einstellungen &gt; Speicheroptionen..</b> wählt die Kodierung, in der Playlists und Exporte geschrieben werden:
ANSI (Windows-1252), UTF-7, UTF-7 ohne Kennung, UTF-8 (beim Start), UTF-16 und UTF-32, jeweils Little oder Big Endian.
Beim Lesen erkennt das Programm die Kodierung an den ersten Bytes; eine Datei ohne Kennung wird als ANSI gelesen.</li>
<li>Endet ein Dateiname auf .bmp, .gif, .jpg oder .jpeg, entsteht ein Bild des Textes, in der Schrift und auf der
Hintergrundfarbe aus demselben Fenster. Da „.qbl“ oder „.txt“ sonst angehängt wird, heißt so eine Datei etwa
<tt>liste.qbl.jpg</tt> oder <tt>liste.txt.gif</tt>. Die Farbe lässt sich als #RRGGBB eintippen oder mit „Hintergrundfarbe..“
wählen.</li>
<li>Diese Wahl gilt, bis das Programm endet; jeder Start beginnt mit UTF-8, Courier New und Weiß.</li>
</ul>

<h3><a name="export"></a>Export und Platzhalter</h3>
<p><b>Datei &gt; Export als Text/HTML Tabelle..</b> schreibt eine Zeile pro Song der ganzen Playlist nach einer Vorlage.
Die Platzhalter gelten in beiden Sprachen; Groß und Klein zählt, alles andere ist Text:</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><td><tt>%123%</tt></td><td>laufende Nummer (mit „Führende Nullen“ gleich breit)</td></tr>
<tr><td><tt>%interpret%</tt>, <tt>%artist%</tt></td><td>Interpret</td></tr>
<tr><td><tt>%titel%</tt>, <tt>%title%</tt></td><td>Titel</td></tr>
<tr><td><tt>%länge%</tt>, <tt>%length%</tt></td><td>Länge, etwa 3:05</td></tr>
<tr><td><tt>%album%</tt></td><td>Album</td></tr>
<tr><td><tt>%track%</tt></td><td>Tracknummer</td></tr>
<tr><td><tt>%jahr%</tt>, <tt>%year%</tt></td><td>Jahr</td></tr>
<tr><td><tt>%genre%</tt></td><td>Genre</td></tr>
<tr><td><tt>%pfad%</tt>, <tt>%path%</tt></td><td>Pfad, wie er in der Playlist steht</td></tr>
<tr><td><tt>%dateiname%</tt>, <tt>%filename%</tt></td><td>nur der Dateiname</td></tr>
<tr><td><tt>%tab%</tt></td><td>Grenze zwischen zwei Zellen einer HTML-Tabelle; im Text bleibt er stehen</td></tr>
</table>
<p>Dazu: Filter (ein Wort in gewählten Spalten), Suchen und Ersetzen, HTML-Tabelle, Sortieren, doppelte und leere
Einträge entfernen, automatisches Update. „Zwischenablage“ kopiert das Ergebnis, „Liste Speichern“ speichert es
(„.txt“ oder „.htm“ wird angehängt, wenn es fehlt; die Bild-Endungen wirken wie oben).</p>

<h3><a name="keys"></a>Tastenkürzel</h3>
<table border="1" cellspacing="0" cellpadding="3">
<tr><td>F2</td><td>Play</td></tr>
<tr><td>F3</td><td>Stop (hält an der Stelle an)</td></tr>
<tr><td>F4 / F5</td><td>Letztes Stück / Nächstes Stück</td></tr>
<tr><td>Medientasten</td><td>Play/Pause, Stop, Zurück, Weiter</td></tr>
<tr><td>Enter in der Liste</td><td>gewählten Song spielen</td></tr>
<tr><td>Strg+L</td><td>Letzte Stücke Anzeigen</td></tr>
<tr><td>Strg+F</td><td>Suchleiste zeigen oder verbergen; Enter im Suchbegriff sucht</td></tr>
<tr><td>Strg+N</td><td>Ordner Hinzufügen</td></tr>
<tr><td>Strg+O / Strg+S</td><td>Playlist Hinzuladen / Playlist Speichern</td></tr>
<tr><td>Strg+A</td><td>Alle Songs markieren</td></tr>
<tr><td>Strg+C / Strg+V</td><td>Dateien der markierten Songs kopieren / Songs aus der Zwischenablage einfügen</td></tr>
<tr><td>Strg+Q</td><td>im Kontextmenü der Liste: Ordner des gewählten Songs öffnen</td></tr>
<tr><td>Entf</td><td>markierte Songs aus der Playlist löschen (in „Letzte Songs“: nur aus dem Fenster)</td></tr>
<tr><td>Strg+Entf</td><td>Playlist Löschen</td></tr>
</table>

<h3><a name="cli"></a>tunebarrow-cli</h3>
<p>Dieselben Funktionen ohne Fenster, für Skripte. <tt>tunebarrow-cli --help</tt> nennt die Befehle,
<tt>tunebarrow-cli BEFEHL --help</tt> ihre Optionen:</p>
<ul>
<li><tt>info DATEI..</tt>: die Zeile, die eine Datei in der Playlist ergibt (JSON); <tt>--raw</tt> die gelesenen Tags.</li>
<li><tt>scan [--only-new] [--append LISTE] -o LISTE ORDNER..</tt>: Ordner Hinzufügen als Befehl.</li>
<li><tt>search LISTE TEXT</tt> mit <tt>--columns</tt>, <tt>--case</tt>, <tt>--exact</tt>, <tt>--inverse</tt>,
<tt>--all</tt>, <tt>--any</tt>, <tt>--regex</tt>: die Suche.</li>
<li><tt>sort --column SPALTE [--desc] LISTE</tt>: sortieren wie ein Klick auf den Spaltenkopf.</li>
<li><tt>export --template VORLAGE LISTE</tt>: der Export, mit den Optionen des Fensters.</li>
<li><tt>convert --encoding KODIERUNG EIN AUS</tt>: Text in eine andere Kodierung oder in ein Bild;
<tt>detect DATEI</tt> nennt die erkannte Kodierung; <tt>total LISTE</tt> Anzahl und Spielzeit.</li>
</ul>
<p>Ende mit 0: erledigt; 1: fehlgeschlagen (die Datei und der Grund stehen auf stderr); 2: falsch aufgerufen.</p>
)";

// Has the same sections in the same order as GermanHelp. Two rules hold for editing. The raw
// literal ends at the first closing parenthesis followed directly by a double quote, which is
// easily typed here because captions stand in straight quotes; a quote before the parenthesis does
// no harm. And the text must not be run through QString::arg, because the export placeholders
// would be taken for its markers: in %123% it would see marker 12 followed by a 3. A greater-than
// sign in a menu path is written as an HTML entity.
const char* const EnglishHelp = R"(
<h2>Help</h2>
<p><a href="#add">Adding songs</a> · <a href="#play">Playing</a> · <a href="#search">Searching</a> ·
<a href="#quick">Quick searches</a> · <a href="#playlists">Playlists and encodings</a> ·
<a href="#export">Export and placeholders</a> · <a href="#keys">Keyboard shortcuts</a> · <a href="#cli">tunebarrow-cli</a></p>

<h3><a name="add"></a>Adding songs</h3>
<ul>
<li><b>File &gt; Open File or Files..</b> appends the chosen audio files (MP3, WAV, OGG, WMA) to the playlist.</li>
<li><b>Playlist &gt; Add Folders</b> (Ctrl+N) or <b>File &gt; Search in Folder..</b> opens the window "Add Folder". It
scans a folder for the file types ticked, with "Include all Subdirectories" its sub-folders too. "Only add if File is
not yet in PlayList" skips files the playlist holds already (letter case does not count). "Filepath relative to
Application Path" stores paths below the program folder relative to it, so a playlist can move with the program.
"Cancel" stops the run; what was added until then stays.</li>
<li>Drag files, folders and playlists (.qbl) from the file manager onto the list. <b>Playlist &gt; Insert Songs from
Clipboard</b> (Ctrl+V) adds files copied in a file manager.</li>
<li>At start: <tt>tunebarrow song.mp3 ~/Music list.qbl</tt>. A second start hands its files to the program running.</li>
<li>A row shows the file's tags: ID3v1 and ID3v2 for MP3, Vorbis comments for OGG, the header for WMA. For WAV and
files without tags everything comes from the file name: "Artist - Title.wav" gives artist and title.</li>
</ul>

<h3><a name="play"></a>Playing</h3>
<ul>
<li>A double click or Enter on a row plays it. <b>Play</b> holds Play, Stop (pauses where the song is), Previous Song,
Next Song, Repeat and Random Order.</li>
<li><b>Play &gt; Show Last Songs..</b> (Ctrl+L) lists the songs played in this run, the newest first; a double click
plays one again.</li>
<li>A click on the status line switches between the song and the number of songs. When a song cannot be played, the
reason is in <b>Play &gt; Error Messages..</b> and the next song starts.</li>
<li>A click on a column header sorts the list by that column, a second click the other way round.</li>
</ul>

<h3><a name="search"></a>Searching</h3>
<p><b>Search &gt; Search</b> (Ctrl+F) shows the search bar. Type a search term, then Enter or "Search": the list shows
the songs found, the status line their number and playing time. "Show All" or an empty term shows the whole playlist
again. "Options" shows the search options left of the list, <b>Search &gt; Search Options (in new window)</b> the same
options in a window of their own; both always show the same.</p>
<ul>
<li><b>Columns</b> Artist, Title, Length, Album, Track, Year, Genre, Filepath: where to look. The length is searched as
it is shown, for example "3:05". "All Columns" and "No Column" tick all or none; "Standard" puts every option back to
its start (Artist, Title, Album; Whole Term; everything else off).</li>
<li><b>Lower and Upper</b>: letter case counts.</li>
<li><b>Exact Term</b>: the term must be a whole column value ("Abba" finds "ABBA", not "Abba Gold").</li>
<li><b>Inverse Search</b>: shows the songs that do not match.</li>
<li><b>Whole Term</b>: the whole text, blanks included, is one term. <b>AND-Relation</b>: the text is split at its
blanks and every word must occur. <b>OR-Relation</b>: one word is enough. Two blanks in a row make an empty word, which
never occurs.</li>
<li><b>RegEx</b> (box in the search bar, or <b>Search &gt; Search with Regular Expressions</b>): the term is a regular
expression (PCRE2). Letter case does not count unless the expression begins with <tt>(?-i)</tt>; only A–Z are taken as
equal, umlauts match only as written. Each chosen column stands on a line of its own, so <tt>^</tt> and <tt>$</tt> mark
the start and end of a column value: <tt>^wat</tt> finds titles that begin with "Wat". "Exact Term" puts the expression
between <tt>^</tt> and <tt>$</tt>. A faulty expression finds nothing; the search bar names the fault.</li>
<li><b>Search &gt; Save Result as Playlist</b> saves the songs of the last search. Deleting songs while a result is
shown deletes them from the result only.</li>
</ul>

<h3><a name="quick"></a>Quick searches</h3>
<p>Right-click a row: "Songs by this Artist..", "Songs with this Title..", ".. this Length", ".. this Album",
".. this Track Number", ".. in this Year" and ".. this Genre" find every song whose column has exactly the row's value
(letter case aside). "Songs in same Folder.." finds the songs whose path holds the row's folder, sub-folders included.
A right click on the bottom panel offers the same searches for the song in the player; its file is read anew for it.
Afterwards your own search options hold again; the term stays in the search bar.</p>

<h3><a name="playlists"></a>Playlists and encodings</h3>
<ul>
<li>A playlist is a text file with the extension .qbl: one line per song, the eight fields separated by "|".</li>
<li><b>Playlist &gt; Load Playlist</b> replaces the playlist, <b>Add Playlist</b> (Ctrl+O) appends, <b>Save
Playlist</b> (Ctrl+S) saves; a name without ".qbl" gets it appended.</li>
<li>Relative paths are looked for below the program folder and the folders of the loaded playlists. Paths of a
playlist written on Windows ("\" instead of "/") are read with "\" as the delimiter. The start window lists the
playlists that lie beside the program.</li>
<li><b>Settings &gt; Saving Options..</b> chooses the encoding that playlists and exports are written in: ANSI
(Windows-1252), UTF-7, UTF-7 without marker, UTF-8 (at start), UTF-16 and UTF-32, each little or big endian. When
reading, the program tells the encoding from the first bytes; a file without a marker is read as ANSI.</li>
<li>A file name ending in .bmp, .gif, .jpg or .jpeg gives a picture of the text, in the font and on the background
colour of the same window. Since ".qbl" or ".txt" is appended otherwise, such a file is named like
<tt>list.qbl.jpg</tt> or <tt>list.txt.gif</tt>. Type the colour as #RRGGBB or choose it with "Background Color..".</li>
<li>These choices hold until the program ends; every start begins with UTF-8, Courier New and white.</li>
</ul>

<h3><a name="export"></a>Export and placeholders</h3>
<p><b>File &gt; Export as Text/HTML Table..</b> writes one line per song of the whole playlist by a template. The
placeholders work in both languages; letter case counts, everything else is text:</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><td><tt>%123%</tt></td><td>running number (of equal width with "Left-Hand Zeros")</td></tr>
<tr><td><tt>%artist%</tt>, <tt>%interpret%</tt></td><td>artist</td></tr>
<tr><td><tt>%title%</tt>, <tt>%titel%</tt></td><td>title</td></tr>
<tr><td><tt>%length%</tt>, <tt>%länge%</tt></td><td>length, for example 3:05</td></tr>
<tr><td><tt>%album%</tt></td><td>album</td></tr>
<tr><td><tt>%track%</tt></td><td>track number</td></tr>
<tr><td><tt>%year%</tt>, <tt>%jahr%</tt></td><td>year</td></tr>
<tr><td><tt>%genre%</tt></td><td>genre</td></tr>
<tr><td><tt>%path%</tt>, <tt>%pfad%</tt></td><td>path, as the playlist holds it</td></tr>
<tr><td><tt>%filename%</tt>, <tt>%dateiname%</tt></td><td>the file name only</td></tr>
<tr><td><tt>%tab%</tt></td><td>border between two cells of an HTML table; in text it stays as it is</td></tr>
</table>
<p>Besides: a filter (a word in chosen columns), find and replace, HTML table, sorting, removing double and empty
items, auto update. "Copy to Clipboard" copies the result, "Save List" saves it (".txt" or ".htm" is appended when
missing; the picture endings work as above).</p>

<h3><a name="keys"></a>Keyboard shortcuts</h3>
<table border="1" cellspacing="0" cellpadding="3">
<tr><td>F2</td><td>Play</td></tr>
<tr><td>F3</td><td>Stop (pauses where the song is)</td></tr>
<tr><td>F4 / F5</td><td>Previous Song / Next Song</td></tr>
<tr><td>media keys</td><td>play/pause, stop, previous, next</td></tr>
<tr><td>Enter in the list</td><td>play the selected song</td></tr>
<tr><td>Ctrl+L</td><td>Show Last Songs</td></tr>
<tr><td>Ctrl+F</td><td>show or hide the search bar; Enter in the term searches</td></tr>
<tr><td>Ctrl+N</td><td>Add Folders</td></tr>
<tr><td>Ctrl+O / Ctrl+S</td><td>Add Playlist / Save Playlist</td></tr>
<tr><td>Ctrl+A</td><td>Select All Songs</td></tr>
<tr><td>Ctrl+C / Ctrl+V</td><td>copy the selected songs' files / insert songs from the clipboard</td></tr>
<tr><td>Ctrl+Q</td><td>in the list's popup menu: open the folder of the selected song</td></tr>
<tr><td>Del</td><td>delete the selected songs from the playlist (in "Last Songs": from the window only)</td></tr>
<tr><td>Ctrl+Del</td><td>Delete Playlist</td></tr>
</table>

<h3><a name="cli"></a>tunebarrow-cli</h3>
<p>The same functions without a window, for scripts. <tt>tunebarrow-cli --help</tt> lists the commands,
<tt>tunebarrow-cli COMMAND --help</tt> their options:</p>
<ul>
<li><tt>info FILE..</tt>: the row a file gives in the playlist (JSON); <tt>--raw</tt> the tags as read.</li>
<li><tt>scan [--only-new] [--append LIST] -o LIST FOLDER..</tt>: Add Folder as a command.</li>
<li><tt>search LIST TEXT</tt> with <tt>--columns</tt>, <tt>--case</tt>, <tt>--exact</tt>, <tt>--inverse</tt>,
<tt>--all</tt>, <tt>--any</tt>, <tt>--regex</tt>: the search.</li>
<li><tt>sort --column COLUMN [--desc] LIST</tt>: sorts as a click on the column header does.</li>
<li><tt>export --template TEMPLATE LIST</tt>: the export, with the options of its window.</li>
<li><tt>convert --encoding ENCODING IN OUT</tt>: text into another encoding or into a picture; <tt>detect FILE</tt>
names the encoding found; <tt>total LIST</tt> the number of songs and their playing time.</li>
</ul>
<p>Exit 0: done; 1: failed (the file and the reason are on stderr); 2: wrong call.</p>
)";

// Line breaks inside the literal count as plain blanks in HTML, so paragraphs may be wrapped
// anywhere between words: the scan command is broken before ~/Musik and still reads as one
// command. That command names liste.qbl twice, once as the list to append to and once as the file
// to write, in the form the help page gives for scan. The option captions quoted here also stand
// in GermanHelp, so a renamed option has to be changed in both places. There are no anchors, as
// the page has no links.
const char* const GermanRecommendations = R"(
<h2>Empfehlungen</h2>
<ul>
<li><b>Einmal durchsuchen, dann laden.</b> Nach „Ordner Hinzufügen“ lohnt es sich, die Playlist zu speichern: eine
Playlist mit hunderttausenden Songs ist in Sekunden geladen, das Lesen aller Tags dauert viel länger.</li>
<li><b>Neue Musik nachtragen.</b> Mit „Nur hinzufügen wenn Datei noch nicht in Playlist enthalten“ kommt beim
erneuten Durchsuchen nur hinzu, was neu ist. <tt>tunebarrow-cli scan --only-new --append liste.qbl -o liste.qbl
~/Musik</tt> erledigt das auch ohne Fenster, etwa regelmäßig per Zeitplan.</li>
<li><b>Musik auf einem Wechseldatenträger.</b> Liegt das Programm mit der Musik zusammen, etwa auf einem USB-Stick,
speichern Sie Pfade relativ („Dateipfad relativ zum Programmpfad“). Die Playlist findet ihre Songs dann auch unter
einem anderen Einhängepunkt.</li>
<li><b>Einstellungen behalten.</b> Mit „Einstellungen automatisch speichern“ bleiben Suchoptionen, Songanzeige,
Sprache, Zufällige Wiedergabe und die Größe des Hauptfensters von einem Start zum nächsten erhalten.</li>
<li><b>Listen zum Ausdrucken.</b> Der Export mit „HTML Tabelle erstellen“ und der Vorlage mit <tt>%tab%</tt> zwischen
den Spalten ergibt eine Tabelle, die jeder Browser druckt; die Endungen .jpg, .gif und .bmp ergeben ein Bild der
Liste.</li>
<li><b>Große Listen durchsuchen.</b> Die Suche ist ein Durchgang über alle Songs; wählen Sie nur die Spalten, die Sie
brauchen, und nutzen Sie RegEx nur, wenn ein einfacher Begriff nicht reicht.</li>
</ul>
)";

// The same six pieces of advice as in GermanRecommendations, in the same order, with the captions
// of the English interface and list.qbl as the example file. The heading repeats the tab caption
// that InfoPages gives this page; the two are separate strings, so a new title has to be entered
// in both places.
const char* const EnglishRecommendations = R"(
<h2>Regards</h2>
<ul>
<li><b>Scan once, then load.</b> After "Add Folders" it pays to save the playlist: a playlist of hundreds of thousands
of songs loads in seconds, reading every tag takes much longer.</li>
<li><b>Adding new music.</b> With "Only add if File is not yet in PlayList" a second scan adds only what is new.
<tt>tunebarrow-cli scan --only-new --append list.qbl -o list.qbl ~/Music</tt> does the same without a window, for
example on a schedule.</li>
<li><b>Music on a removable drive.</b> When the program lies with the music, for example on a USB stick, store the
paths relative ("Filepath relative to Application Path"). The playlist then finds its songs under another mount point
as well.</li>
<li><b>Keeping settings.</b> With "Save Settings automatically" the search options, the song display, the language,
random order and the size of the main window stay from one start to the next.</li>
<li><b>Lists to print.</b> The export with "Create HTML Table" and a template with <tt>%tab%</tt> between the columns
gives a table that every browser prints; the endings .jpg, .gif and .bmp give a picture of the list.</li>
<li><b>Searching large lists.</b> The search is one pass over all songs; choose only the columns you need, and use
RegEx only when a plain term does not do.</li>
</ul>
)";

// The menu path is part of the text and not a link, so nothing here notices when the menu entry is
// renamed. It is set in italics because bold type marks the opening words of each of the four
// items. The entry it names does the copying to the clipboard; this page only tells the reader
// where to find it.
const char* const GermanDonate = R"(
<h2>Wieso Spenden</h2>
<p>Tunebarrow bittet um kein Geld. Wer etwas zurückgeben möchte, hilft am meisten so:</p>
<ul>
<li><b>Fehler melden.</b> <i>Hilfe und Info &gt; Fehler oder Verbesserung melden..</i> kopiert eine Vorlage mit allen
Versionen in die Zwischenablage. Ein Bericht, der zeigt, wie es zum Fehler kommt, ist mehr wert als jede Spende.</li>
<li><b>Dateien, die Probleme machen.</b> Eine Datei, deren Tags falsch gelesen werden, oder eine Playlist, die nicht
lädt, hilft beim Verbessern der Leser, gern gekürzt und ohne persönliche Daten.</li>
<li><b>Wünsche.</b> Beschreiben Sie, was Sie mit Ihrer Sammlung tun möchten und woran es scheitert.</li>
<li><b>Weitergeben.</b> Erzählen Sie anderen von Tunebarrow, die große Sammlungen haben.</li>
</ul>
)";

// Gives the path through the English menus, which differs from the German one in both of its
// parts, so translating a menu caption anew touches this text as well. The heading ends in a
// question mark like its tab caption, while the German pair has none.
const char* const EnglishDonate = R"(
<h2>Why Donate?</h2>
<p>Tunebarrow asks for no money. If you want to give something back, this helps most:</p>
<ul>
<li><b>Report faults.</b> <i>Help and Information &gt; Report Bug or Improvement..</i> copies a skeleton with every
version to the clipboard. A report that shows how to get to the fault is worth more than any donation.</li>
<li><b>Files that cause trouble.</b> A file whose tags are read wrongly, or a playlist that does not load, helps to
improve the readers, shortened and without personal data if you like.</li>
<li><b>Wishes.</b> Describe what you want to do with your collection and where it fails.</li>
<li><b>Pass it on.</b> Tell others with large collections about Tunebarrow.</li>
</ul>
)";

// The five libraries are the ones that AboutPage lists with their versions, in the same order,
// though the fourth is called just libjpeg there. A library that is added or dropped therefore
// touches three places: this text, EnglishLicence and the rows of that table. The version numbers
// in this list belong to the licences and not to the libraries, so an updated library alone does
// not change them; a library that moves to other terms does.
const char* const GermanLicence = R"(
<h2>Lizenz</h2>
<p>Tunebarrow, ein Programm von Kestrelworks.</p>
<p>Das Programm wird so bereitgestellt, wie es ist, ohne jede Gewähr, ausdrücklich oder stillschweigend, auch nicht
für die Eignung zu einem bestimmten Zweck. Für Schäden, die aus seiner Nutzung entstehen, etwa an Dateien oder
Playlists, wird nicht gehaftet, soweit das Gesetz es zulässt.</p>
<p>Tunebarrow nutzt diese Bibliotheken, jede unter ihrer eigenen Lizenz:</p>
<ul>
<li>Qt: GNU Lesser General Public License, Version 3</li>
<li>GStreamer: GNU Lesser General Public License, Version 2.1 oder später</li>
<li>PCRE2: BSD-Lizenz</li>
<li>libjpeg-turbo: IJG-Lizenz und modifizierte BSD-Lizenz</li>
<li>giflib: MIT-Lizenz</li>
</ul>
<p>Die Texte dieser Lizenzen liefert Ihr System mit den Bibliotheken, meist unter <tt>/usr/share/doc</tt>.</p>
)";

// Has to state the same terms as GermanLicence, since a reader sees only the panel of one
// language: the same disclaimer, the same five licences and the same place for their full texts.
// That place is a fixed part of the text and is not looked up on the system, which is why it is
// worded as the usual one.
const char* const EnglishLicence = R"(
<h2>Licence</h2>
<p>Tunebarrow, a program by Kestrelworks.</p>
<p>The program is provided as is, without warranty of any kind, express or implied, including fitness for a particular
purpose. No liability is accepted for damage that comes from its use, for example to files or playlists, as far as the
law allows.</p>
<p>Tunebarrow uses these libraries, each under its own licence:</p>
<ul>
<li>Qt: GNU Lesser General Public License, version 3</li>
<li>GStreamer: GNU Lesser General Public License, version 2.1 or later</li>
<li>PCRE2: BSD licence</li>
<li>libjpeg-turbo: IJG licence and modified BSD licence</li>
<li>giflib: MIT licence</li>
</ul>
<p>Your system ships the texts of these licences with the libraries, usually below <tt>/usr/share/doc</tt>.</p>
)";

// Built when asked, so the versions are those of the libraries loaded.
QString AboutPage(bool german) {
    // Keeps the language flag, so that each call below needs only the two wordings. German comes
    // first and English second; both are plain character pointers, so swapped arguments would
    // still compile and show the wrong language. As both have to be given, a sentence cannot be
    // added in one language only.
    const auto text = [german](const char* germanText, const char* englishText) { return LanguageText(german, germanText, englishText); };
    // Starts the string that every later step appends to, so the order of the statements is the
    // order on the page. It is a fragment without html or body tags, which QTextBrowser::setHtml
    // accepts.
    QString page = text("<h2>Über Tunebarrow</h2>", "<h2>About Tunebarrow</h2>");
    // The names are the same in both languages, so this part goes without `text`. The version is
    // filled into this short piece before it is appended; calling arg on the whole page instead
    // would also search the text added so far for markers.
    page += QStringLiteral("<p><b>Tunebarrow %1</b><br>Kestrelworks</p>").arg(ProgramVersions::Program());
    // Each language is written as two adjacent literals that the compiler joins into one, and a
    // comma separates the languages. The blank at the end of the first piece is needed, or the
    // words on either side of the join would run together, as in "undexportieren". Without the
    // comma all four pieces would become a single argument, and the call would not compile.
    page += text("<p>Ein Audio-Player für sehr große Playlists: hunderttausende Songs laden, durchsuchen, sortieren und "
                 "exportieren, ohne zu warten. Dazu <tt>tunebarrow-cli</tt> für dieselben Funktionen in Skripten.</p>",
                 "<p>An audio player for very large playlists: hundreds of thousands of songs that load, search, sort "
                 "and export without waiting. With it comes <tt>tunebarrow-cli</tt> for the same functions in scripts.</p>");
    // Stands before the table and outside it, so it is a heading of the page and not a row.
    page += text("<h3>Verwendete Bibliotheken</h3>", "<h3>Libraries used</h3>");
    // Opened by hand here and closed by hand after the last row. The calls of `row` in between add
    // nothing but rows, so they have to stay between the two statements.
    page += QStringLiteral("<table cellpadding=\"2\">");
    // Takes the page by reference because each call has to lengthen the very string that is
    // returned. It returns nothing; a call is complete once its row is appended, and the rows
    // appear in the order of the calls.
    const auto row = [&page](const QString& name, const QString& version, const QString& use) {
        // The three values go into one call of arg, which replaces all markers in a single pass.
        // With three calls in a chain, a percent sign and digit inside a value already filled in
        // could be taken for the next marker: a version text containing %3 would swallow the
        // description meant for the last column.
        page += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td></tr>").arg(name, version, use);
    };
    // A library's name and version read the same in every language, so only the description goes
    // through `text`. The order of the rows follows the list on the licence pages, which makes the
    // two easy to compare.
    row(QStringLiteral("Qt"), ProgramVersions::Qt(), text("Fenster, Texte, Dateien", "windows, texts, files"));
    // The description names the one task the library has in the program, in a word or two, because
    // the cell is read beside the version and not as a sentence.
    row(QStringLiteral("GStreamer"), ProgramVersions::GStreamer(), text("Wiedergabe", "playback"));
    // This is the library behind the RegEx option; the help pages name it too, because its rules
    // decide what an expression may contain.
    row(QStringLiteral("PCRE2"), ProgramVersions::Pcre2(), text("Suche mit regulären Ausdrücken", "search with regular expressions"));
    // Concerns lists saved under a name ending in .jpg or .jpeg, which the help page describes as
    // pictures of the text.
    row(QStringLiteral("libjpeg"), ProgramVersions::LibJpeg(), text("Export als JPEG-Bild", "export as a JPEG picture"));
    // The counterpart for names ending in .gif. The third kind of picture, .bmp, has no row, as
    // the table lists libraries and not file formats.
    row(QStringLiteral("giflib"), ProgramVersions::GifLib(), text("Export als GIF-Bild", "export as a GIF picture"));
    // Ends the table; a row for a further library belongs above this line, or its cells would land
    // outside the table.
    page += QStringLiteral("</table>");
    // The system's description is text from outside this page, so it is escaped before it is put
    // between the tags: a less-than sign or an ampersand in it would otherwise be read as markup
    // and could hide part of the line. The escaping covers that value alone, since the paragraph
    // tags around it have to stay tags. The heading is the same word in both languages but still
    // passes through `text`, which yields a QString that the paragraph can be added to.
    page += text("<h3>System</h3>", "<h3>System</h3>") + QStringLiteral("<p>%1</p>").arg(ProgramVersions::System().toHtmlEscaped());
    // One finished piece of HTML in a single language; the other language needs a second call with
    // the flag reversed.
    return page;
}

}  // namespace

// Position in the array is the page number used everywhere else: the window adds the tabs in this
// order, and Tinfo::Page counts the same way, from HelpPage as 0 and AboutPage as 2 to LicencePage
// as 4. Moving an entry here without moving it in that enum would make the menu open the wrong
// page, and ShowEncodingsHelp would look for its section on a page without anchors. Each call
// builds a new array and the About page with it, so the caller owns what it gets and nothing is
// kept between calls.
std::array<InfoPage, InfoPageCount> InfoPages(bool german) {
    // The same short form as in AboutPage, with the same order of arguments. Here it serves for
    // captions and for whole pages alike; the page constants are pointers to literals that last as
    // long as the program.
    const auto text = [german](const char* germanText, const char* englishText) { return LanguageText(german, germanText, englishText); };
    // The outer braces are for std::array and the inner ones for the list it holds; each entry
    // gives the caption first and the HTML second. The compiler checks the number of entries in
    // one direction only: one more than InfoPageCount is an error, but one fewer compiles and
    // leaves a default entry at the end, which would show as an extra tab without text. A new page
    // therefore needs the entry, the count and a name in Tinfo::Page together.
    return {{
        {text("Hilfe", "Help"), text(GermanHelp, EnglishHelp)},
        {text("Empfehlungen", "Regards"), text(GermanRecommendations, EnglishRecommendations)},
        {text("Über Tunebarrow", "About Tunebarrow"), AboutPage(german)},
        {text("Wieso Spenden", "Why Donate?"), text(GermanDonate, EnglishDonate)},
        {text("Lizenz", "Licence"), text(GermanLicence, EnglishLicence)},
    }};
}
