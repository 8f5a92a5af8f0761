/*
 * Takes the main window's setting at a click on Run, turns it into a plan and hands it to a task
 * on the thread pool. The task shares only the m_cancel flag with the page and returns its result
 * through m_watcher, whose finished signal leads to finishExperiment. That keeps the result in
 * m_result, from which the chart, the status line and every export are made. m_running is true
 * from the click until then and keeps a second run from starting.
 */
#include "forms/lab/ExperimentPage.h"

#include "chart/MissChart.h"
#include "core/ExperimentTable.h"
#include "core/CodePage.h"
#include "core/EnglishArticle.h"
#include "core/Hex.h"
#include "forms/lab/ExportDialog.h"
#include "forms/lab/LabText.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <random>

using namespace Qt::StringLiterals;
using chart::MissChartTexts;
using lab::setShown;

namespace {

// The chart's texts in the window's language.
MissChartTexts chartTexts()
{
    // A free function has no tr() of its own; going through ExperimentPage puts these strings in
    // that class's translation context.
    MissChartTexts t;
    t.title = ExperimentPage::tr("生成多项式 %1，帧长 %2 字节（%3 个数据字节）");
    t.flippedBits = ExperimentPage::tr("翻转位数");
    t.probability = ExperimentPage::tr("漏检概率");
    t.randomExact = ExperimentPage::tr("随机差错：精确值");
    t.randomObserved = ExperimentPage::tr("随机差错：观测值及 95% 区间");
    t.burstExact = ExperimentPage::tr("突发差错：精确值");
    t.burstObserved = ExperimentPage::tr("突发差错：观测值及 95% 区间");
    t.zeroRow = u"0"_s;
    t.exactZero = ExperimentPage::tr("精确值为 0（画在 0 行）");
    t.emptyHint = ExperimentPage::tr("按“运行”开始实验，图表显示在这里。");
    return t;
}

} // namespace

ExperimentPage::ExperimentPage(QWidget *parent)
    : LabPage(parent)
{
    setupUi(this);
    for (const std::uint64_t trials : {10'000u, 100'000u, 1'000'000u, 10'000'000u})
        ComboTrials->addItem(crc8::groupedCount(trials), QVariant(qulonglong(trials)));
    // Index 2 is 1,000,000 trials; the count itself travels as item data, so the grouped text is
    // never parsed back.
    ComboTrials->setCurrentIndex(2);
    ComboKind->addItem(tr("随机"));
    ComboKind->addItem(tr("突发"));
    ComboKind->addItem(tr("两者"));
    ComboKind->setCurrentIndex(2);
    ChartView->setRenderHint(QPainter::Antialiasing);
    // setChart() takes ownership of the new chart and gives up the old one, which must then be
    // deleted here.
    QChart *placeholder = ChartView->chart();
    ChartView->setChart(chart::emptyMissChart(chartTexts()).release());
    delete placeholder;
    ProgressExperiment->setRange(0, 100);

    connect(ButtonRun, &QPushButton::clicked, this, &ExperimentPage::ButtonRunClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &ExperimentPage::ButtonCancelClick);
    connect(ButtonExport, &QPushButton::clicked, this, &ExperimentPage::ButtonExportClick);
    connect(&m_watcher, &QFutureWatcherBase::progressValueChanged, ProgressExperiment, &QProgressBar::setValue);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &ExperimentPage::finishExperiment);
    chooseExportPath = [this](const QString &name) { return askExportPath(this, tr("导出实验结果"), name); };
}

// The task uses m_cancel through this page, so the page may not go before the task ends. The flag
// is set first to keep the wait short, and the disconnect keeps finishExperiment from being called
// on a page being destroyed.
ExperimentPage::~ExperimentPage()
{
    if (!m_running)
        return;
    m_cancel.store(true);
    m_watcher.disconnect(this);
    m_watcher.waitForFinished();
}

void ExperimentPage::refresh(const LabSetting &s)
{
    const qsizetype bytes = s.data.size();
    const bool usable = bytes >= 1 && bytes <= crc8::kMaxDataLength;
    // The CRC adds one byte: 3 data bytes make a frame of 32 bits, 10 make 88.
    const int frameBits = 8 * (int(bytes) + 1);
    // The same text twice: English has "an 88-bit frame" beside "a 32-bit frame".
    const QString plan = crc8::takesAn(std::uint64_t(frameBits))
                             ? tr("实验用主窗口的设置：生成多项式 %1，%2 个数据字节（帧长 %3 位）", "an")
                             : tr("实验用主窗口的设置：生成多项式 %1，%2 个数据字节（帧长 %3 位）");
    setShown(LabelPlan, usable ? plan.arg(crc8::generatorText(s.generator))
                                     .arg(bytes)
                                     .arg(frameBits)
                               : tr("数据为空：先在主窗口输入数据。"));
    ButtonRun->setEnabled(usable && !experimentRunning());
}

