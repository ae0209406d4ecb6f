// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, compiled in from resources/icons at several sizes.
// Each picture is read the first time something asks for it: reading them
// all at start (as an icon built with addFile does) took a few milliseconds
// of every start, and the offscreen platform never asks at all.

#include <QIcon>

QIcon applicationIcon();
