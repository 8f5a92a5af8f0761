#include "forms/Language.h"

#include <QCoreApplication>
#include <QTranslator>

Language pickLanguage(const QString &option, bool cLocale, const QStringList &uiLanguages)
{
    if (option == QLatin1String("en"))
        return Language::English;
    if (option == QLatin1String("zh") || cLocale)
        return Language::Chinese;
    for (const QString &tag : uiLanguages) {
        if (tag.startsWith(QLatin1String("zh")))
            return Language::Chinese;
        if (tag.startsWith(QLatin1String("en")))
            return Language::English;
    }
    return Language::Chinese;
}

Language pickLanguage(const QString &option, const QLocale &system)
{
    return pickLanguage(option, system.language() == QLocale::C, system.uiLanguages());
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
