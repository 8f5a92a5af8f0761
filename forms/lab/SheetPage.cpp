/*
 * Edits one lesson sheet, held in m_sheet, through the page's controls. The sheet goes out to them
 * through showSheet, listItems and showItem, and comes back through readSheet and readItem, which
 * the change signals call before edited() marks the sheet modified and checks it. m_showing is
 * raised while code writes the controls, so that their signals do not feed half-loaded values back
 * into the sheet. Saving and previewing both stop when validateSheet reports a problem. The
 * student's window and the class table work from a file on disk, not from m_sheet.
 */
#include "forms/lab/SheetPage.h"

#include "core/Hex.h"
#include "core/SheetVariant.h"
#include "forms/CUnit.h"
#include "forms/ClassTable.h"
#include "forms/SheetFiles.h"
#include "forms/SheetStudent.h"
#include "forms/SheetTexts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QRandomGenerator>
#include <QScreen>

using namespace Qt::StringLiterals;
using crc8::SheetKind;

namespace {
// Row numbers of layoutItem as showItemRows passes them to setRowVisible, so their order has to
// match the order of the rows in the form.
enum FormRow { RowKind, RowGenerators, RowBytes, RowErrors, RowK, RowStep, RowTolerance, RowWeight, RowHints };

// "107 131", "107H, 0x131" -> the words; false when one is not a word 100H..1FFH.
bool parseWords(const QString &text, QList<int> *words)
{
    static const QRegularExpression separators(u"[\\s,;]+"_s);
    words->clear();
    for (const QString &w : text.split(separators, Qt::SkipEmptyParts)) {
        const int word = crc8::parseGeneratorText(w);
        if (word == 0)
            return false;
        // A word typed twice is kept once, at its first place.
        if (!words->contains(word))
            words->push_back(word);
    }
    // Text made of nothing but separators also gets here: true with an empty list, which is why
    // readItem tests for emptiness as well.
    return true;
}

// Joins the words with spaces, each without the last character of its generatorText form, so that
// parseWords can split the text again.
QString wordsText(const QList<int> &words)
{
    QStringList out;
    for (const int w : words)
        out << crc8::generatorText(w).chopped(1);
    return out.join(u' ');
}

// The data lengths a kind takes.
int maxDataBytes(SheetKind kind)
{
    switch (kind) {
    case SheetKind::Crc:
    case SheetKind::Remainder: return crc8::kMaxHandDataBytes;
    case SheetKind::Division: return crc8::kMaxDivisionDataBytes;
    default: return 167;
    }
}
// The student's window where it covers neither the lab nor the main window, else where
// it leaves the lab (which shows the page that helps) free, else at the screen's left.
void placeStudentWindow(QWidget *student, const QWidget *lab, const QWidget *main)
{
    const QRect screen = lab->screen() ? lab->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size = student->sizeHint().expandedTo(student->size());
    const QRect labFrame = lab->frameGeometry();
    const QRect mainFrame = main && main->isVisible() ? main->frameGeometry() : QRect();
    // std::clamp needs its upper bound not below the lower one, hence the inner max. On a screen
    // from 0 to 767 a window 900 high would give the bound -133; max makes it 0 and the window
    // starts at the top.
    const int top = std::clamp(labFrame.top(), screen.top(), std::max(screen.top(), screen.bottom() - size.height()));
    // QRect::right() is the last column inside the rectangle, so right() + 1 is the first free one
    // beside the lab. The order of the list is the order of preference.
    QList<QRect> places{QRect(QPoint(labFrame.right() + 1, top), size), QRect(QPoint(labFrame.left() - size.width(), top), size)};
    if (!mainFrame.isNull()) {
        const int mainTop = std::clamp(mainFrame.top(), screen.top(), std::max(screen.top(), screen.bottom() - size.height()));
        places << QRect(QPoint(mainFrame.left() - size.width(), mainTop), size)
               << QRect(QPoint(mainFrame.right() + 1, mainTop), size);
    }
    const auto fits = [&](const QRect &r, bool spareMain) {
        return screen.contains(r) && !r.intersects(labFrame) && (!spareMain || !r.intersects(mainFrame));
    };
    // The first pass takes a place that covers neither window; the second accepts covering the
    // main window but still spares the lab.
    for (const bool spareMain : {true, false}) {
        for (const QRect &r : places) {
            if (fits(r, spareMain)) {
                student->move(r.topLeft());
                return;
            }
        }
    }
    // No candidate fits on the screen beside the lab, so here the window may overlap it.
    student->move(screen.left(), top);
}
} // namespace

