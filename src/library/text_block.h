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

    // A text with the contents of `text`; the block must have room for it.
    QString Add(QStringView text);

private:
    QString block_;
    char16_t* next_ = nullptr;
    char16_t* end_ = nullptr;
};
