// A frame from sender to log: the sender's trace of any data under any word, the frame
// damaged by any flips, the receiver's trace and the explanation of what it found,
// then records of the missed-detection log. A trace steps as the register does and its
// last register is the CRC; its division is the steps written out; an explanation's
// E(x) = Q(x)G(x) + R(x) holds as polynomials and R is 0 exactly when the receiver
// passes the frame; a log record renders as missRecord writes it and its fields read
// back from the text, in the log, in its copies, its text and its file.
#include "FuzzSupport.h"
#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/Hex.h"
#include "core/MissExplanation.h"
#include "core/MissLog.h"
#include "core/Trace.h"

#include <QBuffer>
#include <QStringList>

#include <vector>

namespace {

std::uint8_t crcOf(const QByteArray &bytes, int word)
{
    return crc8::referenceCrc(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size()), word);
}

QString bits8(int v) { return QStringLiteral("%1").arg(v, 8, 2, QLatin1Char('0')); }

void checkTrace(const crc8::Trace &t, int word, const QByteArray &bytes)
{
    const bool valid = word >= 0x100 && word <= 0x1FF && !bytes.isEmpty() && bytes.size() <= crc8::kMaxTraceBytes;
    FUZZ_CHECK(t.isValid() == valid);
    if (!valid) {
        FUZZ_CHECK(t.steps.isEmpty() && t.result() == 0 && crc8::positionCount(t) == 1);
        FUZZ_CHECK(crc8::pointAt(t, 1).line == crc8::ListingLine::Entry);
        return;
    }
    const int n = static_cast<int>(bytes.size());
    FUZZ_CHECK(t.bytes == bytes && t.perByte.size() == n && t.steps.size() == 8 * n && t.stepRow.size() == 8 * n);
    FUZZ_CHECK(t.result() == crcOf(bytes, word)); // the last register is the CRC
    FUZZ_CHECK(t.table == crc8::crcTable(word));
    const crc8::LongDivision &d = t.division;
    FUZZ_CHECK(d.isValid() && d.remainder().digits == bits8(t.result()) && d.quotient().digits.size() == 8 * n);
    FUZZ_CHECK(d.dividend().digits == crc8::bitString(bytes) + QString(8, u'0'));
    QList<int> divisorAt(8 * n, -1);
    for (qsizetype r = 0; r < d.rows.size(); ++r)
        if (d.rows[r].role == crc8::RowRole::Divisor) {
            FUZZ_CHECK(d.rows[r].firstColumn >= 0 && d.rows[r].firstColumn < 8 * n);
            divisorAt[d.rows[r].firstColumn] = static_cast<int>(r);
        }

    std::uint8_t reg = 0;
    for (int j = 0; j < n; ++j) {
        const crc8::TraceByte &b = t.perByte[j];
        FUZZ_CHECK(b.value == static_cast<std::uint8_t>(bytes[j]) && b.registerIn == reg);
        FUZZ_CHECK(b.index == (b.registerIn ^ b.value) && t.table[b.index] == b.registerOut);
        reg = b.index;
        for (int i = 0; i < 8; ++i) {
            const int k = 8 * j + i;
            const crc8::TraceStep &s = t.steps[k];
            FUZZ_CHECK(s.byteIndex == j && s.bit == 7 - i && s.before == reg);
            FUZZ_CHECK(s.top == ((reg & 0x80) != 0) && s.feedback == s.top);
            reg = static_cast<std::uint8_t>(s.top ? (reg << 1) ^ word : reg << 1);
            FUZZ_CHECK(s.after == reg);
            // The division subtracts under column k exactly where the step folds G in.
            FUZZ_CHECK(crc8::divisionColumn(t, k) == k);
            FUZZ_CHECK((divisorAt[k] >= 0) == s.feedback);
            FUZZ_CHECK(d.quotient().digits.at(k) == (s.feedback ? u'1' : u'0'));
            const int row = crc8::divisionRow(t, k);
            FUZZ_CHECK(row >= 1 && row < d.rows.size());
            const crc8::RowRole role = d.rows[row].role; // a step without G: the line the last one left
            FUZZ_CHECK(s.feedback ? row == divisorAt[k]
                                  : role == crc8::RowRole::Dividend || role == crc8::RowRole::Window
                                        || role == crc8::RowRole::Remainder);
        }
        FUZZ_CHECK(b.registerOut == reg);
    }
    FUZZ_CHECK(crc8::divisionColumn(t, -1) == -1 && crc8::divisionColumn(t, 8 * n) == -1 && crc8::divisionRow(t, 8 * n) == -1);

    // The listing's positions: the register after each line, to the CRC at the end.
    const int last = crc8::positionCount(t) - 1;
    FUZZ_CHECK(last == 9 * n && crc8::pointAt(t, 0).line == crc8::ListingLine::Entry);
    FUZZ_CHECK(crc8::pointAt(t, last).reg == t.result() && crc8::pointAt(t, last + 5).reg == t.result());
    int done = 0;
    for (int p = 1; p <= last; p += 1 + p % 7) {
        const crc8::TracePoint at = crc8::pointAt(t, p);
        FUZZ_CHECK(at.stepsDone >= done && at.byteIndex == (p - 1) / 9);
        done = at.stepsDone;
        if (at.line == crc8::ListingLine::XorIn)
            FUZZ_CHECK(at.reg == t.perByte[at.byteIndex].index && at.step == -1);
        else
            FUZZ_CHECK(at.step >= 0 && at.reg == t.steps[at.step].after
                       && (at.line == crc8::ListingLine::Shift) == t.steps[at.step].feedback);
        const int next = crc8::nextByteBoundary(t, p);
        FUZZ_CHECK(next > p || p == last);
        FUZZ_CHECK(next == last || next % 9 == 0);
    }
}

