/*
 * Renders the analysis of one generator word as a single HTML text. A refresh with a new word
 * analyses it and rebuilds the whole text, while a refresh with the word already shown returns at
 * once, so changes to the rest of the setting cost nothing here. Whether x divides G(x) decides
 * what can be said about detection and period.
 */
#include "forms/lab/ProfilePage.h"

#include "core/GeneratorProfile.h"
#include "core/Hex.h"

using namespace Qt::StringLiterals;

ProfilePage::ProfilePage(QWidget *parent)
    : LabPage(parent)
{
    setupUi(this);
}

void ProfilePage::refresh(const LabSetting &s)
{
    // m_generator starts at -1, so the first refresh with a real word gets past this test and
    // fills the page.
    if (s.generator == m_generator)
        return;
    m_generator = s.generator;
    TextProfile->setHtml(profileHtml(s.generator));
}

QString ProfilePage::profileHtml(int generator) const
{
    const crc8::GeneratorProfile p = crc8::analyzeGenerator(generator);
    // A profile whose word is 0 marks a rejected generator; returning here keeps the tables below
    // from being built out of an empty analysis.
    if (p.word == 0)
        return tr("%1 不是 100H 到 1FFH 之间的生成多项式。").arg(crc8::generatorText(generator)).toHtmlEscaped();
    const auto poly = [](std::uint32_t word) { return QString::fromStdString(crc8::gf2::text(word)).toHtmlEscaped(); };

    QString html = u"<h3>"_s + tr("生成多项式 %1 = %2").arg(crc8::generatorText(generator), poly(std::uint32_t(generator))) + u"</h3>"_s;
    html += u"<p>"_s + tr("GF(2) 上的因式分解：%1")
                           .arg(QString::fromStdString(crc8::factorsText(p)).toHtmlEscaped())
            + u"</p>"_s;
    html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>"_s + tr("因式") + u"</th><th>"_s
            + tr("周期") + u"</th><th>"_s + tr("本原") + u"</th></tr>"_s;
    for (const auto &f : p.factors) {
        html += u"<tr><td>"_s + QString::fromStdString(crc8::gf2::factorsText({f})).toHtmlEscaped()
                + u"</td><td>"_s + (f.period ? QString::number(f.period) : u"—"_s) + u"</td><td>"_s
                + (f.primitive ? tr("是") : tr("否")) + u"</td></tr>"_s;
    }
    html += u"</table>"_s;

    html += u"<p>"_s
            + (p.divisibleByXPlus1 ? tr("x+1 整除 G(x)：任何奇数个位的差错都能检出。")
                                   : tr("x+1 不整除 G(x)：有些奇数个位的差错会漏检。"))
            + u"</p>"_s;
    // The receiver divides E(x)·x^8, so the factors x of G(x) are always cancelled and detect
    // nothing. 102H is x·(x^7+1), which leaves x^7+1 to do the checking; 100H is x^8, which leaves
    // 1.
    if (p.divisibleByX) {
        const auto odd = crc8::gf2::oddPart(std::uint32_t(generator));
        html += u"<p>"_s
                + (odd == 1 ? tr("G(x) 只由 x 的幂组成：每个 CRC 都是 00H，每个损坏的帧都会漏检。")
                            : tr("x 整除 G(x)：接收端除的是 E(x)·x^8，所以只有 %1 在检错。").arg(poly(odd)))
                + u"</p><p>"_s + tr("周期：无（x 整除 G(x)）。") + u"</p>"_s;
    } else {
        html += u"<p>"_s + tr("周期：%1（使 G(x) 整除 x^e−1 的最小 e）；%2。")
                                 .arg(p.period)
                                 .arg(p.primitive ? tr("本原多项式") : tr("不是本原多项式"))
                + u"</p>"_s;
    }
    const QString catalogue = QString::fromStdString(p.catalogueName);
    html += u"<p>"_s + tr("校验值（“123456789”的 CRC）：%1").arg(u"%1H"_s.arg(int(p.check), 2, 16, QChar(u'0')).toUpper())
            + u"<br>"_s
            + (catalogue.isEmpty() ? tr("目录中没有与它相同的 CRC-8（宽 8 位，初值 0，不反射，不异或输出）。")
                                   : tr("目录名称：%1（宽 8 位，初值 0，不反射，不异或输出）。").arg(catalogue))
            + u"</p>"_s;

    html += u"<p>"_s + tr("每个少于 d 位的差错都能检出的最长数据：") + u"</p>"_s;
    html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>d</th><th>"_s + tr("数据位数")
            + u"</th><th>"_s + tr("数据字节数") + u"</th></tr>"_s;
    for (const auto &d : p.distance) {
        // A negative count means that no length qualifies, whereas 0 bits is a real answer that
        // still gives no whole byte. The plus sign marks a distance that holds throughout.
        const QString bits = d.dataBits < 0 ? tr("无") : QString::number(d.dataBits) + (d.throughout ? u"+"_s : QString());
        const QString bytes = d.dataBytes < 1 ? tr("无")
                                              : QString::number(d.dataBytes) + (d.throughout ? tr("（任何长度）") : QString());
        html += u"<tr><td>%1</td><td>%2</td><td>%3</td></tr>"_s.arg(d.distance).arg(bits, bytes);
    }
    html += u"</table>"_s;
    return html;
}
