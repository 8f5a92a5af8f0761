#include "forms/Lab.h"

#include "controls/Fonts.h"
#include "controls/Placement.h"
#include "core/CodePage.h"
#include "core/ExperimentTable.h"
#include "core/GeneratorProfile.h"
#include "core/Hex.h"
#include "core/MissExplanation.h"
#include "forms/Unit1.h"
#include "lab/MissChart.h"

#include <QAbstractListModel>
#include <QFileDialog>
#include <QSaveFile>
#include <QTimer>

#include <climits>
#include <deque>
#include <random>

using namespace Qt::StringLiterals;

TFormLab *FormLab = nullptr;

namespace {

struct Miss {
    QByteArray sent;
    QByteArray received;
    int generator = 0;
    QString record;
};

QString hexWord(int word) { return QString::number(word, 16).toUpper() + u'H'; }

// Sets a text only when it changes: a label that is set repaints.
void setShown(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

// The misses of the list page. Sends add to a pending queue in O(1); the refresh moves
// them into the rows in one batch and drops the oldest beyond kKeptMisses.
class MissListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void add(Miss miss)
    {
        m_pending.push_back(std::move(miss));
        if (m_pending.size() > std::size_t(TFormLab::kKeptMisses))
            m_pending.pop_front();
    }

    // Returns whether rows were added.
    bool flush()
    {
        if (m_pending.empty())
            return false;
        const int first = int(m_rows.size());
        beginInsertRows({}, first, first + int(m_pending.size()) - 1);
        for (Miss &m : m_pending)
            m_rows.push_back(std::move(m));
        m_pending.clear();
        endInsertRows();
        const int excess = int(m_rows.size()) - TFormLab::kKeptMisses;
        if (excess > 0) {
            beginRemoveRows({}, 0, excess - 1);
            m_rows.erase(m_rows.begin(), m_rows.begin() + excess);
            endRemoveRows();
        }
        return true;
    }

    const Miss *at(int row) const
    {
        return row >= 0 && row < int(m_rows.size()) ? &m_rows[std::size_t(row)] : nullptr;
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Miss *m = at(index.row());
        if (!m || role != Qt::DisplayRole)
            return {};
        return m->record;
    }

private:
    std::deque<Miss> m_rows;
    std::deque<Miss> m_pending;
};

TFormLab::TFormLab(QWidget *owner)
    : TCDialogForm(owner)
{
    setupUi(this);
    setFont(layoutFont(u"宋体"_s, 12));
    QFont big = layoutFont(u"宋体"_s, 16, true);
    LabelExpected->setFont(big);
    LabelObserved->setFont(big);
    TextExplain->setFont(layoutFont(u"Courier New"_s, 13));

    m_misses = new MissListModel(this);
    ListMisses->setModel(m_misses);
    connect(ListMisses->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_selecting)
            CheckFollow->setChecked(false);
        refreshExplanation();
    });
    connect(CheckFollow, &QCheckBox::toggled, this, [this] { refreshExplanation(); });

    ComboTrials->addItem(u"10 000"_s, 10'000);
    ComboTrials->addItem(u"100 000"_s, 100'000);
    ComboTrials->addItem(u"1 000 000"_s, 1'000'000);
    ComboTrials->addItem(u"10 000 000"_s, 10'000'000);
    ComboTrials->setCurrentIndex(2);
    ComboKind->addItem(tr("随机"));
    ComboKind->addItem(tr("突发"));
    ComboKind->addItem(tr("两者"));
    ComboKind->setCurrentIndex(2);
    ChartView->setRenderHint(QPainter::Antialiasing);

    connect(ButtonRun, &QPushButton::clicked, this, &TFormLab::ButtonRunClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormLab::ButtonCancelClick);
    connect(ButtonExport, &QPushButton::clicked, this, &TFormLab::ButtonExportClick);
    connect(ButtonResetCounts, &QPushButton::clicked, this, &TFormLab::ButtonResetCountsClick);
    chooseExportPath = [this](const QString &name) { return askExportPath(name); };

    m_refresh = new QTimer(this);
    m_refresh->setInterval(kRefreshMs);
    connect(m_refresh, &QTimer::timeout, this, &TFormLab::refresh);

    completeFrame();
    centreWhenShown(this);
}

TFormLab::~TFormLab()
{
    m_cancel.store(true);
    if (m_worker.joinable())
        m_worker.join();
}

void TFormLab::watch(TForm1 *main)
{
    connect(main, &TForm1::frameSent, this, &TFormLab::frameSent);
    readSetting = [main] {
        return Setting{main->generatorWord(), crc8::toCodePage(main->Edit1->text()), main->errorSetting()};
    };
}

void TFormLab::frameSent(const crc8::SendOutcome &outcome)
{
    m_tally.add(outcome);
    if (outcome.missed)
        m_misses->add({outcome.sent, outcome.received, outcome.generator, outcome.record});
}

void TFormLab::showEvent(QShowEvent *event)
{
    TCDialogForm::showEvent(event);
    refresh();
    m_refresh->start();
}

void TFormLab::hideEvent(QHideEvent *event)
{
    TCDialogForm::hideEvent(event);
    if (!experimentRunning())
        m_refresh->stop();
}

void TFormLab::refresh()
{
    const Setting s = readSetting();
    refreshExpected(s);
    refreshMisses();
    refreshProfile(s.generator);
    refreshExperimentPlan(s);
    pollExperiment();
}

void TFormLab::refreshExpected(const Setting &s)
{
    using State = crc8::Expectation::State;
    if (s.generator != m_expectedGenerator || s.data.size() != m_expectedBytes || s.error.count != m_expectedError.count
        || s.error.kind != m_expectedError.kind) {
        m_expectedGenerator = s.generator;
        m_expectedBytes = s.data.size();
        m_expectedError = s.error;
        m_expectation = crc8::expectation(s.generator, int(s.data.size()), s.error);
        m_shownCount = {~0ull, ~0ull};

        const auto model = crc8::modelOf(s.error);
        QString errors = tr("无差错");
        if (model)
            errors = model->kind == crc8::ErrorKind::Random ? tr("随机差错 %1 位").arg(model->bits)
                                                           : tr("突发差错 %1 位").arg(model->bits);
        setShown(LabelSetting, tr("当前设置：生成多项式 %1，%2 个数据字节（帧长 %3 位），%4")
                               .arg(hexWord(s.generator))
                               .arg(s.data.size())
                               .arg(8 * (s.data.size() + 1))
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

    if (m_expectation.state != State::Exact) {
        setShown(LabelObserved, QString());
        setShown(LabelInterval, QString());
        setShown(LabelSends, QString());
        setShown(LabelVerdict, QString());
        return;
    }
    const crc8::MissCount c = m_tally.at(m_expectation.key);
    if (c.sends == m_shownCount.sends && c.misses == m_shownCount.misses)
        return;
    m_shownCount = c;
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
    setShown(LabelSends, tr("依据 %n 次损坏帧的发送", nullptr, int(std::min<std::uint64_t>(c.sends, INT_MAX))));
    const double exact = m_expectation.exact.value();
    setShown(LabelVerdict, exact >= in.low && exact <= in.high
                           ? tr("精确值在观测值的 95 % 区间之内。")
                           : tr("精确值在观测值的 95 % 区间之外：发送次数还少，或者设置在发送过程中变过。"));
}

void TFormLab::refreshMisses()
{
    if (!m_misses->flush())
        return;
    if (CheckFollow->isChecked()) {
        m_selecting = true;
        const QModelIndex last = m_misses->index(m_misses->rowCount() - 1);
        ListMisses->setCurrentIndex(last);
        ListMisses->scrollTo(last);
        m_selecting = false;
    }
    m_explainedRow = -2; // rows may have moved up
    refreshExplanation();
}

void TFormLab::refreshExplanation()
{
    const int row = CheckFollow->isChecked() ? m_misses->rowCount() - 1 : ListMisses->currentIndex().row();
    if (row == m_explainedRow)
        return;
    m_explainedRow = row;
    TextExplain->setPlainText(explanationText(row));
}

QString TFormLab::explanationText(int row) const
{
    const Miss *m = m_misses->at(row);
    if (!m)
        return tr("还没有漏检。让主窗口带着差错发送（例如连续发送），"
                  "接收端把损坏的帧当作正确的收下时，这里会解释原因。");
    const crc8::MissExplanation e = crc8::explainMiss(m->sent, m->received, m->generator);
    if (!e.valid)
        return m->record;
    QStringList lines{
        tr("记录：%1").arg(m->record),
        QString(),
        tr("发送的帧  %1").arg(crc8::hexRun(m->sent)),
        u"          "_s + e.sentBits,
        tr("接收的帧  %1").arg(crc8::hexRun(m->received)),
        u"          "_s + e.receivedBits,
        tr("差错图样  E = 发送的帧 XOR 接收的帧"),
        u"          "_s + e.errorBits,
        QString(),
        u"E(x) = "_s + e.errorPoly,
        u"G(x) = "_s + e.generatorPoly + u"  ("_s + hexWord(m->generator) + u')',
        QString(),
        tr("E(x) = Q(x)·G(x) + R(x)："),
        u"Q(x) = "_s + e.quotientPoly,
        u"R(x) = "_s + e.remainderPoly,
    };
    if (e.remainderPoly == u"0"_s) {
        lines << QString() << u"E(x) = (%1)·(%2)"_s.arg(e.quotientPoly, e.generatorPoly)
              << tr("余数为 0：E(x) 是 G(x) 的倍数。") << tr("接收端的余数只取决于 E(x)，所以它与未损坏的帧一样是 0，")
              << tr("损坏的帧被当作正确的收下了。");
    }
    if (e.generatorHasX) {
        lines << QString()
              << tr("G(x) 含因子 x：接收端除的是 E(x)·x^8。")
              << tr("E(x)·x^8 = Q'(x)·G(x) + R'(x)：")
              << u"Q'(x) = "_s + e.shiftedQuotientPoly << u"R'(x) = "_s + e.shiftedRemainderPoly;
        if (e.shiftedRemainderPoly == u"0"_s)
            lines << tr("余数为 0，所以损坏的帧被当作正确的收下了。");
    }
    return lines.join(u'\n');
}

void TFormLab::refreshProfile(int generator)
{
    if (generator == m_profileGenerator)
        return;
    m_profileGenerator = generator;
    const crc8::GeneratorProfile p = crc8::analyzeGenerator(generator);
    if (p.word == 0) {
        TextProfile->setPlainText(tr("%1 不是 100H 到 1FFH 之间的生成多项式。").arg(hexWord(generator)));
        return;
    }
    const auto poly = [](std::uint32_t word) { return QString::fromStdString(crc8::gf2::text(word)).toHtmlEscaped(); };
    std::vector<crc8::gf2::Factor> factors;
    for (const auto &f : p.factors)
        factors.push_back({f.poly, f.multiplicity});

    QString html = u"<h3>"_s + tr("生成多项式 %1 = %2").arg(hexWord(generator), poly(std::uint32_t(generator))) + u"</h3>"_s;
    html += u"<p>"_s + tr("GF(2) 上的因式分解：%1")
                           .arg(QString::fromStdString(crc8::gf2::factorsText(factors)).toHtmlEscaped())
            + u"</p>"_s;
    html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>"_s + tr("因式") + u"</th><th>"_s
            + tr("周期") + u"</th><th>"_s + tr("本原") + u"</th></tr>"_s;
    for (const auto &f : p.factors) {
        html += u"<tr><td>"_s + QString::fromStdString(crc8::gf2::factorsText({{f.poly, f.multiplicity}})).toHtmlEscaped()
                + u"</td><td>"_s + (f.period ? QString::number(f.period) : u"—"_s) + u"</td><td>"_s
                + (f.primitive ? tr("是") : tr("否")) + u"</td></tr>"_s;
    }
    html += u"</table>"_s;

    html += u"<p>"_s
            + (p.divisibleByXPlus1 ? tr("x+1 整除 G(x)：任何奇数个位的差错都能检出。")
                                   : tr("x+1 不整除 G(x)：有些奇数个位的差错会漏检。"))
            + u"</p>"_s;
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
        const QString bits = d.dataBits < 0 ? tr("无") : QString::number(d.dataBits) + (d.throughout ? u"+"_s : QString());
        const QString bytes = d.dataBytes < 1 ? tr("无")
                                              : QString::number(d.dataBytes) + (d.throughout ? tr("（任何长度）") : QString());
        html += u"<tr><td>%1</td><td>%2</td><td>%3</td></tr>"_s.arg(d.distance).arg(bits, bytes);
    }
    html += u"</table>"_s;
    TextProfile->setHtml(html);
}

void TFormLab::refreshExperimentPlan(const Setting &s)
{
    const qsizetype bytes = s.data.size();
    const bool usable = bytes >= 1 && bytes <= crc8::kMaxDataLength;
    setShown(LabelPlan, usable ? tr("实验用主窗口的设置：生成多项式 %1，%2 个数据字节（帧长 %3 位）")
                                 .arg(hexWord(s.generator))
                                 .arg(bytes)
                                 .arg(8 * (bytes + 1))
                           : tr("数据为空：先在主窗口输入数据。"));
    ButtonRun->setEnabled(usable && !experimentRunning());
}

void TFormLab::ButtonRunClick()
{
    if (experimentRunning())
        return;
    const Setting s = readSetting();
    const int kind = ComboKind->currentIndex();
    crc8::ExperimentPlan plan;
    plan.generator = s.generator;
    plan.dataBytes = int(s.data.size());
    plan.models = crc8::modelRange(std::min(SpinFrom->value(), SpinTo->value()),
                                   std::max(SpinFrom->value(), SpinTo->value()), kind != 1, kind != 0);
    plan.trials = ComboTrials->currentData().toULongLong();
    plan.seed = std::random_device{}();
    plan.threads = 0;
    if (plan.models.empty() || plan.dataBytes < 1 || plan.dataBytes > crc8::kMaxDataLength) {
        setShown(LabelStatus, plan.models.empty() ? tr("突发差错至少 3 位：这个范围里没有可做的实验。")
                                              : tr("数据为空：先在主窗口输入数据。"));
        return;
    }

    m_cancel.store(false);
    m_finished.store(false);
    m_done.store(0);
    m_total.store(plan.trials * plan.models.size());
    ProgressExperiment->setValue(0);
    ButtonRun->setEnabled(false);
    ButtonCancel->setEnabled(true);
    setShown(LabelStatus, tr("正在运行……"));
    m_worker = std::thread([this, plan] {
        crc8::ExperimentResult r = crc8::runExperiment(plan, &m_cancel, [this](std::uint64_t done, std::uint64_t total) {
            m_done.store(done);
            m_total.store(total);
        });
        {
            const std::lock_guard lock(m_resultLock);
            m_pendingResult = std::move(r);
        }
        m_finished.store(true);
    });
    m_refresh->start();
}

void TFormLab::ButtonCancelClick()
{
    if (!experimentRunning())
        return;
    m_cancel.store(true);
    ButtonCancel->setEnabled(false);
    setShown(LabelStatus, tr("正在取消……"));
}

void TFormLab::pollExperiment()
{
    if (!experimentRunning())
        return;
    const std::uint64_t total = std::max<std::uint64_t>(m_total.load(), 1);
    ProgressExperiment->setValue(int(100 * std::min(m_done.load(), total) / total));
    if (m_finished.load())
        finishExperiment();
}

void TFormLab::finishExperiment()
{
    m_worker.join();
    {
        const std::lock_guard lock(m_resultLock);
        m_result = std::move(m_pendingResult);
    }
    if (!isVisible())
        m_refresh->stop();
    ButtonCancel->setEnabled(false);
    ButtonRun->setEnabled(true);
    ButtonExport->setEnabled(!m_result.outcomes.empty());
    ProgressExperiment->setValue(m_result.cancelled ? ProgressExperiment->value() : 100);

    QChart *previous = ChartView->chart();
    ChartView->setChart(missChart(m_result).release());
    delete previous;

    std::uint64_t trials = 0;
    for (const auto &o : m_result.outcomes)
        trials += o.trials;
    setShown(LabelStatus, (m_result.cancelled ? tr("已取消：图中是取消前完成的 %1 次试验。") : tr("完成：%1 次试验。"))
                              .arg(trials)
                          + tr("用时 %1 秒，%2 个线程，种子 %3。")
                                .arg(m_result.seconds, 0, 'f', 2)
                                .arg(m_result.threads)
                                .arg(m_result.seed));
}

QString TFormLab::askExportPath(const QString &defaultName)
{
    QFileDialog dialog(this, tr("导出实验结果"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters{tr("PNG 图片 (*.png)"), tr("SVG 图片 (*.svg)"), tr("CSV 表格 (*.csv)")};
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(u"png"_s);
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString &filter) {
        const qsizetype i = filters.indexOf(filter);
        dialog.setDefaultSuffix(QStringList{u"png"_s, u"svg"_s, u"csv"_s}.value(i, u"png"_s));
    });
    dialog.selectFile(defaultName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void TFormLab::ButtonExportClick()
{
    if (m_result.outcomes.empty())
        return;
    const QString path = chooseExportPath(u"crc8-lab-%1-%2.png"_s.arg(hexWord(m_result.generator)).arg(m_result.dataBytes));
    if (path.isEmpty())
        return;
    const auto endsIn = [&path](const QString &suffix) { return path.endsWith(suffix, Qt::CaseInsensitive); };
    const QString target = endsIn(u".csv"_s) || endsIn(u".svg"_s) || endsIn(u".png"_s) ? path : path + u".png"_s;
    bool ok = false;
    if (endsIn(u".csv"_s)) {
        QSaveFile file(target);
        ok = file.open(QIODevice::WriteOnly) && file.write(crc8::experimentTable(m_result, u',').toUtf8()) >= 0
             && file.commit();
    } else {
        // A chart of its own: the one on screen stays in its view.
        const auto chart = missChart(m_result);
        QString error;
        ok = saveChart(*chart, target, QSize(900, 600), &error);
    }
    setShown(LabelStatus, ok ? tr("已导出到 %1").arg(target) : tr("无法写入 %1").arg(target));
}

void TFormLab::ButtonResetCountsClick()
{
    m_tally.clear();
    m_shownCount = {~0ull, ~0ull};
    refresh();
}
