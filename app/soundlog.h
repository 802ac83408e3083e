#pragma once

#include <QLoggingCategory>

namespace glimbo {

// Why a clip is not heard. Quiet unless QT_LOGGING_RULES turns it on, as
// QT_LOGGING_RULES='glimbo.sound.warning=true' does.
Q_DECLARE_LOGGING_CATEGORY(lcSound)

} // namespace glimbo
