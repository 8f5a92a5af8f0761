/*
 * Sets the exact chance of a miss beside the rate counted so far. refresh() rebuilds the
 * expectation only when the setting has changed, then looks up the counts under the expectation's
 * key, so showSetting() has to come before showCounts(). The tally is shared through labState();
 * this page reads it and can clear it, but does not add to it.
 */
#include "forms/lab/ExpectedPage.h"

#include "controls/Fonts.h"
#include "core/EnglishArticle.h"
#include "core/Hex.h"
#include "forms/lab/LabText.h"

#include <climits>

using namespace Qt::StringLiterals;
using lab::setShown;

ExpectedPage::ExpectedPage(QWidget *parent)
    : LabPage(parent)
{
    setupUi(this);
    const QFont big = layoutFont(u"宋体"_s, 16, true);
    LabelExpected->setFont(big);
    LabelObserved->setFont(big);
    connect(ButtonResetCounts, &QPushButton::clicked, this, &ExpectedPage::ButtonResetCountsClick);
}

void ExpectedPage::refresh(const LabSetting &s)
{
    // Only the size of the data is compared, because the expectation is computed from the length
    // and not from the contents. The initial m_bytes of -1 matches no size, so the first call
    // draws the page.
    if (s.generator != m_generator || s.data.size() != m_bytes || s.error.count != m_error.count
        || s.error.kind != m_error.kind)
        showSetting(s);
    showCounts();
}

void ExpectedPage::showSetting(const LabSetting &s)
{
    using State = crc8::Expectation::State;
    m_generator = s.generator;
    m_bytes = s.data.size();
    m_error = s.error;
    m_expectation = crc8::expectation(s.generator, int(s.data.size()), s.error);
    // Counts no real tally reaches. They make showCounts() write its labels even if the new
    // setting has the same counts as the old one, such as 0 of 0.
    m_shownCount = {~0ull, ~0ull};

    const auto model = crc8::modelOf(s.error);
    QString errors = tr("无差错");
    if (model)
        errors = model->kind == crc8::ErrorKind::Random ? tr("随机差错 %1 位").arg(model->bits)
                                                       : tr("突发差错 %1 位").arg(model->bits);
    // The extra byte is the check byte: 3 data bytes make 8 * 4 = 32 bits.
    const qsizetype frameBits = 8 * (s.data.size() + 1);
    // The same text twice: English has "an 8-bit frame" beside "a 32-bit frame".
    const QString setting = crc8::takesAn(std::uint64_t(frameBits))
                                ? tr("当前设置：生成多项式 %1，%2 个数据字节（帧长 %3 位），%4", "an")
                                : tr("当前设置：生成多项式 %1，%2 个数据字节（帧长 %3 位），%4");
    // Each arg() fills the lowest marker left, so the order of the calls has to follow %1 to %4.
    setShown(LabelSetting, setting.arg(crc8::generatorText(s.generator))
                               .arg(s.data.size())
                               .arg(frameBits)
                               .arg(errors));
    switch (m_expectation.state) {
    case State::Exact: {
        const crc8::Fraction &f = m_expectation.exact;
        // A fraction of long frames runs to 57 digits: it breaks after its bar.
        QString fraction = crc8::fractionText(f);
        if (fraction.size() > 24)
            fraction.replace(u'/', u"/\n"_s);
        setShown(LabelExpected, fraction + u"\n"_s + crc8::percentText(f.value()));
        break;
    }
    case State::NoErrors:
        setShown(LabelExpected, tr("差错设置为“无”：信道不损坏帧，也就没有漏检。"));
        break;
    case State::NoData:
        setShown(LabelExpected, tr("数据为空：没有帧可发送。"));
        break;
    case State::TooLong:
        setShown(LabelExpected, tr("数据太长，帧装不下。"));
        break;
    }
}

void ExpectedPage::showCounts()
{
    // With no exact value there is nothing to hold a rate against, so the observed side is
    // blanked. m_shownCount may stay as it is: a new setting resets it.
    if (m_expectation.state != crc8::Expectation::State::Exact) {
        setShown(LabelObserved, QString());
        setShown(LabelInterval, QString());
        setShown(LabelSends, QString());
        setShown(LabelVerdict, QString());
        return;
    }
    const crc8::MissCount c = labState().tally().at(m_expectation.key);
    if (c.sends == m_shownCount.sends && c.misses == m_shownCount.misses)
        return;
    m_shownCount = c;
    // Returns before the division below, which would be 0/0.
    if (c.sends == 0) {
        setShown(LabelObserved, tr("还没有发送"));
        setShown(LabelInterval, QString());
        setShown(LabelSends, tr("用这个设置发送（或连续发送）后在这里计数。"));
        setShown(LabelVerdict, QString());
        return;
    }
    const double rate = double(c.misses) / double(c.sends);
    const crc8::Interval in = crc8::wilson95(c.misses, c.sends);
    setShown(LabelObserved, u"%1/%2 = %3"_s.arg(c.misses).arg(c.sends).arg(crc8::percentText(rate)));
    setShown(LabelInterval, tr("95 % 区间：[%1, %2]").arg(crc8::percentText(in.low), crc8::percentText(in.high)));
    // %n takes an int, so a 64-bit count is capped at INT_MAX instead of being cut down to a wrong
    // number.
    setShown(LabelSends, tr("依据 %n 次损坏帧的发送", nullptr, int(std::min<std::uint64_t>(c.sends, INT_MAX))));
    const double exact = m_expectation.exact.value();
    // Both ends of the interval count as inside.
    setShown(LabelVerdict, exact >= in.low && exact <= in.high
                               ? tr("精确值在观测值的 95 % 区间之内。")
                               : tr("精确值在观测值的 95 % 区间之外：发送次数还少，或者设置在发送过程中变过。"));
}

void ExpectedPage::ButtonResetCountsClick()
{
    labState().tally().clear();
    // The setting has not changed, so refresh() will skip showSetting(); resetting the shown
    // counts here makes showCounts() write its labels again.
    m_shownCount = {~0ull, ~0ull};
    refresh(setting());
}
