#pragma once
// The language of the windows. The texts are written in Chinese; English comes from
// the translation translations/crc8_en.ts, built into the program. Chinese is the
// default: English is shown when asked for with --lang en, or when the system's
// locale is neither C/POSIX nor Chinese and its list of interface languages names an
// English one before any Chinese one.
//
//   installLanguage(pickLanguage(options.language));
#include <QString>
#include <QStringList>

enum class Language { Chinese, English };

// `option` is the value of --lang ("en", "zh" or empty when not given); it wins over
// the locale. `localeName` is the locale that messages follow ("C.UTF-8", "zh_CN",
// "de_DE" ...), and `uiLanguages` the interface languages, most wanted first
// ("de-DE", "en-US" ...).
Language pickLanguage(const QString &option, const QString &localeName, const QStringList &uiLanguages);
// The same for this system: the messages locale as the C library reads it (LC_ALL,
// LC_MESSAGES, LANG; Qt's system locale where none is set) and Qt's list of interface
// languages, which begins with LANGUAGE. Like gettext, a C locale ignores LANGUAGE.
Language pickLanguage(const QString &option);

// Loads the translation for `language` into the application, replacing the one
// installed before; Chinese removes it. Qt's own texts follow: Chinese loads Qt's
// Chinese translation from the system's Qt (qtbase_zh_CN, where installed), English
// leaves Qt's English. Call before the windows are made: they read their texts when
// they are built. Returns false if the built-in translation cannot be loaded, leaving
// the windows in Chinese.
bool installLanguage(Language language);
