#pragma once
// The missed-detection log: a header line, then every record, oldest first, all kept.
// Sending for hours adds a record a millisecond, so records are stored compactly:
// records of one data text and one sent frame share them, and a record holds only its
// count, generator word, error kind and bit count, and the bytes where the received
// frame differs from the sent one. A line's text is made when asked for; a record's is
// exactly what crc8::missRecord writes for it at that moment, so the log reads in the
// language installed when it is read, as does the standard header.
//
// A copy is a snapshot that costs next to nothing: copies share the stored records, and
// what one copy appends or clears never changes what another holds.
//
//   crc8::MissLog log;                    // the standard header, "校验失败记录"
//   log.append(outcome);                  // a SendOutcome of a missed detection
//   log.line(1) == outcome.record;        // line 0 is the header
//   clipboard->setText(log.text());       // header and records, one per line
//   log.write(file);                      // the same as UTF-8, a little at a time
#include "core/SendCycle.h"

#include <QByteArray>
#include <QString>

class QIODevice;

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace crc8 {

class MissLog
{
public:
    // A log under the standard header, which follows the installed translation.
    MissLog();
    // A log under a header of its own, shown as it is in every language.
    explicit MissLog(QString header);

    // "校验失败记录", or its translation (context "crc8").
    static QString standardHeader();
    QString header() const { return m_header ? *m_header : standardHeader(); }
    void setHeader(const QString &header) { m_header = header; }
    void useStandardHeader() { m_header.reset(); }
    // Drops every record; the header stays.
    void clear();

    // The record of a missed detection, from the fields its text is made of.
    void append(const SendOutcome &out);
    void append(const QByteArray &received, const QByteArray &sent, const QString &data, int genPoly,
                ErrorKind kind, int errorBits, int sendCount);

    qsizetype recordCount() const { return m_count; }
    qsizetype lineCount() const { return recordCount() + 1; }
    // How many records clear() has dropped since the log was made: record i is the
    // (dropped() + i + 1)-th ever appended, a number no later clear changes.
    std::uint64_t dropped() const { return m_dropped; }
    // Record i (0 = oldest), as missRecord writes it.
    QString record(qsizetype i) const;
    // The frames and the word of record i, rebuilt from what is stored: what a record
    // is explained from. Empty frames for an i outside the log.
    struct Frames {
        QByteArray sent;
        QByteArray received;
        int generator = 0;
    };
    Frames frames(qsizetype i) const;
    // Line `line` of the log: 0 is the header, 1 + i is record i.
    QString line(qsizetype line) const;
    // Lines [first, end) joined by '\n', with no newline after the last. Made in one
    // pass over the records: fast enough for a clipboard of half a million records.
    QString text(qsizetype first, qsizetype end) const;
    QString text() const { return text(0, lineCount()); }
    // The size of text() in UTF-8, found without making the text.
    qint64 utf8Size() const;
    // Writes every line, each ended by '\n', to `out` as UTF-8, a few hundred records at
    // a time: a log of any length costs no more memory than those. After each piece,
    // `progress` (if given) hears how many lines are written; it returns false to stop.
    // False when stopped or when `out` does not take all of it.
    bool write(QIODevice &out, const std::function<bool(qsizetype lines)> &progress = {}) const;
    // How many data texts and sent frames are stored: consecutive records of the same
    // ones share one.
    qsizetype sharedTexts() const { return static_cast<qsizetype>(m_store->contexts.size()); }

    // Lines with the same key differ only in hex digits ("0"-"9", "A"-"F") that keep
    // their kind (a digit stays a digit and a letter a letter where a comma follows)
    // and in the digits of the count, so they wrap alike in a font that gives those
    // characters one advance. Empty for lines that share nothing (the header, and a
    // record whose fields do not fit the compact form).
    std::optional<std::uint64_t> wrapKey(qsizetype line) const;

private:
    struct Shared {
        QByteArray sent;
        QString data;
    };
    struct Entry {
        std::uint64_t firstDiff; // index of its first Diff; a record's Diffs run to the next's
        std::int32_t sendCount;
        std::uint32_t shared;    // index into m_contexts, or into m_verbatim
        std::uint16_t generator;
        std::uint8_t errorBits;
        std::uint8_t flags;
    };
    // The fields of a record outside the compact form, its text made when asked for.
    struct Verbatim {
        QString received, sent, data;
        int generator, errorBits, sendCount;
        ErrorKind kind;
        QString text() const;
    };
    struct Diff {
        std::uint16_t pos;       // byte of the frame
        std::uint8_t flip;       // received byte XOR sent byte
    };

    // Records only ever go on the end, so copies can share one store: each reads the
    // first m_count entries, and a copy that appends where another already has takes a
    // store of its own first.
    // Deques, not vectors: they grow block by block, so a long log is never copied to a
    // buffer twice its size, nor leaves the old buffers behind in the heap.
    struct Store {
        std::deque<Entry> entries;
        std::deque<Diff> diffs;
        std::vector<Shared> contexts;
        std::vector<Verbatim> verbatim; // records outside the compact form, kept whole
    };

    // Records of one group share everything between the received frame and the count.
    static std::uint64_t groupKey(const Entry &e);
    QString middleOf(const Entry &e) const;
    std::size_t diffEnd(std::size_t i) const;
    QByteArray received(std::size_t i) const;
    void ownStore();

    std::optional<QString> m_header; // none: the standard header
    std::shared_ptr<Store> m_store;
    qsizetype m_count = 0;
    std::uint64_t m_dropped = 0;
};

} // namespace crc8