SheetPage::SheetPage(QWidget *parent) : LabPage(parent)
{
    setupUi(this);
    for (const QString &name : crc8::sheetKindNames()) {
        SheetKind kind;
        crc8::QuizKind quiz;
        // The untranslated name is stored as the item's data; ButtonAddClick and changeEvent look
        // the kind up by it, so the visible text can change with the language.
        if (crc8::sheetKindFromName(name, &kind, &quiz))
            ComboKind->addItem(SheetTexts::kindName(kind, quiz), name);
    }
    // Keeps a long kind name from setting the width of the whole page.
    ComboKind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboKind->setMinimumContentsLength(12);
    // Every seed a sheet may hold is a whole number a double keeps exactly.
    SpinSeed->setRange(0, double(crc8::kMaxSheetSeed));
    SpinWeight->setRange(0, crc8::kMaxItemWeight);
    SpinMinErrors->setRange(0, 12);
    SpinMaxErrors->setRange(0, 12);
    SpinMinK->setRange(1, 16);
    SpinMaxK->setRange(1, 16);
    SpinTolerance->setRange(0, 50);
    EditPreviewStudent->setText(tr("学生 1"));

    connect(ButtonNew, &QPushButton::clicked, this, &SheetPage::ButtonNewClick);
    connect(ButtonOpen, &QPushButton::clicked, this, &SheetPage::ButtonOpenClick);
    connect(ButtonSave, &QPushButton::clicked, this, &SheetPage::ButtonSaveClick);
    connect(ButtonSaveAs, &QPushButton::clicked, this, &SheetPage::ButtonSaveAsClick);
    connect(ButtonAdd, &QPushButton::clicked, this, &SheetPage::ButtonAddClick);
    connect(ButtonRemove, &QPushButton::clicked, this, &SheetPage::ButtonRemoveClick);
    connect(ButtonUp, &QPushButton::clicked, this, &SheetPage::ButtonUpClick);
    connect(ButtonDown, &QPushButton::clicked, this, &SheetPage::ButtonDownClick);
    connect(ButtonNewSeed, &QPushButton::clicked, this, &SheetPage::ButtonNewSeedClick);
    connect(ButtonPreview, &QPushButton::clicked, this, &SheetPage::ButtonPreviewClick);
    connect(EditPreviewStudent, &QLineEdit::returnPressed, this, &SheetPage::ButtonPreviewClick);
    connect(ButtonStudent, &QPushButton::clicked, this, &SheetPage::ButtonStudentClick);
    connect(ButtonClass, &QPushButton::clicked, this, &SheetPage::ButtonClassClick);
    connect(ListItems, &QListWidget::currentRowChanged, this, &SheetPage::showItem);

    // setValue, setChecked and setPlainText emit the same signals as a user's edit. Without the
    // m_showing test, loading a sheet would read the remaining controls back too early and mark it
    // modified.
    const auto sheetEdit = [this] {
        if (!m_showing) {
            readSheet();
            edited();
        }
    };
    connect(EditTitle, &QLineEdit::textEdited, this, sheetEdit);
    connect(EditInstructions, &QPlainTextEdit::textChanged, this, sheetEdit);
    connect(SpinSeed, &QDoubleSpinBox::valueChanged, this, sheetEdit);
    connect(CheckFeedback, &QCheckBox::toggled, this, sheetEdit);
    connect(CheckHide, &QCheckBox::toggled, this, sheetEdit);

    // The same guard for the item's controls: showItem fills them one after the other, and reading
    // back midway would write the previous item's values into the new one.
    const auto itemEdit = [this] {
        if (!m_showing) {
            readItem();
            edited();
        }
    };
    connect(EditGenerators, &QLineEdit::textEdited, this, itemEdit);
    connect(CheckAnyOdd, &QCheckBox::toggled, this, itemEdit);
    for (QSpinBox *spin : {SpinMinBytes, SpinMaxBytes, SpinMinErrors, SpinMaxErrors, SpinMinK, SpinMaxK, SpinWeight})
        connect(spin, &QSpinBox::valueChanged, this, itemEdit);
    connect(SpinTolerance, &QDoubleSpinBox::valueChanged, this, itemEdit);
    connect(ComboErrorKind, &QComboBox::currentIndexChanged, this, itemEdit);
    connect(ComboStep, &QComboBox::currentIndexChanged, this, itemEdit);
    connect(EditHints, &QPlainTextEdit::textChanged, this, itemEdit);

    // Comes last because it fills the controls whose ranges and handlers are set up above.
    setSheet(crc8::exampleSheet());
}

