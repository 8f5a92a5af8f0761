/*
 * Marks a folder of student reports against one lesson sheet, then shows, sorts and exports the
 * points. A sheet has to be read first: setSheetFile keeps both the parsed sheet and its raw
 * bytes, since marking takes both, and openFolder does nothing without them. openFolder reads,
 * parses and marks one report after another, collects the students and the skipped files, and
 * hands the students to the model in one reset. The view and the CSV both go through the sorting
 * proxy, so an export has the row order seen on screen.
 */
#include "forms/ClassTable.h"

#include "forms/SheetFiles.h"
#include "forms/SheetTexts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QSortFilterProxyModel>

#include "controls/Fonts.h"

using namespace Qt::StringLiterals;

namespace {
// Four significant digits without trailing zeros: 3.0 gives "3", 2.5 gives "2.5" and a third gives
// "0.3333".
QString pointsText(double points) { return QString::number(points, 'g', 4); }

// A CSV field; a text that a spreadsheet would take for a formula is kept as text, since
// a student's id comes from the student's machine.
QString csvField(QString text)
{
    if (!text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front()))
        text.prepend(u'\'');
    // Quoting comes after the apostrophe, so that the apostrophe ends up inside the quotes: =A,1
    // becomes '=A,1 and then "'=A,1". Quotes within the text are doubled, as CSV readers expect.
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        text = u'"' + text.replace(u'"', u"\"\""_s) + u'"';
    return text;
}
} // namespace

void ClassTableModel::setClass(const crc8::Sheet &sheet, const QList<Student> &students)
{
    // A new sheet can change the number of columns as well as the rows, so the whole model is
    // reset; the proxy then drops its old row mapping instead of pointing into the replaced list.
    beginResetModel();
    m_sheet = sheet;
    m_students = students;
    endResetModel();
}

int ClassTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_students.size()); }

int ClassTableModel::columnCount(const QModelIndex &parent) const
{
    // Without items there are no columns at all, not even the student's. A sheet of 5 items gives
    // 7 columns.
    return parent.isValid() || m_sheet.items.isEmpty() ? 0 : itemCount() + 2;
}

QVariant ClassTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_students.size())
        return {};
    const Student &s = m_students[index.row()];
    const int column = index.column();
    if (column == kStudentColumn) {
        if (role == Qt::DisplayRole || role == kSortRole)
            return s.id;
        if (role == Qt::ToolTipRole)
            return QDir::toNativeSeparators(s.file);
        return {};
    }
    if (column == kTotalColumn) {
        if (role == Qt::DisplayRole)
            return pointsText(s.total);
        if (role == kSortRole)
            return s.total;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    // Column 2 is item 0. The check is against this student's own marks, as the index is used on
    // that list.
    const int item = column - kFirstItemColumn;
    if (item < 0 || item >= s.marks.size())
        return {};
    const crc8::AnswerCheck &c = s.marks[item].check;
    const bool missing = c.verdict == crc8::AnswerVerdict::Missing;
    switch (role) {
    case Qt::DisplayRole: return missing ? u"–"_s : pointsText(c.points);
    // A missing answer sorts as -1, so in ascending order it comes before an answer that earned 0
    // points, though neither the dash nor the tip shows that number.
    case kSortRole: return missing ? -1.0 : c.points;
    case Qt::ToolTipRole: return missing ? tr("没有作答") : c.given + u'\n' + c.reason;
    case Qt::TextAlignmentRole: return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return c.right ? QColor(0x00, 0x80, 0x00) : missing ? QColor(0x80, 0x80, 0x80) : QColor(0xC0, 0x00, 0x00);
    default: return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == kStudentColumn)
        return tr("学生");
    if (section == kTotalColumn) {
        // The heading shows the most the sheet can give: weights 2, 3 and 5 make 10.
        double outOf = 0;
        for (const crc8::SheetItem &i : m_sheet.items)
            outOf += i.weight;
        return tr("总分（%1）").arg(pointsText(outOf));
    }
    const int item = section - kFirstItemColumn;
    if (item < 0 || item >= itemCount())
        return {};
    // The items' columns are narrow: the number, and the kind and weight as a tip.
    const crc8::SheetItem &i = m_sheet.items[item];
    return role == Qt::DisplayRole ? QString::number(item + 1)
                                   : tr("第 %1 题：%2，%3 分").arg(item + 1).arg(SheetTexts::kindName(i.kind, i.quiz)).arg(i.weight);
}

