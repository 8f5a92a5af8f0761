// The two worked-example windows: the long-division figures read back pixel by pixel
// against the written-out divisions, the windows' fixed layout, and their show/hide life.
#include "controls/DivisionFigure.h"
#include "controls/Fonts.h"
#include "core/Crc8.h"
#include "core/LongDivision.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/ExampleWindow.h"

#include <QCheckBox>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Compared exactly, alpha included: qRgb gives full opacity, so a half-transparent or pure 0,0,255
// pixel does not count as blue.
constexpr QRgb kBlue = qRgb(4, 4, 250);
constexpr QRgb kGreen = qRgb(4, 250, 4);
constexpr QRgb kRed = qRgb(250, 4, 4);
constexpr QRgb kBlack = qRgb(4, 4, 4);

// One working line below the dividend, as the worked example writes it out.
struct Line {
    int first;
    const char16_t *digits;
    bool divisor;       // underlined divisor line; otherwise a window or the remainder
    QList<int> down;    // columns brought down into it
};

// One expected figure in image pixels. The numbers are written out instead of being taken from
// FigureGeometry, so a slip in the drawing rule cannot hide by appearing on both sides of the
// comparison.
struct Figure {
    const char *name;
    QSize size;
    // Centres of the first dividend digit and the first divisor digit; digits stand 7 px apart.
    int columnX, divisorX;
    // Top edge of each of the 16 text lines: the quotient, then the dividend with the divisor
    // beside it, then the 14 working lines. They are listed because the spacing is uneven: in the
    // encoding figure the first gap is 21 px and the later ones 13 to 15.
    QList<int> tops;
    // The bracket is a bar on row bracketY from bracketX to bracketRight and a stroke down column
    // bracketX to bracketBottom, ends included. Every green guide starts at guideTop.
    int bracketY, bracketX, bracketRight, bracketBottom, guideTop;
    QString dividend;
    // How many of the last dividend digits are green: the eight appended zeros when encoding, none
    // when decoding.
    int greenTail;
    QList<Line> lines; // lines 3 to 16
};

QList<int> span(int from, int to)
{
    QList<int> out;
    for (int c = from; c <= to; ++c)
        out.append(c);
    return out;
}

// Each divisor line is XORed into the window above it, the leading zeros are dropped and as many
// digits are brought down. 100011101 ^ 100000111 leaves 000011010, so four zeros go and 0010 from
// columns 12 to 15 joins 11010: 110100010 at column 7. The two dividends differ only from column
// 17 on, which is why the first seven lines are shared.
QList<Line> workingLines(bool decoding)
{
    return {
        {2, u"100000111", true, {}},
        {3, u"100011101", false, {11}},
        {3, u"100000111", true, {}},
        {7, u"110100010", false, span(12, 15)},
        {7, u"100000111", true, {}},
        {8, u"101001010", false, {16}},
        {8, u"100000111", true, {}},
        {10, decoding ? u"100110111" : u"100110100", false, span(17, 18)},
        {10, u"100000111", true, {}},
        {13, decoding ? u"110000100" : u"110011000", false, span(19, 21)},
        {13, u"100000111", true, {}},
        {14, decoding ? u"100000111" : u"100111110", false, {22}},
        {14, u"100000111", true, {}},
        {16, decoding ? u"00000000" : u"01110010", false, {23}},
    };
}

Figure encodingFigure()
{
    return {"encoding", QSize(246, 232), 73, 3,
            {2, 23, 36, 50, 64, 79, 93, 107, 121, 135, 149, 164, 178, 192, 206, 221},
            17, 67, 242, 31, 33,
            u"001100010011001000000000"_s, 8, workingLines(false)};
}

// The dividend ends in 01110010, the check byte found by encoding, so the same division leaves
// 00000000.
Figure decodingFigure()
{
    return {"decoding", QSize(252, 238), 74, 4,
            {4, 25, 39, 53, 67, 81, 95, 109, 123, 138, 152, 167, 181, 195, 209, 224},
            19, 68, 251, 33, 35,
            u"001100010011001001110010"_s, 0, workingLines(true)};
}

// Reads back a figure: every expected element must be found where the layout puts it,
// in its colour, and every pixel outside the elements must be transparent.
class FigureReader
{
public:
    // ARGB32 makes every pixel() value directly comparable with the colour constants. covered
    // holds one flag per pixel, row after row, at y * width + x.
    explicit FigureReader(const QImage &img)
        : img(img.convertToFormat(QImage::Format_ARGB32)), covered(size_t(img.width() * img.height()), false)
    {
    }

    QStringList faults;

