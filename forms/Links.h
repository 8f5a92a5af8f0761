#pragma once
// The author's addresses and the one door through which the program asks the desktop
// to open them. Tests swap the opener to record requests instead of starting a browser.
#include <QString>
#include <QUrl>

#include <functional>

inline const QString HomePageAddress = QStringLiteral("http://tavrel.example.net/");
inline const QString AuthorPageAddress = QStringLiteral("http://tavrel.example.net/crc8/");
inline const QString MailAddress = QStringLiteral("tavrel@example.net");

// Hands the address to the desktop; the result is deliberately ignored.
void openExternal(const QString &address);

// Replaces the opener (nullptr restores QDesktopServices::openUrl). Returns the old one.
using ExternalOpener = std::function<void(const QUrl &)>;
ExternalOpener setExternalOpener(ExternalOpener opener);
