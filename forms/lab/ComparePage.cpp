#include "forms/lab/ComparePage.h"

#include "forms/lab/ExportDialog.h"
#include "core/CodePage.h"
#include "core/Hex.h"
#include "core/MissTally.h"
#include "forms/lab/CompareCharts.h"
#include "lab/MissChart.h"

#include <QChartView>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QSplitter>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;
using crc8::ErrorKind;
using crc8::RankBy;

namespace {

constexpr int kTopRows = 10;
const QColor kBestBackground(0xD4, 0xEE, 0xD4);
const QColor kFollowedBackground(0xFF, 0xF4, 0xC8);

// "107H", "107h", "107", "0x107" -> 107H; anything else (or a word outside
// 100H..1FFH) -> 0.
int parseWord(QString text)
{
    text = text.trimmed();
    if (text.startsWith(u"0x"_s, Qt::CaseInsensitive))
        text = text.mid(2);
    else if (text.endsWith(u'h', Qt::CaseInsensitive))
        text.chop(1);
    bool ok = false;
    const int word = text.toInt(&ok, 16);
    return ok && word >= 0x100 && word <= 0x1FF ? word : 0;
}

std::vector<RankBy> allModels()
{
    std::vector<RankBy> m;
    for (int k = 1; k <= crc8::kMaxErrorBits; ++k)
        m.push_back({ErrorKind::Random, k});
    for (int n = 3; n <= crc8::kMaxErrorBits; ++n)
        m.push_back({ErrorKind::Burst, n});
    m.push_back({ErrorKind::Random, 0});
    m.push_back({ErrorKind::Burst, 0});
    return m;
}

QString probabilityText(const crc8::Fraction &f) { return QString::fromStdString(crc8::significantText(f, 4)); }

QTableWidgetItem *cell(const QString &text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    return item;
}

void mark(QTableWidgetItem *item, const QColor &background)
{
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
    item->setBackground(background);
}

} // namespace

ComparePage::ComparePage(QWidget *parent) : LabPage(parent)
{
    setupUi(this);

    auto *splitter = new QSplitter(Qt::Vertical, TabCurves);
    m_missView = new QChartView(splitter);
    m_distanceView = new QChartView(splitter);
    for (auto *view : {m_missView, m_distanceView}) {
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumHeight(120);
    }
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    LayoutCurves->addWidget(splitter);

    static const QRegularExpression wordForm(u"^\\s*(0[xX])?[0-9A-Fa-f]{0,3}[hH]?\\s*$"_s);
    for (auto *combo : {ComboWord1, ComboWord2, ComboWord3, ComboWord4}) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->lineEdit()->setValidator(new QRegularExpressionValidator(wordForm, combo));
        combo->lineEdit()->setPlaceholderText(tr("无"));
        connect(combo, &QComboBox::activated, this, &ComparePage::pickWords);
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, &ComparePage::pickWords);
    }
    // The model sits in the free end of the tab bar: the row above stays narrow enough
    // for the lab's smallest size in every language.
    auto *corner = new QWidget(TabsCompare);
    auto *cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(8, 0, 0, 2);
    LayoutPick->removeWidget(LabelModel);
    LayoutPick->removeWidget(ComboModel);
    cornerLayout->addWidget(LabelModel);
    cornerLayout->addWidget(ComboModel);
    TabsCompare->setCornerWidget(corner, Qt::TopRightCorner);
    ComboModel->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const auto &m : allModels())
        ComboModel->addItem(CompareCharts::modelName(m), (m.kind == ErrorKind::Random ? 100 : 200) + m.bits);
    ComboModel->setCurrentIndex(ComboModel->count() - 2); // the worst of random errors
    connect(ComboModel, &QComboBox::currentIndexChanged, this, &ComparePage::redraw);

    for (QTableWidget *table : {TableCompare, TableRanking})
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TableCompare->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    TableRanking->verticalHeader()->setVisible(false);
    TableRanking->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    connect(ButtonExport, &QPushButton::clicked, this, &ComparePage::ButtonExportClick);
    chooseExportPath = [this](const QString &name) { return askExportPath(this, tr("导出比较结果"), name); };
    connect(&m_watcher, &QFutureWatcher<Computed>::finished, this, &ComparePage::computed);
}

