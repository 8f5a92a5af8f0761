/*
 * Runs one student's window for an exercise sheet: it makes the student's variant, finds or starts
 * a report file, and shows one item at a time. The report in memory is the shared state: answers
 * and hints go into it first, are then saved, and the page is redrawn from it. The constructor
 * depends on its order, since pickReport() needs the variant's student id and showItem() needs the
 * report. Item numbers count from 1, while the lists behind them count from 0. Through the lab
 * link, where there is one, the window hides giveaways and opens helping pages.
 */
#include "forms/SheetStudent.h"

#include "forms/SheetFiles.h"
#include "forms/SheetTexts.h"
#include "forms/lab/QuizText.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include "controls/Fonts.h"

using namespace Qt::StringLiterals;
using crc8::SheetKind;

namespace {
// Bounds the search in pickReport(); if all 100 names are taken by files that do not fit,
// m_reportPath stays unset and save() asks for a place.
constexpr int kMaxReportAttempts = 100;
const QString kRight = u"<b><font color=\"#008000\">%1</font></b> "_s;
const QString kWrong = u"<b><font color=\"#c00000\">%1</font></b> "_s;

// The check's reason without its verdict word, which the window writes in its own language.
QString reasonText(const QString &reason)
{
    // Only a leading verdict is cut: "wrong: too short" becomes "too short", and a reason with
    // none of the three passes unchanged.
    for (const QString &verdict : {u"right: "_s, u"wrong: "_s, u"not an answer: "_s}) {
        if (reason.startsWith(verdict))
            return reason.mid(verdict.size());
    }
    return reason;
}
} // namespace

