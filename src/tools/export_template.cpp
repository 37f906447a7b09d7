/*
 * Compiles an export template into tokens once, so that a line can then be built for each song
 * without parsing the text again. CompileTemplate matches the text against the Placeholders table,
 * and TemplateLine walks the tokens, appending literals and song values. Number and cell tokens
 * are written back as their placeholder text, so a later step has to replace them in the finished
 * lines.
 */
#include "tools/export_template.h"

#include "text/path_names.h"

#include <array>

namespace {

// No spelling is the start of another, since each has a "%" only at its two ends, so the order of
// the table does not matter. `field` counts for the kind Field alone; the other rows fill it with
// artist.
struct Placeholder {
    QStringView spelling;
    TTemplateToken::Kind kind;
    SongField field;
};

// Both spellings of every placeholder work in either language.
constexpr std::array<Placeholder, 17> Placeholders = {{
    {u"%123%", TTemplateToken::Number, artist},
    {u"%interpret%", TTemplateToken::Field, artist},
    {u"%artist%", TTemplateToken::Field, artist},
    {u"%titel%", TTemplateToken::Field, title},
    {u"%title%", TTemplateToken::Field, title},
    {u"%länge%", TTemplateToken::Field, length},
    {u"%length%", TTemplateToken::Field, length},
    {u"%album%", TTemplateToken::Field, album},
    {u"%track%", TTemplateToken::Field, track},
    {u"%jahr%", TTemplateToken::Field, year},
    {u"%year%", TTemplateToken::Field, year},
    {u"%genre%", TTemplateToken::Field, genre},
    {u"%pfad%", TTemplateToken::Field, path},
    {u"%path%", TTemplateToken::Field, path},
    {u"%dateiname%", TTemplateToken::FileName, artist},
    {u"%filename%", TTemplateToken::FileName, artist},
    {u"%tab%", TTemplateToken::Cell, artist},
}};

}  // namespace

TCompiledTemplate CompileTemplate(const QString& templateText) {
    TCompiledTemplate tokens;
    const QStringView text(templateText);
    // "50%%artist%" gives the literal "50", then a literal "%" because "%%artist%" starts with no
    // spelling, then the artist field. Each pass moves `at` forward by at least one unit, so the
    // loop ends.
    qsizetype at = 0;
    while (at < text.size()) {
        if (text[at] != u'%') {
            qsizetype next = text.indexOf(u'%', at);
            if (next < 0) next = text.size();
            tokens.push_back({TTemplateToken::Literal, artist, text.sliced(at, next - at).toString()});
            at = next;
            continue;
        }
        const QStringView rest = text.sliced(at);
        const Placeholder* found = nullptr;
        for (const Placeholder& placeholder : Placeholders) {
            if (rest.startsWith(placeholder.spelling)) {
                found = &placeholder;
                break;
            }
        }
        if (found) {
            tokens.push_back({found->kind, found->field, {}});
            at += found->spelling.size();
        } else {
            tokens.push_back({TTemplateToken::Literal, artist, QStringLiteral("%")});
            ++at;
        }
    }
    return tokens;
}

QString TemplateLine(const TCompiledTemplate& tokens, const TWideSong& song) {
    QString line;
    for (const TTemplateToken& token : tokens) {
        switch (token.kind) {
            case TTemplateToken::Literal: line += token.text; break;
            case TTemplateToken::Number: line += NumberPlaceholder; break;
            case TTemplateToken::Field: line += song.View(token.field); break;
            case TTemplateToken::FileName: line += PathNames::StoredFileName(song[path]); break;
            case TTemplateToken::Cell: line += CellPlaceholder; break;
        }
    }
    return line;
}
