// Lesson sheets: load and save, variants, and marks checked against answers this test
// computes on its own (a bit-wise CRC, brute force over error patterns), never by the
// code under test. Core only.
#include "core/LongDivision.h"
#include "core/SheetReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <bit>

using namespace crc8;
using namespace Qt::StringLiterals;

namespace {

// Every kind the test can answer on its own, with small frames so brute force is quick.
const char kSheetJson[] = R"({
  "format": "crc8sheet", "version": 1, "title": "Test sheet", "seed": 77, "options": {"feedback": false},
  "items": [
    {"kind": "crc", "generators": ["107", "131"], "data_bytes": {"min": 1, "max": 3}},
    {"kind": "remainder", "generators": "any_odd", "data_bytes": {"min": 1, "max": 2},
     "error_kind": "random", "errors": {"min": 0, "max": 2}, "weight": 2},
    {"kind": "division", "generators": ["107"], "data_bytes": {"min": 1, "max": 1}, "step": "encoding"},
    {"kind": "division", "generators": ["131"], "data_bytes": {"min": 1, "max": 2}, "step": "checking",
     "error_kind": "burst", "errors": {"min": 0, "max": 4}},
    {"kind": "undetected", "generators": ["107", "131", "1D5"], "data_bytes": {"min": 1, "max": 3}, "bits": {"min": 2, "max": 4}},
    {"kind": "miss_probability", "generators": ["107", "131", "19B"], "data_bytes": {"min": 1, "max": 1},
     "error_kind": "either", "errors": {"min": 3, "max": 6}},
    {"kind": "best_generator", "data_bytes": {"min": 1, "max": 1}, "error_kind": "random", "errors": {"min": 2, "max": 4}},
    {"kind": "x_plus_1", "generators": "any_odd", "data_bytes": {"min": 1, "max": 4}},
    {"kind": "period", "generators": "any_odd", "data_bytes": {"min": 1, "max": 4}},
    {"kind": "frame_distance", "generators": ["107", "131", "19B"], "data_bytes": {"min": 1, "max": 1}, "weight": 3}
  ]})";

// Loads a fresh copy by value, so a test can change its sheet without touching the others. A sheet
// that does not load ends the whole program, since nearly all the slots build on it.
Sheet testSheet()
{
    QString error;
    const auto s = loadSheet(QByteArray(kSheetJson), &error);
    if (!s)
        qFatal("test sheet: %s", qPrintable(error));
    return *s;
}

// The remainder of bytes(x) * x^8 modulo G, one bit at a time: the CRC of data, and
// the receiver's remainder of a frame.
int bitCrc(const QByteArray &bytes, int gen)
{
    // Stays below 0x100 between steps: a shift can set bit 8, and the XOR with the 9-bit word,
    // whose own top bit is bit 8, clears it again.
    unsigned r = 0;
    const auto step = [&r, gen](unsigned bit) {
        r = (r << 1) | bit;
        if (r & 0x100)
            r ^= unsigned(gen);
    };
    // The first byte's top bit is the highest power of x, so the bits go in from 7 down to 0.
    for (const char c : bytes)
        for (int i = 7; i >= 0; --i)
            step((std::uint8_t(c) >> i) & 1);
    // Eight zero bits multiply by x^8. For the byte 01 and the word 107, r is 1 after the data,
    // reaches 100 hex on the eighth zero, and 100 XOR 107 leaves 07.
    for (int i = 0; i < 8; ++i)
        step(0);
    return int(r);
}