SheetPage::~SheetPage()
{
    // The windows were created with window(), not with this page, so they are deleted here. A
    // QPointer whose window is already gone is null, and deleting null does nothing. This has to
    // happen while the page's widgets still exist, since the destroyed handler from openForStudent
    // uses two of them.
    delete m_student.data();
    delete m_classTable.data();
}

void SheetPage::setSheet(const crc8::Sheet &sheet)
{
    m_sheet = sheet;
    // Cleared before showSheet(), which ends by printing the status with the modified mark. m_path
    // is not touched: a caller that changes the file sets it before calling this.
    m_modified = false;
    showSheet();
}

void SheetPage::showSheet()
{
    m_showing = true;
    EditTitle->setText(m_sheet.title);
    EditInstructions->setPlainText(m_sheet.instructions);
    SpinSeed->setValue(double(m_sheet.seed));
    CheckFeedback->setChecked(m_sheet.options.feedback);
    CheckHide->setChecked(m_sheet.options.hideGiveaways);
    m_showing = false;
    listItems();
    // Row -1 means that no item is selected, which showItem turns into a disabled item group.
    ListItems->setCurrentRow(m_sheet.items.isEmpty() ? -1 : 0);
    // Called directly because currentRowChanged is emitted only when the row number changes, and
    // listItems may have selected this row already with the signals blocked.
    showItem(ListItems->currentRow());
    ButtonPreviewClick();
    showStatus(QString());
}

QString SheetPage::itemLine(int row) const
{
    const crc8::SheetItem &i = m_sheet.items[row];
    return tr("%1. %2（%3 分）").arg(row + 1).arg(SheetTexts::kindName(i.kind, i.quiz)).arg(i.weight);
}

void SheetPage::listItems()
{
    const int row = ListItems->currentRow();
    // Clearing and refilling would otherwise emit currentRowChanged and load items midway. As a
    // result the callers have to bring the item's controls up to date themselves, by showItem or
    // by selecting another row.
    const QSignalBlocker quiet(ListItems);
    ListItems->clear();
    for (int r = 0; r < m_sheet.items.size(); ++r)
        ListItems->addItem(itemLine(r));
    // Keeps the selection where it was, or on the last row when the list got shorter: row 4 of
    // five items becomes min(4, 3) = 3 after a removal, and an emptied list gives -1.
    ListItems->setCurrentRow(std::min(row, int(m_sheet.items.size()) - 1));
}

