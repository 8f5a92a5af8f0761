#pragma once
// Each miss explained: the list of missed detections, oldest first, with the record
// text of the log; for the newest one, or the one picked, the frames as bits, the
// error pattern E(x) and E(x) = Q(x)·G(x) with remainder 0. The records are the main
// window's log (through the LabState): the page keeps none of its own, and makes what it
// explains for the record it shows.
#include "forms/lab/LabPage.h"

#include "ui_MissesPage.h"

class MissListModel;

class MissesPage : public LabPage, public Ui::MissesPage
{
    Q_OBJECT
public:
    explicit MissesPage(QWidget *parent = nullptr);

    void refresh(const LabSetting &s) override;

    static constexpr int kKeptMisses = 10000; // the newest records of the log listed

    // The explanation of record i of a log, and the hint shown before the first miss.
    static QString explanationText(const crc8::MissLog &log, qsizetype i);
    static QString explanationText();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void explain();
    void followToggled(bool on);

    MissListModel *m_misses = nullptr;
    // The record the explanation shows (its serial number; 0 for none): the text is
    // rewritten, and so scrolled back to the top, only when this changes.
    std::uint64_t m_explained = ~0ull;
    bool m_selecting = false; // the page itself moves the selection
    bool m_scrollPending = false; // the newest row to be scrolled to when the page shows
};