// For a frame of n = 8 * frameBytes <= 24 bits: how many error patterns of each weight
// pass the receiver (bit 0 of a mask is the frame's first bit).
std::vector<long long> passingByWeight(int gen, int frameBytes)
{
    // The walk below takes 2^n steps and shifts a 32-bit 1 by n, so n has to stay small.
    const int n = 8 * frameBytes;
    std::vector<int> syndrome(static_cast<std::size_t>(n));
    // This CRC starts from 0 and is linear, so the remainder of an error pattern is the XOR of the
    // remainders of its single bits. One table entry per frame bit is enough.
    for (int p = 0; p < n; ++p) {
        QByteArray e(frameBytes, '\0');
        // Bit 0 of the frame is the top bit of byte 0. Position 9, for instance, is 0x40 in byte
        // 1.
        e[p / 8] = char(0x80 >> (p % 8));
        syndrome[std::size_t(p)] = bitCrc(e, gen);
    }
    // Indexed by weight from 0 to n, hence n + 1 entries. Entry 0 stays 0 because the empty
    // pattern is not visited.
    std::vector<long long> count(std::size_t(n + 1));
    int x = 0;
    // Walks the masks in Gray code order: g ^ (g >> 1) differs from the mask before it in one bit,
    // number countr_zero(g). From g = 5 to g = 6 the mask goes from 111 to 101, which is bit 1. So
    // x needs one XOR per mask, and each non-empty mask comes up once.
    for (std::uint32_t g = 1; g < (1u << n); ++g) {
        x ^= syndrome[std::size_t(std::countr_zero(g))];
        if (x == 0)
            ++count[std::size_t(std::popcount(g ^ (g >> 1)))];
    }
    return count;
}

// The lowest weight at which some error passes. The code is linear, so this is also the smallest
// distance between two valid frames.
int distanceOf(const std::vector<long long> &passing)
{
    for (std::size_t w = 1; w < passing.size(); ++w)
        if (passing[w] > 0)
            return int(w);
    // Stands for "no error passes" and lies above every weight a 24-bit frame can have.
    return 99;
}

