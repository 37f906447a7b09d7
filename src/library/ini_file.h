#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <vector>

// A key of an INI text: its section and its name.
struct IniKey {
    QStringView section;
    QStringView name;
};

struct IniValue {
    IniKey key;
    QString value;
};

// An INI text read and written the way the Windows private-profile functions
// do, so a settings file moves between the two programs:
// - "[section]" lines open sections, "key=value" lines fill them; section and
//   key names compare without regard to case; names and values are trimmed.
// - Only the first section of a name counts, and in it the first key of a
//   name; later duplicates are neither read nor written, but kept.
// - A key before the first section, a line starting with ';' and a line
//   without '=' belong to no key; they are kept as they are.
// - The text is Windows-1252; lines end in LF or CR LF.
// Writing a key changes its one line, or adds the key after the last key of
// its section, or the section at the end; every other byte stays. Keys are
// read and written many at once, in one pass over the text however large.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(QByteArray bytes) : bytes_(std::move(bytes)) {}

    // The file's text; a file that does not exist is an empty text. Nullopt,
    // with `error` naming the file and the reason, when it cannot be read.
    static std::optional<IniFile> Read(const QString& fileName, QString* error);

    // The value of each key, nullopt for one that is missing.
    std::vector<std::optional<QString>> Values(std::span<const IniKey> keys) const;
    // New keys of a section follow each other in the order given; a key given
    // twice takes the later value. A value's characters outside Windows-1252
    // become '?', its line breaks blanks, so it stays on its one line.
    void SetValues(std::span<const IniValue> values);

    const QByteArray& Bytes() const { return bytes_; }
    // Through the atomic save: a failed write keeps the old file.
    bool Save(const QString& fileName, QString* error) const;

private:
    QByteArray bytes_;
};
