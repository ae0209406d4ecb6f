// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version window's way into the update check, kept apart so that the
// window can be built and tried without the update window.

class QWidget;
class updateWindow;

// Shows the update window modally over `parent` and returns when it closes.
// The window comes from the update check module, loaded on the first call.
void startUpdateCheck(QWidget *parent);

// Runs a built update window modally. Its parent, the window the check was
// started from, goes out of sight as soon as the feed has been asked for;
// it is not closed yet, because the update window stands on it.
void runUpdateCheck(updateWindow &window);
