// The chart of an experiment, rendered: its exact line, its row of zeros, the room above
// 1, a legend that stays whole when narrow, its texts, and the hint of the empty chart.
#include "forms/lab/ExperimentPage.h"
#include "chart/MissChart.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLogValueAxis>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <cmath>

using namespace crc8;
using namespace chart;
using namespace Qt::StringLiterals;

namespace {

// Random errors of 1 to 4 bits and a 9-bit burst: exact 0 at odd counts (x+1 divides
// the word), 1000 trials each; the observed rates are 0 where the exact value is.
ExperimentResult evenOddFixture()
{
    ExperimentResult r;
    r.generator = 0x107;
    r.dataBytes = 20;
    const auto outcome = [](ErrorKind kind, int bits, Fraction exact, std::uint64_t misses) {
        ModelOutcome o;
        o.model = {kind, bits};
        o.trials = 1000;
        o.misses = misses;
        o.rate = static_cast<double>(misses) / 1000.0;
        o.interval = wilson95(misses, 1000);
        o.exact = exact;
        return o;
    };
    r.outcomes = {outcome(ErrorKind::Random, 1, {0, 1}, 0), outcome(ErrorKind::Random, 2, {1, 300}, 4),
                  outcome(ErrorKind::Random, 3, {0, 1}, 0), outcome(ErrorKind::Random, 4, {1, 120}, 9),
                  outcome(ErrorKind::Burst, 9, {1, 128}, 8)};
    return r;
}

ExperimentResult everythingPasses() // generator 100H: every damaged frame passes
{
    ExperimentResult r;
    r.generator = 0x100;
    r.dataBytes = 3;
    for (int k = 1; k <= 12; ++k) {
        ModelOutcome o;
        o.model = {ErrorKind::Random, k};
        o.trials = 500;
        o.misses = 500;
        o.rate = 1;
        o.interval = wilson95(500, 500);
        o.exact = {1, 1};
        r.outcomes.push_back(o);
    }
    return r;
}

// The chart laid out at `size` in a scene of its own, and rendered.
struct Rendered {
    std::unique_ptr<QChart> chart;
    QGraphicsScene scene;
    QImage image;

    Rendered(std::unique_ptr<QChart> c, QSize size) : chart(std::move(c))
    {
        scene.addItem(chart.get());
        chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
        QCoreApplication::sendPostedEvents();
        image = QImage(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        scene.render(&p, QRectF(QPointF(0, 0), QSizeF(size)), QRectF(QPointF(0, 0), QSizeF(size)));
    }
    ~Rendered() { scene.removeItem(chart.get()); }

    QPointF at(double bits, double probability) const
    {
        return chart->mapToPosition(QPointF(bits, probability), chart->series().constFirst());
    }

    // A pixel near `p` close to `colour` (each channel within 40).
    bool colourNear(QPointF p, QColor colour, int radius = 2) const
    {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const QPoint q = p.toPoint() + QPoint(dx, dy);
                if (!image.rect().contains(q))
                    continue;
                const QColor c = image.pixelColor(q);
                if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40
                    && std::abs(c.blue() - colour.blue()) < 40)
                    return true;
            }
        return false;
    }

    QGraphicsSimpleTextItem *text(const QString &s) const
    {
        for (QGraphicsItem *item : scene.items())
            if (auto *t = dynamic_cast<QGraphicsSimpleTextItem *>(item); t && t->text() == s)
                return t;
        return nullptr;
    }
};

const QColor kRandomBlue(0x1F, 0x5F, 0xBF);

} // namespace

class TestMissChart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exactLineAndRowOfZeros();
    void pointAtOneIsWhole();
    void legendAndTitleStayWhole_data();
    void legendAndTitleStayWhole();
    void emptyChartShowsItsHint();
    void experimentPageStartsWithTheHint();
};

