#pragma once

#include "library/song.h"

#include <QString>

#include <vector>

// The text export's template language: placeholders such as "%interpret%" or
// "%artist%" (exact case) between literal texts.
struct TTemplateToken {
    enum Kind { Literal, Number, Field, FileName, Cell };
    Kind kind = Literal;
    SongField field = artist;  // for Field
    QString text;              // for Literal
};
using TCompiledTemplate = std::vector<TTemplateToken>;

// Reads the template from the left: a placeholder becomes its token, a "%"
// that begins none is a literal "%", anything else is literal text up to the
// next "%".
TCompiledTemplate CompileTemplate(const QString& templateText);

// One song's line. The number and cell placeholders stay as "%123%" and
// "%tab%"; they are replaced once all lines are known.
QString TemplateLine(const TCompiledTemplate& tokens, const TWideSong& song);

inline const QString NumberPlaceholder = QStringLiteral("%123%");
inline const QString CellPlaceholder = QStringLiteral("%tab%");
