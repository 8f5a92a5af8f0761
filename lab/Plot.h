#pragma once
// What the subcommands that draw (`experiment --plot`, `rank --plot`) share: the check
// of the file named before anything runs, and the drawing itself on a QApplication of
// its own, without a display.
//
//   const QString path = plotPath(in);           // empty without --plot
//   ...                                          // the work, the printed results
//   if (!path.isEmpty())
//       drawPlot(in, [&](QString *error) { return chart::saveChart(*c, path, size, error); });
#include "lab/Cli.h"

#include <functional>

namespace crc8::lab {

// The value of --plot, checked: it ends in .png or .svg and can be written (see
// checkWritableTarget); empty without the option. ArgumentError otherwise.
QString plotPath(const Invocation &in);

// Runs `draw` with a QApplication made from the program's arguments on the offscreen
// platform (unless one is set), Qt's own remarks kept off the terminal. RunError with
// the line `draw` gives when it returns false.
void drawPlot(const Invocation &in, const std::function<bool(QString *error)> &draw);

} // namespace crc8::lab
