#pragma once
// The main window is the whole simulator. The generator panel (top left) chooses the
// CRC word; the sender group turns the data field into a frame (data bytes, then the
// CRC byte), the channel group damages it as its error selector says, and the receiver
// group recomputes the CRC, lights the lamp and logs damaged frames that still passed.
// All three work in place on the one frame of crc8::simulatorState(). Handlers stay
// thin: read the controls, call core/, write the controls back.
//
// The controls come from resources/Unit1.ui; each is a public member named as in the
// layout and is also findable by that objectName.
#include "forms/CUnit.h"

#include "core/Channel.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <functional>
#include <memory>

class AutoSizeLabel;
class EllipseShape;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTimer;
class QToolButton;

namespace Ui {
class TForm1;
}

class TForm1 : public TCForm
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *owner = nullptr);
    ~TForm1() override;

    // The generator word in effect: 107H, 131H or the word ticked in Panel1. Every call
    // first shows the ticked word in StaticText3, whichever choice is in effect.
    int GetGenPoly();

    int SendCount = 0; // continuous-sending ticks since the last reset
    int MissCount = 0; // missed detections since the last reset
    int ErrorBits = 0; // bits damaged by the last channel step

    // On the window itself, in creation order.
    QLabel *Image4 = nullptr;
    QLabel *Image10 = nullptr;
    AutoSizeLabel *Label12 = nullptr;
    QLabel *Image15 = nullptr;
    QLabel *Image5 = nullptr;
    AutoSizeLabel *Label15 = nullptr;
    AutoSizeLabel *Label16 = nullptr;
    AutoSizeLabel *Label17 = nullptr;
    AutoSizeLabel *Label18 = nullptr;
    AutoSizeLabel *Label19 = nullptr;
    QLabel *Label21 = nullptr;
    QLabel *Label20 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QLabel *Image13 = nullptr;
    QWidget *Panel2 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QGroupBox *GroupBox3 = nullptr;

    // Generator panel.
    QGroupBox *RadioGroup1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QWidget *Panel1 = nullptr;
    AutoSizeLabel *StaticText3 = nullptr;
    AutoSizeLabel *Label13 = nullptr;
    AutoSizeLabel *Label10 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QCheckBox *CheckBox4 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QCheckBox *CheckBox6 = nullptr;
    QCheckBox *CheckBox7 = nullptr;
    QCheckBox *CheckBox8 = nullptr;
    QCheckBox *CheckBox0 = nullptr;

    // Sender.
    AutoSizeLabel *Label2 = nullptr;
    AutoSizeLabel *Label4 = nullptr;
    AutoSizeLabel *Label5 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image7 = nullptr;
    QLabel *Image11 = nullptr;
    QToolButton *SBEncode = nullptr;
    QToolButton *SBSetData = nullptr;
    AutoSizeLabel *Label1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    AutoSizeLabel *Label22 = nullptr;
    AutoSizeLabel *LabelCRC = nullptr;
    QLabel *LabelCalnm = nullptr;
    QFrame *Bevel1 = nullptr;
    QToolButton *BSend = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QComboBox *ComboBox1 = nullptr;

    // Channel.
    QLabel *Image8 = nullptr;
    QLabel *Image16 = nullptr;
    QLabel *Image18 = nullptr;
    QLabel *Image6 = nullptr;
    QLabel *Image9 = nullptr;
    AutoSizeLabel *Label11 = nullptr;
    QLabel *Image17 = nullptr;
    QLabel *Image19 = nullptr;
    QLabel *Image21 = nullptr;
    QLabel *Image22 = nullptr;
    QLabel *Image23 = nullptr;
    QLabel *Image24 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QGroupBox *GroupBox4 = nullptr;

    // Error selector: the thirteen count buttons form the exclusive ErrorCountGroup.
    QButtonGroup *ErrorCountGroup = nullptr;
    QToolButton *SpeedButton13 = nullptr;
    QToolButton *SBError_1bit = nullptr;
    QToolButton *SBError_2bit = nullptr;
    QToolButton *SBError_3bit = nullptr;
    QToolButton *SBError_4bit = nullptr;
    QToolButton *SBError_5bit = nullptr;
    QToolButton *SBError_6bit = nullptr;
    QToolButton *SBError_7bit = nullptr;
    QToolButton *SBError_8bit = nullptr;
    QToolButton *SBError_9bit = nullptr;
    QToolButton *SBError_10bit = nullptr;
    QToolButton *SBError_11bit = nullptr;
    QToolButton *SBError_12bit = nullptr;
    AutoSizeLabel *StaticText1 = nullptr;
    AutoSizeLabel *StaticText2 = nullptr;
    QRadioButton *RadioButton4 = nullptr;
    QRadioButton *RadioButton5 = nullptr;

    // Receiver.
    EllipseShape *Shape1 = nullptr;
    AutoSizeLabel *Label8 = nullptr;
    AutoSizeLabel *Label6 = nullptr;
    AutoSizeLabel *Label9 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image14 = nullptr;
    QLabel *Image12 = nullptr;
    AutoSizeLabel *Label14 = nullptr;
    QToolButton *SBDecode = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    AutoSizeLabel *Label7 = nullptr;
    QToolButton *SpeedButton5 = nullptr;
    QToolButton *SpeedButtonAbout = nullptr;
    QLabel *Image3 = nullptr;
    QLabel *Image20 = nullptr;
    AutoSizeLabel *Label3 = nullptr;
    QLabel *LabelUE = nullptr;
    QToolButton *SBCopy = nullptr;
    QToolButton *SBSave = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

    QTimer *Timer1 = nullptr; // continuous sending, 1 ms, off at start
    QTimer *Timer2 = nullptr; // timed data change, 2000 ms until an interval is picked
    QFileDialog *SavePictureDialog1 = nullptr; // made when first asked for

    // The send cycle's steps; BSendClick runs them in order.
    void EncodeFrame();
    void MakeSingleError();
    void MakeDoubleError();
    void MakeMultiError(int n);
    void LogMissedDetection();

    // The draws of the channel steps and the random data; tests hand in a script.
    crc8::RandomFn randomSource = crc8::random;

    // Where the snapshot goes: asked with the default file name, returns the chosen
    // path, or an empty text when the user cancels. Tests replace it and the clock.
    std::function<QString(const QString &defaultName)> chooseSnapshotPath;
    std::function<QDateTime()> snapshotClock = [] { return QDateTime::currentDateTime(); };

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

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void takeControls();
    void applyFontsAndColours();
    void fitPictures();
    void connectHandlers();
    // Shows a secondary window without making it modal and brings it to the front.
    void showSecondary(QWidget *window);
    // Length in code-page bytes of the data text, taken anew every time.
    int dataLength() const;
    // Runs a channel step on the encoded frame and shows what it did.
    void runChannelStep(const std::function<crc8::ChannelResult(crc8::SimState &, int)> &step);
    void showFrameInTransit(int frameLength);
    void showErrorPositions(const crc8::ChannelResult &step);
    QString askSnapshotPath(const QString &defaultName);

    QElapsedTimer m_sincePaint; // paced repainting while sending continuously
    bool m_paintDeferred = false;
    int m_labelWord = -1; // the custom word StaticText3 was last formatted for
    QString m_labelText;
    QString m_acceptedData; // the data text as last accepted, to keep it within the limit

    std::unique_ptr<Ui::TForm1> ui;
    bool m_centred = false;
};

extern TForm1 *Form1;
