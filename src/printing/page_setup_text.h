// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page setup of a run is kept as text. Nothing outside printing reads it,
// and it is never written to disk, so the format only has to survive the run.

#include <QPageLayout>
#include <QString>

#include <optional>

QString pageSetupText(const QPageLayout &layout);

// std::nullopt for text this program did not write (or empty text).
std::optional<QPageLayout> pageLayoutFromText(const QString &text);
