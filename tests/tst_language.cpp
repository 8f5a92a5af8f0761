// The language of the windows: which one start-up picks, and that the English
// translation reaches every text a window shows without moving a control, while the
// default keeps the original texts.
#include "ScriptedRandom.h"
#include "TestSupport.h"

#include "controls/AutoSizeLabel.h"
#include "controls/Fonts.h"
#include "core/SendCycle.h"
#include "forms/About.h"
#include "forms/Lab.h"
#include "forms/Startup.h"
#include "forms/Language.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Language)

namespace {

bool isChinese(QChar c)
{
    const char16_t u = c.unicode();
    return c.script() == QChar::Script_Han || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF);
}

bool hasChinese(const QString &text)
{
    return std::any_of(text.begin(), text.end(), isChinese);
}

// The windows as start-up makes them in one language, after the sends that fill the
// texts built at run time: a 1-bit error names its position, misses show the rate
// (at its widest of the program's usual figures, 300.000 %), a tick shows the count.
struct Windows
{
    std::unique_ptr<TForm1> main;
    std::unique_ptr<TForm2> encoding;
    std::unique_ptr<TForm3> decoding;
    std::unique_ptr<TForm4> listing;
    std::unique_ptr<TAboutBox> about;
    std::unique_ptr<TFormLab> lab;

    QList<QWidget *> all() const
    {
        return {main.get(), encoding.get(), decoding.get(), listing.get(), about.get(), lab.get()};
    }

    // "Form1/StaticText1" names a control of a window; "Form1" the window itself.
    QWidget *find(const QString &path) const
    {
        for (QWidget *w : all()) {
            if (w->objectName() == path.section(u'/', 0, 0))
                return path.contains(u'/') ? w->findChild<QWidget *>(path.section(u'/', 1)) : w;
        }
        return nullptr;
    }
};

std::unique_ptr<Windows> openWindows(Language language)
{
    if (!installLanguage(language))
        return nullptr;
    auto w = std::make_unique<Windows>();
    w->main.reset(startMainWindow());
    w->encoding = std::make_unique<TForm2>(nullptr);
    w->encoding->setObjectName(u"Form2"_s);
    w->listing = std::make_unique<TForm4>(nullptr);
    w->listing->setObjectName(u"Form4"_s);
    w->decoding = std::make_unique<TForm3>(nullptr);
    w->decoding->setObjectName(u"Form3"_s);
    w->about = std::make_unique<TAboutBox>(nullptr);
    w->about->setObjectName(u"AboutBox"_s);
    w->lab = std::make_unique<TFormLab>(nullptr);
    w->lab->setObjectName(u"FormLab"_s);
    linkLab(w->lab.get(), w->main.get());

    TForm1 *f = w->main.get();
    f->RadioButton3->click();
    f->CheckBox0->click(); // 100H: every damaged data bit passes
    f->SBError_1bit->setChecked(true);
    f->SendCount = 5;
    f->randomSource = script({3});
    f->BSendClick(); // a miss: 1 in 5
    f->SendCount = 0;
    f->randomSource = script({9});
    f->Timer1Timer(); // a miss before the first tick is counted
    f->randomSource = script({6});
    f->BSendClick(); // 左数第7位产生差错, a third miss against 1 tick: 300 %
    w->lab->refresh(); // the counts against the exact value, the last miss explained
    // The lab's pages are laid out by Qt layouts: shown once each, so that every control
    // has the place its text gives it.
    w->lab->show();
    for (int i = w->lab->Tabs->count() - 1; i >= 0; --i) {
        w->lab->Tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    installLanguage(Language::Chinese);
    return w;
}

// Every text a window shows, by "window/control.property": captions, labels, buttons,
// group titles, hints, list items, field texts. Qt's own dialogs are left out.
QMap<QString, QString> shownTexts(QWidget *window)
{
    QMap<QString, QString> out;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        if (w->window() != window)
            continue;
        const QString at = window->objectName() + (w == window ? QString() : u'/' + w->objectName());
        const auto add = [&](const char *property, const QString &text) {
            if (!text.trimmed().isEmpty())
                out.insert(at + u'.' + QLatin1String(property), text);
        };
        add("toolTip", w->toolTip());
        if (w == window)
            add("windowTitle", w->windowTitle());
        if (auto *l = qobject_cast<QLabel *>(w))
            add("text", l->text());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            add("text", b->text());
        if (auto *g = qobject_cast<QGroupBox *>(w))
            add("title", g->title());
        if (auto *e = qobject_cast<QLineEdit *>(w))
            add("text", e->text());
        if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            add("plainText", m->toPlainText());
        if (auto *m = qobject_cast<QTextEdit *>(w))
            add("plainText", m->toPlainText());
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                add(qPrintable(u"item"_s + QString::number(i)), c->itemText(i));
        } else if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model()) {
            for (int i = 0; i < v->model()->rowCount(); ++i)
                add(qPrintable(u"row"_s + QString::number(i)), v->model()->index(i, 0).data().toString());
        }
    }
    return out;
}