SheetStudent::SheetStudent(const crc8::Sheet &sheet, const QByteArray &sheetBytes, const QString &sheetPath,
                           const QString &student, const LabLink *link, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_sheet(sheet)
    , m_sheetBytes(sheetBytes)
    , m_sheetPath(sheetPath)
    , m_link(link)
{
    setupUi(this);
    setFont(layoutFont(u"宋体"_s, 12));
    setObjectName(u"FormSheet"_s);
    // Closing deletes the window, so a plain pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont bold = LabelSheetTitle->font();
    bold.setBold(true);
    // pixelSize() is -1 for a font sized in points, hence the fixed 14. Otherwise a fifth is added
    // in whole numbers: 15 becomes 18, 12 becomes 14.
    bold.setPixelSize(bold.pixelSize() > 0 ? bold.pixelSize() * 6 / 5 : 14);
    LabelSheetTitle->setFont(bold);
    TextRows->setMaximumHeight(TextRows->fontMetrics().lineSpacing() * 10);

    // From here on the id in m_variant is used, not the argument; pickReport() compares it with a
    // normalized id.
    m_variant = crc8::makeVariant(m_sheet, student);
    LabelSheetTitle->setText(m_sheet.title);
    setWindowTitle(tr("练习单：%1").arg(m_sheet.title));
    LabelInstructions->setText(m_sheet.instructions);
    LabelInstructions->setVisible(!m_sheet.instructions.isEmpty());
    LabelStudent->setText(tr("学生：%1").arg(m_variant.student));

    connect(ButtonAnswer, &QPushButton::clicked, this, &SheetStudent::ButtonAnswerClick);
    connect(EditAnswer, &QLineEdit::returnPressed, this, &SheetStudent::ButtonAnswerClick);
    connect(ButtonHint, &QPushButton::clicked, this, &SheetStudent::ButtonHintClick);
    connect(ButtonPrevious, &QPushButton::clicked, this, &SheetStudent::ButtonPreviousClick);
    connect(ButtonNext, &QPushButton::clicked, this, &SheetStudent::ButtonNextClick);
    connect(ButtonHelpPage, &QPushButton::clicked, this, &SheetStudent::ButtonHelpPageClick);
    connect(ButtonClose, &QPushButton::clicked, this, &QWidget::close);

    pickReport();
    hideAnswers(true);
    // Continue at the first item not answered yet.
    int first = 1;
    // The loop stops at the last item without testing it, so a fully answered report opens there.
    // With 5 items and 1 and 2 answered, it opens on 3.
    while (first < m_variant.items.size() && !crc8::lastAnswer(m_report, first).isUndefined())
        ++first;
    showItem(first);
}

// Closing shows what was hidden; a window deleted with the lab leaves that to the lab.
SheetStudent::~SheetStudent() = default;

HiddenAnswers SheetStudent::hiddenBy(const crc8::Sheet &sheet)
{
    HiddenAnswers h;
    if (!sheet.options.hideGiveaways)
        return h;
    // One item of a kind is enough to hide that kind's answers for as long as the sheet is open,
    // whichever item is in view.
    for (const crc8::SheetItem &i : sheet.items) {
        h.crc = h.crc || i.kind == SheetKind::Crc;
        h.missChance = h.missChance || i.kind == SheetKind::MissProbability;
    }
    return h;
}

void SheetStudent::hideAnswers(bool hide)
{
    // A call that changes nothing ends here, so the link hears only real changes.
    if (hide == m_hiding || !m_link || !m_link->hideAnswers)
        return;
    m_hiding = hide;
    m_link->hideAnswers(hide ? hiddenBy(m_sheet) : HiddenAnswers{});
}

// For "week1.crc8sheet" and an id that normalizes to "A/7", attempt 1 gives "week1-A_7.crc8report"
// and attempt 2 "week1-A_7-2.crc8report", both in the sheet's folder. Two ids can end up with one
// name, through the cut to 60 characters or the replaced signs, so pickReport() also compares the
// id inside the file.
QString SheetStudent::reportPathFor(const QString &sheetPath, const QString &student, int attempt)
{
    QString name;
    // Letters outside ASCII stay as they are; a slash or a dot turns into an underscore and so
    // cannot change the folder.
    for (const QChar c : crc8::normalizedStudentId(student).left(60))
        name += c.isLetterOrNumber() || c == u'-' || c == u'_' ? c : u'_';
    if (name.isEmpty())
        name = u"student"_s;
    const QFileInfo sheet(sheetPath);
    QString file = sheet.completeBaseName() + u'-' + name;
    if (attempt > 1)
        file += u'-' + QString::number(attempt);
    return sheet.dir().filePath(file + u".crc8report"_s);
}

void SheetStudent::pickReport()
{
    m_report = crc8::newReport(m_sheet, m_sheetBytes, m_variant.student);
    // The first free name ends the search, so an earlier report behind a gap in the numbers is not
    // found. An existing file is continued only if it can be read, belongs to this sheet and names
    // this student; otherwise it is left alone and the next number is tried.
    for (int attempt = 1; attempt <= kMaxReportAttempts; ++attempt) {
        const QString path = reportPathFor(m_sheetPath, m_variant.student, attempt);
        if (!QFileInfo::exists(path)) {
            m_reportPath = path;
            break;
        }
        QByteArray bytes;
        QString error;
        if (!crc8::readFileCapped(path, crc8::kMaxReportFileBytes, &bytes, &error))
            continue;
        const std::optional<crc8::SheetReport> earlier = crc8::loadReport(bytes, &error);
        if (earlier && crc8::reportSheetMismatch(m_sheetBytes, m_sheet, *earlier).isEmpty()
            && crc8::normalizedStudentId(earlier->student) == m_variant.student) {
            m_report = *earlier;
            m_reportPath = path;
            m_continued = true;
            break;
        }
    }
    // Writes even a report without answers, so a folder that refuses it brings up the file dialog
    // while the window is still being constructed.
    save();
}

// Writes the whole report each time, so a later success also covers answers from a failed save. A
// place the student picks becomes m_reportPath only once the write there has worked.
bool SheetStudent::save()
{
    QString error;
    if (!m_reportPath.isEmpty() && crc8::writeReport(m_reportPath, m_report, &error)) {
        LabelReport->setText((m_continued ? tr("接着以前的报告：%1") : tr("报告：%1"))
                                 .arg(QDir::toNativeSeparators(m_reportPath)));
        return true;
    }
    // The place beside the sheet cannot be written (a read-only share, a CD): the
    // student picks another, once per failure; what was answered stays in memory.
    const QString suggested = m_reportPath.isEmpty() ? reportPathFor(m_sheetPath, m_variant.student) : m_reportPath;
    // Only the file name is kept; the suggested folder is the home folder instead of the sheet's.
    const QString other = askReportPath(QDir::home().filePath(QFileInfo(suggested).fileName()));
    if (!other.isEmpty() && crc8::writeReport(other, m_report, &error)) {
        m_reportPath = other;
        LabelReport->setText(tr("报告：%1").arg(QDir::toNativeSeparators(m_reportPath)));
        return true;
    }
    LabelReport->setText(u"<font color=\"#c00000\">%1</font>"_s.arg(
        tr("报告没有写成（%1）：答案还在，下一次作答时再写。").arg(error.toHtmlEscaped())));
    return false;
}

QString SheetStudent::askReportPath(const QString &suggested)
{
    // A chooser set here answers in place of the dialog; save() takes an empty result from either
    // as no place chosen.
    if (chooseReportPath)
        return chooseReportPath(suggested);
    return askSaveFile(this, tr("报告保存到哪里？"), tr("练习报告 (*.crc8report)"), u"crc8report"_s, suggested);
}

// Redraws everything from the report, both on moving and after an answer. Text typed but not
// submitted does not survive this, as the fields are cleared and refilled.
void SheetStudent::showItem(int index)
{
    if (m_variant.items.isEmpty())
        return;
    // Lets the Previous and Next slots pass a number one step out of range. std::clamp needs its
    // upper bound to be at least 1, which the check for an empty variant ensures.
    m_current = std::clamp(index, 1, int(m_variant.items.size()));
    const crc8::VariantItem &it = item();
    GroupItem->setTitle(tr("第 %1 题：%2").arg(m_current).arg(SheetTexts::kindName(it.kind, it.quiz)));
    LabelQuestion->setText(SheetTexts::question(it));
    LabelAnswerForm->setText(SheetTexts::answerForm(it, m_sheet));

    const bool quiz = it.kind == SheetKind::Quiz;
    const bool rows = it.kind == SheetKind::Division;
    EditAnswer->setVisible(!quiz && !rows);
    TextRows->setVisible(rows);
    ComboChoice->setVisible(quiz);
    const QJsonValue given = crc8::countedAnswer(m_sheet, m_report, m_current);
    // With feedback the first answer counts: the feedback has shown the right one.
    const bool settled = m_sheet.options.feedback && !given.isUndefined();
    EditAnswer->setReadOnly(settled);
    TextRows->setReadOnly(settled);
    ComboChoice->setEnabled(!settled);
    ButtonAnswer->setEnabled(!settled);
    EditAnswer->clear();
    TextRows->clear();
    ComboChoice->clear();
    if (quiz) {
        // Each entry carries its answer text as data, so the wording shown plays no part in the
        // lookup below or in what ButtonAnswerClick() submits.
        for (int c = 0; c < int(it.question.choices.size()); ++c)
            ComboChoice->addItem(QuizText::choice(it.question, c), crc8::quizAnswerText(it.question, c));
        const int at = ComboChoice->findData(given.toString());
        // findData() gives -1 for an unanswered item; the first choice is selected then.
        ComboChoice->setCurrentIndex(std::max(at, 0));
    } else if (rows) {
        QStringList lines;
        for (const QJsonValue v : given.toArray())
            lines << v.toString();
        TextRows->setPlainText(lines.join(u'\n'));
    } else if (!given.isUndefined()) {
        EditAnswer->setText(crc8::answerToText(given));
    }
    if (given.isUndefined() || !m_sheet.options.feedback)
        LabelFeedback->setText(given.isUndefined() ? QString() : tr("答案已记下。"));
    else
        showFeedback(given);
    showHints();
    showProgress();
    const QString page = SheetTexts::helpingPage(it.kind);
    ButtonHelpPage->setVisible(!page.isEmpty());
    if (!page.isEmpty() && m_link && m_link->showPage)
        m_link->showPage(page);
    (quiz ? static_cast<QWidget *>(ComboChoice) : rows ? static_cast<QWidget *>(TextRows) : EditAnswer)->setFocus();
}

void SheetStudent::showProgress()
{
    // Counts items with an answer of whatever verdict, not the right ones.
    int answered = 0;
    for (int i = 1; i <= m_variant.items.size(); ++i)
        answered += crc8::lastAnswer(m_report, i).isUndefined() ? 0 : 1;
    LabelProgress->setText(tr("第 %1 题，共 %2 题；已答 %3 题").arg(m_current).arg(m_variant.items.size()).arg(answered));
    ButtonPrevious->setEnabled(m_current > 1);
    ButtonNext->setEnabled(m_current < m_variant.items.size());
}

void SheetStudent::showHints()
{
    // Relies on the variant's items standing in the sheet's order, so that one number fits both
    // lists.
    const QStringList &hints = m_sheet.items[m_current - 1].hints;
    int taken = 0;
    for (const crc8::ReportHint &h : m_report.hints)
        taken = h.index == m_current ? std::max(taken, h.hint) : taken;
    // A report loaded from disk may name a higher hint than the sheet has; the cut keeps hints[h]
    // in range.
    taken = std::min(taken, int(hints.size()));
    QStringList shown;
    for (int h = 0; h < taken; ++h)
        shown << tr("提示 %1：%2").arg(h + 1).arg(hints[h].toHtmlEscaped());
    LabelHintsTaken->setText(shown.join(u"<br>"_s));
    ButtonHint->setVisible(!hints.isEmpty());
    ButtonHint->setEnabled(taken < hints.size());
}

void SheetStudent::showFeedback(const QJsonValue &answer)
{
    // The verdict is worked out anew from the answer at each display, not read from the report.
    const crc8::AnswerCheck c = crc8::checkAnswer(m_sheet, item(), answer);
    QString verdict;
    switch (c.verdict) {
    case crc8::AnswerVerdict::Right: verdict = kRight.arg(tr("对了。")); break;
    case crc8::AnswerVerdict::PartlyRight: verdict = kWrong.arg(tr("部分对了。")); break;
    case crc8::AnswerVerdict::Malformed: verdict = kWrong.arg(tr("看不懂这个答案。")); break;
    default: verdict = kWrong.arg(tr("不对。")); break;
    }
    // The label's text is markup, so a "<" in the reason would be read as a tag if it were not
    // escaped.
    LabelFeedback->setText(verdict + reasonText(c.reason).toHtmlEscaped());
}

// The item must not be settled, and the answer must be present, well formed and accepted by
// addAnswer() before anything is saved. A refused answer leaves the typed text in place for
// correction.
void SheetStudent::ButtonAnswerClick()
{
    if (m_variant.items.isEmpty())
        return;
    const crc8::VariantItem &it = item();
    QJsonValue answer;
    if (it.kind == SheetKind::Quiz)
        answer = ComboChoice->currentIndex() >= 0 ? QJsonValue(ComboChoice->currentData().toString()) : QJsonValue();
    else if (it.kind == SheetKind::Division)
        answer = TextRows->toPlainText().trimmed().isEmpty() ? QJsonValue() : crc8::answerFromText(it, TextRows->toPlainText());
    else
        answer = EditAnswer->text().trimmed().isEmpty() ? QJsonValue() : crc8::answerFromText(it, EditAnswer->text());
    // Enter in the line edit reaches this slot without the button, so disabling the button alone
    // would not stop a second answer.
    if (m_sheet.options.feedback && !crc8::countedAnswer(m_sheet, m_report, m_current).isUndefined())
        return;
    // QJsonValue() is null, not undefined, so a blank field arrives here as null.
    if (answer.isUndefined() || answer.isNull()) {
        LabelFeedback->setText(tr("先写下答案。"));
        return;
    }
    // A slip of the keys (not an answer of this kind at all) is sent back, not counted.
    if (const crc8::AnswerCheck c = crc8::checkAnswer(m_sheet, it, answer); c.verdict == crc8::AnswerVerdict::Malformed) {
        LabelFeedback->setText(kWrong.arg(tr("看不懂这个答案。")) + reasonText(c.reason).toHtmlEscaped());
        return;
    }
    if (!crc8::addAnswer(m_report, m_current, answer, clock())) {
        LabelFeedback->setText(kWrong.arg(tr("这个答案记不下（太长，或者报告已满）。")));
        return;
    }
    save();
    showProgress();
    if (m_sheet.options.feedback) {
        showItem(m_current);
        return;
    }
    // Without feedback the next item not answered comes up at once.
    for (int i = 1; i <= m_variant.items.size(); ++i) {
        // Walks in a ring from the item after this one: at item 3 of 5 it tries 4, 5, 1, 2 and
        // then 3.
        const int next = (m_current - 1 + i) % int(m_variant.items.size()) + 1;
        if (crc8::lastAnswer(m_report, next).isUndefined()) {
            showItem(next);
            return;
        }
    }
    LabelFeedback->setText(tr("答案已记下。每道题都答过了。"));
}

void SheetStudent::ButtonHintClick()
{
    const QStringList &hints = m_sheet.items[m_current - 1].hints;
    int taken = 0;
    for (const crc8::ReportHint &h : m_report.hints)
        taken = h.index == m_current ? std::max(taken, h.hint) : taken;
    // Hints come strictly in order: after 2 of 3, number 3 is recorded. One the report does not
    // accept is not shown either.
    if (taken >= hints.size() || !crc8::addHint(m_report, m_current, taken + 1, clock()))
        return;
    save();
    showHints();
}

void SheetStudent::ButtonPreviousClick() { showItem(m_current - 1); }
void SheetStudent::ButtonNextClick() { showItem(m_current + 1); }

void SheetStudent::ButtonHelpPageClick()
{
    const QString page = SheetTexts::helpingPage(item().kind);
    if (!page.isEmpty() && m_link && m_link->showPage)
        m_link->showPage(page);
}

void SheetStudent::closeEvent(QCloseEvent *event)
{
    // The destructor does not lift the hiding, so without this call the link would never be told
    // to end it.
    hideAnswers(false);
    QWidget::closeEvent(event);
}