// The zeros of the odd counts must not break the exact line, and they sit on a row of
// their own under the lowest decade, labelled with the texts' "0".
void TestMissChart::exactLineAndRowOfZeros()
{
    MissChartTexts texts;
    texts.zeroRow = u"零"_s;
    const Rendered r(missChart(evenOddFixture(), texts), QSize(700, 380));

    // Halfway (on the log axis) between the exact values at 2 and 4 bits lies the line.
    const double mid = std::sqrt((1.0 / 300) * (1.0 / 120));
    QVERIFY(r.colourNear(r.at(3, mid), kRandomBlue));

    QGraphicsSimpleTextItem *zero = r.text(u"零"_s);
    QVERIFY(zero);
    const qreal rowY = zero->sceneBoundingRect().center().y();
    const auto *y = qobject_cast<QLogValueAxis *>(r.chart->axes(Qt::Vertical).constFirst());
    QVERIFY(y);
    const double lowestPower = std::pow(10.0, std::ceil(std::log10(y->min())));
    QVERIFY2(rowY > r.at(1, lowestPower).y() + 5, "the row of zeros lies under the lowest decade");
    QVERIFY(rowY < r.chart->plotArea().bottom());
    QVERIFY(zero->sceneBoundingRect().right() < r.chart->plotArea().left()); // beside the axis labels
    // The exact 0 at 1 and 3 bits: hollow markers in the kind's colour on that row.
    QVERIFY(r.colourNear(QPointF(r.at(1, 0.5).x(), rowY), kRandomBlue, 5));
    QVERIFY(r.colourNear(QPointF(r.at(3, 0.5).x(), rowY), kRandomBlue, 5));
}

void TestMissChart::pointAtOneIsWhole()
{
    const Rendered r(missChart(everythingPasses()), QSize(700, 380));
    const auto *y = qobject_cast<QLogValueAxis *>(r.chart->axes(Qt::Vertical).constFirst());
    QVERIFY(y->max() > 1);
    QVERIFY(r.at(5, 1).y() - r.chart->plotArea().top() >= 5); // half an 8-pixel point, and a pixel
    QVERIFY(!r.text(u"0"_s)); // no zeros, no row for them
}

// Narrow charts wrap the legend into rows instead of cutting its texts.
void TestMissChart::legendAndTitleStayWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("lab at its smallest") << QSize(560, 330);
    QTest::newRow("narrower still") << QSize(420, 330);
    QTest::newRow("crc8-lab file") << QSize(900, 600);
}

void TestMissChart::legendAndTitleStayWhole()
{
    QFETCH(QSize, size);
    MissChartTexts texts;
    texts.title = u"生成多项式 %1，帧长 %2 字节（%3 个数据字节）"_s;
    texts.randomExact = u"随机差错：精确值"_s;
    texts.randomObserved = u"random errors: observed, with their 95 % interval"_s; // a long one
    texts.burstExact = u"突发差错：精确值"_s;
    texts.burstObserved = u"burst: observed"_s;
    texts.exactZero = u"exact value 0 (row 0)"_s;
    texts.flippedBits = u"翻转位数"_s;
    texts.probability = u"漏检概率"_s;
    auto chart = missChart(evenOddFixture(), texts);
    QCOMPARE(chart->title(), u"生成多项式 107H，帧长 21 字节（20 个数据字节）"_s);
    QCOMPARE(chart->axes(Qt::Horizontal).constFirst()->titleText(), texts.flippedBits);
    QCOMPARE(chart->axes(Qt::Vertical).constFirst()->titleText(), texts.probability);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"chart.svg"_s);
    QString error;
    QVERIFY2(saveChart(*chart, path, size, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    for (const QString &t : {texts.randomExact, texts.randomObserved, texts.burstExact, texts.burstObserved,
                             texts.exactZero})
        QVERIFY2(svg.contains(u'>' + t + u'<'), qPrintable(t));
    QVERIFY(!svg.contains(u'…'));
}

void TestMissChart::emptyChartShowsItsHint()
{
    MissChartTexts texts;
    texts.emptyHint = u"按“运行”开始实验。"_s;
    const Rendered r(emptyMissChart(texts), QSize(560, 330));
    QGraphicsSimpleTextItem *hint = r.text(texts.emptyHint);
    QVERIFY(hint);
    QVERIFY(r.chart->plotArea().contains(hint->sceneBoundingRect()));
}

// Before its first run the lab's experiment page shows the empty chart in its language.
void TestMissChart::experimentPageStartsWithTheHint()
{
    ExperimentPage page;
    const QString hint = ExperimentPage::tr("按“运行”开始实验，图表显示在这里。");
    bool found = false;
    for (QGraphicsItem *item : page.ChartView->chart()->childItems())
        for (QGraphicsItem *child : item->childItems())
            if (auto *t = dynamic_cast<QGraphicsSimpleTextItem *>(child); t && t->text() == hint)
                found = true;
    QVERIFY(found);
    QVERIFY(page.ChartView->chart()->series().size() <= 1); // no data yet
}

QTEST_MAIN(TestMissChart)
#include "tst_misschart.moc"
