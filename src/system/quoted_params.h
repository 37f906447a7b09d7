#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Command lines as one start hands them to the running instance: every
// argument in double quotes, the program's path first.

// Appends the text inside each pair of double quotes to `list`, an empty
// pair as an empty entry. Text outside quotes, and text after a quote that
// is never closed, is dropped.
void ParseQuotedParams(QStringView text, QStringList& list);

// `programPath` and `arguments` each in double quotes, separated by one
// blank: what ParseQuotedParams turns back into the same list. Nothing when
// one of them holds a double quote itself, which the format cannot carry.
std::optional<QString> QuotedCommandLine(const QString& programPath, const QStringList& arguments);

// What a start sends: QuotedCommandLine; when one of them holds a double
// quote, the program's path and the arguments each after a NUL instead,
// which no argument can hold and no quoted command line starts with.
QString ForwardedCommandLine(const QString& programPath, const QStringList& arguments);
// The entries of either form, the program's path first.
QStringList ForwardedParams(QStringView commandLine);
