#pragma once
// The lab page that steps through the CRC of the student's own frame: the register as a
// circuit, the long division it performs, the listing's ByteCRC with the line being run,
// and the 256-entry table, all at the same step. Sender: the main window's data (the
// last register is the CRC it appends). Receiver: the frame the receiver last got (the
// last register is its remainder); before any send, the frame the current data would
// make. A send or another generator word starts the trace afresh; the page never
// changes what the main window does.
//
//   auto *page = new TracePage;
//   page->setLink(&link);
//   page->refresh(link.readSetting());
//   page->stepByte();    // Shift+Right
#include "forms/lab/LabPage.h"

#include "core/Trace.h"
#include "ui_TracePage.h"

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void moveTo(int position);
    void showPosition();
    void showSpeed();
    void runTick();
    QByteArray tracedBytes() const;

    LabSetting m_setting;
    bool m_haveSetting = false;
    QByteArray m_received;       // the frame of the last send, as the receiver got it
    quint64 m_sends = 0;         // sends heard
    quint64 m_sendsTraced = 0;   // sends the current trace has seen
    QByteArray m_tracedBytes;
    crc8::Trace m_trace;
    int m_position = 0;
    QTimer *m_run;
    QStringList m_listing;
};
