#pragma once
// The lab page that puts up to four generator words side by side and ranks all 256
// for the main window's data length:
// - their exact miss probability against the data length 1..167 for one error model,
//   on a logarithmic axis with a row for 0 under it, and their Hamming distance
//   against the length as steps;
// - a table at the main window's length (distance, period, x+1 and every model's
//   probability, the best value of each row marked);
// - the ten best words for that length and model, and where the presets and the
//   picked words stand.
// The curves and the tables of all 256 words take longer than a frame, so they are
// computed on the thread pool and kept: a word's curves once, the 256 tables once per
// length. The main window's word is the first one picked.
//
//   auto *page = new ComparePage;
//   page->setLink(&link);
//   page->refresh(link.readSetting());
#include "core/GeneratorProfile.h"
#include "core/Ranking.h"
#include "forms/lab/LabPage.h"
#include "ui_ComparePage.h"

#include <QFutureWatcher>
#include <QHash>

#include <functional>
#include <map>

class QChartView;

class ComparePage : public LabPage, public Ui::ComparePage
{
    Q_OBJECT
public:
    explicit ComparePage(QWidget *parent = nullptr);
    ~ComparePage() override;

    void refresh(const LabSetting &setting) override;
    bool busy() const override { return m_watcher.isRunning(); }

    // The words shown, in the order picked (100H..1FFH, at most four).
    const std::vector<int> &words() const { return m_words; }
    crc8::RankBy model() const;
    // The main window's data length the table and the ranking are for; 0 without data.
    int dataBytes() const { return m_dataBytes; }

    // Where an export goes: asked with a default file name, returns the chosen path or
    // an empty text for cancel. Tests replace it.
    std::function<QString(const QString &defaultName)> chooseExportPath;
    // Writes the curves as PNG or SVG (both charts, one above the other) or their
    // numbers as CSV, by the file's ending. False with the reason on the page.
    bool exportTo(const QString &path);

    static constexpr int kMaxWords = 4;

private:
    // What one run on the thread pool brings back.
    struct Computed {
        std::vector<crc8::MissCurve> curves;
        std::vector<crc8::GeneratorProfile> profiles;
        int dataBytes = 0;                   // of allWords; 0 when not asked
        std::vector<crc8::MissTable> allWords;
    };
    static Computed compute(std::vector<int> words, int dataBytes);

    void pickWords();
    void schedule();
    void computed();
    void showStatus();
    void redraw();
    void drawCharts();
    void fillTable();
    void fillRanking();
    void ButtonExportClick();

    QChartView *m_missView = nullptr;
    QChartView *m_distanceView = nullptr;

    std::vector<int> m_words;
    int m_dataBytes = -1;
    bool m_started = false;
    bool m_again = false;
    QString m_note; // a refused word, or where an export went
    QFutureWatcher<Computed> m_watcher;

    std::map<int, crc8::MissCurve> m_curves;
    std::map<int, crc8::GeneratorProfile> m_profiles;
    int m_allWordsLength = 0;
    std::vector<crc8::MissTable> m_allWords;
};