ComparePage::~ComparePage() { m_watcher.waitForFinished(); }

RankBy ComparePage::model() const
{
    const int code = ComboModel->currentData().toInt();
    return {code / 100 == 1 ? ErrorKind::Random : ErrorKind::Burst, code % 100};
}

void ComparePage::refresh(const LabSetting &setting)
{
    if (!m_started) {
        // The main window's word first, then the presets beside it.
        m_started = true;
        std::vector<int> start{setting.generator};
        for (const int preset : {0x107, 0x131})
            if (preset != setting.generator)
                start.push_back(preset);
        const QStringList items{QString(), crc8::generatorText(0x107), crc8::generatorText(0x131)};
        const std::array combos{ComboWord1, ComboWord2, ComboWord3, ComboWord4};
        for (int i = 0; i < kMaxWords; ++i) {
            QStringList own = items;
            if (!own.contains(crc8::generatorText(setting.generator)))
                own.insert(1, crc8::generatorText(setting.generator));
            combos[std::size_t(i)]->addItems(own);
            combos[std::size_t(i)]->setCurrentText(std::size_t(i) < start.size() ? crc8::generatorText(start[std::size_t(i)]) : QString());
        }
        if (setting.error.count > 0) {
            const RankBy fromMain{setting.error.count < 3 ? ErrorKind::Random : setting.error.kind, setting.error.count};
            const int i = ComboModel->findData((fromMain.kind == ErrorKind::Random ? 100 : 200) + fromMain.bits);
            if (i >= 0) {
                const QSignalBlocker quiet(ComboModel);
                ComboModel->setCurrentIndex(i);
            }
        }
        m_words = start;
    }
    const auto bytes = setting.data.size();
    const int length = bytes >= 1 && bytes <= crc8::kMaxDataLength ? int(bytes) : 0;
    if (length != m_dataBytes) {
        m_dataBytes = length;
        schedule();
    }
}

void ComparePage::pickWords()
{
    std::vector<int> words;
    QStringList refused;
    for (auto *combo : {ComboWord1, ComboWord2, ComboWord3, ComboWord4}) {
        const QString text = combo->currentText().trimmed();
        if (text.isEmpty())
            continue;
        const int word = parseWord(text);
        if (word == 0)
            refused << text;
        else if (std::find(words.begin(), words.end(), word) == words.end())
            words.push_back(word);
    }
    m_note = refused.isEmpty() ? QString()
                               : tr("“%1”不是 100H 到 1FFH 之间的生成多项式，未加入比较。").arg(refused.join(u"”、“"_s));
    showStatus();
    if (words != m_words) {
        m_words = words;
        schedule();
    }
}

ComparePage::Computed ComparePage::compute(std::vector<int> words, int dataBytes)
{
    Computed c;
    for (const int w : words) {
        c.curves.push_back(crc8::missCurve(w));
        c.profiles.push_back(crc8::analyzeGenerator(w));
    }
    if (dataBytes > 0) {
        c.dataBytes = dataBytes;
        c.allWords = crc8::tablesOfAllWords(dataBytes);
    }
    return c;
}

// At most one computation runs; what changes meanwhile is picked up when it ends.
void ComparePage::schedule()
{
    if (m_watcher.isRunning()) {
        m_again = true;
        return;
    }
    std::vector<int> missing;
    for (const int w : m_words)
        if (!m_curves.count(w))
            missing.push_back(w);
    const int length = m_dataBytes > 0 && m_dataBytes != m_allWordsLength ? m_dataBytes : 0;
    if (missing.empty() && length == 0) {
        redraw();
        return;
    }
    m_watcher.setFuture(QtConcurrent::run(&ComparePage::compute, missing, length));
    showStatus();
}

