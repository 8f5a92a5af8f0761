/*
 * Turns a computed quiz question into the texts the student reads. The question and its
 * explanation are chosen by kind, a choice by the form its kind maps to, and chances are written
 * by one shared formatter. When an explanation meets a chance of exactly 0, it hands over to
 * whyNever(), which picks the algebraic reason. The functions keep no state, so they can be called
 * in any order.
 */
#include "forms/lab/QuizText.h"

#include "core/CodePage.h"
#include "core/Gf2Poly.h"
#include "core/Hex.h"

#include <bit>

using namespace Qt::StringLiterals;
using crc8::QuizKind;

namespace {

QString percent(double v) { return QString::number(100.0 * v, 'g', 4) + u" %"_s; }

QString decimal(crc8::Count v) { return QString::fromStdString(crc8::toDecimal(v)); }

} // namespace

QString QuizText::chance(const crc8::Fraction &f)
{
    // Tested on the numerator, so a plain 0 means that a miss is impossible, not that the chance
    // was rounded away.
    if (f.num == 0)
        return u"0"_s;
    // Small denominators keep the exact fraction: 1/256 gives "1/256 (0.3906 %)". Above a million
    // only the rounded percentage is shown, so 1/2000000 gives "≈ 5e-05 %".
    if (f.den <= 1000000)
        return u"%1/%2 (%3)"_s.arg(decimal(f.num), decimal(f.den), percent(f.value()));
    return u"≈ "_s + percent(f.value());
}

QString QuizText::question(const crc8::QuizQuestion &q)
{
    const QString g = crc8::generatorText(q.generator);
    switch (q.kind) {
    case QuizKind::OddError:
        return tr("用 %1、%2 字节数据时，%3 位的随机差错有可能漏检吗？").arg(g).arg(q.dataBytes).arg(q.bits);
    case QuizKind::TwoBitLongest:
        return tr("用 %1 时，数据最长多少字节，每个 2 位差错都还能检出？").arg(g);
    case QuizKind::BurstAlways:
        return tr("用 %1 时，%2 位的突发差错总能检出吗？").arg(g).arg(q.bits);
    case QuizKind::BurstChance:
        return tr("用 %1、%2 字节数据时，%3 位突发差错漏检的确切概率是多少？").arg(g).arg(q.dataBytes).arg(q.bits);
    case QuizKind::FrameDistance:
        return tr("用 %1、%2 字节数据时，最少翻转几位就可能漏检？").arg(g).arg(q.dataBytes);
    case QuizKind::Period:
        return tr("%1 的周期是多少（使 G(x) 整除 x^e+1 的最小 e）？").arg(g);
    case QuizKind::XPlus1:
        return tr("x+1 整除 %1 = %2 吗？")
            .arg(g, QString::fromStdString(crc8::gf2::text(crc8::gf2::Poly(q.generator))));
    case QuizKind::Primitive:
        return tr("%1 = %2 是本原多项式吗？")
            .arg(g, QString::fromStdString(crc8::gf2::text(crc8::gf2::Poly(q.generator))));
    case QuizKind::RandomVsBurst:
        return tr("用 %1、%2 字节数据时，哪种差错更常漏检：%3 位随机差错，还是 %3 位突发差错？")
            .arg(g)
            .arg(q.dataBytes)
            .arg(q.bits);
    case QuizKind::RandomChance:
        // tr() itself replaces %n with q.bits and can choose a plural form by it; %1 and %2 stay
        // for the arg() calls.
        return tr("用 %1、%2 字节数据时，%n 位随机差错漏检的确切概率是多少？", nullptr, q.bits).arg(g).arg(q.dataBytes);
    case QuizKind::LongerData:
        return tr("用 %1 时，数据从 %2 字节变成 %3 字节，%4 位随机差错漏检的概率会怎样？")
            .arg(g)
            .arg(q.dataBytes)
            .arg(q.otherDataBytes)
            .arg(q.bits);
    case QuizKind::ExpectedMisses:
        return tr("用 %1、%2 字节数据，每帧 %n 位随机差错，发送 %3 次，大约有几次漏检？", nullptr, q.bits)
            .arg(g)
            .arg(q.dataBytes)
            .arg(crc8::kExpectedMissesOutOf);
    }
    return {};
}

