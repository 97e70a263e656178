#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The folder of the player files: $ZOMERSTAP_DATA, else zomerstap in the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share); created when missing. Empty when there is none: no
// $ZOMERSTAP_DATA, and neither a full $XDG_DATA_HOME nor $HOME.
QString dataFolder();

// Tells in a message box, naming the folder tried, when the data folder can't be found or
// made; says nothing when it is there. The program calls it once, at start.
void reportMissingDataFolder();

// The folders that may hold the run-time folders "geluiden" and "figuren", in the order they are
// tried: the working folder, the program's folder, share/zomerstap of the prefix the program is
// installed in, and zomerstap in each XDG data folder.
QStringList runtimeSearchPath();

// The real path of a name as the game spells it. "c:\" names the data folder (empty when there
// is none); "geluiden\" and
// "figuren/" (either slash) the first run-time folder of that name on the search path, the
// working folder's when there is none; anything else is relative to the working folder.
// Backslashes become slashes, and an existing file is found whatever the case of its name.
QString resolvePath(const QString& name);

// Tells in a message box which run-time folders are in none of the search path's folders, naming
// the folders tried; says nothing when both are found. The program calls it once, at start.
void reportMissingRuntimeFolders();

} // namespace platform
