#include "forms/Unit1.h"

#include "controls/Placement.h"
#include "controls/AutoSizeLabel.h"
#include "controls/BuildBatch.h"
#include "controls/EllipseShape.h"
#include "controls/Fonts.h"
#include "controls/GroupBoxStyle.h"
#include "controls/Hints.h"
#include "controls/Pictures.h"
#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/Frame.h"
#include "core/Hex.h"
#include "core/Random.h"
#include "core/SendCycle.h"
#include "core/Snapshot.h"
#include "forms/Application.h"
#include "forms/Links.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

TForm1 *Form1 = nullptr;

namespace {

// The About button's caption is stored scrambled: two tables whose byte-wise sums (mod 256)
// give the text and its terminating zero.
constexpr std::array<unsigned char, 7> kAboutKey{0x9B, 0x3E, 0xE1, 0x27, 0xC4, 0x58, 0x73};
constexpr std::array<unsigned char, 7> kAboutMix{0xB9, 0x23, 0x95, 0x4B, 0xA1, 0x14, 0x8D};

QString aboutCaption()
{
    QByteArray text(kAboutKey.size(), '\0');
    for (std::size_t i = 0; i < kAboutKey.size(); ++i)
        text[qsizetype(i)] = static_cast<char>((kAboutKey[i] + kAboutMix[i]) & 0xFF);
    const qsizetype end = text.indexOf('\0');
    return QString::fromLatin1(end < 0 ? text : text.left(end));
}

QString aboutHint()
{
    return QStringList{TForm1::tr("Author:Tavrel"), TForm1::tr("Email:") + MailAddress,
                       u"Http://"_s + QUrl(HomePageAddress).host(), TForm1::tr("for 9X/Me/NT/2K/XP/2003")}
        .join(u"\r\n"_s);
}

QString bitmapFilter() { return TForm1::tr("Bitmaps (*.bmp)"); }

// Writes a display only when its text changes: the send cycle rewrites its fields at
// every tick of continuous sending, mostly with what they already show.
void showText(QLineEdit *field, const QString &text)
{
    if (field->text() != text) {
        field->setText(text);
        field->setCursorPosition(0); // a long frame shows from its first byte
    }
}

void setColour(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

} // namespace

TForm1::TForm1(QWidget *owner)
    : TCForm(owner)
{
    setObjectName(u"Form1"_s);
    // Every self-sizing label is sized once, with its final text and font, and the log
    // is laid out once.
    BuildBatch builtOnce;
    // The layout's text fields lay out their text as they are made; with the window's own
    // face set first, they are not laid out once more in the face they would inherit
    // until then.
    setFont(layoutFont(u"MS Serif"_s, 11));
    setupUi(this);
    // uic drops texts made only of blanks; these labels hold their width with them.
    StaticText3->setText(u"      "_s);
    StaticText1->setText(u"    "_s);
    StaticText2->setText(u"    "_s);
    Label14->setText(u"   "_s);
    Label7->setText(u"     "_s);
    Memo1->clear(); // the layout's header is the Chinese one; this one reads in the reader's language
    Shape1->setBrushColor(QColor(207, 207, 207));
    Shape1->setPenColor(QApplication::palette().color(QPalette::Button));
    showPictures();
    applyFontsAndColours();
    fitPictures();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(1);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(u"Timer2"_s);
    // A coarse timer drifts its first tick by up to 5 % to batch wake-ups; the data
    // change is meant to keep the interval the user picked.
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->setInterval(2000);
    chooseSnapshotPath = [this](const QString &name) { return askSnapshotPath(name); };
    confirmSaveLog = [this](qint64 bytes) { return askSaveLog(bytes); };
    chooseLogPath = [this](const QString &name) { return askLogPath(name); };
    m_acceptedData = Edit1->text();
    connectHandlers();

    // The frame copies the layout's caption, "Tamsel", into its title bar here; the
    // caption set further down is the window's own text and never reaches the title bar.
    completeFrame();

    // The frame has applied the hint settings already; the main window applies them again.
    applyHintSettings();

    crc8::seedRandomFromClock();
    SpeedButtonAbout->setText(aboutCaption());
    SpeedButtonAbout->setToolTip(aboutHint());
    setWindowTitle(tr("CRC-8, Cyclic Redundancy Check Polynomials Tutorial by Tavrel"));
    {
        // Timer2 keeps its 2000 ms until the user picks an interval himself.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(0);
    }
    Edit1->setFocus();
    centreWhenShown(this);
}

TForm1::~TForm1() = default;

void TForm1::applyFontsAndColours()
{
    const QFont A = layoutFont(u"宋体"_s, 12);
    const QFont B = layoutFont(u"Courier New"_s, 19, true);
    const QFont C = layoutFont(u"Arial"_s, 14, true, true);
    const QFont D = layoutFont(u"MS Sans Serif"_s, 11);

    // Controls inside the group boxes without a font of their own inherit A from them.
    for (QWidget *w : std::initializer_list<QWidget *>{
             Label16, Label17, Label18, Label19, Label21, Label20, RadioGroup1, RadioButton1,
             RadioButton2, RadioButton3, Label13, Label10, GroupBox2, GroupBox1, GroupBox3})
        w->setFont(A);
    for (QWidget *w : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        w->setFont(B);
    LabelCRC->setFont(B);
    for (QWidget *w : {Label4, Label5, Label6, Label9, Label11})
        w->setFont(C);
    StaticText3->setFont(D);
    Label12->setFont(layoutFont(u"Arial"_s, 12, true, true));
    Label15->setFont(layoutFont(u"Arial"_s, 19, false, true));
    Label14->setFont(layoutFont(u"Arial"_s, 16, true));

    for (QLabel *label : {LabelCalnm, LabelUE})
        fitLineHeight(label);
    for (QGroupBox *box : {RadioGroup1, GroupBox2, GroupBox1, GroupBox4, GroupBox3})
        useClassicGroupBoxLook(box);
    for (QToolButton *button : findChildren<QToolButton *>()) {
        if (button->isCheckable() && button->autoRaise())
            useClassicDownLook(button);
    }

    const QColor yellow(255, 255, 0), navy(0, 0, 128), maroon(128, 0, 0), grey(128, 128, 128);
    setColour(Label12, QPalette::WindowText, grey);
    setColour(Label15, QPalette::WindowText, grey);
    setColour(Label21, QPalette::WindowText, Qt::white);
    setColour(StaticText1, QPalette::WindowText, maroon);
    setColour(StaticText2, QPalette::WindowText, maroon);
    setColour(SpeedButtonAbout, QPalette::ButtonText, QColor(0, 0, 255));
    for (QWidget *w : {Edit2, Edit4, Edit5}) {
        setColour(w, QPalette::Base, navy);
        setColour(w, QPalette::Text, yellow);
    }
    setColour(Edit3, QPalette::Base, yellow);
    setColour(Edit6, QPalette::Base, QApplication::palette().color(QPalette::Button));
}

// The layout names where the pictures go; they are read here (see controls/Pictures.h).
// The banner and the Send glyph carry lettering and come in the reader's language.
void TForm1::showPictures()
{
    const std::pair<QLabel *, const char *> pictures[] = {
        {Image4, "cable"},        {Image15, "arrow_right"}, {Image5, "cable"},       {Image13, "arrow_right"},
        {Image1, "computer"},     {Image7, "cable"},        {Image11, "arrow_down"}, {Image8, "cable"},
        {Image16, "cable"},       {Image18, "cable"},       {Image6, "lightning"},   {Image9, "cable"},
        {Image17, "cable"},       {Image19, "cable"},       {Image21, "arrow_right"}, {Image22, "arrow_right"},
        {Image23, "cable"},       {Image24, "cable"},       {Image2, "computer"},    {Image14, "cable"},
        {Image12, "arrow_up"},    {Image3, "terminals"},    {Image20, "crc_badge"}};
    const auto path = [](const char *name) -> QString { return u":/pictures/"_s + QLatin1String(name) + u".png"_s; };
    for (const auto &[label, name] : pictures)
        label->setPixmap(picture(path(name)));
    const std::pair<QToolButton *, const char *> glyphs[] = {
        {SpeedButton1, "qmark"}, {SpeedButton2, "qmark"}, {SpeedButton3, "qmark"},
        {SpeedButton5, "clear_x"}, {SBSave, "floppy"},    {SBLab, "lab"}};
    for (const auto &[button, name] : glyphs)
        button->setIcon(pictureIcon(path(name)));
    SBCopy->setIcon(pictureIcon(path("copy"), path("copy_disabled")));
    // Two pictures carry lettering: the translation names the picture in its language.
    //: a picture with Chinese lettering: the file of the translated picture
    Image10->setPixmap(picture(tr(":/pictures/banner.png")));
    //: a picture with Chinese lettering: the file of the translated picture
    BSend->setIcon(pictureIcon(tr(":/pictures/send.png")));
}

// Every picture takes the size of its picture; only the banner is stretched to its box.
void TForm1::fitPictures()
{
    for (QLabel *image : findChildren<QLabel *>()) {
        if (!image->objectName().startsWith(u"Image"_s) || image == Image10)
            continue;
        const QPixmap picture = image->pixmap();
        if (!picture.isNull())
            image->resize(picture.size());
    }
    for (QToolButton *button : findChildren<QToolButton *>()) {
        const QList<QSize> sizes = button->icon().availableSizes();
        if (!sizes.isEmpty())
            button->setIconSize(sizes.first());
    }
}

void TForm1::connectHandlers()
{
    connect(BSend, &QToolButton::clicked, this, &TForm1::BSendClick);
    connect(SBEncode, &QToolButton::clicked, this, &TForm1::SBEncodeClick);
    connect(SBDecode, &QToolButton::clicked, this, &TForm1::SBDecodeClick);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{
             RadioButton3, CheckBox0, CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5,
             CheckBox6, CheckBox7, CheckBox8})
        connect(b, &QAbstractButton::clicked, this, &TForm1::CheckBox0Click);
    connect(SBSetData, &QToolButton::clicked, this, &TForm1::SBSetDataClick);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton6Click);
    // activated, not currentIndexChanged: only a pick by the user counts as a change.
    connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(SBCopy, &QToolButton::clicked, this, &TForm1::SBCopyClick);
    connect(SBSave, &QToolButton::clicked, this, &TForm1::SBSaveClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButtonAbout, &QToolButton::clicked, this, &TForm1::SpeedButtonAboutClick);
    connect(SBLab, &QToolButton::clicked, this, &TForm1::SBLabClick);
    SBLab->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
}

