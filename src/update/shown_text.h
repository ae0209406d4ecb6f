// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from the web site is cut to a sane size before any widget lays it
// out: a label takes seconds over a megabyte, and a long text would push the
// window past the screen.

#include <QString>

namespace shownText {

// The longest version text shown; real ones are a few characters.
inline constexpr qsizetype MaxVersionChars = 40;
// The most of a description shown: a few paragraphs of release notes.
inline constexpr qsizetype MaxDescriptionChars = 2000;
inline constexpr qsizetype MaxDescriptionLines = 30;

inline const QChar Ellipsis(0x2026);

// The text without the explicit direction controls (embeddings, overrides,
// isolates and their ends): text from the web site has no say in the
// direction of what stands around it.
QString withoutDirectionControls(const QString &text);

// A value set into one of the program's sentences: where it holds a
// right-to-left character it stands in a first-strong isolate, so that it
// cannot move the sentence's own words and punctuation around it. Text that
// is left to right throughout comes back as it is.
QString isolated(const QString &text);

// The first `maxLines` lines and at most `maxChars` characters of `text`,
// ending in an ellipsis where anything was left out (the ellipsis counts
// toward maxChars). A cut never splits a surrogate pair.
QString cut(const QString &text, qsizetype maxChars, qsizetype maxLines);

} // namespace shownText