void SheetPage::showItem(int row)
{
    // Accepts any number, -1 included; a row outside the list only disables the controls and
    // leaves their contents as they were.
    const bool have = row >= 0 && row < m_sheet.items.size();
    GroupItem->setEnabled(have);
    ButtonRemove->setEnabled(have);
    ButtonUp->setEnabled(have && row > 0);
    ButtonDown->setEnabled(have && row + 1 < m_sheet.items.size());
    if (!have)
        return;
    const crc8::SheetItem &i = m_sheet.items[row];
    m_showing = true;
    LabelKindName->setText(SheetTexts::kindName(i.kind, i.quiz));
    // An empty generator list is how an item records this choice; readItem stores it by clearing
    // the list.
    CheckAnyOdd->setChecked(i.generators.isEmpty());
    EditGenerators->setText(wordsText(i.generators));
    EditGenerators->setEnabled(!i.generators.isEmpty());
    const int maxBytes = maxDataBytes(i.kind);
    // The ranges come before the values, since setValue clamps to the range in force, which may
    // still be that of the previous item's kind.
    SpinMinBytes->setRange(1, maxBytes);
    SpinMaxBytes->setRange(1, maxBytes);
    SpinMinBytes->setValue(i.dataBytes.min);
    SpinMaxBytes->setValue(i.dataBytes.max);
    // The index is the enum's number, and readItem casts it back, so the entries of the combo box
    // have to stand in the order of ErrorChoice.
    ComboErrorKind->setCurrentIndex(int(i.errorKind));
    SpinMinErrors->setValue(i.errors.min);
    SpinMaxErrors->setValue(i.errors.max);
    SpinMinK->setValue(i.bits.min);
    SpinMaxK->setValue(i.bits.max);
    ComboStep->setCurrentIndex(i.step == crc8::DivisionStep::Checking ? 1 : 0);
    // The sheet stores the tolerance as a fraction and the page shows per cent: 0.05 appears as 5,
    // and readItem divides by 100 again.
    SpinTolerance->setValue(100 * i.tolerance);
    SpinWeight->setValue(i.weight);
    EditHints->setPlainText(i.hints.join(u'\n'));
    m_showing = false;
    showItemRows(i);
}

void SheetPage::showItemRows(const crc8::SheetItem &i)
{
    // Only the rows are hidden here. The values of hidden controls stay in the item, and readItem
    // still reads them back.
    const bool errors = i.kind == SheetKind::MissProbability || i.kind == SheetKind::BestGenerator
                        || i.kind == SheetKind::Remainder || i.kind == SheetKind::Division;
    layoutItem->setRowVisible(RowGenerators, i.kind != SheetKind::BestGenerator);
    layoutItem->setRowVisible(RowErrors, errors);
    layoutItem->setRowVisible(RowK, i.kind == SheetKind::Undetected);
    layoutItem->setRowVisible(RowStep, i.kind == SheetKind::Division);
    layoutItem->setRowVisible(RowTolerance, i.kind == SheetKind::MissProbability);
    // The sender's division damages nothing.
    const bool damage = i.kind != SheetKind::Division || i.step == crc8::DivisionStep::Checking;
    for (QWidget *w : {static_cast<QWidget *>(ComboErrorKind), static_cast<QWidget *>(SpinMinErrors),
                       static_cast<QWidget *>(SpinMaxErrors)})
        w->setEnabled(damage);
}

void SheetPage::readSheet()
{
    m_sheet.title = EditTitle->text();
    m_sheet.instructions = EditInstructions->toPlainText();
    m_sheet.seed = std::uint64_t(SpinSeed->value());
    m_sheet.options.feedback = CheckFeedback->isChecked();
    m_sheet.options.hideGiveaways = CheckHide->isChecked();
}

void SheetPage::readItem()
{
    const int row = ListItems->currentRow();
    if (row < 0 || row >= m_sheet.items.size())
        return;
    crc8::SheetItem &i = m_sheet.items[row];
    EditGenerators->setEnabled(!CheckAnyOdd->isChecked());
    if (CheckAnyOdd->isChecked()) {
        i.generators.clear();
    } else {
        QList<int> words;
        // Text that does not parse, or is empty, leaves the item's last accepted generators in
        // place, so a half-typed word never enters the sheet. edited() reports the text that does
        // not parse.
        if (parseWords(EditGenerators->text(), &words) && !words.isEmpty())
            i.generators = words;
    }
    // A range runs from its lower end up: moving one end past the other takes it along.
    const auto range = [this](QSpinBox *low, QSpinBox *high) {
        // Moving the other end would emit valueChanged and enter readItem again before this pass
        // has finished.
        const QSignalBlocker a(low), b(high);
        // sender() is the control whose signal led here, so the end the user moved wins. From
        // 4..8, raising the lower end to 10 gives 10..10, and lowering the upper end to 2 gives
        // 2..2.
        if (low->value() > high->value())
            (sender() == high ? low : high)->setValue(sender() == high ? high->value() : low->value());
        return crc8::IntRange{low->value(), high->value()};
    };
    i.dataBytes = range(SpinMinBytes, SpinMaxBytes);
    i.errors = range(SpinMinErrors, SpinMaxErrors);
    i.bits = range(SpinMinK, SpinMaxK);
    // A combo box without a selection has index -1; the clamp keeps the cast within the values 0
    // to 2.
    i.errorKind = crc8::ErrorChoice(std::clamp(ComboErrorKind->currentIndex(), 0, 2));
    i.step = ComboStep->currentIndex() == 1 ? crc8::DivisionStep::Checking : crc8::DivisionStep::Encoding;
    i.tolerance = SpinTolerance->value() / 100;
    i.weight = SpinWeight->value();
    // One hint per line; blank lines are dropped, so they do not count as hints.
    i.hints = EditHints->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    // The line in the list shows the weight, so it is rewritten in place, without rebuilding the
    // list and disturbing the selection.
    ListItems->item(row)->setText(itemLine(row));
    // The step may just have changed, and it decides whether a division's error controls are
    // enabled.
    showItemRows(i);
}