int TForm1::tickedWord() const
{
    const std::array<const QCheckBox *, 9> terms{CheckBox0, CheckBox1, CheckBox2, CheckBox3, CheckBox4,
                                                 CheckBox5, CheckBox6, CheckBox7, CheckBox8};
    int word = 0;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        if (terms[k]->isChecked())
            word |= 1 << k;
    }
    return word;
}

int TForm1::generatorWord() const
{
    if (RadioButton3->isChecked())
        return tickedWord();
    return RadioButton1->isChecked() ? crc8::kGen107 : crc8::kGen131;
}

int TForm1::GetGenPoly()
{
    const int word = tickedWord();
    // Asked once per byte: format the label only when the ticked word has changed.
    if (word != m_labelWord) {
        m_labelWord = word;
        m_labelText = u"CRC-8="_s + crc8::generatorText(word);
    }
    StaticText3->setText(m_labelText);
    return RadioButton3->isChecked() ? word : generatorWord();
}

void TForm1::CheckBox0Click()
{
    (void)GetGenPoly();
}

void TForm1::SpeedButtonAboutClick()
{
    openExternal(HomePageAddress);
    openExternal(u"mailto:"_s + MailAddress);
}

void TForm1::showSecondary(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void TForm1::SpeedButton1Click() { showSecondary(Form2); }
void TForm1::SpeedButton2Click() { showSecondary(Form3); }
void TForm1::SpeedButton3Click() { showSecondary(Form4); }
void TForm1::SBLabClick() { showSecondary(labWindow ? labWindow() : nullptr); }

void TForm1::Edit1Change()
{
    // The frame and the log record have room for kMaxDataLength bytes; an edit that
    // would pass it keeps what was there and takes as much of the new text as fits.
    const QString text = Edit1->text();
    const QString fitted = crc8::clipInsertion(m_acceptedData, text, Edit1->cursorPosition());
    if (fitted != text) {
        const int cursor = static_cast<int>(std::min(Edit1->cursorPosition() - (text.size() - fitted.size()), fitted.size()));
        {
            // Nothing of the edit fitted: the data stays as it was, so nothing changed.
            const QSignalBlocker quiet(fitted == m_acceptedData ? Edit1 : nullptr);
            Edit1->setText(fitted); // otherwise runs this handler again with the fitted text
        }
        Edit1->setCursorPosition(std::max(cursor, 0));
        return;
    }
    m_acceptedData = text;

    for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit5, Edit6})
        e->clear();
    StaticText1->setText(QString());
    Label8->setText(QString());
    Label2->setText(QString());
    Label14->setText(QString());
    Label7->setText(QString());
    Shape1->setBrushColor(QColor(207, 207, 207));

    auto &sim = crc8::simulatorState();
    const int n = crc8::loadData(sim, crc8::toCodePage(text));
    Label1->setText(crc8::hexSpaced(crc8::frameBytes(sim, n)));
}

