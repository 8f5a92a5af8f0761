/*
 * Computes what the page still lacks in a background run and keeps it. want() records the latest
 * wish, startMissing() launches one run for whatever is not kept yet, and keep() stores the result
 * and calls startMissing() again until nothing is missing and ready() goes out. The run works on
 * copies and hands back a Computed, without touching the members itself.
 */
#include "forms/lab/CompareWork.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

CompareWork::CompareWork(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<Computed>::finished, this, &CompareWork::keep);
}

CompareWork::~CompareWork()
{
    // Disconnected first, so that the end of the run no longer calls keep(). The wait lasts until
    // the word or table set under way is done.
    m_watcher.disconnect(this);
    m_watcher.cancel();
    m_watcher.waitForFinished();
}

void CompareWork::want(const std::vector<int> &words, int dataBytes)
{
    m_words = words;
    m_dataBytes = dataBytes;
    if (!m_busy)
        startMissing();
}

void CompareWork::finish()
{
    // keep() may start a further run for a newer wish, hence the loop. It is called directly
    // because this thread handles no signals while it waits.
    while (m_busy) {
        m_watcher.waitForFinished();
        keep();
    }
}

const crc8::MissCurve *CompareWork::curve(int word) const
{
    const auto it = m_curves.find(word);
    return it == m_curves.end() ? nullptr : &it->second;
}

const crc8::GeneratorProfile *CompareWork::profile(int word) const
{
    const auto it = m_profiles.find(word);
    return it == m_profiles.end() ? nullptr : &it->second;
}

const std::vector<crc8::MissTable> *CompareWork::allWords(int dataBytes) const
{
    // The stored length starts at 0, so a request for 0 is refused rather than answered with the
    // empty store.
    return dataBytes > 0 && dataBytes == m_allWordsLength ? &m_allWords : nullptr;
}

// At most one run at a time; what was wanted meanwhile is looked at when it ends.
void CompareWork::startMissing()
{
    std::vector<int> missing;
    for (const int w : m_words)
        if (!m_curves.count(w))
            missing.push_back(w);
    // 0 means no tables are needed: none wanted, or those for this length already kept.
    const int length = m_dataBytes > 0 && m_dataBytes != m_allWordsLength ? m_dataBytes : 0;
    if (missing.empty() && length == 0) {
        m_busy = false;
        Q_EMIT ready();
        return;
    }
    m_busy = true;
    m_watcher.setFuture(QtConcurrent::run([missing, length](QPromise<Computed> &promise) {
        Computed c;
        for (const int w : missing) {
            if (promise.isCanceled())
                return;
            c.curves.push_back(crc8::missCurve(w));
            c.profiles.push_back(crc8::analyzeGenerator(w));
        }
        if (length > 0 && !promise.isCanceled()) {
            c.dataBytes = length;
            c.allWords = crc8::tablesOfAllWords(length);
        }
        promise.addResult(std::move(c));
    }));
    Q_EMIT started();
}

void CompareWork::keep()
{
    if (!m_busy)
        return; // finish() took it already
    if (m_watcher.future().resultCount() > 0) {
        Computed c = m_watcher.result();
        for (std::size_t i = 0; i < c.curves.size(); ++i) {
            // The profile goes first, while the curve still holds its key; the next line moves the
            // curve away.
            m_profiles[c.curves[i].generator] = c.profiles[i];
            m_curves[c.curves[i].generator] = std::move(c.curves[i]);
        }
        if (c.dataBytes > 0) {
            // One length is kept at a time, so a pointer handed out by allWords() earlier now
            // leads to the new tables.
            m_allWordsLength = c.dataBytes;
            m_allWords = std::move(c.allWords);
        }
    }
    startMissing(); // ready() once nothing more is missing
}
