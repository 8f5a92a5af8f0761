/*
 * Writes a sheet's variants as Moodle XML or as CSV. Both exports first make every variant of the
 * whole sheet, then walk item by item with the variants inside, since a variant holds all items
 * while the output is grouped by item. For XML, question() takes its wording from itemPrompt,
 * adapts it to what the platform can mark, and picks the question type and the answers by kind;
 * text, html and answer write the nested elements.
 */
#include "lab/SheetExport.h"

#include "core/Hunt.h"
#include "core/SheetVariant.h"
#include "lab/SheetTable.h"
#include "lab/SheetText.h"

#include <QJsonArray>
#include <QXmlStreamWriter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace crc8::lab {
namespace {

void text(QXmlStreamWriter &w, const QString &element, const QString &value, const QString &format = {})
{
    w.writeStartElement(element);
    if (!format.isEmpty())
        w.writeAttribute(u"format"_s, format);
    w.writeTextElement(u"text"_s, value);
    w.writeEndElement();
}

void html(QXmlStreamWriter &w, const QString &element, const QString &plain)
{
    w.writeStartElement(element);
    w.writeAttribute(u"format"_s, u"html"_s);
    w.writeStartElement(u"text"_s);
    // Escaping comes before the wrapping, so the paragraph tags stay tags and a ]]> in the text
    // cannot close the CDATA early. Empty text leaves an empty element, which is how feedback and
    // info use it.
    if (!plain.isEmpty())
        w.writeCDATA(u"<p>"_s + plain.toHtmlEscaped() + u"</p>"_s);
    w.writeEndElement();
    w.writeEndElement();
}

// fraction is the percentage of the mark: 100 for a right answer, 0 for a wrong one. HTML answers
// are escaped by hand because CDATA goes out as it stands; writeCharacters does its own escaping.
void answer(QXmlStreamWriter &w, int fraction, const QString &value, bool asHtml, const QString &tolerance = {})
{
    w.writeStartElement(u"answer"_s);
    w.writeAttribute(u"fraction"_s, QString::number(fraction));
    w.writeAttribute(u"format"_s, asHtml ? u"html"_s : u"moodle_auto_format"_s);
    w.writeStartElement(u"text"_s);
    if (asHtml)
        w.writeCDATA(value.toHtmlEscaped());
    else
        w.writeCharacters(value);
    w.writeEndElement();
    if (!tolerance.isEmpty())
        w.writeTextElement(u"tolerance"_s, tolerance);
    html(w, u"feedback"_s, {});
    w.writeEndElement();
}

// Moodle reads "/" in a category path as a level; a doubled one is a plain slash.
QString categoryName(const QString &s) { return QString(s).replace(u'/', u"//"_s); }

// Positions from 1, ascending, as one line.
QString positionsText(const std::vector<int> &p)
{
    QStringList parts;
    for (const int x : p)
        parts << QString::number(x);
    return parts.join(u", "_s);
}

// Three errors of the same size that the receiver sees, made from the one that passes
// by moving one of its bits; deterministic.
std::vector<std::vector<int>> seenErrors(const VariantItem &v, const std::vector<int> &passes)
{
    // The CRC byte adds one: 3 data bytes make a frame of 4 bytes and 32 bits.
    const int frameBytes = v.dataBytes + 1;
    const int bits = 8 * frameBytes;
    const auto syndromes = bitSyndromes(v.generator, frameBytes);
    std::vector<std::vector<int>> out;
    // t chooses both which bit moves and how far, and the bound ends the search even if fewer than
    // three errors turn up. passes must not be empty, as its size is the divisor below.
    for (int t = 1; t < 4 * bits && out.size() < 3; ++t) {
        std::vector<int> e = passes;
        const auto i = static_cast<std::size_t>(t % int(e.size()));
        // Positions run from 1, so the move is made from 0 and wraps at the frame's end: with 32
        // bits, position 30 and t = 5 give (29 + 5) % 32 + 1 = 3.
        e[i] = (e[i] - 1 + t) % bits + 1;
        std::sort(e.begin(), e.end());
        // Two flips of one bit would cancel, leaving a smaller error than the question asks for.
        if (std::adjacent_find(e.begin(), e.end()) != e.end())
            continue;
        std::vector<int> zeroBased;
        for (const int p : e)
            zeroBased.push_back(p - 1);
        // Remainder 0 means that this error passes too and would be a right answer marked wrong.
        if (flipsRemainder(syndromes, zeroBased) == 0 || std::find(out.begin(), out.end(), e) != out.end())
            continue;
        out.push_back(e);
    }
    return out;
}

void question(QXmlStreamWriter &w, const Sheet &sheet, const VariantItem &v, int variant)
{
    const SheetItem &item = sheet.items[v.index - 1];
    QString type = u"shortanswer"_s;
    if (v.kind == SheetKind::MissProbability)
        type = u"numerical"_s;
    else if (v.kind == SheetKind::Quiz || v.kind == SheetKind::Undetected)
        type = u"multichoice"_s;

    QString prompt = itemPrompt(item, v);
    if (v.kind == SheetKind::Division)
        prompt += u" Enter the remainder: eight binary digits."_s;
    // The search text must match itemPrompt's wording letter for letter; otherwise nothing is
    // replaced and the question still offers a fraction.
    if (v.kind == SheetKind::MissProbability) // a numerical question takes no fraction
        prompt.replace(u"Answer with a fraction (1/128) or a decimal"_s, u"Answer with a decimal"_s);
    if (v.kind == SheetKind::Undetected)
        prompt += u" Which of these errors is it?"_s;

    w.writeStartElement(u"question"_s);
    w.writeAttribute(u"type"_s, type);
    text(w, u"name"_s, QStringLiteral("Item %1 (%2), variant %3").arg(v.index).arg(sheetKindName(v.kind, v.quiz)).arg(variant));
    html(w, u"questiontext"_s, prompt);
    html(w, u"generalfeedback"_s, {});
    w.writeTextElement(u"defaultgrade"_s, QString::number(item.weight));
    w.writeTextElement(u"penalty"_s, u"0"_s);
    w.writeTextElement(u"hidden"_s, u"0"_s);

    switch (v.kind) {
    case SheetKind::Crc:
    case SheetKind::Remainder: {
        w.writeTextElement(u"usecase"_s, u"0"_s);
        const QString a = v.answer.toString();
        // For an answer of 5F the accepted spellings are 5F, 5FH and 0x5F, each worth the full
        // mark.
        for (const QString &s : QStringList{a, a + u'H', u"0x"_s + a})
            answer(w, 100, s, false);
        break;
    }
    case SheetKind::BestGenerator:
        w.writeTextElement(u"usecase"_s, u"0"_s);
        for (const int word : v.bestWords) {
            const QString a = QString::number(word, 16).toUpper();
            for (const QString &s : QStringList{a, a + u'H', u"0x"_s + a})
                answer(w, 100, s, false);
        }
        break;
    case SheetKind::Division:
        w.writeTextElement(u"usecase"_s, u"0"_s);
        answer(w, 100, divisionRows(v.division).constLast(), false);
        break;
    case SheetKind::MissProbability: {
        const double p = v.exact.value();
        // The item's tolerance is relative, the one written is absolute: a chance of 0.0078125
        // with tolerance 0.01 gives 7.8125e-05.
        answer(w, 100, QString::fromStdString(significantText(v.exact, 12)), false,
               QString::number(p * item.tolerance, 'g', 6));
        w.writeStartElement(u"units"_s);
        w.writeEndElement();
        w.writeTextElement(u"unitgradingtype"_s, u"0"_s);
        w.writeTextElement(u"unitpenalty"_s, u"0"_s);
        w.writeTextElement(u"showunits"_s, u"3"_s);
        w.writeTextElement(u"unitsleft"_s, u"0"_s);
        break;
    }
    case SheetKind::Undetected:
    case SheetKind::Quiz: {
        w.writeTextElement(u"single"_s, u"true"_s);
        // The undetected choices are written with the right one first, so they must be shuffled;
        // quiz choices keep the question's own order.
        w.writeTextElement(u"shuffleanswers"_s, v.kind == SheetKind::Undetected ? u"1"_s : u"0"_s);
        w.writeTextElement(u"answernumbering"_s, u"abc"_s);
        if (v.kind == SheetKind::Quiz) {
            for (int i = 0; i < int(v.question.choices.size()); ++i)
                answer(w, i == v.question.answer ? 100 : 0, quizChoiceText(v.question, i), true);
        } else {
            std::vector<int> passes;
            for (const auto &p : v.answer.toArray())
                passes.push_back(p.toInt());
            answer(w, 100, positionsText(passes), true);
            for (const auto &e : seenErrors(v, passes))
                answer(w, 0, positionsText(e), true);
        }
        break;
    }
    }
    w.writeEndElement();
}

} // namespace

