#include "library/text_block.h"

#include <algorithm>

// Every text is followed by a NUL: Qt expects one behind the data of a
// QString it did not get from raw data.
TextBlock::TextBlock(qsizetype units) : block_(units + 1, Qt::Uninitialized) {
    next_ = block_.data_ptr().data();
    end_ = next_ + units + 1;
}

QString TextBlock::Add(QStringView text) {
    if (text.isEmpty()) return {};
    Q_ASSERT(end_ - next_ >= text.size() + 1);
    char16_t* start = next_;
    std::copy_n(text.utf16(), text.size(), start);
    start[text.size()] = u'\0';
    next_ += text.size() + 1;
    QString::DataPointer& block = block_.data_ptr();
    block.d_ptr()->ref();
    return QString(QString::DataPointer(block.d_ptr(), start, text.size()));
}
