#include "forms/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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
    // Qt's own texts (file dialogs, message box buttons, the text fields' menus) come in
    // English; the Chinese interface takes Qt's Chinese translation where the system has
    // one, and does without it where not.
    // A few of Qt's texts moved to a context of their own that this translation lacks
    // ("Folder" in the file dialog): the program carries those itself.
    static QTranslator qtTexts;
    static QTranslator qtExtra;
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtExtra);
    QCoreApplication::removeTranslator(&qtTexts);
    if (language == Language::Chinese) {
        if (qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtTexts);
        if (qtExtra.load(QStringLiteral(":/i18n/qt_extra_zh_CN.qm")))
            QCoreApplication::installTranslator(&qtExtra);
        return true;
    }
    if (!translator.load(QStringLiteral(":/i18n/crc8_en.qm")))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