// Multiplies before it divides, so each division is exact: after step i, c is itself the binomial
// of n - k + i over i. For n = 16, k = 3 it runs 14, 105, 560.
long long binomial(int n, int k)
{
    long long c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

// Pads to two digits, so 7 becomes 07, the form in which CRC and remainder answers are compared
// here.
QString hex2(int v) { return QString::number(v, 16).toUpper().rightJustified(2, u'0'); }

// The answer of each item, worked out here.
QJsonValue independentAnswer(const VariantItem &v)
{
    // Each branch returns the JSON shape its kind is answered in: text for most, an array of rows
    // for a division, an array of positions for an undetected error.
    switch (v.kind) {
    case SheetKind::Crc:
        return hex2(bitCrc(v.data, v.generator));
    case SheetKind::Remainder:
        // The frame already ends in its check byte, so an undamaged one gives 00.
        return hex2(bitCrc(v.frame, v.generator));
    case SheetKind::Division: {
        // Quotient and remainder on paper; the working lines as core/LongDivision writes them.
        QString cur = v.frame.isEmpty() ? encodingDividend(v.data) : bitString(v.frame);
        const QString divisor = QString::number(v.generator, 2);
        QString quotient;
        // A quotient digit exists wherever the nine digits of the divisor still fit, so a dividend
        // of L digits gives L - 8 of them.
        for (int c = 0; c + 9 <= cur.size(); ++c) {
            // The digit has to be taken before the subtraction, which always turns a leading 1
            // into 0.
            quotient += cur[c];
            if (cur[c] == u'1')
                for (int i = 0; i < 9; ++i)
                    cur[c + i] = cur[c + i] == divisor[i] ? u'0' : u'1';
        }
        // The middle rows come from divide() itself. Only the first and last rows are replaced by
        // what the loop above found, so those two are what this test checks on its own.
        QStringList rows = divisionRows(divide(v.generator, v.frame.isEmpty() ? encodingDividend(v.data) : bitString(v.frame)));
        rows.first() = quotient;
        // After the last step all but the low eight digits of cur are 0, and those eight are the
        // remainder.
        rows.last() = cur.right(8);
        return QJsonArray::fromStringList(rows);
    }
    case SheetKind::Undetected: {
        // One check byte follows the data, so 3 data bytes make a frame of 32 positions.
        const int n = 8 * (v.dataBytes + 1);
        std::vector<int> syndrome(static_cast<std::size_t>(n));
        for (int p = 0; p < n; ++p) {
            QByteArray e(v.dataBytes + 1, '\0');
            e[p / 8] = char(0x80 >> (p % 8));
            syndrome[std::size_t(p)] = bitCrc(e, v.generator);
        }
        // Every set of v.bits positions in increasing order until one cancels.
        std::vector<int> pick(std::size_t(v.bits));
        // Starts from the lowest set, 0, 1, 2 and so on; the loop below moves on from there in
        // lexicographic order.
        for (int i = 0; i < v.bits; ++i)
            pick[std::size_t(i)] = i;
        for (;;) {
            int x = 0;
            for (const int p : pick)
                x ^= syndrome[std::size_t(p)];
            // A XOR of 0 means the chosen single-bit errors cancel and the receiver sees no
            // remainder. The first set found is returned, with positions counted from 1.
            if (x == 0) {
                QJsonArray a;
                for (const int p : pick)
                    a.append(p + 1);
                return a;
            }
            // Looks for the rightmost position that can still move up; entry i may go no higher
            // than n - bits + i. With n = 16 and two bits, {0, 15} has its second entry at the
            // limit, so the first moves and the set becomes {1, 2}.
            int i = v.bits - 1;
            while (i >= 0 && pick[std::size_t(i)] == n - v.bits + i)
                --i;
            // No entry can move, so all sets have been tried and no error of this weight passes.
            if (i < 0)
                return QJsonArray();
            ++pick[std::size_t(i)];
            // The entries to the right restart directly after the moved one; otherwise sets would
            // be left out.
            for (int j = i + 1; j < v.bits; ++j)
                pick[std::size_t(j)] = pick[std::size_t(j - 1)] + 1;
        }
    }
    case SheetKind::MissProbability: {
        const int frameBytes = v.dataBytes + 1;
        // Passing patterns of exactly this weight over all patterns of this weight.
        if (v.errorKind == ErrorKind::Random) // unreduced on purpose
            return QStringLiteral("%1/%2")
                .arg(passingByWeight(v.generator, frameBytes)[std::size_t(v.errors)])
                .arg(binomial(8 * frameBytes, v.errors));
        // A burst has its first and last bit wrong and the bits between them free, so it needs at
        // least 2 bits. A length of 4 leaves 2 free bits and 4 patterns: 1001, 1101, 1011 and
        // 1111.
        const int inner = v.errors - 2;
        int pass = 0;
        // The burst is tried at the start of the frame only. Moving it multiplies the error by a
        // power of x, which does not change whether G divides it when G has its constant term, as
        // 107, 131 and 19B have.
        for (int m = 0; m < (1 << inner); ++m) {
            QByteArray e(frameBytes, '\0');
            // The two ends are tested before the shift, so m is not shifted by -1 when p is 0.
            for (int p = 0; p < v.errors; ++p)
                if (p == 0 || p == v.errors - 1 || (m >> (p - 1)) & 1)
                    e[p / 8] = char(e[p / 8] | (0x80 >> (p % 8)));
            pass += bitCrc(e, v.generator) == 0 ? 1 : 0;
        }
        return QStringLiteral("%1/%2").arg(pass).arg(1 << inner);
    }
    case SheetKind::BestGenerator: {
        int best = 0, bestDistance = 0;
        long long bestCount = 0;
        // Tries all 256 words with an x^8 term. With one data byte each costs 2^16 masks, which is
        // why the sheet keeps this kind's frame at two bytes.
        for (int g = 0x100; g <= 0x1FF; ++g) {
            const auto passing = passingByWeight(g, v.dataBytes + 1);
            const int d = distanceOf(passing);
            const long long c = passing[std::size_t(v.errors)];
            // The larger distance wins, then the fewer passing patterns at the drawn number of
            // errors. Both comparisons are strict, so in a full tie the smaller word, met first,
            // is kept.
            if (best == 0 || d > bestDistance || (d == bestDistance && c < bestCount)) {
                best = g;
                bestDistance = d;
                bestCount = c;
            }
        }
        return QString::number(best, 16).toUpper();
    }
    case SheetKind::Quiz:
        switch (v.quiz) {
        case QuizKind::XPlus1:
            // x+1 divides G exactly when G has an even number of terms: 107 has four, so yes; 11D
            // has five, so no.
            return std::popcount(unsigned(v.generator)) % 2 == 0 ? u"yes"_s : u"no"_s;
        case QuizKind::Period: {
            // Without a constant term G shares the factor x with every power of x, so no power
            // leaves 1 and the loop below would run to its end.
            if ((v.generator & 1) == 0)
                return u"0"_s;
            unsigned r = 1;
            // Multiplies by x until the remainder is 1 again. With a constant term in G the powers
            // of x run in a cycle of at most 255 non-zero remainders, so the loop returns long
            // before its bound.
            for (int e = 1; e < 100000; ++e) {
                r <<= 1;
                if (r & 0x100)
                    r ^= unsigned(v.generator);
                if (r == 1)
                    return QString::number(e);
            }
            return u"none"_s;
        }
        case QuizKind::FrameDistance:
            return QString::number(distanceOf(passingByWeight(v.generator, v.dataBytes + 1)));
        default:
            break;
        }
        break;
    }
    // Reached by the quiz kinds not worked out above; the result is a null value.
    return {};
}

// A wrong answer of the right form.
QJsonValue wrongAnswer(const VariantItem &v, const QJsonValue &right)
{
    // Spoils the right answer as little as possible, so that a check which looks only at its form
    // or length would let it through.
    switch (v.kind) {
    case SheetKind::Crc:
    case SheetKind::Remainder:
        // Flips the lowest bit: 5F becomes 5E, still two hex digits.
        return hex2(right.toString().toInt(nullptr, 16) ^ 0x01);
    case SheetKind::Division: {
        QStringList rows;
        for (const auto &r : right.toArray())
            rows << r.toString();
        // Only the last digit of the remainder changes. The other rows stay right, and marks()
        // relies on this when it expects part of the points.
        rows.last() = rows.last().left(7) + (rows.last().endsWith(u'0') ? u'1' : u'0');
        return QJsonArray::fromStringList(rows);
    }
    case SheetKind::Undetected: {
        QJsonArray a = right.toArray();
        a.removeLast(); // one bit short
        return a;
    }
    case SheetKind::MissProbability: {
        const QStringList f = right.toString().split(u'/');
        // Adding 1 to the numerator gives another value even when the chance is 0: 0/560 becomes
        // 1/560.
        return QStringLiteral("%1/%2").arg(f[0].toLongLong() + 1).arg(f[1]);
    }
    case SheetKind::BestGenerator:
        return u"100"_s; // x^8 alone: every error passes, never the best
    case SheetKind::Quiz:
        if (right.toString() == u"yes"_s || right.toString() == u"no"_s)
            return right.toString() == u"yes"_s ? u"no"_s : u"yes"_s;
        return QString::number(right.toString().toInt() + 1);
    }
    return {};
}

// Must be the very text testSheet() loads: a report is tied to the bytes of its sheet, and
// markReport() refuses it for others.
QByteArray sheetBytes() { return QByteArray(kSheetJson); }

// Answers the whole variant of one student, all right or all wrong, with the answers of this test.
SheetReport reportOf(const Sheet &sheet, const QString &student, bool right)
{
    SheetReport r = newReport(sheet, sheetBytes(), student);
    // A fixed start, so the answer to item 1 carries 18:00:01. badReports_data() searches for that
    // text.
    const QDateTime t = QDateTime::fromString(u"2026-12-16T18:00:00Z"_s, Qt::ISODate);
    for (const VariantItem &v : makeVariant(sheet, student).items) {
        const QJsonValue a = independentAnswer(v);
        addAnswer(r, v.index, right ? a : wrongAnswer(v, a), t.addSecs(v.index));
    }
    return r;
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name and _data
// where there is one. Each test builds its own sheet and reports, so their order does not matter.
class TestSheet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("example") << saveSheet(exampleSheet());
        QTest::newRow("every field set") << sheetBytes();
    }
    void roundTrip()
    {
        QFETCH(QByteArray, json);
        QString error;
        const auto sheet = loadSheet(json, &error);
        QVERIFY2(sheet, qPrintable(error));
        // Compares the loaded sheets, not the bytes, so saving may lay out the text differently as
        // long as no field is lost or changed.
        const auto again = loadSheet(saveSheet(*sheet));
        QVERIFY(again);
        QCOMPARE(*again, *sheet);
        QVERIFY(validateSheet(*sheet).isEmpty());
    }

    void exampleHasEveryKind()
    {
        QStringList kinds;
        for (const SheetItem &item : exampleSheet().items)
            kinds << sheetKindName(item.kind, item.quiz);
        // The names come from the core's own list, so a kind added there without an example item
        // fails here.
        for (const QString &name : sheetKindNames())
            QVERIFY2(kinds.contains(name), qPrintable(name));
    }

    // Each row damages the test sheet in one place. The text to find must occur first in the item
    // the message names, since refusals() changes the first match only. Messages count items from
    // 0.
    void refusals_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message"); // the start of the message: the field
        QTest::newRow("unknown kind") << u"\"kind\": \"crc\""_s << u"\"kind\": \"crc16\""_s << u"items[0].kind: unknown kind"_s;
        QTest::newRow("data too long by hand") << u"\"min\": 1, \"max\": 3}"_s << u"\"min\": 1, \"max\": 20}"_s
                                              << u"items[0].data_bytes.max: must be 1 to 8"_s;
        QTest::newRow("weight a text") << u"\"weight\": 2"_s << u"\"weight\": \"2\""_s
                                       << u"items[1].weight: must be a whole number"_s;
        QTest::newRow("unknown field") << u"\"step\": \"encoding\""_s << u"\"step\": \"encoding\", \"points\": 5"_s
                                       << u"items[2].points: is not a field"_s;
        QTest::newRow("field of another kind") << u"\"kind\": \"crc\","_s << u"\"kind\": \"crc\", \"bits\": {},"_s
                                               << u"items[0].bits: is not a field of a crc item"_s;
        QTest::newRow("bad word") << u"[\"107\", \"131\"]"_s << u"[\"107\", \"31\"]"_s
                                  << u"items[0].generators[1]: must be three hex digits"_s;
        QTest::newRow("burst of 2 bits") << u"\"burst\", \"errors\": {\"min\": 0, \"max\": 4}"_s
                                         << u"\"burst\", \"errors\": {\"min\": 1, \"max\": 2}"_s << u"items[3].errors:"_s;
        // 107, 131 and 1D5 each have an even number of terms, so x+1 divides them and an error of
        // 3 bits is always seen. The hunt would have no answer.
        QTest::newRow("no undetected error") << u"\"bits\": {\"min\": 2, \"max\": 4}"_s << u"\"bits\": {\"min\": 3, \"max\": 3}"_s
                                             << u"items[4].bits: no undetected error"_s;
        QTest::newRow("newer version") << u"\"version\": 1"_s << u"\"version\": 2"_s << u"version: 2 is newer"_s;
        QTest::newRow("another format") << u"\"crc8sheet\""_s << u"\"crc8report\""_s << u"format: must be"_s;
        QTest::newRow("seed negative") << u"\"seed\": 77"_s << u"\"seed\": -1"_s << u"seed: must be a whole number"_s;
        // Puts the old item array under x, so the text stays valid JSON and the unknown name is
        // what gets refused.
        QTest::newRow("unknown top-level field") << u"\"items\": ["_s << u"\"items\": [], \"x\": ["_s << u"x: unknown field"_s;
        QTest::newRow("not JSON") << u"\"title\""_s << u"title\""_s << u"the sheet is not JSON"_s;
    }
    void refusals()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QString json = QString::fromUtf8(kSheetJson);
        // If the sheet's text changes and a row no longer matches, this fails first instead of
        // letting an undamaged sheet through to the next checks.
        QVERIFY(json.contains(from));
        // Replaces at the first position only; a plain replace of the text would also alter later
        // items.
        json.replace(json.indexOf(from), from.size(), to);
        QString error;
        QVERIFY(!loadSheet(json.toUtf8(), &error));
        QVERIFY2(error.startsWith(message), qPrintable(error));
    }

    // The editor's sheet before it is checked: validateSheet() names the field, and a
    // variant drawn from it meanwhile stays within every table.
    void sheetInMemoryOutOfRange_data()
    {
        // Counts items from 1, as variants do, while the field path in the message counts from 0;
        // hence the index - 1 in the test.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("field");
        QTest::newRow("bits beyond the hunt") << 5 << u"bits"_s;
        QTest::newRow("data bytes beyond a frame") << 1 << u"data_bytes"_s;
        // 0x50 is 1010000 in binary, so it lacks the x^8 term a generator must have.
        QTest::newRow("a word of 7 bits") << 8 << u"generators"_s;
        QTest::newRow("errors beyond the channel") << 6 << u"errors"_s;
    }
    void sheetInMemoryOutOfRange()
    {
        QFETCH(int, index);
        QFETCH(QString, field);
        Sheet sheet = testSheet();
        SheetItem &item = sheet.items[index - 1];
        // Most of these ranges are wrong at both ends, so a draw can go below as well as above
        // what is allowed.
        if (field == u"bits"_s)
            item.bits = {0, 40};
        else if (field == u"data_bytes"_s)
            item.dataBytes = {-5, 500};
        else if (field == u"generators"_s)
            item.generators = {0x50};
        else
            item.errors = {-3, 99};
        QVERIFY2(validateSheet(sheet).startsWith(u"items[%1].%2"_s.arg(index - 1).arg(field)), qPrintable(validateSheet(sheet)));
        // Only the number of items is checked: drawing has to finish and give one item for each
        // item of the sheet, whatever the numbers.
        for (const QString &student : {u"Ada"_s, u"Bob"_s})
            QCOMPARE(makeVariant(sheet, student).items.size(), sheet.items.size());
    }

    void sameStudentSameNumbers()
    {
        const Sheet sheet = testSheet();
        const QJsonObject ada = variantJson(makeVariant(sheet, u"Ada"_s), true);
        // Spaces around the name must not change the variant, or a stray one would cost a student
        // the marks.
        QCOMPARE(variantJson(makeVariant(sheet, u" Ada "_s), true), ada);
        const QJsonObject bob = variantJson(makeVariant(sheet, u"Bob"_s), true);
        QCOMPARE(bob.value(u"items"_s).toArray().size(), ada.value(u"items"_s).toArray().size());
        int differ = 0;
        for (qsizetype i = 0; i < 4; ++i) // the items with data draw from 2^8 and more
            differ += ada.value(u"items"_s)[i] != bob.value(u"items"_s)[i] ? 1 : 0;
        // One of the four may come out equal by chance. Names and seed are fixed, so the outcome
        // does not vary between runs.
        QVERIFY(differ >= 3);
        // Another seed, other numbers for the same student.
        Sheet reseeded = sheet;
        reseeded.seed = 78;
        QVERIFY(variantJson(makeVariant(reseeded, u"Ada"_s), true) != ada);
    }

    void marks_data()
    {
        QTest::addColumn<QString>("student");
        QTest::newRow("name") << u"Ada"_s;
        QTest::newRow("number") << u"42"_s;
        // A letter outside ASCII and a space inside the name.
        QTest::newRow("accents") << u"Zoë Ng"_s;
    }
    void marks()
    {
        QFETCH(QString, student);
        const Sheet sheet = testSheet();
        double weights = 0;
        for (const SheetItem &item : sheet.items)
            weights += item.weight;

        QString error;
        // Marking takes the sheet and the report alone, so the right answers must follow again
        // from the sheet and the student's name.
        const QList<MarkRow> right = markReport(sheet, sheetBytes(), reportOf(sheet, student, true), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(right.size(), sheet.items.size());
        double total = 0;
        for (const MarkRow &r : right) {
            QVERIFY2(r.check.right, qPrintable(QStringLiteral("item %1: %2").arg(r.index).arg(r.check.reason)));
            total += r.check.points;
        }
        // Right answers earn the full weight of their items, so the points add up to the sum of
        // the weights.
        QCOMPARE(total, weights);

        for (const MarkRow &r : markReport(sheet, sheetBytes(), reportOf(sheet, student, false))) {
            QVERIFY2(!r.check.right, qPrintable(QStringLiteral("item %1: %2").arg(r.index).arg(r.check.reason)));
            // wrongAnswer() spoils just the last row of a division, so it earns more than nothing
            // and less than all. The other kinds have no partial points here.
            if (r.kind == SheetKind::Division) // every row but the remainder
                QVERIFY(r.check.points > 0 && r.check.points < r.check.outOf);
            else
                QCOMPARE(r.check.points, 0.0);
            QVERIFY(!r.check.reason.isEmpty());
        }
    }

    // A report edited to claim marks earns only what its answers earn.
    void editedReportClaimsNothing()
    {
        const Sheet sheet = testSheet();
        QJsonObject o = QJsonDocument::fromJson(saveReport(reportOf(sheet, u"Eve"_s, false))).object();
        QJsonArray answers = o.value(u"answers"_s).toArray();
        // Iterating a QJsonArray gives references to its values, so the copy in a still writes
        // through: the assignment at the end of the body changes answers itself.
        for (auto a : answers) {
            QJsonObject e = a.toObject();
            e.insert(u"right"_s, true);
            e.insert(u"points"_s, 100);
            a = e;
        }
        // No item has index 99, so this answer must not add a row to the marks.
        answers.append(QJsonObject{{u"index"_s, 99}, {u"answer"_s, u"5F"_s}, {u"time"_s, u"2026-12-16T18:10:00Z"_s}});
        o.insert(u"answers"_s, answers);
        o.insert(u"total"_s, 1000);
        QString error;
        // The added fields do not stop the report from loading; they must simply have no effect on
        // the marks.
        const auto edited = loadReport(QJsonDocument(o).toJson(), &error);
        QVERIFY2(edited, qPrintable(error));
        const QList<MarkRow> rows = markReport(sheet, sheetBytes(), *edited);
        QCOMPARE(rows.size(), sheet.items.size());
        for (const MarkRow &r : rows)
            QVERIFY(!r.check.right);
    }

    // With feedback the answer was shown after the first try, so the first one counts.
    void countedAnswer_data()
    {
        QTest::addColumn<bool>("feedback");
        QTest::addColumn<bool>("right");
        QTest::newRow("no feedback: the last") << false << true;
        QTest::newRow("feedback: the first") << true << false;
    }
    void countedAnswer()
    {
        QFETCH(bool, feedback);
        QFETCH(bool, right);
        Sheet sheet = testSheet();
        sheet.options.feedback = feedback;
        const VariantItem v = makeVariantItem(sheet, 1, u"Ada"_s);
        SheetReport r = newReport(sheet, sheetBytes(), u"Ada"_s);
        const QDateTime t = QDateTime::currentDateTimeUtc();
        // The wrong answer comes first and the right one 5 seconds later, so the result tells
        // which of the two was counted.
        addAnswer(r, 1, wrongAnswer(v, independentAnswer(v)), t);
        addAnswer(r, 1, independentAnswer(v), t.addSecs(5));
        // The namespace is needed: inside the class the plain name means this slot.
        QCOMPARE(checkAnswer(sheet, v, crc8::countedAnswer(sheet, r, 1)).right, right);
    }

    // What a student may type beside the canonical notation.
    void spellings_data()
    {
        // The text in how is either a pattern whose %1 is the exact answer, or a word and a
        // factor: "decimal 1.02" types the chance 2 % too high.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("right");
        QTest::newRow("crc lower case with H") << 1 << u"%1h"_s << true;
        QTest::newRow("crc 0x") << 1 << u"0x%1"_s << true;
        QTest::newRow("crc three digits") << 1 << u"1%1"_s << false;
        QTest::newRow("chance as decimal") << 6 << u"decimal 1"_s << true;
        QTest::newRow("chance within 1 %") << 6 << u"decimal 1.005"_s << true;
        QTest::newRow("chance 2 % off") << 6 << u"decimal 1.02"_s << false;
        QTest::newRow("chance in percent") << 6 << u"percent 1"_s << true;
    }
    void spellings()
    {
        QFETCH(int, index);
        QFETCH(QString, how);
        QFETCH(bool, right);
        const Sheet sheet = testSheet();
        const VariantItem v = makeVariantItem(sheet, index, u"Ada"_s);
        const QString exact = independentAnswer(v).toString();
        QString given;
        if (how.contains(u"%1"_s)) {
            given = how.arg(exact);
        } else {
            const QStringList f = exact.split(u'/');
            // Any factor times 0 is 0, so the row that should be wrong would come out right.
            if (f[0] == u"0"_s)
                QSKIP("this variant's chance is 0");
            // The factor scales the exact chance, so the tolerance is tested relative to the
            // value, not as a fixed difference.
            const double p = f[0].toDouble() / f[1].toDouble() * how.section(u' ', 1).toDouble();
            // Ten significant digits keep the rounding far below the 1 % under test.
            given = how.startsWith(u"percent"_s) ? QString::number(100 * p, 'g', 10) + u" %"_s : QString::number(p, 'g', 10);
        }
        QCOMPARE(checkAnswer(sheet, v, answerFromText(v, given)).right, right);
    }

    void reportOfAnotherSheet()
    {
        const Sheet sheet = testSheet();
        const SheetReport r = reportOf(sheet, u"Ada"_s, true);
        QString error;
        // One space at the end leaves the JSON's meaning as it was, and the same loaded sheet is
        // passed in, so the refusal rests on the bytes alone.
        QVERIFY(markReport(sheet, sheetBytes() + ' ', r, &error).isEmpty());
        QVERIFY2(error.contains(u"another sheet"_s), qPrintable(error));
    }

    void badReports_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The rows below each spoil one place of this saved report. Their search texts must match
        // how saveReport() writes it: without a match the report stays good, loads, and the row
        // fails.
        const QByteArray good = saveReport(reportOf(testSheet(), u"Ada"_s, true));
        QTest::newRow("truncated") << good.left(good.size() / 2) << u"the report is not JSON"_s;
        QTest::newRow("a sheet") << sheetBytes() << u"format: must be \"crc8report\""_s;
        QByteArray badTime = good;
        badTime.replace("2026-12-16T18:00:01", "yesterday at six");
        QTest::newRow("bad time") << badTime << u"answers[0].time:"_s;
        QByteArray badIndex = good;
        // The comma belongs to the search text: it keeps the match to index 1 and leaves index 10
        // alone.
        badIndex.replace("\"index\": 1,", "\"index\": \"1\",");
        QTest::newRow("index a text") << badIndex << u"answers[0].index:"_s;
        QByteArray badHash = good;
        // Makes the hash two characters too long, and z is no hex digit.
        badHash.replace("\"sha256\": \"", "\"sha256\": \"zz");
        QTest::newRow("bad hash") << badHash << u"sheet.sha256:"_s;
    }
    void badReports()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QString error;
        QVERIFY(!loadReport(bytes, &error));
        QVERIFY2(error.startsWith(message), qPrintable(error));
    }

    void reportRoundTrip()
    {
        const Sheet sheet = testSheet();
        SheetReport r = reportOf(sheet, u"Ada"_s, true);
        // Adds a hint, so that hints as well as answers have to survive the file.
        QVERIFY(addHint(r, 5, 1, QDateTime::currentDateTimeUtc()));
        // The process id keeps test programs running at the same time from writing to one file.
        const QString path = QDir::temp().filePath(u"tst_sheet_%1.crc8report"_s.arg(QCoreApplication::applicationPid()));
        QString error;
        QVERIFY2(writeReport(path, r, &error), qPrintable(error));
        QByteArray bytes;
        QVERIFY(readFileCapped(path, kMaxReportFileBytes, &bytes, &error));
        // Removed before the last checks, because a failing check leaves the slot at once.
        QFile::remove(path);
        const auto again = loadReport(bytes, &error);
        QVERIFY2(again, qPrintable(error));
        QCOMPARE(*again, r);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The include after it brings in
// the generated code Q_OBJECT needs for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSheet)
#include "tst_sheet.moc"
