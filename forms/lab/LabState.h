#pragma once
// What the lab must know of every send from the program's start, whether its window was
// ever built or not: the per-setting counts of the Expected page, the Predict page's
// score, and the last send (a page built later starts from it, as if it had heard it).
// Start-up makes one and feeds it every send of the main window; the lab window and its
// pages are built when first opened and read it from then on. Each send costs O(1) and
// no memory: the misses are not kept here but read from the main window's log, the one
// record of them.
//
//   auto *state = new LabState;
//   QObject::connect(Form1, &TForm1::frameSent, state, &LabState::frameSent);
//   state->setMissLog(&Form1->Memo1->log());
//   state->tally().at(key);            // sends and misses of one setting
#include "core/MissLog.h"
#include "core/MissTally.h"
#include "core/Quiz.h"
#include "core/SendCycle.h"

#include <QObject>

#include <optional>

class LabState : public QObject
{
    Q_OBJECT
public:
    explicit LabState(QObject *parent = nullptr) : QObject(parent) {}

    crc8::MissTally &tally() { return m_tally; }
    crc8::PredictionScore &score() { return m_score; }
    // The last send that made a frame, if any.
    const std::optional<crc8::SendOutcome> &lastSend() const { return m_last; }

    // The log the misses are read from; it must outlive this state. Without one the
    // misses are an empty log.
    void setMissLog(const crc8::MissLog *log) { m_log = log; }
    const crc8::MissLog &missLog() const;

public Q_SLOTS:
    void frameSent(const crc8::SendOutcome &outcome);

private:
    crc8::MissTally m_tally;
    crc8::PredictionScore m_score;
    std::optional<crc8::SendOutcome> m_last;
    const crc8::MissLog *m_log = nullptr;
};