    // The digit in the 5 x 8 cell centred on x: a "0" is a ring 5 px wide with its
    // corners cut, a "1" a stem with a flag pixel up-left and a 3-px foot.
    void digit(QChar expected, int x, int top, QRgb colour, const QString &what)
    {
        // Indexed by column first: on[0] is dx = -2, on[2] the centre, on[4] dx = +2.
        bool on[5][8];
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = 0; dy < 8; ++dy) {
                const QRgb p = take(x + dx, top + dy);
                on[dx + 2][dy] = qAlpha(p) != 0;
                // A transparent pixel may carry any colour value; only inked ones are held to the
                // line's colour. Pixels outside the image also end here, since take() gives them a
                // value with non-zero alpha that equals none of the four colours.
                if (on[dx + 2][dy] && p != colour) {
                    faults << u"%1: colour %2 at %3,%4"_s.arg(what).arg(p, 8, 16).arg(x + dx).arg(top + dy);
                    return;
                }
            }
        const auto column = [&](int dx, int y0, int y1, bool want) {
            for (int dy = y0; dy <= y1; ++dy)
                if (on[dx + 2][dy] != want)
                    return false;
            return true;
        };
        // Both shapes fix all 40 pixels of the cell, on or off, so one missing or extra pixel
        // reads as "?", which matches no expected digit.
        const bool isOne = column(0, 0, 7, true) && column(-2, 0, 7, false) && column(2, 0, 7, false)
                           && on[1][1] && !on[1][0] && column(-1, 2, 6, false) && on[1][7]
                           && column(1, 0, 6, false) && on[3][7];
        const bool isZero = column(-2, 1, 6, true) && column(2, 1, 6, true) && !on[0][0] && !on[4][0]
                            && !on[0][7] && !on[4][7] && on[1][0] && on[2][0] && on[3][0] && on[1][7]
                            && on[2][7] && on[3][7] && column(0, 1, 6, false) && column(-1, 1, 6, false)
                            && column(1, 1, 6, false);
        const QChar read = isOne ? u'1' : isZero ? u'0' : u'?';
        if (read != expected)
            faults << u"%1: read %2, expected %3 at %4,%5"_s.arg(what, read, expected).arg(x).arg(top);
    }

    // Both corners are included, and every pixel must have exactly this colour; only the first
    // wrong one is reported. Returning early leaves the rest uncovered, so nothingElse() may add a
    // fault of its own.
    void run(int x0, int y0, int x1, int y1, QRgb colour, const QString &what)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (const QRgb p = take(x, y); p != colour) {
                    faults << u"%1: colour %2 at %3,%4"_s.arg(what).arg(p, 8, 16).arg(x).arg(y);
                    return;
                }
    }

    // Has to run last: it relies on the flags set by every digit() and run() before it, and would
    // report their pixels as stray if called earlier.
    void nothingElse()
    {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!covered[size_t(y * img.width() + x)] && qAlpha(img.pixel(x, y)) != 0) {
                    faults << u"stray pixel %1 at %2,%3"_s.arg(img.pixel(x, y), 8, 16).arg(x).arg(y);
                    return;
                }
    }

private:
    // All checked pixels are read through here, so that reading a pixel also marks it as accounted
    // for. Outside the image nothing is marked, and the bounds check keeps the index valid.
    QRgb take(int x, int y)
    {
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
            return 0xDEADBEEF;
        covered[size_t(y * img.width() + x)] = true;
        return img.pixel(x, y);
    }

    QImage img;
    std::vector<bool> covered;
};

