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
