#pragma once

#include <QString>

namespace glimbo {

class StatusCounters;

// Applies a cheat code typed by the player. The comparison is exact: case and spaces count.
// Returns whether a code matched.
bool ApplyCheatCode(const QString &code, StatusCounters &counters);

} // namespace glimbo
