#pragma once

#include "filedialogservice.h"

namespace glimbo {

// The game's file dialogs: Qt's own dialog, centred over the window it is shown for, with the
// options the game's dialogs have always had. It keeps no history between runs.
class QtFileDialogBackend : public FileDialogBackend
{
public:
    QtFileDialogBackend();
    FileDialogAnswer run(const FileDialogRequest &request) override;
};

} // namespace glimbo