QStringList readFigure(const QImage &img, const Figure &f)
{
    if (img.size() != f.size)
        return {u"size %1x%2"_s.arg(img.width()).arg(img.height())};
    FigureReader r(img);
    const auto cx = [&](int column) { return f.columnX + 7 * column; };

    // A 24-digit dividend and a 9-digit divisor give 24 - 9 + 1 = 16 quotient digits, each above
    // the last column of its window. The third digit is the first 1: its window covers columns 2
    // to 10, and cx(8 + 2) is column 10.
    const QString quotient = u"0011000110100110"_s;
    for (int i = 0; i < 16; ++i)
        r.digit(quotient[i], cx(8 + i), f.tops[0], i == 15 ? kRed : kBlue, u"quotient %1"_s.arg(i));
    const QString divisor = u"100000111"_s;
    for (int k = 0; k < 9; ++k)
        r.digit(divisor[k], f.divisorX + 7 * k, f.tops[1], kBlue, u"divisor %1"_s.arg(k));
    for (int c = 0; c < 24; ++c)
        r.digit(f.dividend[c], cx(c), f.tops[1], c >= 24 - f.greenTail ? kGreen : kBlue, u"dividend %1"_s.arg(c));

    r.run(f.bracketX, f.bracketY, f.bracketRight, f.bracketY, kBlack, u"bracket"_s);
    r.run(f.bracketX, f.bracketY + 1, f.bracketX, f.bracketBottom, kBlack, u"bracket"_s);

    // Working line i has its top at tops[i + 2], after the quotient and dividend, and is line i +
    // 3 in messages that count from 1. The last one is the remainder.
    for (int i = 0; i < f.lines.size(); ++i) {
        const Line &l = f.lines[i];
        const int top = f.tops[i + 2];
        const QString digits = QString::fromUtf16(l.digits);
        const bool remainder = i == f.lines.size() - 1;
        for (int k = 0; k < digits.size(); ++k)
            r.digit(digits[k], cx(l.first + k), top, remainder ? kRed : kBlue, u"line %1 digit %2"_s.arg(i + 3).arg(k));
        // Runs 64 px from the left edge of the first digit, 10 px below the digits' top. For the
        // first divisor line of the encoding figure cx(2) is 87, so it covers x 85 to 148 at y 46;
        // the nine digits end at 145.
        if (l.divisor)
            r.run(cx(l.first) - 2, top + 10, cx(l.first) - 2 + 63, top + 10, kBlue, u"underline %1"_s.arg(i + 3));
        // In the encoding figure columns 12 to 15 come down to the line at top 79, below a line at
        // top 64: the guide of column 12 stops at 64 + 10 - 2 = 72, the others at 76. Each runs at
        // the right edge of its column, cx + 2.
        for (const int c : l.down) {
            // The first digit brought down lies just right of the underline above and
            // stops 2 px above it; the others stop 3 px above their line.
            const int stop = c == l.down.front() ? f.tops[i + 1] + 10 - 2 : top - 3;
            r.run(cx(c) + 2, f.guideTop, cx(c) + 2, stop, kGreen, u"guide %1"_s.arg(c));
        }
    }
    r.nothingElse();
    return r.faults;
}

// Reads back the digits of any division drawn by the figure rule: every row's digits
// in their places and colours, and the divisor left of the bracket.
QStringList readDivision(const QImage &img, const crc8::LongDivision &d, const FigureGeometry &g, int appended)
{
    // Positions come from the geometry passed in, so this checks digits and colours, not the
    // layout. Bracket, underlines, guides and stray pixels are left unchecked.
    FigureReader r(img);
    for (int k = 0; k < d.divisor.size(); ++k)
        r.digit(d.divisor[k], g.divisorX + 7 * k, g.lineTop(1), kBlue, u"divisor %1"_s.arg(k));
    for (qsizetype i = 0; i < d.rows.size(); ++i) {
        const crc8::DivisionRow &row = d.rows[i];
        const int n = int(row.digits.size());
        for (int k = 0; k < n; ++k) {
            QRgb colour = kBlue;
            // The remainder is red throughout, the quotient only in its last digit, and the
            // dividend is green in its last appended digits; with appended 0, k >= n never holds
            // and it stays blue.
            if (row.role == crc8::RowRole::Remainder || (row.role == crc8::RowRole::Quotient && k == n - 1))
                colour = kRed;
            else if (row.role == crc8::RowRole::Dividend && k >= n - appended)
                colour = kGreen;
            r.digit(row.digits[k], g.columnCentre(row.firstColumn + k), g.lineTop(i), colour,
                    u"row %1 digit %2"_s.arg(i).arg(k));
        }
    }
    return r.faults;
}

// Brought to ARGB32 so that a comparison with a label's pixmap, converted the same way, turns on
// pixels and not on storage format.
QImage icon(const char *name)
{
    return QImage(u":/examples/%1.png"_s.arg(QLatin1String(name))).convertToFormat(QImage::Format_ARGB32);
}

struct Control {
    const char *name;
    QRect geometry;
    QString text;  // empty for pictures
    int pixelSize; // labels only
    const char *picture;
};

// The order is part of the expectation: controls() uses each entry's index as the place of that
// label among the window's children.
QList<Control> form2Controls()
{
    return {
        {"Image1", QRect(76, 36, 246, 232), {}, 0, nullptr},
        {"Label1", QRect(12, 12, 120, 12), u"生成多项式CRC-8=107H"_s, 12, nullptr},
        {"Label3", QRect(160, 12, 90, 12), u"数据=\"12\"=3132H"_s, 12, nullptr},
        {"Label5", QRect(244, 304, 78, 12), u"CRC校验码=72H"_s, 12, nullptr},
        {"Label6", QRect(16, 264, 192, 12), u"发送码＝数据＋CRC校验码＝313272H"_s, 12, nullptr},
        {"Image2", QRect(104, 24, 32, 32), {}, 0, "hand_down"},
        {"Image3", QRect(168, 24, 32, 32), {}, 0, "hand_down"},
        {"Image4", QRect(276, 268, 32, 32), {}, 0, "hand_up"},
        {"Image5", QRect(220, 252, 32, 32), {}, 0, "arrow_left"},
    };
}

