#pragma once
// The missed-detection log: a header line, then every record, oldest first, all kept.
// Sending for hours adds a record a millisecond, so records are stored compactly:
// records of one data text and one sent frame share them, and a record holds only its
// count, generator word, error kind and bit count, and the bytes where the received
// frame differs from the sent one. A line's text is made when asked for; a record's is
// exactly what crc8::missRecord writes for it.
//
// A copy is a snapshot that costs next to nothing: copies share the stored records, and
// what one copy appends or clears never changes what another holds.
//
//   crc8::MissLog log(u"校验失败记录"_s);
//   log.append(outcome);                  // a SendOutcome of a missed detection
//   log.line(1) == outcome.record;        // line 0 is the header
//   clipboard->setText(log.text());       // header and records, one per line
#include "core/SendCycle.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace crc8 {

class MissLog
{
public:
    explicit MissLog(QString header = {});

    const QString &header() const { return m_header; }
    void setHeader(const QString &header) { m_header = header; }
    // Drops every record; the header stays.
    void clear();

    // The record of a missed detection, from the fields its text is made of.
    void append(const SendOutcome &out);
    void append(const QByteArray &received, const QByteArray &sent, const QString &data, int genPoly,
                ErrorKind kind, int errorBits, int sendCount);

    qsizetype recordCount() const { return m_count; }
    qsizetype lineCount() const { return recordCount() + 1; }
    // Record i (0 = oldest), as missRecord writes it.
    QString record(qsizetype i) const;
    // Line `line` of the log: 0 is the header, 1 + i is record i.
    QString line(qsizetype line) const;
    // Lines [first, end) joined by '\n', with no newline after the last. Made in one
    // pass over the records: fast enough for a clipboard of half a million records.
    QString text(qsizetype first, qsizetype end) const;
    QString text() const { return text(0, lineCount()); }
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
        std::vector<QString> verbatim; // records outside the compact form, kept whole
    };

    std::size_t diffEnd(std::size_t i) const;
    QByteArray received(std::size_t i) const;
    void ownStore();

    QString m_header;
    std::shared_ptr<Store> m_store;
    qsizetype m_count = 0;
};

} // namespace crc8
