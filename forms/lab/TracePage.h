#pragma once
// The lab page that steps through the CRC of the student's own frame: the register as a
// circuit, the long division it performs, the listing's ByteCRC with the line being run,
// and the 256-entry table, all at the same step. Sender: the main window's data (the
// last register is the CRC it appends). Receiver: the frame the receiver last got (the
// last register is its remainder); before any send, the frame the current data would
// make. While the student steps or runs the trace it holds its frame: a newer frame (or,
// for the sender, newer data) waits, and one line says so with a link that takes it; at
// the start, before any step, the newest one is taken at once. Another generator word
// starts the trace afresh. The page never changes what the main window does.
//
//   auto *page = new TracePage;
//   page->setLink(&link);
//   page->refresh(link.readSetting());
//   page->stepByte();    // Shift+Right
#include "forms/lab/LabPage.h"

#include "core/Trace.h"
#include "ui_TracePage.h"

class QLabel;
class QTimer;

class TracePage : public LabPage, public Ui::TracePage
{
    Q_OBJECT
public:
    explicit TracePage(QWidget *parent = nullptr);
    ~TracePage() override;

    void frameSent(const crc8::SendOutcome &outcome) override;
    void refresh(const LabSetting &setting) override;

    const crc8::Trace &trace() const { return m_trace; }
    int position() const { return m_position; }
    int lastPosition() const { return crc8::positionCount(m_trace) - 1; }
    bool running() const;
    bool showsReceiver() const;
    // A newer frame (or data) than the one traced, held back while the student steps.
    bool newerWaiting() const { return m_newerWaiting; }

    // Steps per second at each mark of the speed slider; the last mark runs to the end at once.
    static constexpr int kRates[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
    static constexpr int kTickMs = 20; // fast runs draw at most fifty times a second

public Q_SLOTS:
    void stepBit();
    void stepByte();
    void stepBack();
    void toStart();
    void toEnd();
    void toggleRun();
    // Starts the trace afresh on the newest frame, as the page's link does.
    void takeNewer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void moveTo(int position);
    void stepTo(int position); // a move of the student's: it holds the frame
    void showPosition();
    void showSpeed();
    void showNewer();
    void runTick();
    QByteArray tracedBytes() const;

    LabSetting m_setting;
    bool m_haveSetting = false;
    QByteArray m_received;       // the frame of the last send, as the receiver got it
    QByteArray m_tracedBytes;
    crc8::Trace m_trace;
    int m_position = 0;
    bool m_held = false; // the student has stepped or run since the trace began
    bool m_newerWaiting = false;
    QLabel *LabelNewer = nullptr;
    QTimer *m_run;
    QStringList m_listing;
};