QList<Control> form3Controls()
{
    return {
        {"Image1", QRect(76, 36, 252, 238), {}, 0, nullptr},
        {"Label1", QRect(8, 16, 120, 12), u"生成多项式CRC-8=107H"_s, 12, nullptr},
        {"Image2", QRect(100, 28, 32, 32), {}, 0, "hand_down"},
        {"Label3", QRect(48, 256, 138, 15), u"去掉CRC校验码72H，"_s, 15, nullptr},
        {"Image3", QRect(168, 28, 32, 32), {}, 0, "hand_down"},
        {"Label5", QRect(240, 304, 90, 12), u"CRC校验结果=00H"_s, 12, nullptr},
        {"Image4", QRect(268, 268, 32, 32), {}, 0, "hand_up"},
        {"Label6", QRect(144, 16, 192, 12), u"接收码＝数据＋CRC校验码＝313272H"_s, 12, nullptr},
        {"Label7", QRect(268, 320, 42, 12), u"无差错!"_s, 12, nullptr},
        {"Image5", QRect(224, 256, 32, 32), {}, 0, "arrow_left"},
        {"Label2", QRect(208, 336, 156, 12), u"（若不为00H，表示有差错!）"_s, 12, nullptr},
        {"Label4", QRect(48, 280, 162, 15), u"获得数据＝3132H＝\"12\""_s, 15, nullptr},
    };
}

QWidget *makeWindow(int which)
{
    if (which == 2)
        return new TForm2;
    return new TForm3;
}
} // namespace

class TestExamples : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void figures_data();
    void figures();
    void figureOfOtherDivisions();
    void icons();
    void windowProperties_data();
    void windowProperties();
    void controls_data();
    void controls();
    void figureShowsThroughOnWhite();
    void oneInstanceBroughtToFront();
    void centredFirstThenKeepsPlace_data();
    void centredFirstThenKeepsPlace();
    void ownFrame_data();
    void ownFrame();
    void ownFrameInPlainWords_data();
    void ownFrameInPlainWords();
    void saveScreens();
};

void TestExamples::initTestCase()
{
    installFontSubstitutes();
}

void TestExamples::figures_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("decoding");

    const auto enc = crc8::divide(crc8::kGen107, crc8::encodingDividend("12"));
    const auto dec = crc8::divide(crc8::kGen107, crc8::checkDividend("12", crc8::kGen107));
    // The 8 marks the appended zeros for green. The decoding figure is drawn without it, so its
    // received check digits stay blue.
    QTest::newRow("encoding rendered") << renderDivisionFigure(enc, FigureGeometry::encoding(), 8) << false;
    QTest::newRow("decoding rendered") << renderDivisionFigure(dec, FigureGeometry::decoding()) << true;

    // Both windows are gone when the rows are used. toImage() gives each row an image of its own,
    // so nothing refers back to them.
    TForm2 f2;
    TForm3 f3;
    QTest::newRow("encoding in Form2") << f2.findChild<QLabel *>(u"Image1"_s)->pixmap().toImage() << false;
    QTest::newRow("decoding in Form3") << f3.findChild<QLabel *>(u"Image1"_s)->pixmap().toImage() << true;
}