void ComparePage::showStatus()
{
    QStringList parts;
    if (m_watcher.isRunning())
        parts << tr("正在计算…");
    if (!m_note.isEmpty())
        parts << m_note;
    LabelStatus->setText(parts.join(u' '));
}

void ComparePage::computed()
{
    Computed c = m_watcher.result();
    for (std::size_t i = 0; i < c.curves.size(); ++i) {
        m_profiles[c.curves[i].generator] = c.profiles[i];
        m_curves[c.curves[i].generator] = std::move(c.curves[i]);
    }
    if (c.dataBytes > 0) {
        m_allWordsLength = c.dataBytes;
        m_allWords = std::move(c.allWords);
    }
    showStatus();
    if (m_again) {
        m_again = false;
        schedule();
    } else {
        redraw();
    }
}

void ComparePage::redraw()
{
    // One height for every row, from the font the lab gives the page: a best value in
    // bold must not make its row taller.
    for (QTableWidget *table : {TableCompare, TableRanking})
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    drawCharts();
    fillTable();
    fillRanking();
    ButtonExport->setEnabled(!m_words.empty());
    // A tab not shown gets no layout pass when its texts change; lay it out now, so the
    // explanations have their height whenever the tab is opened (or looked at).
    for (QLayout *layout : {LayoutTable, LayoutRanking}) {
        layout->invalidate();
        layout->activate();
    }
}

void ComparePage::drawCharts()
{
    std::vector<const crc8::MissCurve *> curves;
    for (const int w : m_words)
        if (const auto it = m_curves.find(w); it != m_curves.end())
            curves.push_back(&it->second);
    const auto show = [](QChartView *view, std::unique_ptr<QChart> chart) {
        QChart *old = view->chart();
        view->setChart(chart.release());
        delete old;
    };
    show(m_missView, CompareCharts::missByLength(curves, model()));
    show(m_distanceView, CompareCharts::distanceByLength(curves));
}

void ComparePage::fillTable()
{
    TableCompare->clear();
    if (m_dataBytes <= 0) {
        LabelTable->setText(tr("主窗口的数据为空：输入数据后，这里按它的长度比较。"));
        TableCompare->setRowCount(0);
        TableCompare->setColumnCount(0);
        return;
    }
    LabelTable->setText(tr("主窗口的数据长度：%1 字节（帧长 %2 位）。每行最好的值以绿底粗体标出；把鼠标停在概率上可看到精确分数。")
                            .arg(m_dataBytes)
                            .arg(8 * (m_dataBytes + 1)));
    std::vector<int> shown;
    for (const int w : m_words)
        if (m_curves.count(w))
            shown.push_back(w);
    const auto models = allModels();
    QStringList rows{tr("汉明距离"), tr("周期"), tr("x+1 整除")};
    for (const auto &m : models)
        rows << CompareCharts::modelName(m);
    TableCompare->setRowCount(int(rows.size()));
    TableCompare->setColumnCount(int(shown.size()));
    TableCompare->setVerticalHeaderLabels(rows);
    QStringList columns;
    for (const int w : shown)
        columns << crc8::generatorText(w);
    TableCompare->setHorizontalHeaderLabels(columns);

    // Each row: the cells and a score to mark the best by (higher is better).
    const auto fillRow = [&](int row, const std::function<std::pair<QString, double>(int word)> &value) {
        std::vector<double> scores;
        for (std::size_t c = 0; c < shown.size(); ++c) {
            const auto [text, score] = value(shown[c]);
            TableCompare->setItem(row, int(c), cell(text));
            scores.push_back(score);
        }
        if (scores.empty())
            return;
        const auto [low, high] = std::minmax_element(scores.begin(), scores.end());
        if (*low == *high)
            return; // all alike: none is the best
        for (std::size_t c = 0; c < shown.size(); ++c)
            if (scores[c] == *high)
                mark(TableCompare->item(row, int(c)), kBestBackground);
    };
    const auto table = [this](int word) -> const crc8::MissTable & {
        return m_curves.at(word).tables[std::size_t(m_dataBytes)];
    };
    fillRow(0, [&](int w) {
        const int d = crc8::hammingDistance(table(w));
        return std::pair{QString::number(d), double(d)};
    });
    fillRow(1, [&](int w) {
        const auto period = m_profiles.at(w).period;
        return std::pair{period ? QString::number(period) : tr("无"), double(period)};
    });
    fillRow(2, [&](int w) {
        const bool yes = m_profiles.at(w).divisibleByXPlus1;
        return std::pair{yes ? tr("是") : tr("否"), yes ? 1.0 : 0.0};
    });
    for (std::size_t i = 0; i < models.size(); ++i) {
        // The exact order of the fractions, as a score: rank among the shown words.
        std::vector<crc8::Fraction> values;
        for (const int w : shown)
            values.push_back(crc8::rankValue(table(w), models[i]));
        fillRow(3 + int(i), [&](int w) {
            const auto at = std::size_t(std::find(shown.begin(), shown.end(), w) - shown.begin());
            double better = 0;
            for (const auto &v : values)
                better += crc8::compare(values[at], v) < 0 ? 1 : 0;
            return std::pair{probabilityText(values[at]), better};
        });
        for (std::size_t c = 0; c < shown.size(); ++c)
            TableCompare->item(3 + int(i), int(c))->setToolTip(crc8::fractionText(values[c]));
    }
}

