// Build tool of make install: writes the installed desktop entry from its
// template with the program's own escaping, so the entry that make install
// puts in place and the one the program registers itself quote a path alike.
//   installed_desktop_entry TEMPLATE OUT PROGRAM
// "@EXEC_VALUE@" becomes the Exec value that runs PROGRAM on the files,
// "@PROGRAM_VALUE@" PROGRAM itself, both escaped as values.
#include "system/desktop_entry.h"
#include "text/file_name_bytes.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: installed_desktop_entry TEMPLATE OUT PROGRAM\n", stderr);
        return 2;
    }
    const QString program = FileNameBytes::Decode(argv[3]);
    const std::optional<QString> exec = DesktopEntry::ExecValue(program);
    if (!exec) {
        std::fprintf(stderr, "installed_desktop_entry: %s is no UTF-8 name a desktop entry can hold\n", argv[3]);
        return 1;
    }
    QFile in(FileNameBytes::Decode(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "installed_desktop_entry: cannot read %s\n", argv[1]);
        return 1;
    }
    QString text = QString::fromUtf8(in.readAll());
    text.replace(QStringLiteral("@EXEC_VALUE@"), DesktopEntry::EscapedValue(*exec));
    text.replace(QStringLiteral("@PROGRAM_VALUE@"), DesktopEntry::EscapedValue(program));
    QFile out(FileNameBytes::Decode(argv[2]));
    const QByteArray bytes = text.toUtf8();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush()) {
        std::fprintf(stderr, "installed_desktop_entry: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