void TestExamples::figures()
{
    QFETCH(QImage, image);
    QFETCH(bool, decoding);

    const QStringList faults = readFigure(image, decoding ? decodingFigure() : encodingFigure());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestExamples::figureOfOtherDivisions()
{
    // The figure follows the rows it is given: another word and other data draw another
    // division, and the reader no longer finds the worked example in it.
    const auto other = crc8::divide(crc8::kGen131, crc8::encodingDividend("12"));
    QVERIFY(!readFigure(renderDivisionFigure(other, FigureGeometry::encoding(), 8), encodingFigure()).isEmpty());

    // Its remainder is drawn red in the last eight columns on its own line.
    FigureGeometry g = FigureGeometry::encoding();
    g.size.setHeight(400); // room for however many lines this division takes
    const int top = g.lineTop(other.rows.size() - 1);
    const QString rem = other.remainder().digits;
    // The CRC is written as eight binary digits with leading zeros kept, since the remainder has
    // them too; 72H would read 01110010.
    QCOMPARE(rem, u"%1"_s.arg(int(crc8::referenceCrc(reinterpret_cast<const std::uint8_t *>("12"), 2, crc8::kGen131)), 8, 2, QChar(u'0')));
    const QImage img = renderDivisionFigure(other, g, 8);
    for (int k = 0; k < 8; ++k) {
        const int x = g.columnCentre(16 + k);
        // A "1" has its stem at the centre; a "0" is hollow there.
        QCOMPARE(img.pixel(x, top + 3) == kRed, rem[k] == u'1');
        // Together with the line before, this rules out a blank cell: a missing "0" would pass the
        // test of the centre but fails at the left side of the ring.
        QCOMPARE(img.pixel(x - 2, top + 3) == kRed, rem[k] == u'0');
    }

    // Input that cannot be divided draws nothing rather than something wrong.
    g = FigureGeometry::encoding();
    const QImage empty = renderDivisionFigure(crc8::divide(0x07, u"101"_s), g, 8);
    QCOMPARE(empty.size(), g.size);
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            QCOMPARE(qAlpha(empty.pixel(x, y)), 0);

    // A long division runs past the image: it is clipped, not written out of bounds.
    const QImage tall = renderDivisionFigure(crc8::divide(0x1FF, crc8::encodingDividend(QByteArray(40, '\xA5'))), g);
    // Forty bytes and the eight zeros make 328 digits; at 7 px each they would need some 2300 px
    // of a 246 px wide image. Only the size is compared, as reaching this line at all is the main
    // point.
    QCOMPARE(tall.size(), g.size);
}

void TestExamples::icons()
{
    const QImage down = icon("hand_down");
    const QImage up = icon("hand_up");
    const QImage arrow = icon("arrow_left");
    for (const QImage &img : {down, up, arrow}) {
        QCOMPARE(img.size(), QSize(32, 32));
        for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
            QCOMPARE(qAlpha(img.pixel(corner)), 0);
    }
    const auto opaqueIn = [](const QImage &img, QRect r) {
        QList<QPoint> out;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qAlpha(img.pixel(x, y)))
                    out << QPoint(x, y);
        return out;
    };
    const auto countColour = [](const QImage &img, QRect r, QRgb c) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += img.pixel(x, y) == c;
        return n;
    };
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128),
               cyan = qRgb(0, 255, 255), silver = qRgb(192, 192, 192);

    // Glove: black band along the top edge, cyan and grey cuff under it, white hand with
    // grey shading, one finger reaching the bottom edge near the left.
    QCOMPARE(countColour(down, QRect(0, 0, 32, 2), black), int(opaqueIn(down, QRect(0, 0, 32, 2)).size()));
    QVERIFY(countColour(down, QRect(0, 2, 32, 6), cyan) > 20);
    QVERIFY(countColour(down, QRect(0, 2, 32, 6), grey) > 5);
    QVERIFY(countColour(down, QRect(0, 8, 32, 24), white) > 100);
    QVERIFY(countColour(down, QRect(0, 8, 32, 24), grey) > 10);
    const QList<QPoint> tip = opaqueIn(down, QRect(0, 31, 32, 1));
    QVERIFY(!tip.isEmpty() && tip.size() <= 3);
    // In Form2 the first hand stands at 104,24, so a tip at x 8 to 11 in row 31 lands on x 112 to
    // 115 at y 55: four rows above the divisor, whose top is 36 + 23 = 59.
    for (const QPoint p : tip)
        QVERIFY2(p.x() >= 8 && p.x() <= 11, "the fingertip stands where the windows expect it");
    // Only a narrow finger below the curled fingers.
    QVERIFY(opaqueIn(down, QRect(0, 24, 32, 1)).size() <= 6);

    // The upward hand is the same glove turned over: band at the bottom, finger at the top.
    QCOMPARE(up, down.mirrored(false, true));

    // Arrow: tip at the left, widest at the head, upper half light grey, lower half black,
    // dark grey on its right end.
    qsizetype previous = 0;
    int widest = 0;
    // previous holds the greatest height met so far, not that of the column before, and the strict
    // comparison keeps the leftmost column of equal ones. Heights of 0, 2, 4, 4, 3 give widest =
    // 2. The first column that is not empty is the tip.
    for (int x = 0; x < 32; ++x) {
        const qsizetype n = opaqueIn(arrow, QRect(x, 0, 1, 32)).size();
        if (n > previous)
            widest = x;
        if (previous == 0 && n > 0)
            QVERIFY2(n <= 2, "the head ends in a point");
        previous = std::max(previous, n);
    }
    QVERIFY(widest > 6 && widest < 16);
    QVERIFY(opaqueIn(arrow, QRect(widest, 0, 1, 32)).size() >= 20);
    QVERIFY(opaqueIn(arrow, QRect(25, 0, 1, 32)).size() < 20);
    // x 2 to 27 stays clear of column 30, the grey end tested below. Rows 0 to 15 are the upper
    // half and 16 to 31 the lower, and neither may hold the other's colour.
    QVERIFY(countColour(arrow, QRect(2, 0, 26, 16), silver) > 100);
    QCOMPARE(countColour(arrow, QRect(2, 0, 26, 16), black), 0);
    QVERIFY(countColour(arrow, QRect(2, 16, 26, 16), black) > 100);
    QCOMPARE(countColour(arrow, QRect(2, 16, 26, 16), silver), 0);
    const QList<QPoint> end = opaqueIn(arrow, QRect(30, 0, 1, 32));
    QVERIFY(!end.isEmpty());
    for (const QPoint p : end)
        QCOMPARE(arrow.pixel(p), grey);
}

