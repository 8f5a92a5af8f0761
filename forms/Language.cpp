#include "forms/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

Language pickLanguage(const QString &option, const QString &localeName, const QStringList &uiLanguages)
{
    if (option == QLatin1String("en"))
        return Language::English;
    // A C/POSIX locale says nothing about the reader; a Chinese one always gets the
    // original texts, whatever else its language list holds.
    const QString language = localeName.section(u'.', 0, 0).section(u'@', 0, 0);
    if (option == QLatin1String("zh") || language.isEmpty() || language == QLatin1String("C")
        || language == QLatin1String("POSIX") || language.startsWith(QLatin1String("zh")))
        return Language::Chinese;
    for (const QString &tag : uiLanguages) {
        if (tag.startsWith(QLatin1String("zh")))
            return Language::Chinese;
        if (tag.startsWith(QLatin1String("en")))
            return Language::English;
    }
    return Language::Chinese;
}

Language pickLanguage(const QString &option)
{
    QString messages;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(name);
        if (!messages.isEmpty())
            break;
    }
    const QLocale system = QLocale::system();
    return pickLanguage(option, messages.isEmpty() ? system.name() : messages, system.uiLanguages());
}

bool installLanguage(Language language)
{
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    if (language == Language::Chinese)
        return true;
    if (!translator.load(QStringLiteral(":/i18n/crc8_en.qm")))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
