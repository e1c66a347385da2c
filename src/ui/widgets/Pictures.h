#pragma once

#include <QIcon>
#include <QPixmap>

namespace quornel::ui {

// The pictures of the speed buttons and of the folder boxes' browse button,
// drawn in code so that they stay sharp at any screen scale.
enum class Picture { Add, Remove, Clear, Copy, Paste, Load, Save, Backup, Restore, ErrorLog, InstallDirs, Folder };

QIcon ButtonPicture(Picture picture);

// The two 11 x 6 header marks: 0 a triangle pointing down (ascending), 1 up
// (descending).
QPixmap SortMarker(int index);

// The mark of a server that asks for a password: a small padlock, as tall as
// a line of the list's text allows.
QPixmap PadlockMark(int height);
// The mark of a watched server: an eye.
QPixmap WatchMark(int height);
// The mark of a server whose answers look fake: a warning triangle.
QPixmap SuspectMark(int height);

} // namespace quornel::ui