void TestExamples::windowProperties_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");

    QTest::newRow("Form2") << 2 << u"CRC编码示例－编码过程"_s << QSize(327, 321);
    QTest::newRow("Form3") << 3 << u"CRC编码示例－解码/校验过程"_s << QSize(367, 354);
}

void TestExamples::windowProperties()
{
    QFETCH(int, which);
    QFETCH(QString, caption);
    QFETCH(QSize, client);

    std::unique_ptr<QWidget> w(makeWindow(which));
    QVERIFY(w->isWindow());
    QVERIFY(!w->isVisible());
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), client);
    QCOMPARE(w->minimumSize(), client);
    QCOMPARE(w->maximumSize(), client);

    const Qt::WindowFlags f = w->windowFlags();
    QCOMPARE(w->windowType(), Qt::Window);
    for (const Qt::WindowType wanted : {Qt::WindowTitleHint, Qt::WindowCloseButtonHint, Qt::CustomizeWindowHint,
                                        Qt::MSWindowsFixedSizeDialogHint})
        QVERIFY(f.testFlag(wanted));
    for (const Qt::WindowType unwanted : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                          Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint})
        QVERIFY(!f.testFlag(unwanted));

    // White must be painted by the window itself, because the figure's image is transparent
    // between its strokes.
    QVERIFY(w->autoFillBackground());
    QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(w->font().family(), u"宋体"_s);
    QCOMPARE(w->font().pixelSize(), 12);
    // Closing only hides; and an example left open does not keep the program running.
    QVERIFY(!w->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!w->testAttribute(Qt::WA_QuitOnClose));
}

void TestExamples::controls_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("index");

    for (int which : {2, 3}) {
        const QList<Control> list = which == 2 ? form2Controls() : form3Controls();
        for (int i = 0; i < list.size(); ++i)
            QTest::addRow("Form%d %s", which, list[i].name) << which << i;
    }
}

void TestExamples::controls()
{
    QFETCH(int, which);
    QFETCH(int, index);

    const QList<Control> list = which == 2 ? form2Controls() : form3Controls();
    const Control &c = list[index];
    std::unique_ptr<QWidget> w(makeWindow(which));
    auto *label = w->findChild<QLabel *>(QLatin1String(c.name));
    QVERIFY(label);
    // findChild() searches all levels, so the parent is checked to be the window itself.
    QCOMPARE(label->parentWidget(), w.get());
    QCOMPARE(label->pos(), c.geometry.topLeft());
    QCOMPARE(label->width(), c.geometry.width());
    // A text label grows to a line of its substitute face where that is taller than the
    // layout's box, so the tops of its characters are not cut off.
    const int line = c.text.isEmpty() ? 0 : QFontMetrics(label->font()).height();
    QCOMPARE(label->height(), std::max(c.geometry.height(), line));

    // Creation order is drawing order: the controls are the window's children in the
    // order of the layout, so the pointers lie over the figure.
    QList<QLabel *> ordered;
    // children() lists direct children only, so labels inside a nested pane do not disturb the
    // count or the order.
    for (QObject *o : w->children())
        if (auto *l = qobject_cast<QLabel *>(o))
            ordered << l;
    QCOMPARE(ordered.size(), list.size());
    QCOMPARE(ordered.at(index)->objectName(), QLatin1String(c.name));

    if (!c.text.isEmpty()) {
        QCOMPARE(label->text(), c.text);
        QCOMPARE(label->font().family(), u"宋体"_s);
        QCOMPARE(label->font().pixelSize(), c.pixelSize);
        QVERIFY(!label->wordWrap());
        // The text fits its box in the substitute face as it did in the original one.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(c.text) <= c.geometry.width());
    } else if (c.picture) {
        QCOMPARE(label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), icon(c.picture));
    } else {
        QCOMPARE(label->pixmap().size(), c.geometry.size());
    }
}