crc8::ErrorSetting TForm1::errorSetting() const
{
    const std::array<const QToolButton *, 12> counts{SBError_1bit, SBError_2bit, SBError_3bit, SBError_4bit,
                                                     SBError_5bit, SBError_6bit, SBError_7bit, SBError_8bit,
                                                     SBError_9bit, SBError_10bit, SBError_11bit, SBError_12bit};
    crc8::ErrorSetting error; // "无" down: no count button is
    for (std::size_t i = 0; i < counts.size() && error.count == 0; ++i) {
        if (counts[i]->isChecked())
            error.count = static_cast<int>(i) + 1;
    }
    error.kind = RadioButton5->isChecked() ? crc8::ErrorKind::Burst : crc8::ErrorKind::Random;
    return error;
}

crc8::SendInput TForm1::readSendInput()
{
    const QString text = Edit1->text();
    return {crc8::toCodePage(text), text, errorSetting(), [this] { return GetGenPoly(); }, randomSource, ErrorBits, SendCount};
}

void TForm1::BSendClick()
{
    m_send = crc8::send(crc8::simulatorState(), readSendInput());
    if (m_send.encoded)
        showEncoding();
    if (m_send.kind == crc8::ErrorKind::Random)
        RadioButton4->setChecked(true); // what a 1- or 2-bit step chooses, frame or not
    if (m_send.channel.ran)
        showChannel();
    if (m_send.checked)
        showCheck();
    if (m_send.missed)
        showRecord();
    Q_EMIT frameSent(m_send);
}

