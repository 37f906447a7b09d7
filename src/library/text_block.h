#pragma once

#include <QString>
#include <QStringView>

// Many texts in one allocation. Each text handed out is a QString that holds
// a reference to the block, so the block lives while any of them does and a
// text that is changed detaches as any shared QString does. A million rows
// then pay no heap block, with its header and rounding, per title and path.
class TextBlock {
public:
    // `units`: the sum of the sizes of all texts to be added.
    explicit TextBlock(qsizetype units);
    // A block that is `text` itself, for texts that lie in it already; it
    // must be held nowhere else.
    explicit TextBlock(QString&& text);

    // A text with the contents of `text`; the block must have room for it.
    QString Add(QStringView text);
    // The part of the block `inside` views, without a copy. The unit behind
    // it becomes NUL: it must belong to no text handed out.
    QString Share(QStringView inside);

private:
    QString TextAt(char16_t* start, qsizetype size);

    QString block_;
    char16_t* next_ = nullptr;
    char16_t* end_ = nullptr;
};