void ComparePage::fillRanking()
{
    TableRanking->clear();
    const RankBy by = model();
    if (m_dataBytes <= 0 || m_allWordsLength != m_dataBytes) {
        LabelRanking->setText(m_dataBytes <= 0 ? tr("主窗口的数据为空：输入数据后，这里按它的长度给 256 个生成多项式排名。")
                                               : tr("正在计算…"));
        TableRanking->setRowCount(0);
        TableRanking->setColumnCount(0);
        return;
    }
    const auto ranking = crc8::rankWords(m_allWords, by);
    int tiedFirst = 0;
    while (tiedFirst < int(ranking.size()) && ranking[std::size_t(tiedFirst)].rank == 1)
        ++tiedFirst;
    QString text = tr("%1 个数据字节（帧长 %2 位），%3：256 个生成多项式先按此长度的汉明距离排（高者在前），"
                      "再按精确漏检概率排（低者在前）；完全相同的名次相同。黄底的是 107H、131H 和所比较的生成多项式。")
                       .arg(m_dataBytes)
                       .arg(8 * (m_dataBytes + 1))
                       .arg(CompareCharts::modelName(by));
    if (tiedFirst > 1)
        text += u' ' + tr("共有 %1 个并列第 1 名。").arg(tiedFirst);
    LabelRanking->setText(text);

    // The top ten, then the presets and the picked words that are not among them.
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < ranking.size() && i < kTopRows; ++i)
        rows.push_back(i);
    std::vector<int> followed{0x107, 0x131};
    for (const int w : m_words)
        if (std::find(followed.begin(), followed.end(), w) == followed.end())
            followed.push_back(w);
    std::vector<std::size_t> standing;
    for (std::size_t i = kTopRows; i < ranking.size(); ++i)
        if (std::find(followed.begin(), followed.end(), ranking[i].word) != followed.end())
            standing.push_back(i);

    TableRanking->setColumnCount(5);
    TableRanking->setHorizontalHeaderLabels({tr("名次"), tr("生成多项式"), tr("汉明距离"), tr("漏检概率"), tr("精确分数")});
    TableRanking->setRowCount(int(rows.size() + (standing.empty() ? 0 : 1 + standing.size())));
    int row = 0;
    const auto put = [&](const crc8::RankedWord &w) {
        const bool marked = std::find(followed.begin(), followed.end(), w.word) != followed.end();
        const QStringList texts{QString::number(w.rank), crc8::generatorText(w.word), QString::number(w.distance),
                                probabilityText(w.miss), crc8::fractionText(w.miss)};
        for (int c = 0; c < texts.size(); ++c) {
            auto *item = cell(texts[c], c == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (marked)
                mark(item, kFollowedBackground);
            TableRanking->setItem(row, c, item);
        }
        ++row;
    };
    for (const auto i : rows)
        put(ranking[i]);
    if (!standing.empty()) {
        TableRanking->setItem(row, 0, cell(u"⋯"_s, Qt::AlignCenter));
        TableRanking->setSpan(row, 0, 1, 5);
        ++row;
        for (const auto i : standing)
            put(ranking[i]);
    }
}

