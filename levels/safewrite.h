#pragma once

class QSaveFile;

namespace glimbo {

// Puts what was written to a save file in place, or leaves the old file as it was. QSaveFile's
// commit() puts the file in place even when emptying its write buffer fails (a full disk), so
// only a flush that worked is committed. A flush that stops short gives no reason; the rest
// of it, tried again, fails with one, which errorString() then tells.
bool CommitWhole(QSaveFile &file);

} // namespace glimbo
