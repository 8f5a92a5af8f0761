#pragma once
// A student working a lesson sheet: the items of the student's own variant one at a
// time, the answer typed or picked, the hints asked for, and right or wrong after each
// answer when the sheet allows it. Beside it the lab turns to the page that helps with
// the item (by hand for an undetected error, the step-through for a long division).
//
// The report (.crc8report) lies beside the sheet, named after the sheet and the student,
// or where the student chooses when that folder cannot be written. It is written whole
// after every answer and every hint (QSaveFile), so a crash loses at most the answer
// being typed; opening the sheet again under the same name continues it. A file of that
// name that belongs to another sheet or student is never overwritten: the report takes
// the next free name.
//
// While the window is open a sheet that asks for it hides what would give its answers
// away, through the lab's LabLink; closing the window shows it all again.
//
//   auto *w = new SheetStudent(sheet, bytes, u"/class/week3.crc8sheet"_s, u"Ada 7"_s, &link);
//   w->show();                    // report: /class/week3-Ada_7.crc8report
#include "core/SheetReport.h"
#include "forms/lab/LabPage.h"
#include "ui_SheetStudent.h"

#include <QDateTime>

#include <functional>

class SheetStudent : public QWidget, public Ui::SheetStudent
{
    Q_OBJECT
public:
    SheetStudent(const crc8::Sheet &sheet, const QByteArray &sheetBytes, const QString &sheetPath,
                 const QString &student, const LabLink *link, QWidget *parent = nullptr);
    ~SheetStudent() override;

    const crc8::SheetReport &report() const { return m_report; }
    const crc8::SheetVariant &variant() const { return m_variant; }
    // Where the report is written (empty while no place could be written).
    const QString &reportPath() const { return m_reportPath; }
    // The item shown, from 1.
    int current() const { return m_current; }
    void showItem(int index);

    // What the sheet hides while the window is open.
    static HiddenAnswers hiddenBy(const crc8::Sheet &sheet);
    // The report's name beside the sheet: "week3-Ada_7.crc8report"; the id's characters
    // other than letters, digits, '-' and '_' become '_', so no id leads elsewhere.
    static QString reportPathFor(const QString &sheetPath, const QString &student, int attempt = 1);

    // Asked for another place when the report cannot be written where it is; empty
    // cancels. Tests replace it and the clock.
    std::function<QString(const QString &suggested)> chooseReportPath;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTimeUtc(); };

public Q_SLOTS:
    void ButtonAnswerClick();
    void ButtonHintClick();
    void ButtonPreviousClick();
    void ButtonNextClick();
    void ButtonHelpPageClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void pickReport();
    bool save();
    void showProgress();
    void showHints();
    void showFeedback(const QJsonValue &answer);
    void hideAnswers(bool hide);
    QString askReportPath(const QString &suggested);
    const crc8::VariantItem &item() const { return m_variant.items[m_current - 1]; }

    crc8::Sheet m_sheet;
    QByteArray m_sheetBytes;
    QString m_sheetPath;
    const LabLink *m_link = nullptr;
    crc8::SheetVariant m_variant;
    crc8::SheetReport m_report;
    QString m_reportPath;
    bool m_continued = false; // an earlier report was found and goes on
    int m_current = 1;
    bool m_hiding = false;
};
