/*
 * Puts a lesson sheet's items into words, passing the sentences through tr() so that a translation
 * can replace them. The functions keep no state and take what they say from their arguments; none
 * of them works out an answer. For one item, question() says what is asked and answerForm() how to
 * type the reply, so a change to one usually needs a look at the other. An item kind that no case
 * names gives an empty string.
 */
#include "forms/SheetTexts.h"

#include "core/Hex.h"
#include "forms/lab/QuizText.h"

using namespace Qt::StringLiterals;
using crc8::QuizKind;
using crc8::SheetKind;

QString SheetTexts::kindName(SheetKind kind, QuizKind quiz)
{
    switch (kind) {
    case SheetKind::Crc: return tr("CRC 值");
    case SheetKind::Remainder: return tr("接收端的余数");
    case SheetKind::Division: return tr("长除法");
    case SheetKind::Undetected: return tr("查不出的差错");
    case SheetKind::MissProbability: return tr("漏检概率");
    case SheetKind::BestGenerator: return tr("最好的生成多项式");
    case SheetKind::Quiz: break;
    }
    // Reached only when the first switch breaks out at Quiz; for the other listed kinds the quiz
    // argument is ignored.
    switch (quiz) {
    case QuizKind::OddError: return tr("问答：奇数位差错");
    case QuizKind::TwoBitLongest: return tr("问答：2 位差错的最长数据");
    case QuizKind::BurstAlways: return tr("问答：突发差错总能检出吗");
    case QuizKind::BurstChance: return tr("问答：突发差错的漏检概率");
    case QuizKind::FrameDistance: return tr("问答：最少几位会漏检");
    case QuizKind::Period: return tr("问答：周期");
    case QuizKind::XPlus1: return tr("问答：x+1 是因子吗");
    case QuizKind::Primitive: return tr("问答：本原多项式吗");
    case QuizKind::RandomVsBurst: return tr("问答：随机还是突发");
    case QuizKind::RandomChance: return tr("问答：随机差错的漏检概率");
    case QuizKind::LongerData: return tr("问答：数据变长以后");
    case QuizKind::ExpectedMisses: return tr("问答：大约几次漏检");
    }
    return QString();
}

QString SheetTexts::errorText(crc8::ErrorKind kind, int bits)
{
    // Whatever is not Random reads as a burst.
    return kind == crc8::ErrorKind::Random ? tr("随机差错 %1 位").arg(bits) : tr("突发差错 %1 位").arg(bits);
}

QString SheetTexts::question(const crc8::VariantItem &item)
{
    const QString g = crc8::generatorText(item.generator);
    switch (item.kind) {
    case SheetKind::Crc:
        return tr("生成多项式 %1，数据字节 %2：发送端附加的 CRC 是多少？").arg(g, crc8::hexSpaced(item.data).trimmed());
    case SheetKind::Remainder:
        return tr("生成多项式 %1，接收端收到的帧 %2：它算出的余数是多少？").arg(g, crc8::hexSpaced(item.frame).trimmed());
    case SheetKind::Division:
        // An empty frame marks the sender's division, where 8 zeros follow the data; otherwise the
        // received frame is divided as it stands, its last byte being the CRC.
        return item.frame.isEmpty()
                   ? tr("用 %1 除数据 %2 后补 8 个 0（发送端的长除法）：逐行写出商、每一步异或的结果和余数。")
                         .arg(g, crc8::hexSpaced(item.data).trimmed())
                   : tr("用 %1 除收到的帧 %2（接收端的长除法）：逐行写出商、每一步异或的结果和余数。")
                         .arg(g, crc8::hexSpaced(item.frame).trimmed());
    case SheetKind::Undetected:
        // The frame is the data and one CRC byte: 3 data bytes make 8 * (3 + 1) = 32 bits.
        return tr("生成多项式 %1，%2 个数据字节（帧长 %3 位）：找一个恰好 %4 位、接收端查不出的差错。")
            .arg(g)
            .arg(item.dataBytes)
            .arg(8 * (item.dataBytes + 1))
            .arg(item.bits);
    case SheetKind::MissProbability:
        return tr("生成多项式 %1，%2 个数据字节，%3：损坏的帧通过校验（漏检）的确切概率是多少？")
            .arg(g)
            .arg(item.dataBytes)
            .arg(errorText(item.errorKind, item.errors));
    // The generator is the answer here, so unlike the kinds above the question leaves g out.
    case SheetKind::BestGenerator:
        return tr("%1 个数据字节，%2：哪个生成多项式漏检最少？")
            .arg(item.dataBytes)
            .arg(errorText(item.errorKind, item.errors));
    case SheetKind::Quiz:
        return QuizText::question(item.question);
    }
    return QString();
}

QString SheetTexts::answerForm(const crc8::VariantItem &item, const crc8::Sheet &sheet)
{
    switch (item.kind) {
    case SheetKind::Crc:
    case SheetKind::Remainder: return tr("答案：两位十六进制数，例如 5F");
    case SheetKind::Division: return tr("答案：一行一个，只写 0 和 1：商，每一步异或的结果，最后是余数");
    case SheetKind::Undetected: return tr("答案：出错的位，从左数，从 1 起，用空格或逗号分开，例如 3 9 10 11");
    case SheetKind::MissProbability: {
        // item.index counts from 1, sheet.items from 0. An index outside the sheet falls back to a
        // tolerance of 0.01, which the text below shows as 1 %.
        const int at = item.index - 1;
        const double tolerance = at >= 0 && at < sheet.items.size() ? sheet.items[at].tolerance : 0.01;
        return tr("答案：分数（例如 1/128），或小数，可差 %1 %").arg(100 * tolerance, 0, 'g', 3);
    }
    case SheetKind::BestGenerator: return tr("答案：三位十六进制数，例如 107");
    case SheetKind::Quiz: return tr("答案：从下面选一个");
    }
    return QString();
}

// linkLab() in Startup.cpp compares these names in its showPage hook, so a new page needs a branch
// there too.
QString SheetTexts::helpingPage(SheetKind kind)
{
    switch (kind) {
    case SheetKind::Undetected: return u"HandErrorsPage"_s;
    case SheetKind::Division: return u"TracePage"_s;
    default: return QString();
    }
}
