#pragma once

#include <QString>
#include <QStringView>

// The part of `whole` that `part` views, sharing its data; `part` must be
// empty or followed by a NUL inside `whole`, which holds its own data.
//
// The one place that builds QStrings from Qt 6's data pointer (an allocation
// header with its reference count, a pointer to the first unit, a size):
// Qt itself makes strings whose first unit lies inside the allocation (room
// left at the front), counts references on the header alone and detaches a
// string that is changed while shared, so a part of a block behaves as a
// string of its own. What it needs of Qt: that layout, and a NUL behind the
// units of a string not made from raw data. The TextBlock test
// "QtDataLayoutIsTheOneSharedPartBuildsOn" pins both to the Qt it is built
// with.
QString SharedPart(const QString& whole, QStringView part);

// Many texts in one allocation. Each text handed out is a QString that holds
// a reference to the block, so the block lives while any of them does and a
// text that is changed detaches as any shared QString does. A million rows
// then pay no heap block, with its header and rounding, per title and path.
class TextBlock {
public:
    TextBlock() = default;
    // `units`: room for the pairs to be added, each the sizes of its two
    // texts and 2. A large block takes huge pages where it can.
    explicit TextBlock(qsizetype units);
    // A block that is `text` itself, for texts that lie in it already; it
    // must be held nowhere else.
    explicit TextBlock(QString&& text);

    // One text: `first`, a NUL, `second` (null when both are empty); the
    // block must have room for both.
    QString AddPair(QStringView first, QStringView second);
    // The part of the block `inside` views, without a copy. The unit behind
    // it becomes NUL: it must belong to no text handed out.
    QString Share(QStringView inside);
    // The units AddPair may still use.
    qsizetype Room() const { return end_ - next_; }
    // `units` of the room, as a block of its own sharing this one's memory,
    // so that another thread may fill them; this block must have the room.
    TextBlock Claim(qsizetype units);
    // Gives the memory of the whole pages no text uses back to the system;
    // the block is full afterwards.
    void ReleaseRoom();

private:
    QString TextAt(char16_t* start, qsizetype size);
    void Append(QStringView text);

    QString block_;
    char16_t* next_ = nullptr;
    char16_t* end_ = nullptr;
};