void TestExamples::figureShowsThroughOnWhite()
{
    TForm2 w;
    const QImage shot = w.grab().toImage();
    // Between the figure's digits the white window shows; the remainder stands red.
    const QPoint figure(76, 36);
    QCOMPARE(shot.pixel(figure + QPoint(30, 200)), qRgb(255, 255, 255));
    const FigureGeometry g = FigureGeometry::encoding();
    // The remainder 01110010 starts at column 16, so its first 1 is in column 17 of the last line,
    // index 15. Three rows down lies inside the stem: 192,224 in the figure, 268,260 in the
    // window, clear of the controls lying over it.
    const QPoint stemOfFirstOne = figure + QPoint(g.columnCentre(17), g.lineTop(15) + 3);
    QCOMPARE(shot.pixel(stemOfFirstOne), kRed);
}

void TestExamples::oneInstanceBroughtToFront()
{
    Form2 = new TForm2;
    Form3 = new TForm3;
    const QPointer<TForm2> first = Form2;
    for (int i = 0; i < 2; ++i) {
        Form2->show();
        Form2->raise();
        Form2->activateWindow();
    }
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    int count = 0;
    // Counts every top-level TForm2 in the program, so windows made by other tests must be gone by
    // now; those are locals or held by a unique_ptr.
    for (QWidget *w : QApplication::topLevelWidgets())
        count += qobject_cast<TForm2 *>(w) != nullptr;
    QCOMPARE(count, 1);
    QCOMPARE(Form2, first.data());
    // Both examples can be open together.
    QVERIFY(Form2->isVisible());
    QVERIFY(Form3->isVisible());

    QVERIFY(Form2->close());
    QVERIFY(!Form2->isVisible());
    QVERIFY(Form3->isVisible());
    // A deletion asked for with deleteLater() would still be pending; this carries it out now, so
    // that the next line would catch a window destroyed by closing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first.isNull());
    Form2->show();
    QVERIFY(Form2->isVisible());

    delete Form2;
    delete Form3;
    QCOMPARE(Form2, nullptr);
    QCOMPARE(Form3, nullptr);
}

void TestExamples::centredFirstThenKeepsPlace_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("Form2") << 2;
    QTest::newRow("Form3") << 3;
}

void TestExamples::centredFirstThenKeepsPlace()
{
    QFETCH(int, which);

    std::unique_ptr<QWidget> w(makeWindow(which));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QPoint centre = w->screen()->geometry().center();
    // Within 2 px, counting both axes, to allow for rounding of odd sizes. The frame is measured,
    // title bar included, not the client area.
    QVERIFY2((w->frameGeometry().center() - centre).manhattanLength() <= 2,
             qPrintable(u"%1,%2"_s.arg(w->frameGeometry().center().x()).arg(w->frameGeometry().center().y())));

    w->move(40, 50);
    // Read back instead of assuming 40,50, as the platform has the last word on where a window
    // goes.
    const QPoint moved = w->pos();
    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(w->pos(), moved);

    // Still not re-centred after a second close and show without moving.
    w->hide();
    w->show();
    QCOMPARE(w->pos(), moved);
}

void TestExamples::ownFrame_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("generator");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("remainder"); // as the caption names it

    QTest::newRow("Form2 abc 107H") << 2 << 0x107 << QByteArray("abc") << u"5FH"_s;
    QTest::newRow("Form2 8 bytes 131H") << 2 << 0x131 << QByteArray("12345678") << QString();
    // abc runs through the CRC as 20H, C9H, 5FH, so the frame ending in 5FH leaves 00H. In the
    // next row, turning a (61H) into c (63H) is an error of 02H, and the bytes that follow carry
    // it through 0EH and 2AH to D6H.
    QTest::newRow("Form3 frame as sent") << 3 << 0x107 << QByteArray("abc\x5F") << u"00H"_s;
    QTest::newRow("Form3 damaged frame") << 3 << 0x107 << QByteArray("cbc\x5F") << u"D6H"_s;
}

