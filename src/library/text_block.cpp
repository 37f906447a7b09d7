#include "library/text_block.h"

#include <algorithm>

// Every text is followed by a NUL: Qt expects one behind the data of a
// QString it did not get from raw data.
TextBlock::TextBlock(qsizetype units) : block_(units + 1, Qt::Uninitialized) {
    next_ = block_.data_ptr().data();
    end_ = next_ + units + 1;
}

TextBlock::TextBlock(QString&& text) : block_(std::move(text)) { Q_ASSERT(block_.isDetached()); }

QString TextBlock::Add(QStringView text) {
    if (text.isEmpty()) return {};
    Q_ASSERT(end_ - next_ >= text.size() + 1);
    char16_t* start = next_;
    std::copy_n(text.utf16(), text.size(), start);
    next_ += text.size() + 1;
    return TextAt(start, text.size());
}

QString TextBlock::Share(QStringView inside) {
    if (inside.isEmpty()) return {};
    char16_t* data = block_.data_ptr().data();
    const qsizetype offset = inside.utf16() - data;
    Q_ASSERT(offset >= 0 && offset + inside.size() <= block_.size());
    return TextAt(data + offset, inside.size());
}

QString TextBlock::TextAt(char16_t* start, qsizetype size) {
    start[size] = u'\0';
    QString::DataPointer& block = block_.data_ptr();
    block.d_ptr()->ref();
    return QString(QString::DataPointer(block.d_ptr(), start, size));
}
