#pragma once
// The lab page "lesson sheet": the teacher writes a sheet (title, instructions, seed,
// items of the kinds in the list, each with its ranges, weight and hints), previews
// any student's variant with its answers, and saves and opens .crc8sheet files; nobody
// edits the JSON by hand. From here a student opens a sheet to work it (SheetStudent,
// also `crc8 --sheet FILE`), and the teacher opens a folder of reports as the class's
// table (ClassTableWindow).
//
// The sheet itself, its checks, the variants and their answers are core/Sheet*.h: the
// page only reads its controls into a crc8::Sheet and shows what core computes.
//
//   auto *page = new SheetPage;
//   page->setSheet(crc8::exampleSheet());
//   page->saveTo(u"week3.crc8sheet"_s);
//   page->openForStudent(u"week3.crc8sheet"_s, u"Ada 7"_s);
#include "forms/lab/LabPage.h"

#include "core/Sheet.h"
#include "forms/ClassTable.h"
#include "forms/SheetStudent.h"
#include "ui_SheetPage.h"

#include <QPointer>

#include <functional>

class SheetPage : public LabPage, public Ui::SheetPage
{
    Q_OBJECT
public:
    explicit SheetPage(QWidget *parent = nullptr);
    ~SheetPage() override;

    const crc8::Sheet &sheet() const { return m_sheet; }
    void setSheet(const crc8::Sheet &sheet);
    // The file the sheet was last opened from or saved to (empty for a new sheet).
    const QString &path() const { return m_path; }
    bool modified() const { return m_modified; }

    // Each says what happened in LabelFile; false when nothing was read or written.
    bool saveTo(const QString &path);
    bool openFile(const QString &path);

    // A student works the sheet in the file: asks for the name or number when none is
    // given; the window, or null when the file cannot be used (the reason in *error).
    SheetStudent *openForStudent(const QString &path, const QString &student = QString(), QString *error = nullptr);
    SheetStudent *studentWindow() const { return m_student; }
    // The class's table for the sheet in the file.
    ClassTableWindow *openClassTable(const QString &sheetPath);

    // Asked instead of the file dialogs and the name box; tests replace them.
    std::function<QString()> chooseOpenPath;
    std::function<QString(const QString &suggested)> chooseSavePath;
    std::function<QString(const QString &problem)> askStudent;

public Q_SLOTS:
    void ButtonNewClick();
    void ButtonOpenClick();
    void ButtonSaveClick();
    void ButtonSaveAsClick();
    void ButtonAddClick();
    void ButtonRemoveClick();
    void ButtonUpClick();
    void ButtonDownClick();
    void ButtonNewSeedClick();
    void ButtonPreviewClick();
    void ButtonStudentClick();
    void ButtonClassClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showSheet();
    void showItem(int row);
    void showItemRows(const crc8::SheetItem &item);
    void readSheet();
    void readItem();
    void listItems();
    void edited();
    void showStatus(const QString &text);
    QString itemLine(int row) const;
    QString askOpenPath();
    QString askSavePath(const QString &suggested);
    QString askStudentId(const QString &problem);

    crc8::Sheet m_sheet;
    QString m_path;
    bool m_modified = false;
    bool m_showing = false; // controls are being written, not edited
    QPointer<SheetStudent> m_student;
    QPointer<ClassTableWindow> m_classTable;
};