ClassTableWindow::ClassTableWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_model(new ClassTableModel(this))
    , m_proxy(new QSortFilterProxyModel(this))
{
    setupUi(this);
    setFont(layoutFont(u"宋体"_s, 12));
    setObjectName(u"FormClassTable"_s);
    m_proxy->setSourceModel(m_model);
    // The proxy compares the raw numbers of this role. By the displayed text, "10" would sort
    // before "9".
    m_proxy->setSortRole(ClassTableModel::kSortRole);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setSortLocaleAware(true);
    TableClass->setModel(m_proxy);
    TableClass->sortByColumn(0, Qt::AscendingOrder);
    TableClass->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TableClass->horizontalHeader()->setMinimumSectionSize(28);
    TableClass->verticalHeader()->setVisible(false);
    resize(760, 440);
    // Both buttons wait for their data: the folder button for a readable sheet, the export button
    // for at least one marked student.
    ButtonExport->setEnabled(false);
    ButtonOpenFolder->setEnabled(false);
    connect(ButtonOpenFolder, &QPushButton::clicked, this, &ClassTableWindow::ButtonOpenFolderClick);
    connect(ButtonExport, &QPushButton::clicked, this, &ClassTableWindow::ButtonExportClick);
}

bool ClassTableWindow::setSheetFile(const QString &path)
{
    QByteArray bytes;
    QString error;
    const std::optional<crc8::Sheet> sheet = crc8::readSheetFile(path, &bytes, &error);
    m_haveSheet = bool(sheet);
    ButtonOpenFolder->setEnabled(m_haveSheet);
    if (!sheet) {
        // On failure m_sheet and its bytes keep their former values; m_haveSheet is what stops
        // openFolder from marking against them.
        LabelSheet->setText(tr("打不开 %1：%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    m_sheet = *sheet;
    m_sheetBytes = bytes;
    m_sheetPath = path;
    LabelSheet->setText(tr("练习单“%1”（%2）").arg(m_sheet.title, QDir::toNativeSeparators(path)));
    // Earlier marks belong to the earlier sheet, so the table starts empty. The folder and the
    // skipped list are cleared before showStatus, which builds its text from them.
    m_model->setClass(m_sheet, {});
    m_skipped.clear();
    m_folder.clear();
    showStatus(QString());
    return true;
}

int ClassTableWindow::openFolder(const QString &folder)
{
    if (!m_haveSheet)
        return 0;
    QList<ClassTableModel::Student> students;
    m_skipped.clear();
    const QDir dir(folder);
    // Files are taken in name order and subfolders are not searched.
    for (const QFileInfo &f : dir.entryInfoList({u"*.crc8report"_s}, QDir::Files | QDir::Readable, QDir::Name)) {
        QByteArray bytes;
        QString error;
        std::optional<crc8::SheetReport> report;
        // Reading, parsing and marking each run only if the step before succeeded. They share one
        // error text, so the skipped list gives the reason from the step that failed.
        if (crc8::readFileCapped(f.filePath(), crc8::kMaxReportFileBytes, &bytes, &error))
            report = crc8::loadReport(bytes, &error);
        QList<crc8::MarkRow> marks;
        if (report)
            marks = crc8::markReport(m_sheet, m_sheetBytes, *report, &error);
        // No marks stands for failure at any of the three steps. The student's id below is taken
        // from the first mark, so an empty list must not get past this point.
        if (marks.isEmpty()) {
            m_skipped << tr("%1：%2").arg(f.fileName(), error);
            continue;
        }
        ClassTableModel::Student s{marks.first().student, f.filePath(), marks, 0};
        for (const crc8::MarkRow &m : marks)
            s.total += m.check.points;
        students.push_back(s);
    }
    // The folder and the model are set before showStatus, which reports the folder's name with the
    // model's row count.
    m_folder = folder;
    m_model->setClass(m_sheet, students);
    ButtonExport->setEnabled(!students.isEmpty());
    showStatus(QString());
    return int(students.size());
}

QString ClassTableWindow::csv() const
{
    QStringList header{u"student"_s, u"total"_s};
    for (int i = 1; i <= m_model->itemCount(); ++i)
        header << u"item %1"_s.arg(i);
    QString out = header.join(u',') + u'\n';
    for (int r = 0; r < m_proxy->rowCount(); ++r) {
        // The proxy's row number is not an index into students(): with the last student sorted to
        // the top, row 0 maps to the last entry. The list is in the order the files were read.
        const auto &s = m_model->students()[m_proxy->mapToSource(m_proxy->index(r, 0)).row()];
        QStringList row{csvField(s.id), pointsText(s.total)};
        // An unanswered item is written with its points, not with the dash the table shows or the
        // -1 it sorts by.
        for (const crc8::MarkRow &m : s.marks)
            row << pointsText(m.check.points);
        out += row.join(u',') + u'\n';
    }
    return out;
}

bool ClassTableWindow::exportCsv(const QString &path)
{
    QString error;
    const bool ok = crc8::saveFileSafely(path, csv().toUtf8(), &error);
    showStatus(ok ? tr("已导出到 %1").arg(QDir::toNativeSeparators(path))
                  : tr("无法写入 %1：%2").arg(QDir::toNativeSeparators(path), error));
    return ok;
}

void ClassTableWindow::ButtonOpenFolderClick()
{
    const QString folder = chooseFolder ? chooseFolder()
                                        : QFileDialog::getExistingDirectory(this, tr("放报告的文件夹"),
                                                                            QFileInfo(m_sheetPath).path());
    // A cancelled dialog gives an empty path, which leaves the current table as it is.
    if (!folder.isEmpty())
        openFolder(folder);
}

void ClassTableWindow::ButtonExportClick()
{
    // Only the last suffix is replaced: week3.crc8sheet suggests week3.csv, and a.b.crc8sheet
    // suggests a.b.csv.
    const QString suggested = QFileInfo(m_sheetPath).completeBaseName() + u".csv"_s;
    QString path;
    if (chooseCsvPath) {
        path = chooseCsvPath(suggested);
    } else {
        // The dialog starts in the reports' folder, or in the sheet's own folder while none has
        // been opened. The replaceable chooser above gets the bare file name instead.
        path = askSaveFile(this, tr("导出全班成绩"), tr("CSV 表格 (*.csv)"), u"csv"_s,
                           QDir(m_folder.isEmpty() ? QFileInfo(m_sheetPath).path() : m_folder).filePath(suggested));
    }
    if (!path.isEmpty())
        exportCsv(path);
}

// Rebuilds the whole text each time, so the message in done lasts only until the next call; the
// folder and skipped lines come back from the members.
void ClassTableWindow::showStatus(const QString &done)
{
    QStringList lines;
    if (!m_folder.isEmpty())
        lines << tr("%1：%2 名学生").arg(QDir::toNativeSeparators(m_folder)).arg(m_model->rowCount());
    if (!m_skipped.isEmpty())
        lines << tr("没有评分的文件：") + m_skipped.join(u"；"_s);
    if (!done.isEmpty())
        lines << done;
    LabelStatus->setText(lines.join(u'\n'));
}

void ClassTableWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
}
