/*
 * Packs many texts into one QString buffer and hands them out as QStrings that point into it, each
 * counted as an owner of the whole buffer. AddPair writes at next_ and moves it towards end_,
 * while Share writes nothing but a closing NUL; both end in TextAt and SharedPart. Claim moves
 * next_ without a lock, so the parts are split off before other threads fill them.
 */
#include "library/text_block.h"

#include "base/prefault.h"

#include <algorithm>

QString SharedPart(const QString& whole, QStringView part) {
    if (part.isEmpty()) return {};
    QString::DataPointer& data = const_cast<QString&>(whole).data_ptr();
    Q_ASSERT(data.d_ptr() && part.utf16() >= data.data() && part.utf16() + part.size() < data.data() + data.size + 1);
    Q_ASSERT(part.utf16()[part.size()] == u'\0');
    // The DataPointer built below takes over a reference without counting it, so it is counted
    // here; otherwise the block would be freed while texts still point into it.
    data.d_ptr()->ref();
    return QString(QString::DataPointer(data.d_ptr(), const_cast<char16_t*>(part.utf16()), part.size()));
}

// Every text is followed by a NUL: Qt expects one behind the data of a
// QString it did not get from raw data.
TextBlock::TextBlock(qsizetype units) : block_(units + 1, Qt::Uninitialized) {
    next_ = block_.data_ptr().data();
    end_ = next_ + units + 1;
    AdviseHugePages(next_, size_t(end_ - next_) * sizeof(char16_t));
}

TextBlock TextBlock::Claim(qsizetype units) {
    Q_ASSERT(units <= Room());
    TextBlock claimed;
    claimed.block_ = block_;
    claimed.next_ = next_;
    claimed.end_ = next_ + units;
    next_ += units;
    return claimed;
}

void TextBlock::ReleaseRoom() {
    ReleasePages(next_, size_t(end_ - next_) * sizeof(char16_t));
    next_ = end_;
}

TextBlock::TextBlock(QString&& text) : block_(std::move(text)) { Q_ASSERT(block_.isDetached()); }

QString TextBlock::AddPair(QStringView first, QStringView second) {
    if (first.isEmpty() && second.isEmpty()) return {};
    char16_t* start = next_;
    Append(first);
    Append(second);
    // For "ab" and "cde" the size is 2 + 1 + 3 = 6: the NUL between them counts, the one at the
    // end does not.
    return TextAt(start, first.size() + 1 + second.size());
}

QString TextBlock::Share(QStringView inside) {
    if (inside.isEmpty()) return {};
    char16_t* data = block_.data_ptr().data();
    const qsizetype offset = inside.utf16() - data;
    Q_ASSERT(offset >= 0 && offset + inside.size() <= block_.size());
    return TextAt(data + offset, inside.size());
}

// Copies `text` and the NUL behind it.
void TextBlock::Append(QStringView text) {
    Q_ASSERT(end_ - next_ >= text.size() + 1);
    next_ = std::copy_n(text.utf16(), text.size(), next_);
    *next_++ = u'\0';
}

QString TextBlock::TextAt(char16_t* start, qsizetype size) {
    start[size] = u'\0';
    return SharedPart(block_, QStringView(start, size));
}