void SheetPage::edited()
{
    m_modified = true;
    const QString problem = crc8::validateSheet(m_sheet);
    QList<int> words;
    // Bad generator text is reported ahead of the sheet's own problem: the item still holds its
    // previous words, so validateSheet cannot notice what stands in the box.
    if (!CheckAnyOdd->isChecked() && GroupItem->isEnabled() && !parseWords(EditGenerators->text(), &words))
        showStatus(tr("“%1”里有不是 100H 到 1FFH 的字：用十六进制，例如 107 131。").arg(EditGenerators->text()));
    else
        showStatus(problem.isEmpty() ? QString() : tr("还不能保存：%1").arg(problem));
}

void SheetPage::showStatus(const QString &text)
{
    const QString file = m_path.isEmpty() ? tr("新的练习单") : QDir::toNativeSeparators(m_path);
    // An empty text asks for the resting state, the file's name with a mark when there are unsaved
    // edits; any other text replaces the name until the next call.
    LabelFile->setText(text.isEmpty() ? file + (m_modified ? tr("（已修改）") : QString()) : text);
}

void SheetPage::ButtonNewClick()
{
    crc8::Sheet sheet;
    sheet.title = tr("新的练习单");
    // Draws from 0 to 2^30 - 1, which the seed's double spin box holds exactly.
    sheet.seed = QRandomGenerator::global()->bounded(1u << 30);
    sheet.items.push_back(crc8::defaultSheetItem(SheetKind::Crc));
    // With no path left, the next save asks for a name instead of overwriting the file opened
    // before.
    m_path.clear();
    setSheet(sheet);
}

QString SheetPage::askOpenPath()
{
    // A callback that is set replaces the dialog, and an empty result from either means that the
    // user cancelled.
    if (chooseOpenPath)
        return chooseOpenPath();
    return QFileDialog::getOpenFileName(this, tr("打开练习单"), QFileInfo(m_path).path(),
                                        tr("练习单 (*.crc8sheet)") + u";;"_s + tr("所有文件 (*)"));
}

QString SheetPage::askSavePath(const QString &suggested)
{
    if (chooseSavePath)
        return chooseSavePath(suggested);
    return askSaveFile(this, tr("保存练习单"), tr("练习单 (*.crc8sheet)"), u"crc8sheet"_s, suggested);
}

void SheetPage::ButtonOpenClick()
{
    const QString path = askOpenPath();
    if (!path.isEmpty())
        openFile(path);
}

