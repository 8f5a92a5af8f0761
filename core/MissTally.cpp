/*
 * Turns an error setting into the model it draws from, works out the exact miss chance for it, and
 * counts sends and misses per word, data length and model. expectation() and MissTally::add() both
 * pass the setting through modelOf(), so the key in an exact Expectation finds the counts of the
 * sends it describes.
 */
#include "core/MissTally.h"

#include "core/CodePage.h"

#include <QCoreApplication>

namespace crc8 {

std::optional<ErrorModel> modelOf(const ErrorSetting &setting)
{
    if (setting.count < 1 || setting.count > kMaxErrorBits)
        return std::nullopt;
    if (setting.count <= 2)
        return ErrorModel{ErrorKind::Random, setting.count};
    return ErrorModel{setting.kind, setting.count};
}

QString errorModelText(const ErrorModel &m)
{
    return (m.kind == ErrorKind::Burst ? QCoreApplication::translate("crc8", "突发差错 %1 位")
                                       : QCoreApplication::translate("crc8", "随机差错 %1 位"))
        .arg(m.bits);
}

size_t qHash(const TallyKey &key, size_t seed)
{
    // The fields sit side by side without overlapping: burst flag in bit 0, error bits from bit 1,
    // length from bit 8, word from bit 32. Word 100H, 3 bytes and random 2 give 0x100 << 32 |
    // 0x304.
    const auto packed = static_cast<quint64>(key.generator) << 32 | static_cast<quint64>(key.dataBytes) << 8
                        | static_cast<quint64>(key.model.bits) << 1 | (key.model.kind == ErrorKind::Burst ? 1u : 0u);
    return ::qHash(packed, seed);
}

Expectation expectation(int generator, int dataBytes, const ErrorSetting &setting)
{
    Expectation e;
    const auto model = modelOf(setting);
    // The order decides which state wins: empty data reports NoData even when the setting damages
    // nothing.
    if (dataBytes <= 0)
        e.state = Expectation::State::NoData;
    else if (!model)
        e.state = Expectation::State::NoErrors;
    else if (dataBytes > kMaxDataLength)
        e.state = Expectation::State::TooLong;
    else {
        e.state = Expectation::State::Exact;
        e.key = {generator, dataBytes, *model};
        e.exact = missProbability(generator, dataBytes, *model);
    }
    return e;
}

void MissTally::add(const SendOutcome &outcome)
{
    if (!outcome.channel.ran || !outcome.checked)
        return;
    const auto model = modelOf({outcome.errorBits, outcome.kind});
    if (!model)
        return;
    // The frame is the data plus one check byte, hence the minus 1. The first send under a key
    // creates its entry with both counts at 0.
    MissCount &c = m_counts[{outcome.generator, static_cast<int>(outcome.sent.size()) - 1, *model}];
    ++c.sends;
    if (outcome.missed)
        ++c.misses;
}

QString fractionText(const Fraction &f)
{
    if (f.num == 0)
        return QStringLiteral("0");
    if (f.den == 1)
        return QString::fromStdString(toDecimal(f.num));
    return QString::fromStdString(toDecimal(f.num) + "/" + toDecimal(f.den));
}

// A chance of exactly 0 still prints as "0.000 %"; 0.000007 prints as "0.0007 %".
QString percentText(double p)
{
    // Three decimals would show a small but real chance as 0.000 %.
    if (p > 0 && 100.0 * p < 0.001)
        return QString::asprintf("%.3g %%", 100.0 * p);
    return QString::asprintf("%.3f %%", 100.0 * p);
}

} // namespace crc8
