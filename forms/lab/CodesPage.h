#pragma once
// The lab page "Parity, checksum, CRC": the simpler codes beside CRCs on the main
// window's frame.
// - A table, the codes as rows: the exact chance that each misses the main window's
//   error setting on this frame and on a random frame (the best of each column marked),
//   and beside it, for the frames the main window sends, how many each would have
//   caught (core/CodeTally.h); a chart of this frame's chances over the error count.
// - "Fool it": for each code the fewest data bits whose flipping it lets pass on this
//   frame, shown bit by bit, whether the main window's CRC-8 catches the same flips,
//   and a button that sends the frame so damaged through the main window's link.
// The exact chances and the search take longer than a frame (up to a few hundred
// milliseconds at 167 bytes), so they run on the thread pool once per data and word;
// data of up to kAtOnceBytes bytes (a few milliseconds) is computed at once.
//
//   auto *page = new CodesPage;
//   page->setLink(&link);
//   page->refresh(link.readSetting());
#include "core/CodeChances.h"
#include "core/CodeTally.h"
#include "forms/lab/LabPage.h"
#include "ui_CodesPage.h"

#include <QFutureWatcher>

class CodesPage : public LabPage, public Ui::CodesPage
{
    Q_OBJECT
public:
    explicit CodesPage(QWidget *parent = nullptr);
    ~CodesPage() override;

    void frameSent(const crc8::SendOutcome &outcome) override;
    void refresh(const LabSetting &setting) override;
    bool busy() const override { return m_pending; } // until the result is taken

    // What the page has computed, for the main window's data and word.
    struct Computed {
        QByteArray data;
        int word = 0;
        std::vector<crc8::codes::Code> codes;
        std::vector<crc8::codes::ChanceTable> actual, random;
        std::vector<std::vector<int>> fool; // per code: data bits it lets pass, fewest first
        std::vector<bool> crc8Catches;      // whether the link's CRC-8 catches the same flips
    };
    const Computed &computed() const { return m_computed; }
    const crc8::codes::CodeTally &tally() const { return m_tally; }

    static constexpr qsizetype kAtOnceBytes = 16;

public Q_SLOTS:
    void ButtonResetCountsClick();
    void ButtonSendFoolClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static Computed compute(QByteArray data, int word);
    void shown();
    void layOutInnerTabs();
    void schedule(const LabSetting &s);
    void arrived();
    void showSetting(const LabSetting &s);
    void fillChances(const LabSetting &s);
    void fillCounts();
    void fillFool();
    void showFoolBits();
    void drawChart(crc8::ErrorKind kind);

    QFutureWatcher<Computed> m_watcher;
    Computed m_computed;
    bool m_again = false;
    bool m_pending = false;
    crc8::codes::CodeTally m_tally;
    crc8::ErrorSetting m_shownError{-1, crc8::ErrorKind::Random};
    int m_chartKind = -1;
    std::vector<crc8::codes::CodeCount> m_shownCounts;
};