void TForm1::sendWithFlips(const std::vector<int> &positions)
{
    crc8::SimState &s = crc8::simulatorState();
    const crc8::SendInput in = readSendInput();
    crc8::SendOutcome out;
    out.kind = in.error.kind;
    out.errorBits = ErrorBits;
    out.sendCount = SendCount;
    out.dataText = in.dataText;
    if (!crc8::encodeStep(s, in, out))
        return;
    m_send = std::move(out);
    showEncoding();
    const int bits = 8 * (s.DataLength + 1);
    for (const int p : positions)
        if (p >= 0 && p < bits)
            s.FrameBuffer[static_cast<std::size_t>(p / 8)] = crc8::FlipBit(s.FrameBuffer[static_cast<std::size_t>(p / 8)], p % 8);
    m_send.received = crc8::frameBytes(s, s.DataLength + 1);
    showText(Edit5, crc8::hexRun(m_send.received));
    if (crc8::checkStep(s, in, m_send))
        showCheck();
}

void TForm1::EncodeFrame()
{
    crc8::SendOutcome out;
    if (!crc8::encodeStep(crc8::simulatorState(), readSendInput(), out))
        return;
    m_send = std::move(out);
    showEncoding();
}

void TForm1::showEncoding()
{
    const QByteArray &frame = m_send.sent;
    Label1->setText(crc8::hexSpaced(frame.chopped(1)));
    LabelCRC->setText(QString::asprintf("CRC=%02X(hex)", m_send.crc));
    const QString run = crc8::hexRun(frame);
    Label2->setText(crc8::hexSpaced(frame));
    for (QLineEdit *e : {Edit2, Edit4, Edit5, Edit6})
        showText(e, run);
    Edit3->clear();
    StaticText1->setText(QString());
}

// The encode button has no function: it stays disabled.
void TForm1::SBEncodeClick() {}

void TForm1::runChannelStep(int count)
{
    crc8::SendInput in = readSendInput();
    in.error.count = count;
    if (crc8::channelStep(crc8::simulatorState(), in, m_send))
        showChannel();
}

