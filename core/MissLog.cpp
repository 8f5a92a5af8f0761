/*
 * Keeps records of missed errors in compact form and rebuilds their text on demand. append()
 * stores the sent frame and data text once for consecutive records that share them, and per record
 * just the bytes that differ; a record that does not fit the narrow fields is kept verbatim, its
 * frames as hex text. Reading goes the other way: received() reapplies the differences, and
 * record() and text() format the result. Copies of a log share one store, each seeing its own
 * first m_count entries, so ownStore() must run before anything is appended.
 */
#include "core/MissLog.h"

#include "core/Hex.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace crc8 {

namespace {

// Bits of Entry::flags. A verbatim entry keeps its kind in its Verbatim record and never has
// kBurst set. kVerbatim must be tested before e.shared is used, because it decides whether that
// indexes verbatim or contexts.
constexpr std::uint8_t kBurst = 1;
constexpr std::uint8_t kVerbatim = 2;

char16_t hexDigit(unsigned v)
{
    return u"0123456789ABCDEF"[v & 0xF];
}

// Writes n in decimal as QString::number does; returns the end.
char16_t *writeNumber(char16_t *out, std::int32_t n)
{
    char16_t digits[12];
    int count = 0;
    // Negating in unsigned arithmetic keeps -2147483648 in range; its ten digits and sign take 11
    // characters, so buffers of 12 suffice.
    auto magnitude = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    do {
        digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0)
        *out++ = u'-';
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

// Runs writeNumber() itself, so the length text() reserves cannot differ from what it writes.
qsizetype numberLength(std::int32_t n)
{
    char16_t buffer[12];
    return writeNumber(buffer, n) - buffer;
}

char16_t *put(char16_t *out, const QString &s)
{
    return std::copy_n(reinterpret_cast<const char16_t *>(s.constData()), s.size(), out);
}

} // namespace

MissLog::MissLog()
    : m_store(std::make_shared<Store>())
{
}

MissLog::MissLog(QString header)
    : m_header(std::move(header))
    , m_store(std::make_shared<Store>())
{
}

QString MissLog::standardHeader()
{
    return QCoreApplication::translate("crc8", "校验失败记录");
}

QString MissLog::Verbatim::text() const
{
    return missRecord(received, sent, data, generator, kind, errorBits, sendCount);
}

void MissLog::clear()
{
    // A new store, not a cleared one: copies keep theirs, and the memory of a long run
    // goes back as soon as no copy holds it.
    m_store = std::make_shared<Store>();
    m_dropped += static_cast<std::uint64_t>(m_count);
    m_count = 0;
}

// If two logs share 5 records and one appends, it does so in place and the store has 6. The other
// still has m_count 5, so its next append first takes a copy cut back to 5 entries and their
// differences.
void MissLog::ownStore()
{
    if (m_count == static_cast<qsizetype>(m_store->entries.size()))
        return; // the end of the store is ours to append to
    auto own = std::make_shared<Store>(*m_store);
    own->entries.resize(static_cast<std::size_t>(m_count));
    // diffEnd() reads m_store, so the cut has to be worked out before the store is replaced.
    own->diffs.resize(m_count > 0 ? diffEnd(static_cast<std::size_t>(m_count) - 1) : 0);
    m_store = std::move(own);
}

void MissLog::append(const SendOutcome &out)
{
    append(out.received, out.sent, out.dataText, out.generator, out.kind, out.errorBits, out.sendCount);
}

void MissLog::append(const QByteArray &received, const QByteArray &sent, const QString &data, int genPoly,
                     ErrorKind kind, int errorBits, int sendCount)
{
    constexpr auto kMaxIndex = std::numeric_limits<std::uint32_t>::max();
    ownStore();
    Store &st = *m_store;
    Entry e{};
    // Set for verbatim entries too, although they add no differences: diffEnd() takes the next
    // entry's firstDiff as the end of the one before.
    e.firstDiff = st.diffs.size();
    e.sendCount = sendCount;
    // The limits are the widths of the stored fields: 16 bits for positions and generator, 8 for
    // the error count. A frame of 10000H bytes still fits, its last position being FFFFH.
    const bool compact = received.size() == sent.size() && sent.size() <= 0x10000 && genPoly >= 0
        && genPoly <= 0xFFFF && errorBits >= 0 && errorBits <= 0xFF;
    if (!compact) {
        if (st.verbatim.size() >= kMaxIndex)
            throw std::length_error("missed-detection log full");
        e.flags = kVerbatim;
        e.shared = static_cast<std::uint32_t>(st.verbatim.size());
        st.verbatim.push_back({hexRun(received), hexRun(sent), data, genPoly, errorBits, sendCount, kind});
        st.entries.push_back(e);
        ++m_count;
        return;
    }
    // Only the latest context is compared, so a run of equal sends shares one, while the order A,
    // B, A stores three.
    if (st.contexts.empty() || st.contexts.back().sent != sent || st.contexts.back().data != data) {
        if (st.contexts.size() >= kMaxIndex)
            throw std::length_error("missed-detection log full");
        st.contexts.push_back({sent, data});
    }
    e.shared = static_cast<std::uint32_t>(st.contexts.size() - 1);
    e.generator = static_cast<std::uint16_t>(genPoly);
    e.errorBits = static_cast<std::uint8_t>(errorBits);
    e.flags = kind == ErrorKind::Burst ? kBurst : 0;
    // Sent 61 62 63 5F and received E2 E2 63 5F store two differences: position 0 with flip 83H
    // and position 1 with 80H. Positions ascend, which wrapKey() relies on.
    for (qsizetype i = 0; i < sent.size(); ++i) {
        const auto flip = static_cast<std::uint8_t>(received[i] ^ sent[i]);
        if (flip != 0)
            st.diffs.push_back({static_cast<std::uint16_t>(i), flip});
    }
    st.entries.push_back(e);
    ++m_count;
}

// The test uses the store's size, not m_count, so the last record of a copy stays correctly
// bounded after another log has appended behind it.
std::size_t MissLog::diffEnd(std::size_t i) const
{
    return i + 1 < m_store->entries.size() ? m_store->entries[i + 1].firstDiff : m_store->diffs.size();
}

QByteArray MissLog::received(std::size_t i) const
{
    const Entry &e = m_store->entries[i];
    QByteArray frame = m_store->contexts[e.shared].sent;
    for (std::size_t d = e.firstDiff; d < diffEnd(i); ++d)
        frame[m_store->diffs[d].pos] = static_cast<char>(frame[m_store->diffs[d].pos] ^ m_store->diffs[d].flip);
    return frame;
}

QString MissLog::record(qsizetype i) const
{
    if (i < 0 || i >= recordCount())
        return {};
    const auto k = static_cast<std::size_t>(i);
    const Entry &e = m_store->entries[k];
    if (e.flags & kVerbatim)
        return m_store->verbatim[e.shared].text();
    const Shared &c = m_store->contexts[e.shared];
    return missRecord(hexRun(received(k)), hexRun(c.sent), c.data, e.generator,
                      (e.flags & kBurst) ? ErrorKind::Burst : ErrorKind::Random, e.errorBits, e.sendCount);
}

MissLog::Frames MissLog::frames(qsizetype i) const
{
    if (i < 0 || i >= recordCount())
        return {};
    const auto k = static_cast<std::size_t>(i);
    const Entry &e = m_store->entries[k];
    if (e.flags & kVerbatim) {
        const Verbatim &v = m_store->verbatim[e.shared];
        return {QByteArray::fromHex(v.sent.toLatin1()), QByteArray::fromHex(v.received.toLatin1()), v.generator};
    }
    return {m_store->contexts[e.shared].sent, received(k), e.generator};
}

QString MissLog::line(qsizetype line) const
{
    return line == 0 ? header() : record(line - 1);
}

// The send count enters the key only by its length and sign, so counts 12 and 57 give the same key
// when the rest agrees. The length is at most 11 and fits the four bits 56..59 below the three
// flags. The header and verbatim records have no key.
std::optional<std::uint64_t> MissLog::wrapKey(qsizetype line) const
{
    if (line < 1 || line > recordCount())
        return std::nullopt;
    const auto k = static_cast<std::size_t>(line - 1);
    const Entry &e = m_store->entries[k];
    if (e.flags & kVerbatim)
        return std::nullopt;
    // The received frame's last hex digit meets the comma after it: whether a line
    // may break there depends on whether that digit is a letter.
    const QByteArray &sent = m_store->contexts[e.shared].sent;
    bool letterLast = false;
    if (!sent.isEmpty()) {
        auto last = static_cast<std::uint8_t>(sent.back());
        const std::size_t end = diffEnd(k);
        // Only the last difference can touch the final byte. A sent 5F ends in a letter, but flip
        // 06H makes it 59, which does not.
        if (end > e.firstDiff && m_store->diffs[end - 1].pos == sent.size() - 1)
            last ^= m_store->diffs[end - 1].flip;
        letterLast = (last & 0xF) >= 10;
    }
    const auto countLength = static_cast<std::uint64_t>(numberLength(e.sendCount));
    return std::uint64_t{e.shared} | std::uint64_t{e.generator} << 32 | std::uint64_t{e.errorBits} << 48
        | countLength << 56 | std::uint64_t{e.sendCount < 0} << 60 | std::uint64_t{(e.flags & kBurst) != 0} << 61
        | std::uint64_t{letterLast} << 62;
}

// Works in two passes: the first adds up the exact length, the second writes the characters into
// an uninitialized string of that length. A change to the pieces of a record must be made in both;
// the assertion at the end compares them.
QString MissLog::text(qsizetype first, qsizetype end) const
{
    first = std::clamp<qsizetype>(first, 0, lineCount());
    end = std::clamp<qsizetype>(end, first, lineCount());
    if (first == end)
        return {};

    // Records of one data text, generator, kind and bit count share everything between
    // the received frame and the count: that middle piece is made once per group, and
    // the piece after the count once per kind.
    const QString tails[2] = {missRecordEnd(ErrorKind::Random), missRecordEnd(ErrorKind::Burst)};
    const auto tailOf = [&](const Entry &e) -> const QString & { return tails[(e.flags & kBurst) ? 1 : 0]; };
    QHash<std::uint64_t, QString> middles;
    std::size_t hexOf = std::numeric_limits<std::size_t>::max();
    QString sentHex;
    const auto groupMiddle = [&](const Entry &e) -> const QString & {
        auto it = middles.find(groupKey(e));
        if (it == middles.end())
            it = middles.insert(groupKey(e), middleOf(e));
        return *it;
    };
    // Line n is record n - 1. With first 0 and end 3 the text is the header and records 0 and 1;
    // with first 2 and end 4 it is records 1 and 2. The early return leaves end at least 1.
    const auto firstRecord = static_cast<std::size_t>(std::max<qsizetype>(first, 1) - 1);
    const auto endRecord = static_cast<std::size_t>(end - 1);
    const QString head = first == 0 ? header() : QString();

    QList<QString> verbatim; // made once: the sizing pass and the writing pass need them
    qsizetype total = (end - first - 1) + head.size();
    for (std::size_t i = firstRecord; i < endRecord; ++i) {
        const Entry &e = m_store->entries[i];
        if (e.flags & kVerbatim) {
            verbatim << m_store->verbatim[e.shared].text();
            total += verbatim.back().size();
        } else {
            total += 2 * m_store->contexts[e.shared].sent.size() + groupMiddle(e).size() + numberLength(e.sendCount)
                + tailOf(e).size();
        }
    }

    QString out(total, Qt::Uninitialized);
    char16_t *p = reinterpret_cast<char16_t *>(out.data());
    bool firstLine = true;
    if (first == 0) {
        p = put(p, head);
        firstLine = false;
    }
    qsizetype nextVerbatim = 0;
    for (std::size_t i = firstRecord; i < endRecord; ++i) {
        if (!firstLine)
            *p++ = u'\n';
        firstLine = false;
        const Entry &e = m_store->entries[i];
        if (e.flags & kVerbatim) {
            p = put(p, verbatim[nextVerbatim++]);
            continue;
        }
        const QByteArray &sent = m_store->contexts[e.shared].sent;
        if (hexOf != e.shared) {
            sentHex = hexRun(sent);
            hexOf = e.shared;
        }
        // The sent frame's hex is written whole, then the digit pairs of damaged bytes are
        // overwritten: byte 2 has its digits at offsets 4 and 5. That needs hexRun() to give two
        // characters a byte with nothing between.
        char16_t *hex = p;
        p = put(p, sentHex);
        for (std::size_t d = e.firstDiff; d < diffEnd(i); ++d) {
            const Diff &diff = m_store->diffs[d];
            const auto byte = static_cast<unsigned>(static_cast<std::uint8_t>(sent[diff.pos]) ^ diff.flip);
            hex[2 * diff.pos] = hexDigit(byte >> 4);
            hex[2 * diff.pos + 1] = hexDigit(byte);
        }
        p = put(p, groupMiddle(e));
        p = writeNumber(p, e.sendCount);
        p = put(p, tailOf(e));
    }
    Q_ASSERT(p == reinterpret_cast<char16_t *>(out.data()) + total);
    return out;
}

// sendCount is left out because it is written after the middle piece that this key looks up.
std::uint64_t MissLog::groupKey(const Entry &e)
{
    return std::uint64_t{e.shared} | std::uint64_t{e.generator} << 32 | std::uint64_t{e.errorBits} << 48
        | std::uint64_t{e.flags} << 56;
}

QString MissLog::middleOf(const Entry &e) const
{
    const Shared &c = m_store->contexts[e.shared];
    return missRecordMiddle(hexRun(c.sent), c.data, e.generator,
                            (e.flags & kBurst) ? ErrorKind::Burst : ErrorKind::Random, e.errorBits);
}

// Counts the log as text() joins it, with newlines only between lines; write() puts one more after
// the last.
qint64 MissLog::utf8Size() const
{
    const qint64 tails[2] = {missRecordEnd(ErrorKind::Random).toUtf8().size(),
                             missRecordEnd(ErrorKind::Burst).toUtf8().size()};
    QHash<std::uint64_t, qint64> middles;
    qint64 total = header().toUtf8().size() + recordCount(); // a newline before every record
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_count); ++i) {
        const Entry &e = m_store->entries[i];
        if (e.flags & kVerbatim) {
            total += m_store->verbatim[e.shared].text().toUtf8().size();
            continue;
        }
        auto it = middles.find(groupKey(e));
        if (it == middles.end())
            it = middles.insert(groupKey(e), middleOf(e).toUtf8().size());
        // The hex digits and the count are ASCII: a byte a character.
        total += 2 * m_store->contexts[e.shared].sent.size() + *it + numberLength(e.sendCount)
            + tails[(e.flags & kBurst) ? 1 : 0];
    }
    return total;
}

bool MissLog::write(QIODevice &out, const std::function<bool(qsizetype lines)> &progress) const
{
    // A few hundred records make some hundred kilobytes at the longest data: small
    // beside the log, large enough that each write is worth its call.
    constexpr qsizetype kLinesAtOnce = 256;
    // text() ends without a newline, so each chunk gets one, which separates it from the next. For
    // 600 lines progress is told 256, 512 and 600; when it returns false the writing stops, and
    // what has already gone out stays there.
    for (qsizetype line = 0; line < lineCount(); line += kLinesAtOnce) {
        const QByteArray bytes = (text(line, line + kLinesAtOnce) + u'\n').toUtf8();
        if (out.write(bytes) != bytes.size())
            return false;
        if (progress && !progress(std::min(line + kLinesAtOnce, lineCount())))
            return false;
    }
    return true;
}

} // namespace crc8