QString exportStudentId(int variant) { return u'#' + QString::number(variant); }

QByteArray moodleXml(const Sheet &sheet, int variants)
{
    QList<SheetVariant> all;
    for (int j = 1; j <= variants; ++j)
        all << makeVariant(sheet, exportStudentId(j));

    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(u"quiz"_s);
    for (int i = 0; i < sheet.items.size(); ++i) {
        const SheetItem &item = sheet.items[i];
        // A category entry sends the questions after it into that category, so it has to come
        // before the item's variants.
        w.writeStartElement(u"question"_s);
        w.writeAttribute(u"type"_s, u"category"_s);
        // simplified joins a title with line breaks into one line before its slashes are doubled:
        // CRC/8 becomes CRC//8.
        text(w, u"category"_s,
             QStringLiteral("$course$/top/%1/Item %2: %3")
                 .arg(categoryName(sheet.title.simplified()))
                 .arg(i + 1)
                 .arg(sheetKindName(item.kind, item.quiz)));
        html(w, u"info"_s, {});
        w.writeEndElement();
        for (int j = 0; j < variants; ++j)
            question(w, sheet, all[j].items[i], j + 1);
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// The prompts go out as itemPrompt words them, without question()'s changes, so a division still
// asks for every working line and a chance still allows a fraction.
QString questionCsv(const Sheet &sheet, int variants)
{
    QList<SheetVariant> all;
    for (int j = 1; j <= variants; ++j)
        all << makeVariant(sheet, exportStudentId(j));
    QString out = csvRow({u"item"_s, u"kind"_s, u"variant"_s, u"question"_s, u"answer"_s}, u',');
    for (int i = 0; i < sheet.items.size(); ++i)
        for (int j = 0; j < variants; ++j) {
            const VariantItem &v = all[j].items[i];
            out += csvRow({QString::number(v.index), sheetKindName(v.kind, v.quiz), QString::number(j + 1),
                           itemPrompt(sheet.items[i], v), v.answerText},
                          u',');
        }
    return out;
}

} // namespace crc8::lab