void TForm1::MakeSingleError()
{
    RadioButton4->setChecked(true);
    runChannelStep(1);
}

void TForm1::MakeDoubleError()
{
    RadioButton4->setChecked(true);
    runChannelStep(2);
}

void TForm1::MakeMultiError(int n)
{
    if (n >= 3 && n <= 12)
        runChannelStep(n);
}

void TForm1::showChannel()
{
    ErrorBits = m_send.errorBits;
    const std::vector<int> &named = m_send.channel.named;
    const auto position = [&](std::size_t i) {
        return i < named.size() ? tr("左数第%1位产生差错").arg(named[i] + 1) : QString();
    };
    StaticText1->setText(position(0));
    StaticText2->setText(position(1));
    showText(Edit5, crc8::hexRun(m_send.received));
}

// SBDecode stays disabled: the send cycle runs this directly rather than by a click.
void TForm1::SBDecodeClick()
{
    if (!crc8::checkStep(crc8::simulatorState(), readSendInput(), m_send))
        return;
    showCheck();
    if (m_send.passed)
        LogMissedDetection();
}

void TForm1::showCheck()
{
    const QByteArray &frame = m_send.received;
    Label8->setText(crc8::hexSpaced(frame));
    showText(Edit4, crc8::hexRun(frame));
    Label7->setText(QString::asprintf("CRC=%02XH", m_send.remainder));

    const bool passed = m_send.passed;
    Shape1->setBrushColor(passed ? QColor(0, 255, 0) : QColor(255, 0, 0));
    Label14->setText(passed ? tr("ok!") : tr("error!"));
    const QColor text = passed ? QApplication::palette().color(QPalette::WindowText) : QColor(255, 255, 0);
    setColour(Label14, QPalette::WindowText, text);
    setColour(Label7, QPalette::WindowText, text);
    if (!passed) {
        Edit3->clear();
        return;
    }
    showText(Edit3, crc8::fromCodePage(frame.chopped(1)));
}

void TForm1::LogMissedDetection()
{
    const crc8::SendInput in = readSendInput();
    m_send.kind = in.error.kind;
    m_send.errorBits = ErrorBits;
    if (crc8::recordStep(in, m_send))
        showRecord();
}

void TForm1::showRecord()
{
    Memo1->appendRecord(m_send);
    ++MissCount;
    LabelUE->setText(crc8::missRateText(MissCount, SendCount));
}

void TForm1::SpeedButton5Click()
{
    // The header and the records read in the language of the window, whatever it is
    // when they are shown, copied or saved.
    Memo1->clear();
    SendCount = 0;
    MissCount = 0;
}

void TForm1::SBCopyClick()
{
    const qint64 size = Memo1->log().utf8Size();
    if (size <= clipboardLimit) {
        Memo1->selectAll();
        Memo1->copy();
        return;
    }
    if (confirmSaveLog(size))
        saveLog();
}

bool TForm1::askSaveLog(qint64 bytes)
{
    const QString size = QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
    return QMessageBox::question(this, QApplication::applicationDisplayName(),
                                 tr("记录有 %1 文本，太长，不宜复制到剪贴板。\n改为保存到文本文件吗？").arg(size))
        == QMessageBox::Yes;
}

QString TForm1::askLogPath(const QString &defaultName)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({tr("文本文件 (*.txt)"), tr("All (*)")});
    dialog.setDefaultSuffix(u"txt"_s);
    dialog.selectFile(defaultName);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

