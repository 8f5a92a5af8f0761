#pragma once
// The teacher's table of a class on one lesson sheet: a folder of reports, one row a
// student, the total and each item's points, sorted by any column (a
// QSortFilterProxyModel over ClassTableModel), and exported as CSV. Every mark is
// computed from the sheet, the student's variant and the answer (crc8::markReport),
// never read from a report; a report of another sheet, a malformed or an oversized file
// is named under the table and left out, and the others are still marked.
//
//   auto *w = new ClassTableWindow;
//   w->setSheetFile(u"week3.crc8sheet"_s);
//   w->openFolder(u"week3-reports"_s);    // two rows, say
//   w->exportCsv(u"week3.csv"_s);
#include "core/SheetReport.h"
#include "ui_ClassTable.h"

#include <QAbstractTableModel>

#include <functional>

class QSortFilterProxyModel;

class ClassTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Student {
        QString id;
        QString file;
        QList<crc8::MarkRow> marks; // one per item, in item order
        double total = 0;
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setClass(const crc8::Sheet &sheet, const QList<Student> &students);
    const QList<Student> &students() const { return m_students; }
    int itemCount() const { return int(m_sheet.items.size()); }

    // The student, the total, then one column an item.
    static constexpr int kStudentColumn = 0;
    static constexpr int kTotalColumn = 1;
    static constexpr int kFirstItemColumn = 2;
    // The raw number of a points cell (for sorting) is under this role.
    static constexpr int kSortRole = Qt::UserRole;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    crc8::Sheet m_sheet;
    QList<Student> m_students;
};

class ClassTableWindow : public QWidget, public Ui::ClassTable
{
    Q_OBJECT
public:
    explicit ClassTableWindow(QWidget *parent = nullptr);

    // The sheet the reports are marked against; false (and the reason shown) when the
    // file cannot be used.
    bool setSheetFile(const QString &path);
    // Marks every .crc8report in the folder; the number of students in the table.
    int openFolder(const QString &folder);
    // The table as the proxy sorts it, as CSV (UTF-8), written with QSaveFile.
    bool exportCsv(const QString &path);
    QString csv() const;

    ClassTableModel *model() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    // The files left out of the last folder, each with its reason.
    const QStringList &skipped() const { return m_skipped; }

    // Asked instead of the folder and file dialogs; tests replace them.
    std::function<QString()> chooseFolder;
    std::function<QString(const QString &suggested)> chooseCsvPath;

public Q_SLOTS:
    void ButtonOpenFolderClick();
    void ButtonExportClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showStatus(const QString &done);

    ClassTableModel *m_model;
    QSortFilterProxyModel *m_proxy;
    crc8::Sheet m_sheet;
    QByteArray m_sheetBytes;
    QString m_sheetPath;
    QString m_folder;
    QStringList m_skipped;
    bool m_haveSheet = false;
};
