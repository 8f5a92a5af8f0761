#include "forms/Unit1.h"

#include "controls/Placement.h"
#include "controls/AutoSizeLabel.h"
#include "controls/EllipseShape.h"
#include "controls/Fonts.h"
#include "controls/GroupBoxStyle.h"
#include "controls/Hints.h"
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
#include "ui_Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>

#include <array>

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
    return QStringList{u"Author:Tavrel"_s, u"Email:"_s + MailAddress,
                       u"Http://"_s + QUrl(HomePageAddress).host(), u"for 9X/Me/NT/2K/XP/2003"_s}
        .join(u"\r\n"_s);
}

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
    , ui(std::make_unique<Ui::TForm1>())
{
    setObjectName(u"Form1"_s);
    ui->setupUi(this);
    takeControls();
    // uic drops texts made only of blanks; these labels hold their width with them.
    StaticText3->setText(u"      "_s);
    StaticText1->setText(u"    "_s);
    StaticText2->setText(u"    "_s);
    Label14->setText(u"   "_s);
    Label7->setText(u"     "_s);
    Shape1->setBrushColor(QColor(207, 207, 207));
    Shape1->setPenColor(QApplication::palette().color(QPalette::Button));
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
    SavePictureDialog1 = new QFileDialog(this);
    SavePictureDialog1->setObjectName(u"SavePictureDialog1"_s);
    SavePictureDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SavePictureDialog1->setNameFilters({u"Bitmaps (*.bmp)"_s, u"All (*)"_s});
    SavePictureDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    chooseSnapshotPath = [this](const QString &name) { return askSnapshotPath(name); };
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
    setWindowTitle(u"CRC-8, Cyclic Redundancy Check Polynomials Tutorial by Tavrel"_s);
    {
        // Timer2 keeps its 2000 ms until the user picks an interval himself.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(0);
    }
    Edit1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::takeControls()
{
    Image4 = ui->Image4;
    Image10 = ui->Image10;
    Label12 = ui->Label12;
    Image15 = ui->Image15;
    Image5 = ui->Image5;
    Label15 = ui->Label15;
    Label16 = ui->Label16;
    Label17 = ui->Label17;
    Label18 = ui->Label18;
    Label19 = ui->Label19;
    Label21 = ui->Label21;
    Label20 = ui->Label20;
    SpeedButton3 = ui->SpeedButton3;
    Image13 = ui->Image13;
    Panel2 = ui->Panel2;
    GroupBox2 = ui->GroupBox2;
    GroupBox1 = ui->GroupBox1;
    GroupBox3 = ui->GroupBox3;
    RadioGroup1 = ui->RadioGroup1;
    RadioButton1 = ui->RadioButton1;
    RadioButton2 = ui->RadioButton2;
    RadioButton3 = ui->RadioButton3;
    Panel1 = ui->Panel1;
    StaticText3 = ui->StaticText3;
    Label13 = ui->Label13;
    Label10 = ui->Label10;
    CheckBox1 = ui->CheckBox1;
    CheckBox2 = ui->CheckBox2;
    CheckBox3 = ui->CheckBox3;
    CheckBox4 = ui->CheckBox4;
    CheckBox5 = ui->CheckBox5;
    CheckBox6 = ui->CheckBox6;
    CheckBox7 = ui->CheckBox7;
    CheckBox8 = ui->CheckBox8;
    CheckBox0 = ui->CheckBox0;
    Label2 = ui->Label2;
    Label4 = ui->Label4;
    Label5 = ui->Label5;
    Image1 = ui->Image1;
    Image7 = ui->Image7;
    Image11 = ui->Image11;
    SBEncode = ui->SBEncode;
    SBSetData = ui->SBSetData;
    Label1 = ui->Label1;
    SpeedButton1 = ui->SpeedButton1;
    SpeedButton4 = ui->SpeedButton4;
    SpeedButton6 = ui->SpeedButton6;
    Label22 = ui->Label22;
    LabelCRC = ui->LabelCRC;
    LabelCalnm = ui->LabelCalnm;
    Bevel1 = ui->Bevel1;
    BSend = ui->BSend;
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    ComboBox1 = ui->ComboBox1;
    Image8 = ui->Image8;
    Image16 = ui->Image16;
    Image18 = ui->Image18;
    Image6 = ui->Image6;
    Image9 = ui->Image9;
    Label11 = ui->Label11;
    Image17 = ui->Image17;
    Image19 = ui->Image19;
    Image21 = ui->Image21;
    Image22 = ui->Image22;
    Image23 = ui->Image23;
    Image24 = ui->Image24;
    Edit5 = ui->Edit5;
    Edit6 = ui->Edit6;
    GroupBox4 = ui->GroupBox4;
    ErrorCountGroup = ui->ErrorCountGroup;
    SpeedButton13 = ui->SpeedButton13;
    SBError_1bit = ui->SBError_1bit;
    SBError_2bit = ui->SBError_2bit;
    SBError_3bit = ui->SBError_3bit;
    SBError_4bit = ui->SBError_4bit;
    SBError_5bit = ui->SBError_5bit;
    SBError_6bit = ui->SBError_6bit;
    SBError_7bit = ui->SBError_7bit;
    SBError_8bit = ui->SBError_8bit;
    SBError_9bit = ui->SBError_9bit;
    SBError_10bit = ui->SBError_10bit;
    SBError_11bit = ui->SBError_11bit;
    SBError_12bit = ui->SBError_12bit;
    StaticText1 = ui->StaticText1;
    StaticText2 = ui->StaticText2;
    RadioButton4 = ui->RadioButton4;
    RadioButton5 = ui->RadioButton5;
    Shape1 = ui->Shape1;
    Label8 = ui->Label8;
    Label6 = ui->Label6;
    Label9 = ui->Label9;
    Image2 = ui->Image2;
    Image14 = ui->Image14;
    Image12 = ui->Image12;
    Label14 = ui->Label14;
    SBDecode = ui->SBDecode;
    SpeedButton2 = ui->SpeedButton2;
    Label7 = ui->Label7;
    SpeedButton5 = ui->SpeedButton5;
    SpeedButtonAbout = ui->SpeedButtonAbout;
    Image3 = ui->Image3;
    Image20 = ui->Image20;
    Label3 = ui->Label3;
    LabelUE = ui->LabelUE;
    SBCopy = ui->SBCopy;
    SBSave = ui->SBSave;
    Edit3 = ui->Edit3;
    Edit4 = ui->Edit4;
    Memo1 = ui->Memo1;
}

void TForm1::applyFontsAndColours()
{
    const QFont A = layoutFont(u"宋体"_s, 12);
    const QFont B = layoutFont(u"Courier New"_s, 19, true);
    const QFont C = layoutFont(u"Arial"_s, 14, true, true);
    const QFont D = layoutFont(u"MS Sans Serif"_s, 11);
    setFont(layoutFont(u"MS Serif"_s, 11));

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
}

int TForm1::GetGenPoly()
{
    const std::array<const QCheckBox *, 9> terms{CheckBox0, CheckBox1, CheckBox2, CheckBox3, CheckBox4,
                                                 CheckBox5, CheckBox6, CheckBox7, CheckBox8};
    int word = 0;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        if (terms[k]->isChecked())
            word |= 1 << k;
    }
    // Asked once per byte: format the label only when the ticked word has changed.
    if (word != m_labelWord) {
        m_labelWord = word;
        m_labelText = QString::asprintf("CRC-8=%03XH", word);
    }
    StaticText3->setText(m_labelText);
    if (RadioButton3->isChecked())
        return word;
    if (RadioButton1->isChecked())
        return crc8::kGen107;
    return crc8::kGen131;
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

int TForm1::dataLength() const
{
    return static_cast<int>(crc8::toCodePage(Edit1->text()).size());
}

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

void TForm1::EncodeFrame()
{
    if (Edit1->text().isEmpty())
        return;
    auto &sim = crc8::simulatorState();
    const int n = crc8::loadData(sim, crc8::toCodePage(Edit1->text()));
    Label1->setText(crc8::hexSpaced(crc8::frameBytes(sim, n)));
    const std::uint8_t crc = crc8::AppendCRC(sim, n, [this] { return GetGenPoly(); });
    LabelCRC->setText(QString::asprintf("CRC=%02X(hex)", crc));

    const QByteArray frame = crc8::frameBytes(sim, n + 1);
    const QString run = crc8::hexRun(frame);
    Label2->setText(crc8::hexSpaced(frame));
    for (QLineEdit *e : {Edit2, Edit4, Edit5, Edit6})
        showText(e, run);
    Edit3->clear();
    StaticText1->setText(QString());
}

void TForm1::BSendClick()
{
    EncodeFrame();
    const std::array<QToolButton *, 12> counts{SBError_1bit, SBError_2bit, SBError_3bit, SBError_4bit,
                                               SBError_5bit, SBError_6bit, SBError_7bit, SBError_8bit,
                                               SBError_9bit, SBError_10bit, SBError_11bit, SBError_12bit};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (!counts[i]->isChecked())
            continue;
        const int n = static_cast<int>(i) + 1;
        if (n == 1)
            MakeSingleError();
        else if (n == 2)
            MakeDoubleError();
        else
            MakeMultiError(n);
        break;
    }
    // SBDecode stays disabled, so the check is run directly rather than by a click.
    SBDecodeClick();
}

