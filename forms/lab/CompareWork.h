#pragma once
// The comparison page's long work: the words' curves and profiles, and the tables of all
// 256 words at one data length, computed on the thread pool and kept (a word's curves
// once, the 256 tables once per length). As Qt's primecounter example does it: one
// QFutureWatcher, a run that checks for cancel between its pieces, and a destructor that
// cancels before it waits.
//
//   CompareWork work;
//   connect(&work, &CompareWork::ready, page, &ComparePage::redraw);
//   work.want({0x107, 0x131}, 3);               // ready() follows, at once if all is known
//
// busy() holds from the start of a run until its result is kept: whoever asks in between
// (an export, the lab's refresh timer) waits for it rather than taking half of it.
#include "core/GeneratorProfile.h"
#include "core/Ranking.h"

#include <QFutureWatcher>
#include <QObject>

#include <map>
#include <vector>

class CompareWork : public QObject
{
    Q_OBJECT
public:
    explicit CompareWork(QObject *parent = nullptr);
    ~CompareWork() override;

    // What the page shows: these words' curves and the tables of all words at
    // `dataBytes` (0: none). What is missing is computed; a call while a run is under
    // way is taken up when it ends.
    void want(const std::vector<int> &words, int dataBytes);
    bool busy() const { return m_busy; }
    // Waits for the run under way (and any it leads to) and keeps its result; ready()
    // follows before it returns.
    void finish();

    // Null for a word not computed yet.
    const crc8::MissCurve *curve(int word) const;
    const crc8::GeneratorProfile *profile(int word) const;
    // The tables of all 256 words at `dataBytes`, or null while they are not known.
    const std::vector<crc8::MissTable> *allWords(int dataBytes) const;

Q_SIGNALS:
    void started();
    // Everything wanted last is known.
    void ready();

private:
    struct Computed {
        std::vector<crc8::MissCurve> curves;
        std::vector<crc8::GeneratorProfile> profiles;
        int dataBytes = 0; // of allWords; 0 when not asked
        std::vector<crc8::MissTable> allWords;
    };

    void startMissing();
    void keep();

    QFutureWatcher<Computed> m_watcher;
    bool m_busy = false;
    std::vector<int> m_words;
    int m_dataBytes = 0;

    std::map<int, crc8::MissCurve> m_curves;
    std::map<int, crc8::GeneratorProfile> m_profiles;
    int m_allWordsLength = 0;
    std::vector<crc8::MissTable> m_allWords;
};