// Written record by record from the compact log, never as one text: a long run's log
// is close to a gigabyte of text. Through a save file, so that a failed write leaves
// whatever the name held before, and no part of the log under it.
void TForm1::saveLog()
{
    // The log as it is now: what is sent while the dialog is open is not in the file.
    const crc8::MissLog log = Memo1->log();
    const QString path = chooseLogPath(tr("校验失败记录.txt"));
    if (path.isEmpty())
        return;
    // Hundreds of megabytes take a while: the window shows how far it is and may be
    // cancelled, which leaves no file. Sending goes on meanwhile, into the log, not the file.
    QProgressDialog progress(this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setLabelText(tr("正在保存校验失败记录……"));
    progress.setRange(0, 1000);
    const auto step = [&](qsizetype lines) {
        progress.setValue(static_cast<int>(lines * 1000 / log.lineCount()));
        return !progress.wasCanceled();
    };
    QSaveFile file(path);
    // The file system takes a name up to its first zero character.
    const bool saved =
        !path.contains(QChar(0)) && file.open(QIODevice::WriteOnly) && log.write(file, step) && file.commit();
    if (!saved && !progress.wasCanceled())
        Application::showException(tr("Cannot create file %1").arg(path));
}

void TForm1::SBSetDataClick()
{
    const QString data = crc8::randomData(randomSource);
    Label1->setText(crc8::hexSpaced(crc8::toCodePage(data)));
    Label2->setText(QString());
    Edit1->setText(data);
    for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit5, Edit6})
        e->clear();
    StaticText1->setText(QString());
    crc8::simulatorState().FrameEncoded = false; // also when the new data equals the old
}

void TForm1::SpeedButton4Click()
{
    if (SpeedButton4->isChecked()) {
        Timer1->start();
        SpeedButton5Click();
    } else {
        Timer1->stop();
        BSend->setEnabled(true);
    }
}

void TForm1::Timer1Timer()
{
    BSendClick();
    ++SendCount;
    LabelCalnm->setText(tr("%1(累计)").arg(SendCount));
}

void TForm1::SpeedButton6Click()
{
    if (SpeedButton6->isChecked())
        Timer2->start();
    else
        Timer2->stop();
}

void TForm1::Timer2Timer() { SBSetDataClick(); }

void TForm1::ComboBox1Change()
{
    const int seconds = ComboBox1->currentText().toInt();
    if (seconds <= 0)
        return;
    // A running timer starts a full period of the new length at once.
    if (Timer2->isActive())
        Timer2->start(seconds * 1000);
    else
        Timer2->setInterval(seconds * 1000);
}

QString TForm1::askSnapshotPath(const QString &defaultName)
{
    // Made at its first use: a file dialog reads the file system and the style's icons
    // as it is built, which would cost start-up a third of its time.
    if (!SavePictureDialog1) {
        SavePictureDialog1 = new QFileDialog(this);
        SavePictureDialog1->setObjectName(u"SavePictureDialog1"_s);
        SavePictureDialog1->setAcceptMode(QFileDialog::AcceptSave);
        SavePictureDialog1->setNameFilters({bitmapFilter(), tr("All (*)")});
        SavePictureDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    }
    SavePictureDialog1->setDefaultSuffix(u"txt"_s);
    SavePictureDialog1->selectNameFilter(bitmapFilter());
    SavePictureDialog1->selectFile(defaultName);
    if (SavePictureDialog1->exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = SavePictureDialog1->selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

void TForm1::SBSaveClick()
{
    // The picture is taken before the dialog opens: the dialog is not in it, and what
    // changes while it is open does not reach the file.
    const QRect area = frameGeometry();
    QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    QImage picture = shown->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    if (picture.isNull()) { // a display server that keeps its pixels to itself
        Application::showException(tr("Cannot read the screen"));
        return;
    }
    if (picture.size() != area.size()) // on a screen with a device pixel ratio other than 1
        picture = picture.scaled(area.size());

    const QString chosen = chooseSnapshotPath(crc8::defaultSnapshotName(snapshotClock()));
    if (chosen.isEmpty())
        return;
    const QString path = crc8::snapshotPath(chosen);
    // The file system takes a name up to its first zero character: such a file would
    // land under a cut name, without ".bmp", and be reported as saved.
    if (path.contains(QChar(0)) || !picture.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
        Application::showException(tr("Cannot create file %1").arg(path));
}

// Continuous sending changes the displays up to a thousand times a second, far more
// often than a screen can show. While it runs, the window repaints at most every
// 15 ms; what is painted is always the state after the latest tick.
bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest && Timer1->isActive()) {
        constexpr qint64 kFramePeriodMs = 15;
        if (m_sincePaint.isValid() && m_sincePaint.elapsed() < kFramePeriodMs) {
            if (!m_paintDeferred) {
                m_paintDeferred = true;
                QTimer::singleShot(kFramePeriodMs - m_sincePaint.elapsed(), this, [this] {
                    m_paintDeferred = false;
                    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
                });
            }
            return true;
        }
        m_sincePaint.start();
    }
    return TCForm::event(event);
}