// The encode button has no function: it stays disabled.
void TForm1::SBEncodeClick() {}

void TForm1::showFrameInTransit(int frameLength)
{
    showText(Edit5, crc8::hexRun(crc8::frameBytes(crc8::simulatorState(), frameLength)));
}

void TForm1::showErrorPositions(const crc8::ChannelResult &step)
{
    const auto named = [&](std::size_t i) {
        return i < step.named.size() ? u"左数第"_s + QString::number(step.named[i] + 1) + u"位产生差错"_s
                                     : QString();
    };
    StaticText1->setText(named(0));
    StaticText2->setText(named(1));
}

void TForm1::runChannelStep(const std::function<crc8::ChannelResult(crc8::SimState &, int)> &step)
{
    if (Edit2->text().isEmpty())
        return; // no frame has been encoded
    const int L = dataLength() + 1;
    const crc8::ChannelResult result = step(crc8::simulatorState(), L);
    if (!result.ran)
        return;
    ErrorBits = result.errorBits;
    showErrorPositions(result);
    showFrameInTransit(L);
}

void TForm1::MakeSingleError()
{
    RadioButton4->setChecked(true);
    runChannelStep([this](crc8::SimState &s, int L) { return crc8::singleError(s, L, randomSource); });
}

void TForm1::MakeDoubleError()
{
    RadioButton4->setChecked(true);
    runChannelStep([this](crc8::SimState &s, int L) { return crc8::doubleError(s, L, randomSource); });
}

