#pragma once
// The main window is the whole simulator. The generator panel (top left) chooses the
// CRC word; the sender group turns the data field into a frame (data bytes, then the
// CRC byte), the channel group damages it as its error selector says, and the receiver
// group recomputes the CRC, lights the lamp and logs damaged frames that still passed.
// All three work in place on the one frame of crc8::simulatorState(). A send flows one
// way: BSendClick reads the controls once, crc8::send() returns one SendOutcome, the
// displays are written from it, and frameSent() hands it to whoever listens. Handlers
// stay thin: read the controls, call core/, write the controls back.
//
// The controls come from resources/Unit1.ui through the Ui::TForm1 base; each is a
// public member named as in the layout and is also findable by that objectName.
#include "forms/CUnit.h"

#include "core/SendCycle.h"
#include "ui_Unit1.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <functional>

class QFileDialog;
class QTimer;

class TForm1 : public TCForm, public Ui::TForm1
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *owner = nullptr);
    ~TForm1() override;

    // The generator word in effect: 107H, 131H or the word ticked in Panel1. Every call
    // first shows the ticked word in StaticText3, whichever choice is in effect.
    int GetGenPoly();
    // The same word, read without touching the screen.
    int generatorWord() const;
    // The error-count button that is down and the error kind, read without side effects.
    crc8::ErrorSetting errorSetting() const;

    int SendCount = 0; // continuous-sending ticks since the last reset
    int MissCount = 0; // missed detections since the last reset
    int ErrorBits = 0; // bits damaged by the last channel step

    QTimer *Timer1 = nullptr; // continuous sending, 1 ms, off at start
    QTimer *Timer2 = nullptr; // timed data change, 2000 ms until an interval is picked
    QFileDialog *SavePictureDialog1 = nullptr; // made when first asked for

    // The send cycle's steps one at a time, each showing what it did; BSendClick runs
    // them all in one call to crc8::send().
    void EncodeFrame();
    void MakeSingleError();
    void MakeDoubleError();
    void MakeMultiError(int n);
    void LogMissedDetection();
    // Send with these frame bits flipped instead of the channel's draw (the lab's "fool
    // it"): the displays show the encoding, the frame in transit and the verdict as a
    // send does; the log, the counts, ErrorBits and the channel's memory stay as they
    // are, and frameSent() is not emitted, since no draw of the channel was made.
    void sendWithFlips(const std::vector<int> &positions);

    // The draws of the channel steps and the random data; tests hand in a script.
    crc8::RandomFn randomSource = crc8::random;

    // Where the snapshot goes: asked with the default file name, returns the chosen
    // path, or an empty text when the user cancels. Tests replace it and the clock.
    std::function<QString(const QString &defaultName)> chooseSnapshotPath;
    std::function<QDateTime()> snapshotClock = [] { return QDateTime::currentDateTime(); };

    // The copy button puts the log onto the clipboard up to this many bytes of UTF-8
    // text; a longer log is offered to a file instead. Tests lower it.
    // 32 MB: on paste the text lives several times over at once, here as UTF-16 (twice
    // its size) and as the UTF-8 the clipboard hands over, then in the program that
    // takes it, often with an undo copy: some 150 MB for 32 MB of log, which any machine
    // in a classroom spares, and editors and mail programs take in a second or two.
    // Ten times that is a gigabyte in this process alone and stalls most of them. The
    // limit holds tens of thousands of records of the longest data and hundreds of
    // thousands of short ones: every log a student would paste into a report.
    qint64 clipboardLimit = kClipboardLimit;
    static constexpr qint64 kClipboardLimit = qint64{32} << 20;
    // Asked when the log is too long to copy, with its size in bytes: true saves it to
    // a file. Then asked where, with the default file name; an empty text cancels.
    // Tests replace both.
    std::function<bool(qint64 bytes)> confirmSaveLog;
    std::function<QString(const QString &defaultName)> chooseLogPath;

    // The window the lab button (Ctrl+L) shows; start-up hands it in, so that this
    // window needs to know nothing of the lab.
    std::function<QWidget *()> labWindow;

Q_SIGNALS:
    // Once for every send of BSendClick, after the displays show it.
    void frameSent(const crc8::SendOutcome &outcome);

public Q_SLOTS:
    void BSendClick();
    void SBEncodeClick();
    void SBDecodeClick();
    void Edit1Change();
    void CheckBox0Click();
    void SBSetDataClick();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void ComboBox1Change();
    void Timer1Timer();
    void Timer2Timer();
    void SpeedButton5Click();
    void SBCopyClick();
    void SBSaveClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButtonAboutClick();
    void SBLabClick();

protected:
    bool event(QEvent *event) override;

private:
    void showPictures();
    void applyFontsAndColours();
    void fitPictures();
    void connectHandlers();
    // Shows a secondary window without making it modal and brings it to the front.
    void showSecondary(QWidget *window);
    int tickedWord() const;
    // Everything a send reads from the controls, read once.
    crc8::SendInput readSendInput();
    void runChannelStep(int count);
    // Write the displays from m_send, each for the step that ran.
    void showEncoding();
    void showChannel();
    void showCheck();
    void showRecord();
    QString askSnapshotPath(const QString &defaultName);
    bool askSaveLog(qint64 bytes);
    QString askLogPath(const QString &defaultName);
    void saveLog();

    QElapsedTimer m_sincePaint; // paced repainting while sending continuously
    bool m_paintDeferred = false;
    int m_labelWord = -1; // the custom word StaticText3 was last formatted for
    QString m_labelText;
    QString m_acceptedData; // the data text as last accepted, to keep it within the limit
    crc8::SendOutcome m_send; // the send the displays show
};

extern TForm1 *Form1;
