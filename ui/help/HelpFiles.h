// The checks that the help files read, before the viewer waits on one or shows a blank page.
#pragma once

class QHelpEngineCore;
class QString;

namespace ui {

// Whether Qt may open the file without waiting on it for good: a regular
// file, also through a link, that can be read; not a pipe, a device or a folder.
bool isPlainFile(const QString& path);

// Whether every registered help of the engine reads: its page file a plain
// file, and each of its pages there with something in it.
bool helpIsReadable(QHelpEngineCore& engine);

}  // namespace ui
