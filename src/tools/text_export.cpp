/*
 * Turns a playlist into export text. The template is compiled once, each song that passes the
 * filter becomes one line, and the list then goes through duplicate removal, replacing, sorting,
 * dropping of empty lines and numbering, in that order. Until the last step a line still carries
 * the number placeholder, so the earlier steps compare and edit it in that form. Schreiben puts
 * the lines into Output as plain text or as table rows, and SaveExport writes such a text to a
 * file.
 */
#include "tools/text_export.h"

#include "base/parallel_parts.h"
#include "output/text_file_writer.h"
#include "text/file_status.h"
#include "text/language.h"
#include "text/simple_upper_case.h"
#include "text/wide_text.h"
#include "tools/export_template.h"
#include "tools/line_collation.h"

namespace {

const QString LineEnd = QStringLiteral("\r\n");
// Even at the cheapest row work such a part takes 0.2 ms, against the 10-40 us
// another part costs the pass (base/parallel_parts.h).
constexpr size_t MinimumLinesPerPart = 20'000;

// One chosen column that holds the word is enough; with no column chosen no song passes. The
// caller upper-cases the word once for all rows.
bool PassesFilter(const TExportSettings& settings, const QString& upperWord, const TWideSong& song) {
    for (int field = 0; field < SongFieldCount; ++field) {
        if (settings.filterColumns.Contains(static_cast<SongField>(field)) &&
            SimpleUpperCase::IndexOf(song.View(field), upperWord, 0, false) >= 0) {
            return true;
        }
    }
    return false;
}

// Moves the strings out of `lines`, so a position may occur only once in `order` and the caller
// must replace the old list. Positions missing from `order` are dropped, which is how duplicates
// disappear.
QStringList Reordered(QStringList& lines, const std::vector<uint32_t>& order) {
    QStringList reordered;
    reordered.reserve(static_cast<qsizetype>(order.size()));
    for (const uint32_t position : order) reordered << std::move(lines[position]);
    return reordered;
}

void NumberLines(QStringList& lines, bool leadingZeros) {
    const int width = leadingZeros ? static_cast<int>(QString::number(lines.size()).size()) : 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        lines[i].replace(NumberPlaceholder, QString::number(i + 1).rightJustified(width, u'0'));
    }
}

}  // namespace

QStringList ExportLines(const TExportSettings& settings, const TWideSongArray& songs) {
    const TCompiledTemplate tokens = CompileTemplate(settings.formstr);
    const bool filtered = settings.useFilter && !settings.filterWord.isEmpty();
    const QString upperWord = SimpleUpperCase::Of(settings.filterWord);
    // Each part of the playlist makes its lines on a thread of its own.
    const size_t parts = ParallelParts(songs.size(), MinimumLinesPerPart);
    std::vector<QStringList> linesOfPart(parts);
    // Each part writes only to its own list, so the threads need no lock.
    ParallelFor(parts, songs.size(), [&](size_t part, size_t begin, size_t end) {
        linesOfPart[part].reserve(static_cast<qsizetype>(end - begin));
        for (size_t row = begin; row < end; ++row) {
            if (!filtered || PassesFilter(settings, upperWord, songs[row])) linesOfPart[part] << TemplateLine(tokens, songs[row]);
        }
    });
    // Needs at least one part. The lists are joined by part number, whichever thread ended first.
    QStringList lines = std::move(linesOfPart.front());
    for (size_t part = 1; part < parts; ++part) lines.append(std::move(linesOfPart[part]));

    const LineCollation collation;
    // The duplicate-free list is kept in collation order; of equal lines the
    // one added first stays.
    if (settings.removeDuplicates) lines = Reordered(lines, collation.Order(lines, true));
    // Runs after the duplicates are gone, so lines that become equal through the replacement both
    // stay.
    if (settings.findAndReplace && !settings.findText.isEmpty()) {
        for (QString& line : lines) line = WideReplaceAll(line, settings.findText, settings.replaceText);
    }
    if (settings.sortList) lines = Reordered(lines, collation.Order(lines));
    // A line that holds nothing but the number placeholder counts as empty. This has to come
    // before numbering, or the numbers would have gaps.
    if (settings.removeEmpty) {
        lines.removeIf([](const QString& line) { return line.isEmpty() || line == NumberPlaceholder; });
    }
    if (settings.formstr.contains(NumberPlaceholder)) NumberLines(lines, settings.leadingZeros);
    return lines;
}

TTextExport::TTextExport() { ResetTemplate(); }

void TTextExport::Schreiben(const TWideSongArray& songList) {
    if (Settings.replaceOldList) Output.clear();
    if (!TemplateHistory.contains(Settings.formstr)) TemplateHistory << Settings.formstr;
    const QStringList lines = ExportLines(Settings, songList);
    if (!Settings.html) {
        // A text list replaces Output whatever replaceOldList says; only a table can follow older
        // text.
        Output = lines.join(LineEnd);
        if (!lines.isEmpty()) Output += LineEnd;
        return;
    }
    if (!Output.isEmpty() && !Output.endsWith(LineEnd)) Output += LineEnd;
    Output += QStringLiteral("<table>") + LineEnd;
    for (const QString& line : lines) {
        Output += QStringLiteral("<tr><td>") + QString(line).replace(CellPlaceholder, QStringLiteral("</td><td>")) +
                  QStringLiteral("</td></tr>") + LineEnd;
    }
    Output += QStringLiteral("</table>") + LineEnd;
}

void TTextExport::ResetTemplate() {
    // The current template is not in the new history; the next Schreiben adds it.
    Settings.formstr = DefaultExportTemplate();
    TemplateHistory = {Language::IsGerman()
                           ? QStringLiteral("%interpret%%tab%%titel%%tab%%länge%%tab%%album%%tab%%track%%tab%%jahr%%tab%%genre%")
                           : QStringLiteral("%artist%%tab%%title%%tab%%length%%tab%%album%%tab%%track%%tab%%year%%tab%%genre%")};
}

QString DefaultExportTemplate() {
    return Language::IsGerman() ? QStringLiteral("%interpret% - %titel%") : QStringLiteral("%artist% - %title%");
}

QString ProposedExportName(bool html) {
    const QString name = Language::IsGerman() ? QStringLiteral("Musikliste") : QStringLiteral("Music List");
    return name + (html ? QStringLiteral(".htm") : QStringLiteral(".txt"));
}

QString ExportFileName(const QString& chosenName, bool html) {
    const QString extension = html ? QStringLiteral(".htm") : QStringLiteral(".txt");
    // The extension counts anywhere in the name: "a.txt.bak" is kept, while "A.TXT" becomes
    // "A.TXT.txt".
    const bool kept = chosenName.contains(extension, Qt::CaseSensitive) || FileStatus::IsStream(chosenName);
    return kept ? chosenName : chosenName + extension;
}

bool SaveExport(const QString& output, const QString& chosenName, bool html, const OutputSettings& settings, QString* error) {
    // Reports success and leaves `error` untouched.
    if (chosenName.isEmpty()) return true;
    return WriteTextFile(ExportFileName(chosenName, html), output, settings, error);
}