QString QuizText::choice(const crc8::QuizQuestion &q, int index)
{
    // An index outside the list, negative ones included, gives an empty text instead of reading
    // past the choices.
    if (index < 0 || index >= int(q.choices.size()))
        return {};
    const crc8::QuizChoice &c = q.choices[std::size_t(index)];
    switch (crc8::quizForm(q.kind)) {
    case crc8::QuizForm::YesNo:
        return c.number ? tr("是") : tr("否");
    case crc8::QuizForm::Bytes:
        // Both ends of the range have a meaning of their own: 0 says that not even one byte works,
        // and kMaxDataLength says that no permitted length is too long.
        if (c.number == 0)
            return tr("连 1 字节都不行");
        if (c.number == crc8::kMaxDataLength)
            return tr("%1 字节（任何长度都行）").arg(c.number);
        return tr("%1 字节").arg(c.number);
    case crc8::QuizForm::Bits:
        return tr("%n 位", nullptr, int(c.number));
    case crc8::QuizForm::Period:
        return c.number == 0 ? tr("没有周期（x 整除 G(x)）") : QString::number(c.number);
    case crc8::QuizForm::Fraction:
        return chance(c.fraction);
    case crc8::QuizForm::Compare:
        // Two kinds of question share this form, so the same number reads differently: 0 is
        // "random errors" in one and "grows" in the other. Any value but 0 and 1 means equal.
        if (q.kind == QuizKind::RandomVsBurst)
            return c.number == 0 ? tr("随机差错") : c.number == 1 ? tr("突发差错") : tr("一样（概率相同）");
        return c.number == 0 ? tr("变大") : c.number == 1 ? tr("变小") : tr("不变");
    case crc8::QuizForm::Count:
        return tr("%1 次").arg(c.number);
    }
    return {};
}

