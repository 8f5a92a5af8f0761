#pragma once
// Each miss explained: the list of missed detections, oldest first, with the record
// text of the log; for the newest one, or the one picked, the frames as bits, the
// error pattern E(x) and E(x) = Q(x)·G(x) with remainder 0.
#include "forms/lab/LabPage.h"

#include "ui_MissesPage.h"

class MissListModel;
struct ExplainedMiss;

class MissesPage : public LabPage, public Ui::MissesPage
{
    Q_OBJECT
public:
    explicit MissesPage(QWidget *parent = nullptr);

    void frameSent(const crc8::SendOutcome &outcome) override;
    void refresh(const LabSetting &s) override;

    static constexpr int kKeptMisses = 10000; // the newest records kept in the list

private:
    void explain();
    void followToggled(bool on);
    QString explanationText(const ExplainedMiss *m) const;

    MissListModel *m_misses = nullptr;
    // The record the explanation shows (its serial number; 0 for none): the text is
    // rewritten, and so scrolled back to the top, only when this changes.
    std::uint64_t m_explained = ~0ull;
    bool m_selecting = false; // the page itself moves the selection
};
