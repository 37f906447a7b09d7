#pragma once

#include <QString>

#include <array>

// One page of the information window: its tab caption and its rich text.
struct InfoPage {
    QString caption;
    QString html;
};

inline constexpr int InfoPageCount = 5;

// The pages in their order: help, recommendations, about (version and
// libraries), why donate, licence. No page links outside the program.
std::array<InfoPage, InfoPageCount> InfoPages(bool german);

// The help page's anchor for playlists and encodings.
inline constexpr const char* EncodingsAnchor = "playlists";