QString QuizText::explanation(const crc8::QuizQuestion &q)
{
    const auto g = crc8::gf2::Poly(q.generator);
    // odd is what remains of G(x) without its factors x, the part that detects errors. Its degree
    // limits the bursts that are surely caught, and its period the distance between two flipped
    // bits.
    const auto odd = crc8::gf2::oddPart(g);
    const int oddDegree = crc8::gf2::degree(odd);
    const auto oddPeriod = crc8::gf2::period(odd);
    const QString gText = crc8::generatorText(q.generator);
    const crc8::ErrorModel random{crc8::ErrorKind::Random, q.bits};
    const crc8::ErrorModel burst{crc8::ErrorKind::Burst, q.bits};
    switch (q.kind) {
    case QuizKind::OddError:
        if (q.first.num == 0)
            return whyNever(q, random, q.dataBytes);
        return tr("可能：G(x) 没有因子 x+1，奇数个位的差错也可能是它的倍数。确切的漏检概率：%1。").arg(chance(q.first));
    case QuizKind::TwoBitLongest:
        // Must come before the text about the period: with nothing left but 1, every error is a
        // multiple and no length works.
        if (odd == 1)
            return tr("G(x) 只由 x 的幂组成：每个 CRC 都是 00H，每个差错都漏检。");
        // For 107H the period is 127. With 14 data bytes N is 120 and j reaches only 119, so every
        // pair is caught; 15 bytes make N = 128, and j = 127 fits.
        return tr("2 位差错 E(x) = x^i·(x^j+1) 漏检，当且仅当 %1 整除 x^j+1，即 j 是周期 %2 的倍数。"
                  "N 位的帧里 j 最大是 N−1，所以 N = 8·(数据字节数 + 1) ≤ %2 时每个 2 位差错都能检出。")
                   .arg(QString::fromStdString(crc8::gf2::text(odd)))
                   .arg(oddPeriod);
    case QuizKind::BurstAlways:
        return tr("n 位的突发差错是 E(x) = x^i·B(x)，B(x) 的次数是 n−1、常数项是 1。检错的多项式 %1 的次数是 %2："
                  "n−1 < %2 时 B(x) 不可能是它的倍数，总能检出；否则有的突发差错会漏检。%3 位突发差错漏检的确切概率：%4。")
            .arg(QString::fromStdString(crc8::gf2::text(odd)))
            .arg(oddDegree)
            .arg(q.bits)
            .arg(chance(q.first));
    case QuizKind::BurstChance: {
        if (q.first.num == 0)
            return whyNever(q, burst, q.dataBytes);
        // Only the bits between the two ends are free. A 9-bit burst has 2^7 = 128 patterns, of
        // which G(x) alone passes, hence 1/128; a 10-bit burst has 256, of which only (x+1)·G(x)
        // passes, hence 1/256.
        QString text = tr("突发差错的首尾两位必翻，中间 %1 位各以 1/2 的概率翻转：共 2^%1 种样子，同样可能。"
                          "其中是 G(x) 倍数的占 %2。")
                           .arg(q.bits - 2)
                           .arg(chance(q.first));
        // The extra sentence needs the constant term: without it the detecting part has a degree
        // below 8 and these two fractions do not apply.
        if (q.generator & 1)
            text += tr("次数为 8、带常数项的 G(x)：9 位的突发只有 B(x) = G(x) 一种，1/128；更长的是 1/256。");
        return text;
    }
    case QuizKind::FrameDistance:
        return tr("帧的汉明距离是 %1：在 %2 字节数据时，少于 %1 位的差错都能检出，而有 %1 位的差错能通过"
                  "（它是 G(x) 的倍数）。在“亲手制造差错”页可以把它找出来。")
            .arg(q.hammingDistance)
            .arg(q.dataBytes);
    case QuizKind::Period:
        // A G(x) divisible by x has no period to print, so this case has to leave before the text
        // that names one.
        if (q.profile.divisibleByX)
            return tr("x 整除 %1，x^e+1 却没有因子 x，所以 G(x) 不可能整除 x^e+1：没有周期。"
                      "接收端实际上只用 %2 检错。")
                .arg(gText, QString::fromStdString(crc8::gf2::text(odd)));
        return tr("%1 整除 x^%2+1，而不整除更小的 x^e+1：周期是 %2。相隔 %2 位（或其倍数）的两位差错会漏检。")
            .arg(gText)
            .arg(q.profile.period);
    case QuizKind::XPlus1:
        // Each term is 1 at x = 1, so G(1) is the parity of the number of set bits. 107H has bits
        // 8, 2, 1 and 0 set: four terms, so x+1 divides it.
        return tr("x+1 整除 G(x) 当且仅当 G(1) = 0，也就是 G(x) 的项数是偶数。%1 有 %2 项。")
            .arg(gText)
            .arg(std::popcount(unsigned(q.generator)));
    case QuizKind::Primitive: {
        std::vector<crc8::gf2::Factor> factors;
        for (const auto &f : q.profile.factors)
            factors.push_back({f.poly, f.multiplicity});
        return tr("本原多项式：不可约，而且周期是 2^8−1 = 255。%1 = %2，周期 %3。")
            .arg(gText, QString::fromStdString(crc8::gf2::factorsText(factors)),
                 q.profile.period ? QString::number(q.profile.period) : tr("无"));
    }
    case QuizKind::RandomVsBurst: {
        // Here first is the random chance and second the burst chance; each one that is 0 gets its
        // own reason appended.
        QString text = tr("%1 位随机差错漏检的确切概率 %2；%1 位突发差错 %3。突发差错只有 2^%4 种样子，"
                          "次数不到 G(x) 的都能检出；随机差错的位置散在整个帧里。")
                           .arg(q.bits)
                           .arg(chance(q.first), chance(q.second))
                           .arg(q.bits - 2);
        if (q.first.num == 0)
            text += u' ' + whyNever(q, random, q.dataBytes);
        if (q.second.num == 0)
            text += u' ' + whyNever(q, burst, q.dataBytes);
        return text;
    }
    case QuizKind::LongerData: {
        // The order is crossed: second belongs to dataBytes and first to otherDataBytes. Swapping
        // them would attach each chance to the wrong length.
        QString text = tr("%1 位随机差错漏检的确切概率：%2 字节时 %3，%4 字节时 %5。")
                           .arg(q.bits)
                           .arg(q.dataBytes)
                           .arg(chance(q.second))
                           .arg(q.otherDataBytes)
                           .arg(chance(q.first));
        // A chance of 0 at the longer length is 0 at the shorter one too, for the same reason.
        const bool otherLonger = q.otherDataBytes > q.dataBytes;
        const crc8::Fraction &shorter = otherLonger ? q.second : q.first;
        const crc8::Fraction &longer = otherLonger ? q.first : q.second;
        // One reason is enough, written for the longest length at which the chance is 0. With
        // period 127 and two flipped bits, 14 bytes against 20 gives 0 only at 14, so the reason
        // is worked out for 14.
        if (longer.num == 0)
            text += u' ' + whyNever(q, random, std::max(q.dataBytes, q.otherDataBytes));
        else if (shorter.num == 0)
            text += u' ' + whyNever(q, random, std::min(q.dataBytes, q.otherDataBytes));
        if (!(q.first == q.second))
            text += tr("帧越长，帧里能放下的 G(x) 的倍数就越多，例如相隔一个周期的两位。");
        return text;
    }
    case QuizKind::RandomChance:
        if (q.first.num == 0)
            return whyNever(q, random, q.dataBytes);
        return tr("确切概率是 %1：翻转 %n 位的每种位置组合同样可能，其中各位余数的异或为 0 的组合所占的比例。"
                  "“期望与观测”页列出主窗口当前设置的值。", nullptr, q.bits)
            .arg(chance(q.first));
    case QuizKind::ExpectedMisses:
        if (q.first.num == 0)
            return tr("一次也没有。") + whyNever(q, random, q.dataBytes);
        // The rounded count is taken from the right choice, so the explanation agrees with the
        // answer offered; q.answer must be a valid index.
        return tr("确切的漏检概率是 %1，%2 × %1 ≈ %3。")
            .arg(chance(q.first))
            .arg(crc8::kExpectedMissesOutOf)
            .arg(q.choices[std::size_t(q.answer)].number);
    }
    return {};
}