// The siblings a label's text covers: a longer text must not reach a new one.
QStringList covered(const QLabel *label)
{
    QStringList names;
    const QWidget *parent = label->parentWidget();
    for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other != label && other->isVisibleTo(parent) && other->geometry().intersects(label->geometry()))
            names << other->objectName();
    }
    if (!parent->rect().contains(label->geometry()))
        names << u"(outside its parent)"_s;
    names.sort();
    return names;
}

// Shown once its window is: a page of a tab widget counts, as a student turns to it.
bool shownWith(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w; p && p != window; p = p->parentWidget()) {
        if (p->isHidden() && !qobject_cast<const QStackedWidget *>(p->parentWidget()))
            return false;
    }
    return true;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

    std::map<Language, std::unique_ptr<Windows>> windows;

private Q_SLOTS:
    void initTestCase()
    {
        installFontSubstitutes();
        for (Language language : {Language::Chinese, Language::English}) {
            windows[language] = openWindows(language);
            QVERIFY(windows[language]);
        }
    }

    void pick_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("expected");
        const auto zh = Language::Chinese;
        const auto en = Language::English;
        const auto row = [](const char *name, const QString &option, const QString &locale,
                            const QStringList &ui, Language expected) {
            QTest::newRow(name) << option << locale << ui << expected;
        };
        row("C locale", {}, u"C"_s, {u"C"_s}, zh);
        row("C.UTF-8, English listed", {}, u"C.UTF-8"_s, {u"en-US"_s}, zh);
        row("POSIX", {}, u"POSIX"_s, {u"en-US"_s}, zh);
        row("English", {}, u"en_US.UTF-8"_s, {u"en-US"_s, u"en"_s}, en);
        row("Chinese", {}, u"zh_CN.UTF-8"_s, {u"zh-CN"_s, u"zh"_s}, zh);
        row("traditional Chinese", {}, u"zh_TW"_s, {u"zh-Hant-TW"_s}, zh);
        row("Chinese locale, English wanted first", {}, u"zh_CN"_s, {u"en-US"_s, u"zh-CN"_s}, zh);
        row("English locale, Chinese wanted first", {}, u"en_GB"_s, {u"zh-CN"_s, u"en-GB"_s}, zh);
        row("English locale, English wanted first", {}, u"en_GB"_s, {u"en-GB"_s, u"zh-CN"_s}, en);
        row("German, then English", {}, u"de_DE"_s, {u"de-DE"_s, u"en-US"_s}, en);
        row("German alone", {}, u"de_DE"_s, {u"de-DE"_s}, zh);
        row("nothing known", {}, {}, {}, zh);
        row("--lang en over Chinese", u"en"_s, u"zh_CN"_s, {u"zh-CN"_s}, en);
        row("--lang en in the C locale", u"en"_s, u"C"_s, {u"C"_s}, en);
        row("--lang zh over English", u"zh"_s, u"en_US"_s, {u"en-US"_s}, zh);
    }

    void pick()
    {
        QFETCH(QString, option);
        QFETCH(QString, locale);
        QFETCH(QStringList, uiLanguages);
        QFETCH(Language, expected);
        QCOMPARE(pickLanguage(option, locale, uiLanguages), expected);
    }

    // What start-up reads: the test's C locale, or a Chinese one, keeps the originals
    // whatever LANGUAGE says.
    void pickFromEnvironment()
    {
        const QByteArray saved = qgetenv("LC_ALL");
        qputenv("LC_ALL", "C.UTF-8");
        QCOMPARE(pickLanguage(QString()), Language::Chinese);
        qputenv("LC_ALL", "zh_TW.UTF-8");
        QCOMPARE(pickLanguage(QString()), Language::Chinese);
        QCOMPARE(pickLanguage(u"en"_s), Language::English);
        if (saved.isNull())
            qunsetenv("LC_ALL");
        else
            qputenv("LC_ALL", saved);
    }

    // A few texts of each kind in both languages; the Chinese ones are the originals.
    void texts_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        const auto row = [](const QString &at, const QString &zh, const QString &en) {
            QTest::newRow(qPrintable(at)) << at << zh << en;
        };
        row(u"Form1/GroupBox2.title"_s, u"发送端"_s, u"Sender"_s);
        row(u"Form1/SpeedButton13.text"_s, u"无"_s, u"0"_s);
        row(u"Form1/RadioButton4.text"_s, u"随机差错"_s, u"Random"_s);
        row(u"Form1/SBSetData.toolTip"_s, u"变换数据"_s, u"New random data"_s);
        row(u"Form1/StaticText1.text"_s, u"左数第7位产生差错"_s, u"bit 7 from the left damaged"_s);
        row(u"Form1/LabelCalnm.text"_s, u"1(累计)"_s, u"1 sent"_s);
        row(u"Form1/Label14.text"_s, u"ok!"_s, u"ok!"_s);
        row(u"Form1/LabelUE.text"_s, u"漏检率: 300.000%"_s, u"Missed: 300.000%"_s);
        row(u"Form1/CloseImage.toolTip"_s, u"Exit"_s, u"Close"_s);
        row(u"Form2.windowTitle"_s, u"CRC编码示例－编码过程"_s, u"CRC example - encoding"_s);
        row(u"Form3/Label2.text"_s, u"（若不为00H，表示有差错!）"_s, u"(not 00H means an error!)"_s);
        row(u"AboutBox/Label1.text"_s, u" Version 1.3"_s, u" Version 1.3"_s);
        row(u"FormLab/GroupExpected.title"_s, u"精确漏检概率"_s, u"Exact miss probability"_s);
        row(u"FormLab/LabelSetting.text"_s, u"当前设置：生成多项式 100H，3 个数据字节（帧长 32 位），随机差错 1 位"_s,
            u"Now: generator 100H, 3 data bytes (a 32-bit frame), 1-bit random errors"_s);
        row(u"FormLab/LabelSends.text"_s, u"依据 3 次损坏帧的发送"_s, u"from 3 damaged frames sent"_s);
    }

    void texts()
    {
        QFETCH(QString, at);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        const QString window = at.section(u'/', 0, 0).section(u'.', 0, 0);
        QCOMPARE(shownTexts(windows[Language::Chinese]->find(window)).value(at), chinese);
        QCOMPARE(shownTexts(windows[Language::English]->find(window)).value(at), english);
    }

    // Texts built at run time, the log and the listing's code.
    void builtTexts()
    {
        const TForm1 *zh = windows[Language::Chinese]->main.get();
        const TForm1 *en = windows[Language::English]->main.get();
        installLanguage(Language::English);
        QCOMPARE(crc8::missRateText(1, 5), u"Missed: 20.000%"_s);
        QCOMPARE(crc8::missRateText(1, 0), u"Missed: n/a"_s);
        installLanguage(Language::Chinese);
        QCOMPARE(crc8::missRateText(1, 5), u"漏检率: 20.000%"_s);
        QCOMPARE(crc8::missRateText(1, 0), u"漏检率: 未计数"_s);

        // The banner and the Send button carry lettering of their own language.
        QVERIFY(en->Image10->pixmap().toImage() != zh->Image10->pixmap().toImage());
        QCOMPARE(en->Image10->pixmap().size(), zh->Image10->pixmap().size());
        QVERIFY(en->BSend->icon().pixmap(52, 23).toImage() != zh->BSend->icon().pixmap(52, 23).toImage());

        // The log, header and records, is written in the language installed when it is
        // shown: the same fields in the same order in both.
        QCOMPARE(en->Memo1->toPlainText(), zh->Memo1->toPlainText());
        QVERIFY(en->Memo1->toPlainText().startsWith(u"校验失败记录\n"_s));
        QVERIFY(en->Memo1->toPlainText().contains(u"100H,随机差错1(bit),第5次计算。"_s));
        installLanguage(Language::English);
        const QStringList english = en->Memo1->toPlainText().split(u'\n');
        installLanguage(Language::Chinese);
        const QStringList chinese = zh->Memo1->toPlainText().split(u'\n');
        QCOMPARE(english.size(), chinese.size());
        QCOMPARE(english.first(), u"Failed checks"_s);
        QVERIFY2(english[1].endsWith(u"100H,random error 1 (bit), check no. 5."_s), qPrintable(english[1]));
        for (qsizetype i = 1; i < english.size(); ++i)
            QCOMPARE(english[i].section(u"100H,"_s, 0, 0), chinese[i].section(u"100H,"_s, 0, 0));

        const QStringList zhListing = windows[Language::Chinese]->listing->Memo1->toPlainText().split(u'\n');
        const QStringList enListing = windows[Language::English]->listing->Memo1->toPlainText().split(u'\n');
        QCOMPARE(zhListing.first(), u"CRC-8编码计算－参考代码"_s);
        QCOMPARE(enListing.first(), u"CRC-8 calculation - reference code"_s);
        QCOMPARE(enListing.mid(1), zhListing.mid(1));
        QCOMPARE(zhListing.size(), 22);
    }

    // Qt's own texts come in the windows' language: the menu of a text field and of
    // the log, the buttons of a message box, the file dialog's caption.
    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Chinese") << Language::Chinese
                                 << QStringList{u"复制(&C)"_s, u"全选"_s, u"复制(&C)"_s, u"全选"_s, u"是(&Y)"_s, u"另存为"_s};
        QTest::newRow("English") << Language::English
                                 << QStringList{u"&Copy"_s, u"Select All"_s, u"&Copy"_s, u"Select All"_s, u"&Yes"_s,
                                                u"Save As"_s};
    }

    void qtTextsFollowTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, expected);
        QVERIFY(installLanguage(language));
        QStringList shown;
        QLineEdit field;
        field.setReadOnly(true);
        const std::unique_ptr<QMenu> fieldMenu(field.createStandardContextMenu());
        const std::unique_ptr<QMenu> logMenu(windows[language]->main->Memo1->createContextMenu());
        for (QMenu *menu : {fieldMenu.get(), logMenu.get()}) {
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    shown << action->text().section(u'\t', 0, 0); // without the shortcut
            }
        }
        QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No);
        shown << box.button(QMessageBox::Yes)->text();
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        shown << dialog.windowTitle();
        installLanguage(Language::Chinese);
        QCOMPARE(shown, expected);
    }

    void englishShowsNoChinese()
    {
        const Windows &en = *windows[Language::English];
        QStringList left;
        for (QWidget *window : en.all()) {
            const QMap<QString, QString> texts = shownTexts(window);
            for (auto it = texts.begin(); it != texts.end(); ++it) {
                if (hasChinese(it.value()))
                    left << it.key() + u": "_s + it.value();
            }
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    }

    // Every control keeps its place, and every translated text fits it: a fixed label
    // or a button holds its whole text, and a label that sizes itself covers nothing
    // the original text did not.
    void englishKeepsTheLayout()
    {
        const auto textOf = [](const QWidget *w) {
            if (auto *l = qobject_cast<const QLabel *>(w))
                return l->text();
            if (auto *b = qobject_cast<const QAbstractButton *>(w))
                return b->text();
            return QString();
        };
        const Windows &zh = *windows[Language::Chinese];
        const Windows &en = *windows[Language::English];
        QStringList faults;
        for (QWidget *window : en.all()) {
            const QWidget *original = zh.find(window->objectName());
            for (QWidget *w : window->findChildren<QWidget *>()) {
                const QWidget *before = original->findChild<QWidget *>(w->objectName());
                const QString text = textOf(w);
                if (w->window() != window || !shownWith(w, window) || !before || text.isEmpty()
                    || text == textOf(before))
                    continue;
                const QString at = window->objectName() + u'/' + w->objectName();
                const int width = QFontMetrics(w->font()).horizontalAdvance(text);
                if (auto *l = qobject_cast<AutoSizeLabel *>(w)) {
                    const QStringList then = covered(qobject_cast<const QLabel *>(before));
                    for (const QString &name : covered(l)) {
                        if (!then.contains(name))
                            faults << at + u" now covers "_s + name;
                    }
                    continue;
                }
                // A control that a layout places moves with the texts around it.
                const bool laidOut = w->parentWidget() && w->parentWidget()->layout();
                if (!laidOut && w->geometry() != before->geometry())
                    faults << at + u" moved"_s;
                auto *label = qobject_cast<QLabel *>(w);
                const bool fits = label && label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                    : label                                 ? width <= w->contentsRect().width()
                    : qobject_cast<QToolButton *>(w)        ? width + 4 <= w->width()
                                                            : w->sizeHint().width() <= w->width();
                if (!fits)
                    faults << at + u" is too narrow for \""_s + text + u'"';
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
