#pragma once

#include <QLoggingCategory>

namespace glimbo {

// The game's logging, every category in this one place. Warnings go to standard error as Qt
// prints them, as a desktop program's do; the steps around them (debug) only where
// QT_LOGGING_RULES asks, as QT_LOGGING_RULES='glimbo.*=true' does. The game keeps no log file.

// Why a clip is not heard: the sound module, the device, the stream.
Q_DECLARE_LOGGING_CATEGORY(lcSound)
// Levels that don't load, border pictures found nowhere, pack lists that can't be read.
Q_DECLARE_LOGGING_CATEGORY(lcLevels)
// Each file the pack installer could not copy, and a pack that brings no levels.
Q_DECLARE_LOGGING_CATEGORY(lcInstall)
// A level the editor can't save, a border picture it can't read.
Q_DECLARE_LOGGING_CATEGORY(lcEditor)
// What the windows can't show: a tile picture that does not render, a dialog's answer that
// can't be taken.
Q_DECLARE_LOGGING_CATEGORY(lcWindows)

} // namespace glimbo
