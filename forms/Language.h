#pragma once
// The language of the windows. The texts are written in Chinese; English comes from
// the translation translations/crc8_en.ts, built into the program. Chinese is the
// default: English is shown when asked for with --lang en, or when the system's
// locale is not C/POSIX and its list of interface languages names an English one
// before any Chinese one.
//
//   installLanguage(pickLanguage(options.language, QLocale::system()));
#include <QLocale>
#include <QString>
#include <QStringList>

enum class Language { Chinese, English };

// `option` is the value of --lang ("en", "zh" or empty when not given); it wins over
// the locale. `cLocale` tells a C/POSIX locale, whose language list means nothing.
Language pickLanguage(const QString &option, bool cLocale, const QStringList &uiLanguages);
Language pickLanguage(const QString &option, const QLocale &system);

// Loads the translation for `language` into the application, replacing the one
// installed before; Chinese removes it. Call before the windows are made: they read
// their texts when they are built. Returns false if the built-in translation cannot
// be loaded, leaving the windows in Chinese.
bool installLanguage(Language language);
