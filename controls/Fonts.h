#pragma once
// The layouts name Windows faces ("宋体", "MS Sans Serif", "Courier New", ...). This maps
// each to an installed face with the same character heights and similar widths:
// WenQuanYi Zen Hei Mono gives "宋体" its 6-px Latin and 12-px CJK cells at 12 px, and
// the Liberation faces are metric twins of Arial and Courier New.
#include <QFont>
#include <QString>

void installFontSubstitutes();

// Qt looks a face it has not read from the system up through fontconfig's fallback list
// for it, about a millisecond of start-up for each face and style the layouts name. This
// makes each Latin face an alias of its twin, which Qt then finds at once and draws
// exactly as through the fallback list. "宋体" keeps the long way: asked for by that
// name fontconfig gives WenQuanYi other rendering settings than the layouts were drawn
// with. Reads the system's fonts, so call it where they are first needed; without Qt's
// platform headers at build time it does nothing, and the faces take the long way.
void installFaceAliases();

class QLabel;

// A fixed-size label as tall as the lines of its font, if the layout made it shorter:
// the substitute faces have taller lines than the faces the layouts were made for, and
// a label cut at the layout's height would clip the tops of its characters.
void fitLineHeight(QLabel *label);

// A font by face and character height in pixels, as the layouts give them.
QFont layoutFont(const QString &family, int pixelHeight, bool bold = false, bool italic = false);
