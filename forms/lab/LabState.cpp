#include "forms/lab/LabState.h"

void LabState::frameSent(const crc8::SendOutcome &outcome)
{
    m_tally.add(outcome);
    if (outcome.encoded)
        m_last = outcome; // assigned in place: the buffers of the last one are reused
}

const crc8::MissLog &LabState::missLog() const
{
    static const crc8::MissLog none;
    return m_log ? *m_log : none;
}
