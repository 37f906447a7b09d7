#pragma once

#include <QString>

// The expression with its "^" and "$" anchors written out as assertions over
// the search's line breaks: CR LF is one break, and CR, LF, VT, FF, NEL, LS
// and PS each one. PCRE2 knows the same breaks but also takes the position
// between the CR and the LF of a CR LF for a line start and a line end; the
// assertions do not. In multi-line mode (the default) "^" matches at the start
// of the text and after every break but the one that ends the text, "$" before
// every break and at the end; after "(?-m)", "^" stays PCRE2's own and "$",
// like "\Z" always, matches before a break that ends the text and at the end.
//
// Everything else stays as written. "^" and "$" that PCRE2 reads as anything
// but an anchor are left alone: escaped, inside a class or \Q...\E, in a
// comment, callout or verb name, as option letters in "(?^...)". So is an
// anchor with a quantifier after it, which PCRE2 then refuses as before.
QString WithLineAnchors(const QString& expression);
