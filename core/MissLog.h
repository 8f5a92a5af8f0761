#pragma once
// The missed-detection log: a header line, then every record, oldest first, all kept.
// Sending for hours adds a record a millisecond, so records are stored compactly:
// records of one data text and one sent frame share them, and a record holds only its
// count, generator word, error kind and bit count, and the bytes where the received
// frame differs from the sent one. A line's text is made when asked for; a record's is
// exactly what crc8::missRecord writes for it.
//
//   crc8::MissLog log(u"校验失败记录"_s);
//   log.append(outcome);                  // a SendOutcome of a missed detection
//   log.line(1) == outcome.record;        // line 0 is the header
//   clipboard->setText(log.text());       // header and records, one per line
#include "core/SendCycle.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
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

    qsizetype recordCount() const { return static_cast<qsizetype>(m_entries.size()); }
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
    qsizetype sharedTexts() const { return static_cast<qsizetype>(m_contexts.size()); }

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

    std::size_t diffEnd(std::size_t i) const;
    QByteArray received(std::size_t i) const;

    QString m_header;
    std::vector<Entry> m_entries;
    std::vector<Diff> m_diffs;
    std::vector<Shared> m_contexts;
    std::vector<QString> m_verbatim; // records outside the compact form, kept whole
};

} // namespace crc8