// "x^31+x^25+x+1" back to its terms (index = power).
std::vector<bool> parsePoly(const QString &s)
{
    std::vector<bool> p;
    if (s == QStringLiteral("0"))
        return p;
    int previous = -1;
    for (const QString &term : s.split(u'+')) {
        int power = 0;
        if (term == QStringLiteral("x")) {
            power = 1;
        } else if (term.startsWith(QStringLiteral("x^"))) {
            bool ok = false;
            power = term.mid(2).toInt(&ok);
            FUZZ_CHECK(ok && power >= 2);
        } else {
            FUZZ_CHECK(term == QStringLiteral("1"));
        }
        FUZZ_CHECK(previous < 0 || power < previous); // highest first, once each
        previous = power;
        if (p.size() <= static_cast<std::size_t>(power))
            p.resize(static_cast<std::size_t>(power) + 1);
        p[static_cast<std::size_t>(power)] = true;
    }
    return p;
}

std::vector<bool> fromDigits(const QString &digits)
{
    std::vector<bool> p(static_cast<std::size_t>(digits.size()));
    for (qsizetype i = 0; i < digits.size(); ++i)
        p[static_cast<std::size_t>(digits.size() - 1 - i)] = digits[i] == u'1';
    while (!p.empty() && !p.back())
        p.pop_back();
    return p;
}

// q * g + r over GF(2), trimmed.
std::vector<bool> mulAdd(const std::vector<bool> &q, int g, const std::vector<bool> &r)
{
    std::vector<bool> out(std::max(q.size() + 9, r.size()));
    for (std::size_t i = 0; i < q.size(); ++i)
        if (q[i])
            for (int b = 0; b < 9; ++b)
                if (g >> b & 1)
                    out[i + static_cast<std::size_t>(b)] = !out[i + static_cast<std::size_t>(b)];
    for (std::size_t i = 0; i < r.size(); ++i)
        out[i] = out[i] != r[i];
    while (!out.empty() && !out.back())
        out.pop_back();
    return out;
}

void checkExplanation(const QByteArray &sent, const QByteArray &received, int word)
{
    const crc8::MissExplanation e = crc8::explainMiss(sent, received, word);
    const bool valid = sent.size() == received.size() && sent.size() >= 2 && word >= 0x100 && word <= 0x1FF;
    FUZZ_CHECK(e.valid == valid);
    if (!valid)
        return;
    QByteArray error(sent.size(), '\0');
    for (qsizetype i = 0; i < sent.size(); ++i)
        error[i] = static_cast<char>(sent[i] ^ received[i]);
    FUZZ_CHECK(e.sentBits == crc8::groupedBits(sent) && e.receivedBits == crc8::groupedBits(received));
    FUZZ_CHECK(e.errorBits == crc8::groupedBits(error));
    FUZZ_CHECK(QString(e.errorBits).remove(u' ') == crc8::bitString(error));
    const std::vector<bool> E = parsePoly(e.errorPoly);
    FUZZ_CHECK(E == fromDigits(crc8::bitString(error)));
    FUZZ_CHECK(parsePoly(e.generatorPoly) == fromDigits(QString::number(word, 2)));
    const std::vector<bool> R = parsePoly(e.remainderPoly);
    FUZZ_CHECK(R.size() <= 8 && mulAdd(parsePoly(e.quotientPoly), word, R) == E);
    const bool passes = crcOf(received, word) == crcOf(sent, word);
    FUZZ_CHECK(e.generatorHasX == ((word & 1) == 0));
    if (!e.generatorHasX) {
        FUZZ_CHECK(e.remainderPoly == QStringLiteral("0") ? passes : !passes);
        return;
    }
    // The receiver divides E(x)*x^8.
    std::vector<bool> shifted(8, false);
    shifted.insert(shifted.end(), E.begin(), E.end());
    if (E.empty())
        shifted.clear();
    const std::vector<bool> R8 = parsePoly(e.shiftedRemainderPoly);
    FUZZ_CHECK(R8.size() <= 8 && mulAdd(parsePoly(e.shiftedQuotientPoly), word, R8) == shifted);
    FUZZ_CHECK(e.shiftedRemainderPoly == QStringLiteral("0") ? passes : !passes);
}