bool SheetPage::openFile(const QString &path)
{
    QByteArray bytes;
    QString error;
    const std::optional<crc8::Sheet> sheet = crc8::readSheetFile(path, &bytes, &error);
    // A file that cannot be read leaves the current sheet, its path and its modified flag
    // unchanged.
    if (!sheet) {
        showStatus(tr("打不开 %1：%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    // Set before setSheet(), which shows this path in the status line.
    m_path = path;
    setSheet(*sheet);
    return true;
}

void SheetPage::ButtonSaveClick()
{
    if (m_path.isEmpty())
        ButtonSaveAsClick();
    else
        saveTo(m_path);
}

void SheetPage::ButtonSaveAsClick()
{
    const QString path = askSavePath(m_path.isEmpty() ? u"lesson.crc8sheet"_s : m_path);
    if (!path.isEmpty())
        saveTo(path);
}

bool SheetPage::saveTo(const QString &path)
{
    // Checked before the file is touched, so a sheet with a problem does not replace a good file.
    const QString problem = crc8::validateSheet(m_sheet);
    if (!problem.isEmpty()) {
        showStatus(tr("还不能保存：%1").arg(problem));
        return false;
    }
    QString error;
    if (!crc8::saveFileSafely(path, crc8::saveSheet(m_sheet), &error)) {
        showStatus(tr("无法写入 %1：%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    // The path changes only after a successful write; a failed save under a new name leaves the
    // page with its former file.
    m_path = path;
    m_modified = false;
    showStatus(tr("已保存到 %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void SheetPage::ButtonAddClick()
{
    SheetKind kind;
    crc8::QuizKind quiz;
    if (m_sheet.items.size() >= crc8::kMaxSheetItems
        || !crc8::sheetKindFromName(ComboKind->currentData().toString(), &kind, &quiz))
        return;
    // The new item goes below the selected one; with nothing selected the row is -1 + 1 = 0, the
    // top.
    const int row = ListItems->currentRow() + 1;
    m_sheet.items.insert(row, crc8::defaultSheetItem(kind, quiz));
    listItems();
    // listItems kept the old selection, so this is a change of row, and its signal makes showItem
    // load the new item.
    ListItems->setCurrentRow(row);
    edited();
}

void SheetPage::ButtonRemoveClick()
{
    const int row = ListItems->currentRow();
    if (row < 0 || row >= m_sheet.items.size())
        return;
    m_sheet.items.removeAt(row);
    listItems();
    // The same row number may now stand for the next item, for which no signal comes, so the
    // controls are loaded by hand.
    showItem(ListItems->currentRow());
    edited();
}

void SheetPage::ButtonUpClick()
{
    const int row = ListItems->currentRow();
    if (row <= 0 || row >= m_sheet.items.size())
        return;
    m_sheet.items.swapItemsAt(row, row - 1);
    listItems();
    // The selection follows the moved item, and the change of row also refreshes which of the up
    // and down buttons are enabled.
    ListItems->setCurrentRow(row - 1);
    edited();
}

void SheetPage::ButtonDownClick()
{
    const int row = ListItems->currentRow();
    if (row < 0 || row + 1 >= m_sheet.items.size())
        return;
    m_sheet.items.swapItemsAt(row, row + 1);
    listItems();
    ListItems->setCurrentRow(row + 1);
    edited();
}

// Goes through the spin box, whose valueChanged stores the seed and marks the sheet modified like
// a typed one.
void SheetPage::ButtonNewSeedClick() { SpinSeed->setValue(double(QRandomGenerator::global()->bounded(1u << 30))); }

void SheetPage::ButtonPreviewClick()
{
    // setSheet calls this directly, so the disabled button has to be honoured here too; otherwise
    // loading a sheet would bring back answers that openForStudent has hidden.
    if (!ButtonPreview->isEnabled())
        return;
    const QString problem = crc8::validateSheet(m_sheet);
    const QString idProblem = crc8::studentIdError(EditPreviewStudent->text());
    if (!problem.isEmpty() || !idProblem.isEmpty()) {
        TextPreview->setPlainText(problem.isEmpty() ? idProblem : tr("还不能预览：%1").arg(problem));
        return;
    }
    const crc8::SheetVariant v = crc8::makeVariant(m_sheet, EditPreviewStudent->text());
    QStringList out;
    for (const crc8::VariantItem &item : v.items) {
        out << tr("%1. %2").arg(item.index).arg(SheetTexts::question(item));
        // The variant numbers its items from 1, hence index - 1 for the weight in m_sheet.
        out << tr("    答案：%1（%2 分）").arg(item.answerText).arg(m_sheet.items[item.index - 1].weight);
    }
    TextPreview->setPlainText(out.join(u'\n'));
}

QString SheetPage::askStudentId(const QString &problem)
{
    if (askStudent)
        return askStudent(problem);
    bool ok = false;
    const QString label = problem.isEmpty() ? tr("你的姓名或学号：") : problem + u'\n' + tr("你的姓名或学号：");
    const QString id = QInputDialog::getText(window(), tr("练习单"), label, QLineEdit::Normal, QString(), &ok);
    // Confirming an empty box gives the same empty string as cancelling, and openForStudent takes
    // both as cancelled.
    return ok ? id : QString();
}

SheetStudent *SheetPage::openForStudent(const QString &path, const QString &student, QString *error)
{
    QByteArray bytes;
    QString why;
    const std::optional<crc8::Sheet> sheet = crc8::readSheetFile(path, &bytes, &why);
    if (!sheet) {
        if (error)
            *error = why;
        showStatus(tr("打不开 %1：%2").arg(QDir::toNativeSeparators(path), why));
        return nullptr;
    }
    QString id = student;
    QString problem;
    // An empty id skips the check and leaves problem empty, so the first question carries no
    // complaint. A rejected id fills problem, which is shown with the next question. The loop ends
    // with an acceptable id or with the student cancelling, and then *error is not written.
    while (id.isEmpty() || !(problem = crc8::studentIdError(id)).isEmpty()) {
        if (!id.isEmpty() || !problem.isEmpty())
            problem = tr("这个名字不能用：%1").arg(problem);
        id = askStudentId(problem);
        if (id.isEmpty())
            return nullptr; // the student cancelled
    }
    if (m_student)
        m_student->close();
    // The sheet and the bytes come from one read of the file, so they agree even if the file has
    // changed on disk since.
    m_student = new SheetStudent(*sheet, bytes, QFileInfo(path).absoluteFilePath(), id, link(), window());
    placeStudentWindow(m_student, window(), TCForm::mainForm());
    // The preview gives every answer: not while a sheet that hides them is worked.
    if (sheet->options.hideGiveaways) {
        TextPreview->clear();
        for (QWidget *w : {static_cast<QWidget *>(ButtonPreview), static_cast<QWidget *>(EditPreviewStudent)})
            w->setEnabled(false);
        // The preview comes back when the window is destroyed, not when it is merely closed. With
        // this page as the context, the connection ends if the page goes first.
        connect(m_student, &QObject::destroyed, this, [this] {
            ButtonPreview->setEnabled(true);
            EditPreviewStudent->setEnabled(true);
        });
    }
    m_student->show();
    m_student->raise();
    m_student->activateWindow();
    return m_student;
}

void SheetPage::ButtonStudentClick()
{
    const QString path = askOpenPath();
    if (!path.isEmpty())
        openForStudent(path);
}

ClassTableWindow *SheetPage::openClassTable(const QString &sheetPath)
{
    // One table window is reused for every sheet; the QPointer turns null once that window is
    // destroyed, and then a new one is made.
    if (!m_classTable)
        m_classTable = new ClassTableWindow(window());
    // On failure the window's own message is copied to this page, and the window is still shown.
    if (!m_classTable->setSheetFile(sheetPath))
        showStatus(m_classTable->LabelSheet->text());
    m_classTable->show();
    m_classTable->raise();
    return m_classTable;
}

void SheetPage::ButtonClassClick()
{
    // The table marks against the sheet as saved: its file's hash names it in the reports.
    const QString path = !m_path.isEmpty() && !m_modified ? m_path : askOpenPath();
    if (!path.isEmpty())
        openClassTable(path);
}

void SheetPage::changeEvent(QEvent *event)
{
    LabPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        // retranslateUi covers only the texts from the form. The kind names, the item lines and
        // the status are put together in code, so each is rebuilt here.
        for (int i = 0; i < ComboKind->count(); ++i) {
            SheetKind kind;
            crc8::QuizKind quiz;
            if (crc8::sheetKindFromName(ComboKind->itemData(i).toString(), &kind, &quiz))
                ComboKind->setItemText(i, SheetTexts::kindName(kind, quiz));
        }
        listItems();
        showItem(ListItems->currentRow());
        showStatus(QString());
    }
}
