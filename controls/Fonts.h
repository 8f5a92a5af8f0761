#pragma once
// The layouts name Windows faces ("宋体", "MS Sans Serif", "Courier New", ...). This maps
// each to an installed face with the same character heights and similar widths:
// WenQuanYi Zen Hei Mono gives "宋体" its 6-px Latin and 12-px CJK cells at 12 px, and
// the Liberation faces are metric twins of Arial and Courier New.
#include <QFont>
#include <QString>

void installFontSubstitutes();

// A font by face and character height in pixels, as the layouts give them.
QFont layoutFont(const QString &family, int pixelHeight, bool bold = false, bool italic = false);
