/*
 * Lets the user pick generator words and an error model, and keeps charts, table and ranking in
 * step with them. The first refresh fills the pickers from the main window; after that, a new data
 * length or a changed set of words is handed to m_work, whose ready signal leads to redraw. A
 * change of model starts no computation, only a redraw from the results m_work holds. The drawing
 * methods read m_words, m_dataBytes and model() afresh each time, and leave out words that have no
 * curve yet. Export waits for m_work to finish and then reads the same state.
 */
#include "forms/lab/ComparePage.h"

#include "chart/ChartFile.h"
#include "chart/CompareCharts.h"
#include "core/CodePage.h"
#include "core/Hex.h"
#include "forms/lab/CompareTable.h"
#include "forms/lab/CompareTexts.h"
#include "forms/lab/ExportDialog.h"

#include <QChartView>
#include <QPainter>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSplitter>

#include <array>

using namespace Qt::StringLiterals;
using crc8::ErrorKind;
using crc8::RankBy;

namespace {

// Packs a model into one integer for the combo box's item data: random 4 becomes 104, the worst of
// bursts 200. model() unpacks it, so bits must stay below 100.
int modelCode(const RankBy &by) { return (by.kind == ErrorKind::Random ? 100 : 200) + by.bits; }

// "random 4", "burst worst": the model as the export's file name and CSV name it.
QString modelKey(const RankBy &by, const QString &between)
{
    // With an empty separator, as in the file name, random 4 reads random4; the CSV passes a
    // space.
    return (by.kind == ErrorKind::Random ? u"random"_s : u"burst"_s) + between
           + (by.bits ? QString::number(by.bits) : u"worst"_s);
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

    // Checks only the shape of the text: 2FF passes here and is left to parseGeneratorText in
    // pickWords. Empty text must match as well, because a line edit with a validator reports
    // editingFinished on Enter only for acceptable input, and clearing a box is how a word is
    // removed.
    static const QRegularExpression wordForm(u"^\\s*(0[xX])?[0-9A-Fa-f]{0,3}[hH]?\\s*$"_s);
    // lineEdit() is null for a combo box that is not editable, so the form must make these four
    // editable.
    for (auto *combo : {ComboWord1, ComboWord2, ComboWord3, ComboWord4}) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->lineEdit()->setValidator(new QRegularExpressionValidator(wordForm, combo));
        combo->lineEdit()->setPlaceholderText(tr("无"));
        // One choice may reach pickWords through both signals; the second call finds the words
        // unchanged and requests no work. Neither signal fires when code sets the text, so start()
        // can fill the boxes without triggering pickWords.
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
    const chart::CompareChartTexts texts = compareChartTexts();
    for (const auto &m : comparedModels())
        ComboModel->addItem(texts.modelName(m), modelCode(m));
    ComboModel->setCurrentIndex(ComboModel->count() - 2); // the worst of random errors
    // Connected after the items and the default index are set, so filling the box does not call
    // redraw while the page is still being built.
    connect(ComboModel, &QComboBox::currentIndexChanged, this, &ComparePage::redraw);

    TableRanking->setModel(&m_ranking);
    TableCompare->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TableRanking->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TableCompare->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    TableRanking->verticalHeader()->setVisible(false);
    TableRanking->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    connect(ButtonExport, &QPushButton::clicked, this, &ComparePage::ButtonExportClick);
    chooseExportPath = [this](const QString &name) { return askExportPath(this, tr("导出比较结果"), name); };
    // The start of a computation touches only the status text and the export button; what is drawn
    // stays until ready brings the new results.
    connect(&m_work, &CompareWork::started, this, &ComparePage::showStatus);
    connect(&m_work, &CompareWork::ready, this, &ComparePage::redraw);
}

ComparePage::~ComparePage() = default;

RankBy ComparePage::model() const
{
    // The inverse of modelCode: 104 / 100 is 1, so random, and 104 % 100 gives 4 bits; 200 gives
    // burst with 0 bits, the worst case.
    const int code = ComboModel->currentData().toInt();
    return {code / 100 == 1 ? ErrorKind::Random : ErrorKind::Burst, code % 100};
}

// The main window's word first, then the presets beside it; its error setting is the
// model.
void ComparePage::start(const LabSetting &setting)
{
    m_started = true;
    std::vector<int> start{setting.generator};
    // The main window's word is not listed twice: 107H gives 107H and 131H, while 11DH gives 11DH,
    // 107H and 131H.
    for (const int preset : {0x107, 0x131})
        if (preset != setting.generator)
            start.push_back(preset);
    // The empty first item lets a box be set back to no word; a main word that is not a preset is
    // inserted right after it.
    QStringList items{QString(), crc8::generatorText(0x107), crc8::generatorText(0x131)};
    if (!items.contains(crc8::generatorText(setting.generator)))
        items.insert(1, crc8::generatorText(setting.generator));
    const std::array combos{ComboWord1, ComboWord2, ComboWord3, ComboWord4};
    for (std::size_t i = 0; i < combos.size(); ++i) {
        combos[i]->addItems(items);
        combos[i]->setCurrentText(i < start.size() ? crc8::generatorText(start[i]) : QString());
    }
    // A count of 0 must not get through: it would encode as 100 and select the worst of random
    // errors as if that had been set.
    if (setting.error.count > 0) {
        // Counts of 1 and 2 are looked up as random errors whatever the kind, so a burst of 2
        // becomes 102, while a burst of 5 stays 205. If the list does not offer the model,
        // findData returns -1 and the default stays.
        const RankBy fromMain{setting.error.count < 3 ? ErrorKind::Random : setting.error.kind, setting.error.count};
        if (const int i = ComboModel->findData(modelCode(fromMain)); i >= 0) {
            // Without the blocker the new index would call redraw before m_words is set.
            const QSignalBlocker quiet(ComboModel);
            ComboModel->setCurrentIndex(i);
        }
    }
    // Set before returning, because refresh passes m_words on to m_work straight afterwards.
    m_words = start;
}

void ComparePage::refresh(const LabSetting &setting)
{
    if (!m_started)
        start(setting);
    const auto bytes = setting.data.size();
    // Empty data and data longer than the maximum both become 0, which the table and the ranking
    // treat as having no data.
    const int length = bytes >= 1 && bytes <= crc8::kMaxDataLength ? int(bytes) : 0;
    // Only the length counts here; other bytes of the same length cause no work. m_dataBytes
    // starts at -1, so the first refresh always differs, even with empty data, and requests the
    // initial words.
    if (length != m_dataBytes) {
        m_dataBytes = length;
        m_work.want(m_words, m_dataBytes);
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
        const int word = crc8::parseGeneratorText(text);
        // A result of 0 marks text that is not a valid word; it is collected for the note, and the
        // valid words are still compared. A word entered twice is dropped silently, and the rest
        // keep the order of the boxes.
        if (word == 0)
            refused << text;
        else if (std::find(words.begin(), words.end(), word) == words.end())
            words.push_back(word);
    }
    // Overwrites the note on every call, so a message about an earlier export disappears here too.
    m_note = refused.isEmpty() ? QString()
                               : tr("“%1”不是 100H 到 1FFH 之间的生成多项式，未加入比较。").arg(refused.join(u"”、“"_s));
    showStatus();
    // The order counts in this comparison: swapping two words changes their colours and places, so
    // it is passed on as well.
    if (words != m_words) {
        m_words = words;
        m_work.want(m_words, m_dataBytes);
    }
}

void ComparePage::showStatus()
{
    QStringList parts;
    if (m_work.busy())
        parts << tr("正在计算…");
    if (!m_note.isEmpty())
        parts << m_note;
    LabelStatus->setText(parts.join(u' '));
    // Export is offered only with results at rest and at least one word picked.
    ButtonExport->setEnabled(!m_work.busy() && !m_words.empty());
}

// The pointers refer to curves held by m_work, so callers use them at once and do not store them.
// A word whose curve is not there yet is skipped, which makes the result possibly shorter than
// m_words.
std::vector<const crc8::MissCurve *> ComparePage::shownCurves() const
{
    std::vector<const crc8::MissCurve *> curves;
    for (const int w : m_words)
        if (const auto *c = m_work.curve(w))
            curves.push_back(c);
    return curves;
}

void ComparePage::redraw()
{
    // One height for every row, from the font the lab gives the page: a best value in
    // bold must not make its row taller.
    for (QTableView *table : {static_cast<QTableView *>(TableCompare), TableRanking})
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    showStatus();
    drawCharts();
    fillTable();
    fillRanking();
    // A tab not shown gets no layout pass when its texts change; lay it out now, so the
    // explanations have their height whenever the tab is opened (or looked at).
    for (QLayout *layout : {LayoutTable, LayoutRanking}) {
        // activate() only redoes a layout that is marked as out of date, hence the invalidate()
        // before it.
        layout->invalidate();
        layout->activate();
    }
}

void ComparePage::drawCharts()
{
    const auto curves = shownCurves();
    const chart::CompareChartTexts texts = compareChartTexts();
    // setChart() takes ownership of the new chart and hands the old one back to the caller. The
    // old pointer must therefore be fetched first and deleted only after the view has let go of
    // it.
    const auto show = [](QChartView *view, std::unique_ptr<QChart> chart) {
        QChart *old = view->chart();
        view->setChart(chart.release());
        delete old;
    };
    show(m_missView, chart::missByLength(curves, model(), texts));
    show(m_distanceView, chart::distanceByLength(curves, texts));
}

void ComparePage::fillTable()
{
    if (m_dataBytes <= 0) {
        LabelTable->setText(tr("主窗口的数据为空：输入数据后，这里按它的长度比较。"));
        // clear() removes the contents but keeps the dimensions, so the row and column counts are
        // set to 0 separately.
        TableCompare->clear();
        TableCompare->setRowCount(0);
        TableCompare->setColumnCount(0);
        return;
    }
    LabelTable->setText(tr("主窗口的数据长度：%1 字节（帧长 %2 位）。每行最好的值以绿底粗体标出；把鼠标停在概率上可看到精确分数。")
                            .arg(m_dataBytes)
                            .arg(8 * (m_dataBytes + 1)));
    std::vector<ComparedWord> shown;
    for (const int w : m_words)
        if (const auto *c = m_work.curve(w))
            shown.push_back({w, c, m_work.profile(w)});
    fillCompareTable(*TableCompare, shown, m_dataBytes);
}

void ComparePage::fillRanking()
{
    const RankBy by = model();
    const auto *tables = m_work.allWords(m_dataBytes);
    // Null until the tables for this length are available; the label then tells missing data apart
    // from a computation still under way.
    TableRanking->clearSpans();
    if (!tables) {
        LabelRanking->setText(m_dataBytes <= 0 ? tr("主窗口的数据为空：输入数据后，这里按它的长度给 256 个生成多项式排名。")
                                               : tr("正在计算…"));
        m_ranking.clear();
        return;
    }
    const auto ranking = crc8::rankWords(*tables, by);
    int tiedFirst = 0;
    // Relies on the ranking being ordered best first: counting stops at the first entry whose rank
    // is not 1. Ranks 1, 1, 1 and then a higher one give 3, and a single winner adds no sentence
    // about ties.
    while (tiedFirst < int(ranking.size()) && ranking[std::size_t(tiedFirst)].rank == 1)
        ++tiedFirst;
    QString text = tr("%1 个数据字节（帧长 %2 位），%3：256 个生成多项式先按此长度的汉明距离排（高者在前），"
                      "再按精确漏检概率排（低者在前）；完全相同的名次相同。黄底的是 107H、131H 和所比较的生成多项式。")
                       .arg(m_dataBytes)
                       .arg(8 * (m_dataBytes + 1))
                       .arg(compareChartTexts().modelName(by));
    if (tiedFirst > 1)
        text += u' ' + tr("共有 %1 个并列第 1 名。").arg(tiedFirst);
    LabelRanking->setText(text);

    // The presets are followed even when not picked, and picked words join without repeats: 107H
    // and 11DH give 107H, 131H and 11DH.
    std::vector<int> followed{0x107, 0x131};
    for (const int w : m_words)
        if (std::find(followed.begin(), followed.end(), w) == followed.end())
            followed.push_back(w);
    m_ranking.setRanking(ranking, followed);
    // The gap row moves with the ranking, so the old spans were cleared above; otherwise an
    // ordinary row could stay merged across all columns.
    if (const auto gap = m_ranking.gapRow())
        TableRanking->setSpan(*gap, 0, 1, RankingModel::ColumnCount);
}

void ComparePage::ButtonExportClick()
{
    QStringList parts{u"crc8-compare"_s};
    for (const int w : m_words)
        parts << crc8::generatorText(w);
    parts << modelKey(model(), QString());
    const QString path = chooseExportPath(parts.join(u'-') + u".png"_s);
    // An empty path means the user cancelled, so neither the file nor the note changes.
    if (!path.isEmpty())
        exportTo(path);
}

bool ComparePage::exportTo(const QString &path)
{
    // Has to come before shownCurves(), which would otherwise pass over words still being
    // computed.
    m_work.finish();
    const auto endsIn = [&path](const QString &suffix) { return path.endsWith(suffix, Qt::CaseInsensitive); };
    // A path without one of the three known endings gets .png appended, so result.v2 becomes
    // result.v2.png, while RESULT.CSV is kept as it is.
    const QString target = endsIn(u".csv"_s) || endsIn(u".svg"_s) || endsIn(u".png"_s) ? path : path + u".png"_s;
    const auto curves = shownCurves();
    const RankBy by = model();
    bool ok = false;
    if (target.endsWith(u".csv"_s, Qt::CaseInsensitive)) {
        QString csv = u"model,data_bytes,word,hd,numerator,denominator,probability\n"_s;
        for (const auto *c : curves)
            for (std::size_t d = 1; d < c->tables.size(); ++d) {
                // One row per word and length, including lengths with probability 0. The exact
                // fraction goes out as decimal numerator and denominator beside the shortened
                // probability, so no precision is lost in the file.
                const auto f = crc8::rankValue(c->tables[d], by);
                csv += u"%1,%2,%3,%4,%5,%6,%7\n"_s.arg(modelKey(by, u" "_s))
                           .arg(d)
                           .arg(crc8::generatorText(c->generator).chopped(1))
                           .arg(c->distance[d])
                           .arg(QString::fromStdString(crc8::toDecimal(f.num)),
                                QString::fromStdString(crc8::toDecimal(f.den)),
                                QString::fromStdString(crc8::significantText(f)));
            }
        ok = chart::saveBytes(target, csv.toUtf8(), nullptr);
    } else {
        // Charts of their own; the ones on screen stay in their views.
        ok = chart::saveComparison(curves, by, compareChartTexts(), target, nullptr);
    }
    // Success and failure share the note that also reports refused words; it stays until the next
    // pick or export replaces it.
    m_note = ok ? tr("已导出到 %1").arg(target) : tr("无法写入 %1").arg(target);
    showStatus();
    return ok;
}