void ExperimentPage::ButtonRunClick()
{
    if (experimentRunning())
        return;
    const LabSetting s = setting();
    const int kind = ComboKind->currentIndex();
    crc8::ExperimentPlan plan;
    plan.generator = s.generator;
    plan.dataBytes = int(s.data.size());
    // The two bounds may be entered either way round: 8 and 3 give 3 to 8. Kind 0 is random, 1
    // burst and 2 both, so "not 1" asks for random errors and "not 0" for bursts.
    plan.models = crc8::modelRange(std::min(SpinFrom->value(), SpinTo->value()),
                                   std::max(SpinFrom->value(), SpinTo->value()), kind != 1, kind != 0);
    plan.trials = ComboTrials->currentData().toULongLong();
    plan.seed = std::random_device{}();
    plan.threads = runThreads;
    // Checked here although refresh() disables the button, since the setting is read anew at the
    // click and may have changed since the last refresh.
    if (plan.models.empty() || plan.dataBytes < 1 || plan.dataBytes > crc8::kMaxDataLength) {
        setShown(LabelStatus, plan.models.empty() ? tr("突发差错至少 3 位：这个范围里没有可做的实验。")
                                                  : tr("数据为空：先在主窗口输入数据。"));
        return;
    }

    // Cleared before the task starts, or the flag left by a cancelled run would reach the new one.
    m_cancel.store(false);
    m_running = true;
    ProgressExperiment->setValue(0);
    ButtonRun->setEnabled(false);
    ButtonCancel->setEnabled(true);
    setShown(LabelStatus, tr("正在运行……"));
    // The core spreads the trials over its own threads; this task only waits for them
    // and reports progress in percent (Qt passes at most a few reports a second on).
    m_watcher.setFuture(QtConcurrent::run([this, plan](QPromise<crc8::ExperimentResult> &promise) {
        promise.setProgressRange(0, 100);
        crc8::ExperimentResult r =
            crc8::runExperiment(plan, &m_cancel, [&promise](std::uint64_t done, std::uint64_t total) {
                // 250,000 of 1,000,000 gives 25; the bounds keep the value at 100 or less and
                // avoid a division by zero when the total is 0.
                promise.setProgressValue(int(100 * std::min(done, total) / std::max<std::uint64_t>(total, 1)));
            });
        promise.addResult(std::move(r));
    }));
}

void ExperimentPage::ButtonCancelClick()
{
    if (!experimentRunning())
        return;
    // Only asks the core to stop. The future itself is not cancelled, so the task can still
    // deliver the trials done so far, and Run stays disabled until finishExperiment.
    m_cancel.store(true);
    ButtonCancel->setEnabled(false);
    setShown(LabelStatus, tr("正在取消……"));
}

void ExperimentPage::finishExperiment()
{
    // result() may only be called when there is one; otherwise m_result keeps its earlier value.
    if (m_watcher.future().resultCount() > 0)
        m_result = m_watcher.result();
    m_running = false;
    ButtonCancel->setEnabled(false);
    ButtonRun->setEnabled(true);
    ButtonExport->setEnabled(!m_result.outcomes.empty());
    // A cancelled run leaves the bar where it stopped.
    ProgressExperiment->setValue(m_result.cancelled ? ProgressExperiment->value() : 100);

    QChart *previous = ChartView->chart();
    ChartView->setChart(chart::missChart(m_result, chartTexts()).release());
    delete previous;

    // Summed from the outcomes, not taken from the plan, so that a cancelled run reports what was
    // really done.
    std::uint64_t trials = 0;
    for (const auto &o : m_result.outcomes)
        trials += o.trials;
    setShown(LabelStatus, (m_result.cancelled ? tr("已取消：图中是取消前完成的 %1 次试验。") : tr("完成：%1 次试验。"))
                                  .arg(crc8::groupedCount(trials))
                              + tr("用时 %1 秒，%2 个线程，种子 %3。")
                                    .arg(m_result.seconds, 0, 'f', 2)
                                    .arg(m_result.threads)
                                    .arg(m_result.seed));
}

void ExperimentPage::ButtonExportClick()
{
    if (m_result.outcomes.empty())
        return;
    // Named after the run on the chart, as the main window's setting may have changed since.
    const QString path =
        chooseExportPath(u"crc8-lab-%1-%2.png"_s.arg(crc8::generatorText(m_result.generator)).arg(m_result.dataBytes));
    if (path.isEmpty())
        return;
    const auto endsIn = [&path](const QString &suffix) { return path.endsWith(suffix, Qt::CaseInsensitive); };
    // Without a known ending the file becomes a PNG: "run" turns into "run.png" and "run.txt" into
    // "run.txt.png", while "run.SVG" stays.
    const QString target = endsIn(u".csv"_s) || endsIn(u".svg"_s) || endsIn(u".png"_s) ? path : path + u".png"_s;
    bool ok = false;
    if (endsIn(u".csv"_s)) {
        ok = chart::saveBytes(target, crc8::experimentTable(m_result, u',').toUtf8(), nullptr);
    } else {
        // A chart of its own: the one on screen stays in its view.
        const auto drawn = chart::missChart(m_result, chartTexts());
        ok = chart::saveChart(*drawn, target, QSize(900, 600), nullptr);
    }
    setShown(LabelStatus, ok ? tr("已导出到 %1").arg(target) : tr("无法写入 %1").arg(target));
}
