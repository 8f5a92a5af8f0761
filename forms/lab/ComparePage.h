#pragma once
// The lab page that puts up to four generator words side by side and ranks all 256
// for the main window's data length:
// - their exact miss probability against the data length 1..167 for one error model,
//   and their Hamming distance against the length as steps (chart/CompareCharts);
// - a table at the main window's length (forms/lab/CompareTable);
// - the ten best words for that length and model, and where the presets and the
//   picked words stand (forms/lab/RankingModel).
// The curves and the tables of all 256 words take longer than a frame: CompareWork
// computes them on the thread pool and keeps them. The main window's word is the first
// one picked.
//
//   auto *page = new ComparePage;
//   page->setLink(&link);
//   page->refresh(link.readSetting());
#include "core/Ranking.h"
#include "forms/lab/CompareWork.h"
#include "forms/lab/LabPage.h"
#include "forms/lab/RankingModel.h"
#include "ui_ComparePage.h"

#include <functional>

class QChartView;

class ComparePage : public LabPage, public Ui::ComparePage
{
    Q_OBJECT
public:
    explicit ComparePage(QWidget *parent = nullptr);
    ~ComparePage() override;

    void refresh(const LabSetting &setting) override;
    // From the start of a computation until the page has taken its result.
    bool busy() const override { return m_work.busy(); }

    // The words shown, in the order picked (100H..1FFH, at most four).
    const std::vector<int> &words() const { return m_words; }
    crc8::RankBy model() const;
    // The main window's data length the table and the ranking are for; 0 without data.
    int dataBytes() const { return m_dataBytes; }
    const RankingModel &ranking() const { return m_ranking; }

    // Where an export goes: asked with a default file name, returns the chosen path or
    // an empty text for cancel. Tests replace it.
    std::function<QString(const QString &defaultName)> chooseExportPath;
    // Writes the curves as PNG or SVG (both charts, one above the other) or their
    // numbers as CSV, by the file's ending. False with the reason on the page. While a
    // computation runs, it waits for it first: an export never leaves a word out.
    bool exportTo(const QString &path);

    static constexpr int kMaxWords = 4;

private:
    void start(const LabSetting &setting);
    void pickWords();
    void showStatus();
    void redraw();
    void drawCharts();
    void fillTable();
    void fillRanking();
    void ButtonExportClick();
    std::vector<const crc8::MissCurve *> shownCurves() const;

    QChartView *m_missView = nullptr;
    QChartView *m_distanceView = nullptr;
    RankingModel m_ranking;

    std::vector<int> m_words;
    int m_dataBytes = -1;
    bool m_started = false;
    QString m_note; // a refused word, or where an export went
    CompareWork m_work;
};