struct Fields {
    QByteArray received, sent;
    QString data;
    int generator;
    crc8::ErrorKind kind;
    int errorBits, sendCount;

    QString record() const
    {
        return crc8::missRecord(crc8::hexRun(received), crc8::hexRun(sent), data, generator, kind, errorBits, sendCount);
    }
};

// The fields of a record, read back from its text: the received frame up to the first
// comma, the sent one up to '[', the data up to the last "]," (nothing after it holds a
// ']'), then the word, the kind with its bits, and the count.
void checkReadsBack(const QString &line, const Fields &f)
{
    const qsizetype comma = line.indexOf(u','), open = line.indexOf(u'['), close = line.lastIndexOf(QStringLiteral("],"));
    FUZZ_CHECK(comma >= 0 && open > comma && close >= open);
    FUZZ_CHECK(QByteArray::fromHex(line.left(comma).toLatin1()) == f.received);
    FUZZ_CHECK(line.left(comma) == crc8::hexRun(f.received));
    FUZZ_CHECK(line.mid(comma + 1, open - comma - 1) == crc8::hexRun(f.sent));
    FUZZ_CHECK(line.mid(open + 1, close - open - 1) == f.data);
    const QStringList tail = line.mid(close + 2).split(u',');
    FUZZ_CHECK(tail.size() == 3 && tail[0] == crc8::generatorText(f.generator));
    const QString kind = f.kind == crc8::ErrorKind::Burst ? QStringLiteral("突发差错") : QStringLiteral("随机差错");
    FUZZ_CHECK(tail[1].startsWith(kind) && tail[1].endsWith(QStringLiteral("(bit)")));
    bool ok = false;
    FUZZ_CHECK(tail[1].mid(kind.size(), tail[1].size() - kind.size() - 5).toInt(&ok) == f.errorBits && ok);
    FUZZ_CHECK(tail[2].startsWith(u'第') && tail[2].endsWith(QStringLiteral("次计算。")));
    FUZZ_CHECK(tail[2].mid(1, tail[2].size() - 5).toInt(&ok) == f.sendCount && ok);
}

// A log against the records it should hold, in every way it gives them out.
void checkLog(const crc8::MissLog &log, const QString &header, const std::vector<QString> &records,
              FuzzedDataProvider &in)
{
    FUZZ_CHECK(log.recordCount() == static_cast<qsizetype>(records.size()) && log.header() == header);
    QStringList lines{header};
    for (std::size_t i = 0; i < records.size(); ++i) {
        FUZZ_CHECK(log.record(static_cast<qsizetype>(i)) == records[i]);
        FUZZ_CHECK(log.line(static_cast<qsizetype>(i) + 1) == records[i]);
        lines << records[i];
    }
    FUZZ_CHECK(log.line(0) == header);
    const QString all = lines.join(u'\n');
    FUZZ_CHECK(log.text() == all && log.utf8Size() == all.toUtf8().size());
    const auto first = in.ConsumeIntegralInRange<qsizetype>(0, lines.size());
    const auto end = in.ConsumeIntegralInRange<qsizetype>(first, lines.size());
    FUZZ_CHECK(log.text(first, end) == lines.mid(first, end - first).join(u'\n'));

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    qsizetype written = 0;
    FUZZ_CHECK(log.write(file, [&written](qsizetype n) {
        FUZZ_CHECK(n > written);
        written = n;
        return true;
    }));
    FUZZ_CHECK(file.data() == (all + u'\n').toUtf8() && written == lines.size());
    QBuffer stopped;
    stopped.open(QIODevice::WriteOnly);
    FUZZ_CHECK(!log.write(stopped, [](qsizetype) { return false; })); // stopped after the first piece

    // Lines of one wrap key differ only in characters of one advance.
    for (qsizetype a = 0; a < lines.size(); ++a)
        for (qsizetype b = a + 1; b < lines.size() && b < a + 4; ++b) {
            const auto ka = log.wrapKey(a), kb = log.wrapKey(b);
            if (!ka || !kb || *ka != *kb)
                continue;
            FUZZ_CHECK(lines[a].size() == lines[b].size());
            for (qsizetype i = 0; i < lines[a].size(); ++i) {
                const QChar x = lines[a][i], y = lines[b][i];
                const auto hex = [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); };
                FUZZ_CHECK(x == y || (hex(x) && hex(y)));
            }
        }
    FUZZ_CHECK(!log.wrapKey(0));
}