void TestExamples::ownFrame()
{
    QFETCH(int, which);
    QFETCH(int, generator);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, remainder);

    std::unique_ptr<QWidget> w(makeWindow(which));
    OwnFrameSwitch *own = which == 2 ? static_cast<TForm2 *>(w.get())->OwnFrameView
                                     : static_cast<TForm3 *>(w.get())->OwnFrameView;
    // The lambda refers to generator and bytes, which are declared before w and therefore outlive
    // the window. It has to be in place before the click that turns the view on.
    own->source = [&] { return OwnFrameInput{generator, bytes}; };
    auto *toggle = w->findChild<QCheckBox *>(u"CheckOwnFrame"_s);
    auto *image1 = w->findChild<QLabel *>(u"Image1"_s);
    auto *figure = w->findChild<QLabel *>(u"ImageOwnFrame"_s);
    auto *pane = w->findChild<QWidget *>(u"OwnFramePane"_s);
    QVERIFY(toggle && image1 && figure && pane);
    QVERIFY(!toggle->toolTip().isEmpty());
    const QImage fixed = image1->pixmap().toImage();
    const QSize fixedSize = w->size();

    // The fixed example is the default.
    QVERIFY(!toggle->isChecked());
    // The window is never shown here; isVisibleTo() answers whether the child would appear if it
    // were.
    QVERIFY(!pane->isVisibleTo(w.get()));
    QVERIFY(image1->isVisibleTo(w.get()));

    toggle->click();
    QVERIFY(pane->isVisibleTo(w.get()));
    QVERIFY(!image1->isVisibleTo(w.get()));
    const auto step = which == 2 ? crc8::FrameStep::Encoding : crc8::FrameStep::Checking;
    const crc8::FrameDivision d = crc8::frameDivision(generator, bytes, step);
    QCOMPARE(d.state, crc8::FrameDivision::State::Drawn);
    const QImage drawn = figure->pixmap().toImage();
    // Divided again here from the same input: the drawing must match these rows and the geometry
    // fitted to them.
    const QStringList faults = readDivision(drawn, d.division, FigureGeometry::fitting(d.division), d.appendedDigits);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // The whole dividend fits the window's width or scrolls into view.
    QVERIFY(w->width() >= fixedSize.width());
    if (!remainder.isEmpty())
        QVERIFY2(w->findChild<QLabel *>(u"LabelOwnFrame"_s)->text().contains(remainder),
                 qPrintable(w->findChild<QLabel *>(u"LabelOwnFrame"_s)->text()));

    // Back to the fixed example, pixel for pixel and at its size.
    toggle->click();
    QCOMPARE(w->size(), fixedSize);
    QVERIFY(!pane->isVisibleTo(w.get()));
    QVERIFY(image1->isVisibleTo(w.get()));
    QCOMPARE(image1->pixmap().toImage(), fixed);
}

void TestExamples::ownFrameInPlainWords_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");

    // Nine data bytes are one more than the eight drawn in ownFrame_data(), and a 10-byte frame is
    // nine data bytes with their check byte.
    QTest::newRow("Form2 9 bytes") << 2 << QByteArray(9, 'w') << u"太长"_s;
    QTest::newRow("Form2 no data") << 2 << QByteArray() << u"数据为空"_s;
    QTest::newRow("Form3 10-byte frame") << 3 << QByteArray(10, 'w') << u"太长"_s;
    QTest::newRow("Form3 nothing sent") << 3 << QByteArray() << u"发送"_s;
}

void TestExamples::ownFrameInPlainWords()
{
    QFETCH(int, which);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);

    std::unique_ptr<QWidget> w(makeWindow(which));
    OwnFrameSwitch *own = which == 2 ? static_cast<TForm2 *>(w.get())->OwnFrameView
                                     : static_cast<TForm3 *>(w.get())->OwnFrameView;
    own->source = [&] { return OwnFrameInput{crc8::kGen107, bytes}; };
    const QSize fixedSize = w->size();
    w->findChild<QCheckBox *>(u"CheckOwnFrame"_s)->click();
    const QString caption = w->findChild<QLabel *>(u"LabelOwnFrame"_s)->text();
    QVERIFY2(caption.contains(says), qPrintable(caption));
    // When there is nothing to draw, the sentence alone appears and the window must not grow.
    QVERIFY(!w->findChild<QLabel *>(u"ImageOwnFrame"_s)->isVisibleTo(w.get()));
    QCOMPARE(w->size(), fixedSize);
}

void TestExamples::saveScreens()
{
    // Renders for the documentation: CRC8_SCREENS=<folder> ctest -R tst_examples
    const QString dir = qEnvironmentVariable("CRC8_SCREENS");
    if (dir.isEmpty())
        QSKIP("set CRC8_SCREENS to a folder to write the window renders");
    // Creates missing parent folders too, and also succeeds when the folder is there.
    QVERIFY(QDir().mkpath(dir));
    TForm2 f2;
    TForm3 f3;
    QVERIFY(f2.grab().save(QDir(dir).filePath(u"form2.png"_s)));
    QVERIFY(f3.grab().save(QDir(dir).filePath(u"form3.png"_s)));
}

QTEST_MAIN(TestExamples)
#include "tst_examples.moc"
