#include "library/ini_file.h"

#include "output/save_file.h"
#include "text/code_page.h"
#include "text/file_status.h"
#include "text/regular_file.h"

#include <QByteArrayView>
#include <QChar>

#include <algorithm>

namespace {

// One line of the text; `end` is before its LF or CR LF, `next` after it.
struct LineSpan {
    qsizetype start;
    qsizetype end;
    qsizetype next;
};

LineSpan LineAt(const QByteArray& bytes, qsizetype start) {
    const qsizetype newline = bytes.indexOf('\n', start);
    if (newline < 0) return {start, bytes.size(), bytes.size()};
    const qsizetype end = newline > start && bytes[newline - 1] == '\r' ? newline - 1 : newline;
    return {start, end, newline + 1};
}

enum class LineKind { Other, Header, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QByteArrayView name;   // of the section or the key, trimmed
    QByteArrayView value;  // of the key, trimmed
};

ParsedLine Parse(const QByteArray& bytes, const LineSpan& line) {
    const QByteArrayView text = QByteArrayView(bytes).sliced(line.start, line.end - line.start).trimmed();
    if (text.isEmpty() || text.front() == ';') return {};
    if (text.front() == '[') {
        // Up to the last ']', as the private-profile functions take it.
        const qsizetype close = text.lastIndexOf(']');
        if (close < 0) return {};
        return {LineKind::Header, text.sliced(1, close - 1).trimmed(), {}};
    }
    const qsizetype equals = text.indexOf('=');
    if (equals < 0) return {};
    const QByteArrayView name = text.first(equals).trimmed();
    if (name.isEmpty()) return {};
    return {LineKind::Key, name, text.sliced(equals + 1).trimmed()};
}

// `name` and the `size` units that `unitAt` gives, compared without regard to case.
template <typename UnitAt>
bool SameFolded(qsizetype size, UnitAt unitAt, QStringView name) {
    if (size != name.size()) return false;
    for (qsizetype i = 0; i < size; ++i) {
        if (QChar(unitAt(i)).toCaseFolded() != name[i].toCaseFolded()) return false;
    }
    return true;
}

// A name of the text, in Windows-1252, whose every byte is one UTF-16 unit.
bool SameName(QByteArrayView bytes, QStringView name) {
    return SameFolded(bytes.size(), [bytes](qsizetype i) { return CodePage::UnicodeOf(static_cast<unsigned char>(bytes[i])); }, name);
}

// The same comparison, so that no line of the text holds the name of two
// keys that differ here.
bool SameName(QStringView a, QStringView b) {
    return SameFolded(a.size(), [a](qsizetype i) { return a[i].unicode(); }, b);
}

QByteArray ValueBytes(QStringView value) {
    QByteArray bytes = CodePage::FromUnicode(value);
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

QByteArray KeyLine(QByteArrayView name, QStringView value) { return name.toByteArray() + '=' + ValueBytes(value); }

bool SameKey(const IniKey& a, const IniKey& b) { return SameName(a.section, b.section) && SameName(a.name, b.name); }

// Where the keys are: the line of each one found, and for each of their
// sections the place after its last key.
struct Located {
    std::vector<int> sectionOf;  // per key, an index into `sections`
    std::vector<QStringView> sections;
    std::vector<std::optional<qsizetype>> insertAt;  // per section; nullopt: none in the text
    std::vector<std::optional<LineSpan>> lines;      // per key
    std::vector<QByteArrayView> names;               // per key found, its name as spelled in the text
};

Located Locate(const QByteArray& bytes, std::span<const IniKey> keys) {
    Located located;
    std::vector<std::vector<int>> keysOfSection;
    for (int k = 0; k < int(keys.size()); ++k) {
        int section = 0;
        while (section < int(located.sections.size()) && !SameName(located.sections[section], keys[k].section)) ++section;
        if (section == int(located.sections.size())) {
            located.sections.push_back(keys[k].section);
            keysOfSection.emplace_back();
        }
        located.sectionOf.push_back(section);
        keysOfSection[section].push_back(k);
    }
    located.insertAt.resize(located.sections.size());
    located.lines.resize(keys.size());
    located.names.resize(keys.size());
    int current = -1;  // the section of the lines, when it is the first of its name and one of the keys'
    for (qsizetype start = 0; start < bytes.size();) {
        const LineSpan line = LineAt(bytes, start);
        const ParsedLine parsed = Parse(bytes, line);
        if (parsed.kind == LineKind::Header) {
            current = -1;
            for (int section = 0; section < int(located.sections.size()); ++section) {
                if (located.insertAt[section] || !SameName(parsed.name, located.sections[section])) continue;
                current = section;
                located.insertAt[section] = line.next;
                break;
            }
        } else if (parsed.kind == LineKind::Key && current >= 0) {
            located.insertAt[current] = line.next;
            for (const int k : keysOfSection[current]) {
                if (located.lines[k] || !SameName(parsed.name, keys[k].name)) continue;
                located.lines[k] = line;
                located.names[k] = parsed.name;
            }
        }
        start = line.next;
    }
    return located;
}

// The text with `removed` bytes at `at` replaced by `inserted`.
struct Edit {
    qsizetype at;
    qsizetype removed;
    QByteArray inserted;
};

QByteArray LineEndingOf(const QByteArray& bytes) {
    // New lines end as the text's first line does; a new text as on Windows.
    const qsizetype newline = bytes.indexOf('\n');
    if (newline > 0 && bytes[newline - 1] == '\r') return QByteArrayLiteral("\r\n");
    return newline >= 0 ? QByteArrayLiteral("\n") : QByteArrayLiteral("\r\n");
}

// The text and, while saving, the new text beside it.
constexpr double HeldPerFileByte = 2;

}  // namespace

std::optional<IniFile> IniFile::Read(const QString& fileName, QString* error) {
    if (!FileStatus::Exists(fileName)) return IniFile();
    std::optional<QByteArray> bytes = ReadRegularFile(fileName, HeldPerFileByte, error);
    if (!bytes) return std::nullopt;
    return IniFile(std::move(*bytes));
}

std::vector<std::optional<QString>> IniFile::Values(std::span<const IniKey> keys) const {
    const Located located = Locate(bytes_, keys);
    std::vector<std::optional<QString>> values(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        if (!located.lines[k]) continue;
        const QByteArrayView value = Parse(bytes_, *located.lines[k]).value;
        values[k] = CodePage::ToUnicode(value.data(), value.size());
    }
    return values;
}

void IniFile::SetValues(std::span<const IniValue> values) {
    std::vector<IniValue> unique;
    for (const IniValue& value : values) {
        auto same = std::find_if(unique.begin(), unique.end(), [&](const IniValue& known) { return SameKey(known.key, value.key); });
        if (same != unique.end()) same->value = value.value;
        else unique.push_back(value);
    }
    std::vector<IniKey> keys;
    for (const IniValue& value : unique) keys.push_back(value.key);
    const Located located = Locate(bytes_, keys);
    const QByteArray ending = LineEndingOf(bytes_);

    std::vector<Edit> edits;
    std::vector<QByteArray> newLines(located.sections.size());
    for (size_t k = 0; k < unique.size(); ++k) {
        if (const std::optional<LineSpan>& line = located.lines[k]) {
            // The name keeps the spelling the text has.
            edits.push_back({line->start, line->end - line->start, KeyLine(located.names[k], unique[k].value)});
        } else {
            newLines[located.sectionOf[k]] += KeyLine(CodePage::FromUnicode(keys[k].name), unique[k].value) + ending;
        }
    }
    for (size_t section = 0; section < newLines.size(); ++section) {
        const std::optional<qsizetype> at = located.insertAt[section];
        if (newLines[section].isEmpty() || !at) continue;
        // The line before may end the text without a line break.
        if (*at > 0 && bytes_[*at - 1] != '\n') newLines[section].prepend(ending);
        edits.push_back({*at, 0, newLines[section]});
    }
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });

    QByteArray edited;
    qsizetype copied = 0;
    for (const Edit& edit : edits) {
        edited += QByteArrayView(bytes_).sliced(copied, edit.at - copied);
        edited += edit.inserted;
        copied = edit.at + edit.removed;
    }
    edited += QByteArrayView(bytes_).sliced(copied);
    for (size_t section = 0; section < newLines.size(); ++section) {
        if (newLines[section].isEmpty() || located.insertAt[section]) continue;
        if (!edited.isEmpty()) {
            if (!edited.endsWith('\n')) edited += ending;
            edited += ending;
        }
        edited += '[' + CodePage::FromUnicode(located.sections[section]) + ']' + ending + newLines[section];
    }
    bytes_ = std::move(edited);
}

bool IniFile::Save(const QString& fileName, QString* error) const { return SaveFileAtomically(fileName, bytes_, error); }