void checkLogs(FuzzedDataProvider &in, const Fields &miss)
{
    crc8::MissLog log;
    QString header = crc8::MissLog::standardHeader();
    std::vector<QString> records;
    struct Copy {
        crc8::MissLog log;
        QString header;
        std::vector<QString> records;
    };
    std::vector<Copy> copies;
    for (int op = in.ConsumeIntegralInRange<int>(1, 24); op > 0 && in.remaining_bytes() > 0; --op) {
        switch (in.ConsumeIntegralInRange<int>(0, 10)) {
        case 0:
            if (copies.size() < 3)
                copies.push_back({log, header, records});
            break;
        case 1:
            log.clear();
            records.clear();
            break;
        case 2:
            header = fuzz::consumeText(in, 12);
            log.setHeader(header);
            break;
        case 3:
            log.useStandardHeader();
            header = crc8::MissLog::standardHeader();
            break;
        case 4:
            if (!copies.empty()) { // a copy goes on by itself
                Copy &c = copies.back();
                Fields f = miss;
                f.sendCount = static_cast<int>(c.records.size());
                c.log.append(f.received, f.sent, f.data, f.generator, f.kind, f.errorBits, f.sendCount);
                c.records.push_back(f.record());
            }
            break;
        default: {
            // Mostly the miss itself or a record of the same send; now and then fields
            // outside what a send makes.
            Fields f = miss;
            if (in.ConsumeBool()) {
                f.received[in.ConsumeIntegralInRange<qsizetype>(0, f.received.size() - 1)] ^= in.ConsumeIntegral<char>();
                f.sendCount = in.ConsumeIntegral<int>();
            }
            if (in.ConsumeIntegralInRange<int>(0, 5) == 0) {
                f.received = QByteArray::fromStdString(in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, 12)));
                f.generator = in.ConsumeIntegral<int>();
                f.errorBits = in.ConsumeIntegral<int>();
                f.data = fuzz::consumeText(in, 16);
            }
            log.append(f.received, f.sent, f.data, f.generator, f.kind, f.errorBits, f.sendCount);
            records.push_back(f.record());
            checkReadsBack(records.back(), f);
            break;
        }
        }
    }
    checkLog(log, header, records, in);
    for (const Copy &c : copies)
        checkLog(c.log, c.header, c.records, in); // what the log did since left them alone
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int word = in.ConsumeIntegralInRange<int>(0, 7) != 0 ? 0x100 | in.ConsumeIntegral<std::uint8_t>()
                                                               : in.ConsumeIntegral<int>();
    const auto length = in.ConsumeIntegralInRange<std::size_t>(0, in.ConsumeBool() ? 12 : 170);
    const QByteArray bytes = QByteArray::fromStdString(in.ConsumeBytesAsString(length));

    checkTrace(crc8::traceCrc(word, bytes), word, bytes);
    if (bytes.isEmpty() || bytes.size() > crc8::kMaxDataLength || word < 0x100 || word > 0x1FF) {
        checkExplanation(bytes, bytes.left(in.ConsumeIntegralInRange<qsizetype>(0, bytes.size())), word);
        return 0;
    }

    // The frame as sent, damaged by up to twelve flips (a bit flipped twice stays).
    const QByteArray sent = bytes + static_cast<char>(crcOf(bytes, word));
    QByteArray received = sent;
    const int bits = in.ConsumeIntegralInRange<int>(0, 12);
    for (int i = 0; i < bits; ++i) {
        const int p = in.ConsumeIntegralInRange<int>(0, 8 * static_cast<int>(sent.size()) - 1);
        received[p / 8] = static_cast<char>(received.at(p / 8) ^ (0x80 >> (p % 8)));
    }
    const crc8::Trace receiver = crc8::traceCrc(word, received);
    checkTrace(receiver, word, received);
    FUZZ_CHECK(crc8::traceCrc(word, sent).result() == 0); // an undamaged frame leaves no remainder
    checkExplanation(sent, received, word);

    const Fields miss{received, sent, fuzz::consumeText(in, 24), word,
                      in.ConsumeBool() ? crc8::ErrorKind::Burst : crc8::ErrorKind::Random, bits,
                      in.ConsumeIntegralInRange<int>(1, 1000000)};
    checkLogs(in, miss);
    return 0;
}