void TForm1::MakeMultiError(int n)
{
    const auto kind = RadioButton5->isChecked() ? crc8::ErrorKind::Burst : crc8::ErrorKind::Random;
    runChannelStep([&](crc8::SimState &s, int L) { return crc8::multiError(s, L, n, kind, randomSource); });
}

void TForm1::SBDecodeClick()
{
    if (Edit5->text().isEmpty())
        return;
    auto &sim = crc8::simulatorState();
    sim.DataLength = dataLength();
    const std::uint32_t remainder = crc8::checkFrame(sim, sim.DataLength, [this] { return GetGenPoly(); });
    const QByteArray frame = crc8::frameBytes(sim, sim.DataLength + 1);
    Label8->setText(crc8::hexSpaced(frame));
    showText(Edit4, crc8::hexRun(frame));
    Label7->setText(QString::asprintf("CRC=%02XH", remainder));

    const bool passed = remainder == 0;
    Shape1->setBrushColor(passed ? QColor(0, 255, 0) : QColor(255, 0, 0));
    Label14->setText(passed ? u"ok!"_s : u"error!"_s);
    const QColor text = passed ? QApplication::palette().color(QPalette::WindowText) : QColor(255, 255, 0);
    setColour(Label14, QPalette::WindowText, text);
    setColour(Label7, QPalette::WindowText, text);
    if (!passed) {
        Edit3->clear();
        return;
    }
    showText(Edit3, crc8::fromCodePage(crc8::frameBytes(sim, sim.DataLength)));
    LogMissedDetection();
}

void TForm1::LogMissedDetection()
{
    if (SpeedButton13->isChecked())
        return; // nothing was damaged, so passing is right
    const auto kind = RadioButton5->isChecked() ? crc8::ErrorKind::Burst : crc8::ErrorKind::Random;
    Memo1->appendPlainText(crc8::missRecord(Edit4->text(), Edit2->text(), Edit1->text(), GetGenPoly(),
                                            kind, ErrorBits, SendCount));
    ++MissCount;
    LabelUE->setText(crc8::missRateText(MissCount, SendCount));
}

void TForm1::SpeedButton5Click()
{
    Memo1->setPlainText(u"校验失败记录"_s);
    SendCount = 0;
    MissCount = 0;
}

void TForm1::SBCopyClick()
{
    Memo1->selectAll();
    QGuiApplication::clipboard()->setText(Memo1->toPlainText());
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
    LabelCalnm->setText(QString::number(SendCount) + u"(累计)"_s);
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
    SavePictureDialog1->setDefaultSuffix(u"txt"_s);
    SavePictureDialog1->selectNameFilter(u"Bitmaps (*.bmp)"_s);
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
        Application::showException(u"Cannot read the screen"_s);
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
        Application::showException(u"Cannot create file %1"_s.arg(path));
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

void TForm1::showEvent(QShowEvent *event)
{
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
    }
    TCForm::showEvent(event);
}
