#pragma once
// The pictures of the resource bundle, read as the format their name ends in. Qt's own
// loaders (QPixmap(path), QIcon(path), a layout's pictures) let the reader guess the
// format, and a guessing reader loads every image plugin of the system at its first
// picture (gif, ico, jpeg, svg: about a millisecond of start-up) only to find that none
// of them reads PNG, which Qt reads itself. So the windows built at start-up take their
// pictures from here, by the PNG's name:
//
//   Image1->setPixmap(picture(u":/pictures/computer.png"_s));
//   SBCopy->setIcon(pictureIcon(u":/pictures/copy.png"_s, u":/pictures/copy_disabled.png"_s));
//
// A PNG of the bundle that the build also put in as pixels (controls/Pixels.h) is not
// decoded at all: its pixels are drawn where they lie. A picture read once is kept for the
// process, as Qt's own cache keeps it; a name that reads as no picture gives a null
// pixmap, as QPixmap(path) does.
#include <QIcon>
#include <QPixmap>
#include <QString>

QPixmap picture(const QString &path);
// `disabled`, where given, is the picture for the disabled look; Qt draws one otherwise.
QIcon pictureIcon(const QString &normal, const QString &disabled = {});
