#pragma once
// The version window's way into the update check, kept apart so that the
// window can be built and tried without the update window.

class QWidget;

// Shows the update window modally over `parent` and returns when it closes.
void startUpdateCheck(QWidget *parent);
