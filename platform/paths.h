#pragma once

#include <QString>

namespace platform {

// The folder of the player files: $ZOMERSTAP_DATA, else $XDG_DATA_HOME/zomerstap, else
// ~/.local/share/zomerstap; created when missing.
QString dataFolder();

// The real path of a name as the game spells it. "c:\" names the data folder; "geluiden\" and
// "figuren/" (either slash) the working folder's run-time folder when it has one, else the one
// beside the program; anything else is relative to the working folder. Backslashes become
// slashes, and an existing file is found whatever the case of its name.
QString resolvePath(const QString& name);

} // namespace platform
