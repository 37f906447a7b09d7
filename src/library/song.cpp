/*
 * Builds and changes song rows. Six fields go through the shared pools and are stored as ids,
 * while title and path go through SetOwnTexts into one string. Changing either of these two
 * therefore rebuilds that string with the other one copied over.
 */
#include "library/song.h"

#include "library/text_block.h"

#include <algorithm>
#include <new>

constinit RepeatedFieldPools TheRepeatedFieldPools;

// With 64-bit pointers: 24 bytes of QString, 4 of title size and 6 ids of 4 make 52, padded to 56.
static_assert(sizeof(TWideSong) <= 56, "a million rows are kept at once");

TWideSong::TWideSong(const std::array<QString, SongFieldCount>& texts) {
    for (size_t slot = 0; slot < RepeatedFields.size(); ++slot) ids_[slot] = RepeatedFieldPool(int(slot)).Id(texts[RepeatedFields[slot]]);
    SetOwnTexts(texts[title], texts[path]);
}

// Fields past the given texts stay null strings; more than eight texts would be cut off where the
// assert is compiled out.
TWideSong::TWideSong(std::initializer_list<QString> texts) : TWideSong([&] {
    Q_ASSERT(texts.size() <= SongFieldCount);
    std::array<QString, SongFieldCount> all;
    std::copy_n(texts.begin(), std::min<size_t>(texts.size(), SongFieldCount), all.begin());
    return all;
}()) {}

TWideSong::TWideSong(QString titleAndPath, qsizetype titleSize, const RepeatedIds& ids)
    : titleAndPath_(std::move(titleAndPath)), titleSize_(uint32_t(titleSize)), ids_(ids) {
    Q_ASSERT(titleAndPath_.isNull() ? titleSize == 0 : titleSize < titleAndPath_.size() && titleAndPath_.at(titleSize) == u'\0');
    // The member has already been narrowed to 32 bits, so a size that did not fit no longer
    // compares equal.
    if (qsizetype(titleSize_) != titleSize) throw std::bad_alloc();  // a title of 4G units
}

const QString TWideSong::operator[](int field) const {
    const int slot = RepeatedSlotOf(field);
    if (slot >= 0) return RepeatedFieldPool(slot).Text(ids_[slot]);
    // Both parts of the row's string are followed by a NUL.
    return SharedPart(titleAndPath_, View(field));
}

void TWideSong::Set(int field, const QString& text) {
    const int slot = RepeatedSlotOf(field);
    if (slot >= 0) {
        ids_[slot] = RepeatedFieldPool(slot).Id(text);
        return;
    }
    // The other text is read from the old string before it is replaced.
    if (field == title) {
        SetOwnTexts(text, View(path));
    } else {
        SetOwnTexts(View(title), text);
    }
}

// The ids are copied as they are, since they point into the pools and not into a text block.
TWideSong TWideSong::OwnCopy() const {
    TWideSong copy;
    copy.ids_ = ids_;
    copy.SetOwnTexts(View(title), View(path));
    return copy;
}

// Title "Ab" and path "/x" become five units, A b NUL / x, with titleSize_ 2, so the path starts
// at 3. The arguments may be views into titleAndPath_, so it is replaced only after both texts are
// copied.
void TWideSong::SetOwnTexts(QStringView titleText, QStringView pathText) {
    if (qsizetype(uint32_t(titleText.size())) != titleText.size()) throw std::bad_alloc();
    if (titleText.isEmpty() && pathText.isEmpty()) {
        titleAndPath_ = QString();
        titleSize_ = 0;
        return;
    }
    QString both(titleText.size() + 1 + pathText.size(), Qt::Uninitialized);
    char16_t* units = both.data_ptr().data();
    std::copy_n(titleText.utf16(), titleText.size(), units);
    units[titleText.size()] = u'\0';
    std::copy_n(pathText.utf16(), pathText.size(), units + titleText.size() + 1);
    titleAndPath_ = std::move(both);
    titleSize_ = uint32_t(titleText.size());
}