void ComparePage::ButtonExportClick()
{
    QStringList parts{u"crc8-compare"_s};
    for (const int w : m_words)
        parts << crc8::generatorText(w);
    const RankBy by = model();
    parts << (by.kind == ErrorKind::Random ? u"random"_s : u"burst"_s) + (by.bits ? QString::number(by.bits) : u"worst"_s);
    const QString path = chooseExportPath(parts.join(u'-') + u".png"_s);
    if (!path.isEmpty())
        exportTo(path);
}

bool ComparePage::exportTo(const QString &path)
{
    const auto endsIn = [&path](const QString &suffix) { return path.endsWith(suffix, Qt::CaseInsensitive); };
    const QString target = endsIn(u".csv"_s) || endsIn(u".svg"_s) || endsIn(u".png"_s) ? path : path + u".png"_s;
    std::vector<const crc8::MissCurve *> curves;
    for (const int w : m_words)
        if (const auto it = m_curves.find(w); it != m_curves.end())
            curves.push_back(&it->second);
    const RankBy by = model();

    // Everything goes to memory first, then to the file in one go: a failed write
    // leaves no partial file.
    QByteArray bytes;
    if (target.endsWith(u".csv"_s, Qt::CaseInsensitive)) {
        const QString modelKey = (by.kind == ErrorKind::Random ? u"random "_s : u"burst "_s)
                                 + (by.bits ? QString::number(by.bits) : u"worst"_s);
        QString csv = u"model,data_bytes,word,hd,numerator,denominator,probability\n"_s;
        for (const auto *c : curves)
            for (std::size_t d = 1; d < c->tables.size(); ++d) {
                const auto f = crc8::rankValue(c->tables[d], by);
                csv += u"%1,%2,%3,%4,%5,%6,%7\n"_s.arg(modelKey)
                           .arg(d)
                           .arg(crc8::generatorText(c->generator).chopped(1))
                           .arg(c->distance[d])
                           .arg(QString::fromStdString(crc8::toDecimal(f.num)),
                                QString::fromStdString(crc8::toDecimal(f.den)),
                                QString::fromStdString(crc8::significantText(f)));
            }
        bytes = csv.toUtf8();
    } else {
        // Charts of their own, one above the other; the ones on screen stay in their views.
        const QSize size(900, 900);
        auto miss = CompareCharts::missByLength(curves, by);
        auto distance = CompareCharts::distanceByLength(curves);
        QGraphicsScene scene;
        scene.addItem(miss.get());
        scene.addItem(distance.get());
        miss->setGeometry(QRectF(0, 0, size.width(), size.height() * 0.6));
        distance->setGeometry(QRectF(0, size.height() * 0.6, size.width(), size.height() * 0.4));
        bytes = scenePicture(scene, size, target.endsWith(u".svg"_s, Qt::CaseInsensitive), miss->title());
        scene.removeItem(miss.get());
        scene.removeItem(distance.get());
    }
    QSaveFile file(target);
    const bool ok = !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
                    && file.commit();
    m_note = ok ? tr("已导出到 %1").arg(target) : tr("无法写入 %1").arg(target);
    showStatus();
    return ok;
}