// The caller must already know that the chance is exactly 0, since this only selects a reason and
// does not test the claim. The tests run from the simplest argument to the most general, and the
// first that fits is used.
QString QuizText::whyNever(const crc8::QuizQuestion &q, const crc8::ErrorModel &m, int dataBytes)
{
    const auto odd = crc8::gf2::oddPart(crc8::gf2::Poly(q.generator));
    const QString oddText = QString::fromStdString(crc8::gf2::text(odd));
    const int k = m.bits;
    if (m.kind == crc8::ErrorKind::Burst)
        return tr("%1 位的突发差错是 E(x) = x^i·B(x)，B(x) 的次数是 %2，小于检错的多项式 %3 的次数 %4，"
                  "所以 B(x) 不是它的倍数，每个 %1 位突发差错都能检出。")
            .arg(k)
            .arg(k - 1)
            .arg(oddText)
            .arg(crc8::gf2::degree(odd));
    // A multiple of x+1 is 0 at x = 1, but an odd number of terms sums to 1 there: three flipped
    // bits give 1+1+1 = 1. Single-bit errors also end here when x+1 divides G(x).
    if (k % 2 == 1 && q.profile.divisibleByXPlus1)
        return tr("x+1 整除 G(x)。奇数个位的差错 E(x) 在 x=1 处的值是 1，不可能是 G(x) 的倍数，所以总能检出。");
    if (k == 1)
        return tr("1 位差错 E(x) = x^i 不是 %1 的倍数（它不止一项），所以总能检出。").arg(oddText);
    // The added byte is the CRC: 3 data bytes make a 32-bit frame, so two flipped bits are at most
    // 31 apart.
    const int frameBits = 8 * (dataBytes + 1);
    if (k == 2)
        return tr("2 位差错 E(x) = x^i·(x^j+1) 漏检，要 j 是周期 %1 的倍数；%2 字节数据的帧只有 %3 位，j 最大 %4，"
                  "小于周期，所以总能检出。")
            .arg(crc8::gf2::period(odd))
            .arg(dataBytes)
            .arg(frameBits)
            .arg(frameBits - 1);
    // Computed for the dataBytes passed in, which for a comparison of two lengths may differ from
    // q.dataBytes.
    const int distance = crc8::frameDistance(q.profile, dataBytes);
    if (k < distance)
        return tr("在 %1 字节数据时帧的汉明距离是 %2：G(x) 在这个长度内没有少于 %2 项的倍数，"
                  "所以少于 %2 位的差错都能检出。")
            .arg(dataBytes)
            .arg(distance);
    // Reached when k is not below the distance: smaller errors may pass, yet no combination of
    // exactly k positions cancels out.
    return tr("这个帧里没有哪 %1 位的余数能互相抵消：没有 %1 项的 G(x) 的倍数能放进 %2 位的帧。").arg(k).arg(frameBits);
}
